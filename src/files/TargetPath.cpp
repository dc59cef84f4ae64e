#include "TargetPath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quelmora::files {

namespace {

const char kLoopMessage[] = "the symbolic links there form a loop, or a chain too long to follow";
const char kSharedLinkMessage[] =
    "it is a symbolic link of another user in a shared sticky directory, which is not followed";
constexpr int kMaxLinkHops = 40;  // the kernel's own limit

// The parts of a path, in order; empty ones and "." left out.
void AppendParts(const std::string& path, std::vector<std::string>& parts) {
  std::size_t at = 0;
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(at, slash - at);
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    at = slash + 1;
  }
}

// Whether folder (a path the walk has made, with no link in it) is this
// process's own descriptor directory, /proc/PID/fd or a thread's. Opening
// one of its entries would start a new file description at offset 0
// without O_APPEND: the shell's ">>" would be lost and the earlier
// contents overwritten.
bool OwnDescriptorFolder(const std::string& folder) {
  const std::string own = "/proc/" + std::to_string(::getpid());
  if (folder == own + "/fd") return true;
  const std::string task = own + "/task/";
  if (folder.compare(0, task.size(), task) != 0 || folder.size() < task.size() + 4) return false;
  const std::size_t slash = folder.find('/', task.size());
  return slash != std::string::npos && AllDigits(folder.substr(task.size(), slash - task.size())) &&
         folder.compare(slash, std::string::npos, "/fd") == 0;
}

bool Fail(std::string& error, const char* line) {
  error = line;
  return false;
}

bool FailErrno(std::string& error, int e) {
  return Fail(error, e == ELOOP ? kLoopMessage : std::strerror(e));
}

}  // namespace

bool AllDigits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool SharedLinkRefused(uid_t linkOwner, const struct stat& folder, uid_t euid) {
  if (linkOwner == euid) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && folder.st_uid != linkOwner;
}

bool ResolveTarget(const std::string& path, ResolvedTarget& out, std::string& error) {
  out = ResolvedTarget();
  if (path.empty()) return Fail(error, "empty file name");
  const uid_t euid = ::geteuid();

  // The parts still to walk, last one first, and the folder reached so far
  // with its path (the path only where it is known: from the root, or from
  // a working directory getcwd can name).
  std::vector<std::string> todo;
  auto start = [&](const std::string& from, UniqueFd& dir, std::string& dirPath, bool& known) {
    std::vector<std::string> parts;
    AppendParts(from, parts);
    todo.insert(todo.end(), parts.rbegin(), parts.rend());
    if (from[0] == '/') {
      dir.Reset(Sys().openat(AT_FDCWD, "/", O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
      dirPath = "";
      known = true;
    }
  };
  UniqueFd dir(Sys().openat(AT_FDCWD, ".", O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
  std::string dirPath;
  bool known = false;
  if (path[0] != '/') {
    if (char* cwd = ::getcwd(nullptr, 0)) {
      dirPath = std::strcmp(cwd, "/") == 0 ? "" : cwd;
      known = true;
      std::free(cwd);
    }
  }
  start(path, dir, dirPath, known);
  if (!dir.Valid()) return FailErrno(error, errno);
  // "NAME/" names a directory, whatever NAME is: a "." below every part
  // stands for that, and is reached only through folders.
  if (path.back() == '/') todo.insert(todo.begin(), ".");

  int hops = 0;
  while (!todo.empty()) {
    std::string part = std::move(todo.back());
    todo.pop_back();
    const bool last = todo.empty();
    const bool folderNamed = todo.size() == 1 && todo[0] == ".";  // "part/" ends the path
    if (part == "." || part == "..") {
      if (part == "..") {
        UniqueFd up(Sys().openat(dir.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
        if (!up.Valid()) return FailErrno(error, errno);
        dir = std::move(up);
        const std::size_t slash = dirPath.rfind('/');
        dirPath = slash == std::string::npos ? "" : dirPath.substr(0, slash);
      }
      if (last) return Fail(error, "it is a directory");
      continue;
    }
    struct stat st {};
    if (Sys().fstatat(dir.Get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      const int e = errno;
      if (e == ENOENT && known && AllDigits(part) && OwnDescriptorFolder(dirPath))
        return Fail(error, ("descriptor " + part + " is not open").c_str());
      if (e == ENOENT && last) {
        // A new name.
        out.kind = ResolvedTarget::Kind::Absent;
        out.dir = std::move(dir);
        out.name = part;
        return true;
      }
      if (e == ENOENT && folderNamed) return Fail(error, "it names a directory");
      return FailErrno(error, e);
    }
    if (S_ISLNK(st.st_mode)) {
      if (known && AllDigits(part) && OwnDescriptorFolder(dirPath)) {
        // One of the process's own descriptors, written through itself
        // (/dev/stdout leads here).
        if (!last) return FailErrno(error, ENOTDIR);
        const int own = std::atoi(part.c_str());
        const int flags = ::fcntl(own, F_GETFL);
        if (flags < 0) return Fail(error, ("descriptor " + part + " is not open").c_str());
        if ((flags & O_ACCMODE) == O_RDONLY)
          return Fail(error, ("descriptor " + part + " is open for reading only").c_str());
        out.kind = ResolvedTarget::Kind::Descriptor;
        out.descriptor = own;
        out.name = part;
        return true;
      }
      if (++hops > kMaxLinkHops) return Fail(error, kLoopMessage);
      struct stat folder {};
      if (::fstat(dir.Get(), &folder) != 0) return FailErrno(error, errno);
      if (SharedLinkRefused(st.st_uid, folder, euid)) return Fail(error, kSharedLinkMessage);
      std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size + 1 : PATH_MAX), '\0');
      const ssize_t n = Sys().readlinkat(dir.Get(), part.c_str(), link.data(), link.size());
      if (n < 0) return FailErrno(error, errno);
      link.resize(static_cast<std::size_t>(n));
      if (link.empty()) return FailErrno(error, ENOENT);
      // The link's text takes its place; a relative one is read from the
      // folder that holds it.
      start(link, dir, dirPath, known);
      if (!dir.Valid()) return FailErrno(error, errno);
      continue;
    }
    if (!S_ISDIR(st.st_mode)) {
      if (!last) return FailErrno(error, ENOTDIR);
      if (S_ISSOCK(st.st_mode)) return Fail(error, "it is a socket, which cannot be opened as a file");
      out.kind = S_ISREG(st.st_mode) ? ResolvedTarget::Kind::Regular : ResolvedTarget::Kind::Special;
      out.dir = std::move(dir);
      out.name = part;
      out.st = st;
      return true;
    }
    if (last) return Fail(error, "it is a directory");
    UniqueFd next(Sys().openat(dir.Get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
    if (!next.Valid()) {
      // Made a link or a file since it was looked at: look again.
      if ((errno == ELOOP || errno == ENOTDIR) && ++hops <= kMaxLinkHops) {
        todo.push_back(part);
        continue;
      }
      return FailErrno(error, errno);
    }
    dir = std::move(next);
    dirPath += "/" + part;
  }
  return Fail(error, "it is a directory");
}

}  // namespace quelmora::files
