#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quelmora {

// --- Temporary files and signals ---------------------------------------------

namespace {

// The named temporary files that exist right now, for the signal handler
// (only on a file system without unnamed files). Fixed storage, so that the
// handler reads only memory that is always there; a slot is filled with the
// signals blocked and published by its state.
enum SlotState : int { kFree, kFilling, kArmed };
struct TemporarySlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
constexpr int kSlots = 8;
TemporarySlot gSlots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporariesAndDie(int sig) {
  const int savedErrno = errno;
  for (TemporarySlot& slot : gSlots)
    if (slot.state.load() == kArmed) ::unlink(slot.path);
  // Die of the signal as if it had never been caught: the parent sees
  // "killed by SIGINT", not an exit status of ours. The signal stays
  // blocked until the handler returns, and then ends the process.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  ::raise(sig);
  errno = savedErrno;
}

// Keeps signals away from this thread for its lifetime: the cleanup
// signals, so that a slot and the file system always agree when the handler
// runs here, or every signal that can be held, so that nothing but a kill
// stops the thread between giving a file a name and moving it into place.
class SignalsHeld {
 public:
  explicit SignalsHeld(bool all = false) {
    sigset_t set;
    if (all) {
      ::sigfillset(&set);
    } else {
      ::sigemptyset(&set);
      for (int sig : kCleanupSignals) ::sigaddset(&set, sig);
    }
    ::pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_;
};

TemporarySlot* ReserveSlot() {
  for (TemporarySlot& slot : gSlots) {
    int expected = kFree;
    if (slot.state.compare_exchange_strong(expected, kFilling)) return &slot;
  }
  return nullptr;
}

// --- Where a path leads -------------------------------------------------------

const char kLoopMessage[] =
    "the symbolic links there form a loop, or a chain too long to follow";
const char kSharedLinkMessage[] =
    "it is a symbolic link of another user in a shared sticky directory, which is not followed";
constexpr int kMaxLinkHops = 40;  // the kernel's own limit

std::string DirectoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string InDirectory(const std::string& dir, const std::string& name) {
  return dir.empty() ? name : dir == "/" ? "/" + name : dir + "/" + name;
}

bool AllDigits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The descriptor a path names when it is an entry of this process's own
// descriptor directory: /proc/self/fd/N and /dev/fd/N, and /dev/stdout and
// its kin once their link leads there. Opening such an entry would start a
// new file description at offset 0 without O_APPEND: the shell's ">>"
// would be lost and the earlier contents overwritten.
bool OwnDescriptor(const std::string& path, int& fd) {
  const std::string name = NamePart(path);
  if (!AllDigits(name)) return false;
  const std::string dir = DirectoryPart(path);
  char* real = ::realpath(dir.empty() ? "." : dir.c_str(), nullptr);
  if (real == nullptr) return false;
  const std::string resolved(real);
  std::free(real);
  const std::string own = "/proc/" + std::to_string(::getpid());
  const bool processFds = resolved == own + "/fd";
  const bool threadFds = resolved.compare(0, own.size() + 6, own + "/task/") == 0 && resolved.size() > 3 &&
                         resolved.compare(resolved.size() - 3, 3, "/fd") == 0;
  if (!processFds && !threadFds) return false;
  fd = std::atoi(name.c_str());
  return true;
}

// Whether the kernel's fs.protected_symlinks would refuse to follow the link
// `link` (its lstat in st) for this process: a link in a sticky directory
// that everybody may write to, owned neither by the directory's owner nor by
// the caller. The rule is applied whatever the sysctl says.
bool SharedLinkRefused(const std::string& link, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return false;
  const std::string dir = DirectoryPart(link);
  struct stat parent {};
  if (::stat(dir.empty() ? "." : dir.c_str(), &parent) != 0) return true;
  const bool shared = (parent.st_mode & S_ISVTX) != 0 && (parent.st_mode & S_IWOTH) != 0;
  return shared && parent.st_uid != st.st_uid;
}

// ".NAME.XXXXXX" for NAME, with NAME cut (at a character boundary of UTF-8)
// so that the whole stays within what the directory dirfd accepts.
std::string HiddenTemplate(int dirfd, const std::string& name) {
  long nameMax = ::fpathconf(dirfd, _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = NAME_MAX;
  const std::size_t room = nameMax > 8 ? static_cast<std::size_t>(nameMax) - 8 : 0;  // "." and ".XXXXXX"
  std::string cut = name;
  if (cut.size() > room) {
    std::size_t at = room;
    while (at > 0 && (static_cast<unsigned char>(cut[at]) & 0xC0u) == 0x80u) --at;
    cut.resize(at);
  }
  return "." + cut + ".XXXXXX";
}

// Six random letters and digits in place of the template's "XXXXXX".
void FillRandom(std::string& name) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[6] = {};
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    static std::atomic<unsigned> counter{0};
    const unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u ^ counter.fetch_add(7919u) ^
                          static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int i = 0; i < 6; ++i) bytes[i] = static_cast<unsigned char>(seed >> (i * 5));
  }
  for (int i = 0; i < 6; ++i) name[name.size() - 6 + static_cast<std::size_t>(i)] = kLetters[bytes[i] % 62];
}

bool WriteAll(int fd, const std::string& data, std::string& error, int& code) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor someone else set non-blocking: wait until it drains.
      pollfd pfd{fd, POLLOUT, 0};
      ::poll(&pfd, 1, -1);
      continue;
    }
    if (n <= 0) {
      code = n < 0 ? errno : EIO;
      error = n < 0 ? std::strerror(errno) : "nothing written";
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The process's umask, read without changing it where /proc says it (a
// window saves on another thread, and a umask changed for an instant would
// change the mode of any file made then).
mode_t CurrentUmask() {
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr)
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A file being written in a directory that has no name until it is
// complete: an unnamed file (O_TMPFILE), or where the file system has none,
// a hidden named one that the cleanup signals remove.
class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile() { Discard(); }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates the file in dir (the working directory when empty) with mode;
  // hint names it where a hidden name is needed.
  bool Create(const std::string& dir, const std::string& hint, mode_t mode, std::string& error, int& code) {
    dirfd_ = ::open(dir.empty() ? "." : dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirfd_ < 0) return Fail(errno, error, code);
    fd_ = ::openat(dirfd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      // Linking it needs /proc (or a privilege that AT_EMPTY_PATH asks for).
      struct stat own {}, seen {};
      if (::fstat(fd_, &own) == 0 && ::stat(ProcName().c_str(), &seen) == 0 && own.st_ino == seen.st_ino &&
          own.st_dev == seen.st_dev)
        return Chmod(mode, error, code);
      ::close(fd_);
      fd_ = -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      return Fail(errno, error, code);
    }
    // The named way.
    const std::string name = InDirectory(dir, HiddenTemplate(dirfd_, hint));
    if (name.size() >= PATH_MAX) return Fail(ENAMETOOLONG, error, code);
    slot_ = ReserveSlot();
    if (slot_ == nullptr) {
      code = EMFILE;
      error = "too many files open at once";
      return false;
    }
    {
      SignalsHeld held;
      std::memcpy(slot_->path, name.c_str(), name.size() + 1);
      fd_ = ::mkostemp(slot_->path, O_CLOEXEC);
      if (fd_ >= 0) slot_->state.store(kArmed);
    }
    if (fd_ < 0) {
      const int e = errno;
      Discard();
      return Fail(e, error, code);
    }
    return Chmod(mode, error, code);
  }

  // Writes data, syncs and closes the file: its contents are on the disk.
  bool Complete(const std::string& data, std::string& error, int& code) {
    if (!WriteAll(fd_, data, error, code)) return false;
    // On the disk before it gets its name; a full disk may only show here.
    if (::fsync(fd_) != 0) return Fail(errno, error, code);
    return true;
  }

  // Gives the complete file the name `name` in its directory: over a file
  // that is there when replace is set, else only if the name is free
  // (false with code EEXIST when it is taken).
  bool Name(const std::string& name, bool replace, std::string& error, int& code) {
    SignalsHeld held(true);
    if (slot_ != nullptr) {
      // The named way: link refuses to replace, rename replaces.
      const int done = replace ? ::renameat(AT_FDCWD, slot_->path, dirfd_, name.c_str())
                               : ::linkat(AT_FDCWD, slot_->path, dirfd_, name.c_str(), 0);
      if (done != 0) return Fail(errno, error, code);
      if (!replace) ::unlink(slot_->path);
      slot_->state.store(kFree);
      slot_ = nullptr;
      return true;
    }
    if (!replace) {
      if (!Link(name)) return Fail(errno, error, code);
      return true;
    }
    // No call links an unnamed file over another: a random hidden name
    // first, renamed over the target at once. Every signal waits until both
    // are done.
    std::string hidden = HiddenTemplate(dirfd_, NamePart(name));
    for (int attempt = 0;; ++attempt) {
      FillRandom(hidden);
      if (Link(hidden)) break;
      if (errno != EEXIST || attempt == 100) return Fail(errno, error, code);
    }
    if (::renameat(dirfd_, hidden.c_str(), dirfd_, name.c_str()) != 0) {
      const int e = errno;
      ::unlinkat(dirfd_, hidden.c_str(), 0);
      return Fail(e, error, code);
    }
    return true;
  }

  // Closes the file; a named one that never got its name is removed.
  void Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (slot_ != nullptr) {
      SignalsHeld held;
      if (slot_->state.load() == kArmed) ::unlink(slot_->path);
      slot_->state.store(kFree);
      slot_ = nullptr;
    }
    if (dirfd_ >= 0) ::close(dirfd_);
    dirfd_ = -1;
  }

 private:
  std::string ProcName() const { return "/proc/self/fd/" + std::to_string(fd_); }

  bool Link(const std::string& name) {
    if (::linkat(AT_FDCWD, ProcName().c_str(), dirfd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return ::linkat(fd_, "", dirfd_, name.c_str(), AT_EMPTY_PATH) == 0;
  }

  bool Chmod(mode_t mode, std::string& error, int& code) {
    if (::fchmod(fd_, mode) == 0) return true;
    const int e = errno;
    Discard();
    return Fail(e, error, code);
  }

  static bool Fail(int e, std::string& error, int& code) {
    code = e;
    error = std::strerror(e);
    return false;
  }

  int dirfd_ = -1;
  int fd_ = -1;
  TemporarySlot* slot_ = nullptr;  // the named way's name
};

}  // namespace

void RemoveTemporaryFilesOnSignals() {
  for (int sig : kCleanupSignals) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // nohup and background jobs keep theirs
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndDie;
    ::sigemptyset(&action.sa_mask);
    for (int other : kCleanupSignals) ::sigaddset(&action.sa_mask, other);
    ::sigaction(sig, &action, nullptr);
  }
}

// --- AtomicFile -------------------------------------------------------------------

// Written on plain POSIX calls rather than QSaveFile: when a write stops
// part-way (a full disk, a file size limit), Qt 6.4 reports the partial
// count as success, drops the rest of its buffer and commits a truncated
// file. Here every byte is accounted for before the file gets its name.
struct AtomicFile::Impl {
  enum class Way { None, Replace, Direct, Descriptor };

  std::string named;   // as given
  std::string target;  // where the links lead
  Way way = Way::None;
  int fd = -1;  // the pipe or device, or the borrowed descriptor
  PendingFile pending;  // the file that replaces the target
  mode_t mode = 0644;

  // Removes the unfinished file, or lets go of the pipe or device.
  void Discard() {
    if (way == Way::Descriptor) {
      fd = -1;  // borrowed, not ours to close
    } else if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    pending.Discard();
  }

  // Follows symbolic links at the end of the path and sorts out what is
  // there. False, with error set, for what cannot be written.
  bool Resolve(std::string& error);
  bool OpenDirect(bool wait, std::string& error);
};

bool AtomicFile::Impl::Resolve(std::string& error) {
  std::string path = named;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      int own = -1;
      if (errno == ENOENT && OwnDescriptor(path, own)) {
        error = "descriptor " + std::to_string(own) + " is not open";
        return false;
      }
      if (errno == ENOENT) {
        // A new name (or a missing directory, which creating the
        // file reports).
        target = path;
        way = Way::Replace;
        return true;
      }
      error = errno == ELOOP ? kLoopMessage : std::strerror(errno);
      return false;
    }
    if (S_ISLNK(st.st_mode)) {
      int own = -1;
      if (OwnDescriptor(path, own)) {
        const int flags = ::fcntl(own, F_GETFL);
        if (flags < 0) {
          error = "descriptor " + std::to_string(own) + " is not open";
          return false;
        }
        if ((flags & O_ACCMODE) == O_RDONLY) {
          error = "descriptor " + std::to_string(own) + " is open for reading only";
          return false;
        }
        target = path;
        fd = own;
        way = Way::Descriptor;
        return true;
      }
      if (hops == kMaxLinkHops) {
        error = kLoopMessage;
        return false;
      }
      if (SharedLinkRefused(path, st)) {
        error = kSharedLinkMessage;
        return false;
      }
      std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
      const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
      if (n < 0) {
        error = std::strerror(errno);
        return false;
      }
      link.resize(static_cast<std::size_t>(n));
      // A relative link is relative to the directory that holds it.
      const std::string dir = DirectoryPart(path);
      path = (link.empty() || link[0] == '/' || dir.empty()) ? link : InDirectory(dir, link);
      continue;
    }
    target = path;
    if (S_ISREG(st.st_mode)) {
      way = Way::Replace;
      mode = st.st_mode & 07777;
      return true;
    }
    if (S_ISDIR(st.st_mode)) {
      error = "it is a directory";
      return false;
    }
    if (S_ISSOCK(st.st_mode)) {
      error = "it is a socket, which cannot be opened as a file";
      return false;
    }
    way = Way::Direct;  // a pipe or a device
    return true;
  }
}

bool AtomicFile::Impl::OpenDirect(bool wait, std::string& error) {
  // Never O_TRUNC or O_CREAT: the thing is there and stays what it is.
  // Without wait, a pipe that nobody reads yet gives ENXIO, and the open is
  // left for later; O_NONBLOCK also keeps a terminal from waiting for a
  // carrier.
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (wait ? 0 : O_NONBLOCK);
  do {
    fd = ::open(target.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (!wait && errno == ENXIO) {
      struct stat st {};
      if (::stat(target.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) return true;
    }
    error = std::strerror(errno);
    return false;
  }
  if (!wait) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return true;
}

AtomicFile::AtomicFile(const std::string& path) : d_(std::make_unique<Impl>()) { d_->named = path; }

AtomicFile::~AtomicFile() { d_->Discard(); }

bool AtomicFile::Open(std::string& error) {
  Impl& d = *d_;
  if (d.named.empty()) {
    error = "empty file name";
    return false;
  }
  // A new file gets the permissions any program would give it; a replaced
  // one keeps its own (Resolve reads them).
  d.mode = 0666 & ~CurrentUmask();
  if (!d.Resolve(error)) {
    d.way = Impl::Way::None;
    d.fd = -1;
    return false;
  }
  int code = 0;
  switch (d.way) {
    case Impl::Way::Replace:
      if (NamePart(d.target).empty()) {
        error = "it names a directory";
        return false;
      }
      return d.pending.Create(DirectoryPart(d.target), NamePart(d.target), d.mode, error, code);
    case Impl::Way::Direct:
      return d.OpenDirect(false, error);
    case Impl::Way::Descriptor:
      return true;
    case Impl::Way::None:
      break;
  }
  error = "no target";
  return false;
}

bool AtomicFile::Commit(const std::string& data, std::string& error) {
  Impl& d = *d_;
  int code = 0;
  if (d.way == Impl::Way::None) {
    error = "no file open";
    return false;
  }

  if (d.way != Impl::Way::Replace) {
    if (d.fd < 0 && !d.OpenDirect(true, error)) return false;  // a pipe waits for its reader here
    const bool written = WriteAll(d.fd, data, error, code);
    bool closed = true;
    if (d.way == Impl::Way::Direct) {
      closed = ::close(d.fd) == 0;
      if (!closed && written) error = std::strerror(errno);
    }
    d.fd = -1;
    d.way = Impl::Way::None;
    return written && closed;
  }

  const bool done = d.pending.Complete(data, error, code) && d.pending.Name(NamePart(d.target), true, error, code);
  d.pending.Discard();
  d.way = Impl::Way::None;
  return done;
}

// --- New files ------------------------------------------------------------------

namespace {

// The number a name in the folder takes of stem + "-N" + extension: 1 for
// stem + extension itself, N for the numbered ones, 0 for any other name.
long NumberOf(const char* name, const std::string& stem, const std::string& extension) {
  const std::size_t length = std::strlen(name);
  if (length < stem.size() + extension.size() || std::strncmp(name, stem.data(), stem.size()) != 0 ||
      std::strcmp(name + length - extension.size(), extension.c_str()) != 0)
    return 0;
  const std::string middle(name + stem.size(), length - stem.size() - extension.size());
  if (middle.empty()) return 1;
  if (middle.size() < 2 || middle[0] != '-' || middle[1] == '0' || !AllDigits(middle.substr(1))) return 0;
  return std::atol(middle.c_str() + 1);
}

}  // namespace

NewFileResult SaveNewFile(const std::string& folder, const std::string& stem, const std::string& extension,
                          const std::string& data) {
  NewFileResult result;
  PendingFile pending;
  if (!pending.Create(folder, stem + extension, 0666 & ~CurrentUmask(), result.text, result.code) ||
      !pending.Complete(data, result.text, result.code))
    return result;

  // The numbers taken, from one reading of the folder (an unreadable one
  // is left to the links to find out).
  std::vector<bool> taken;
  if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const long n = NumberOf(entry->d_name, stem, extension);
      if (n <= 0 || n > 10000000) continue;
      if (static_cast<std::size_t>(n) >= taken.size()) taken.resize(static_cast<std::size_t>(n) + 1, false);
      taken[static_cast<std::size_t>(n)] = true;
    }
    ::closedir(dir);
  }
  for (long n = 1; n <= 10000001; ++n) {
    if (static_cast<std::size_t>(n) < taken.size() && taken[static_cast<std::size_t>(n)]) continue;
    const std::string name = n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension;
    if (pending.Name(name, false, result.text, result.code)) {
      result.ok = true;
      result.code = 0;
      result.text.clear();
      result.path = InDirectory(folder, name);
      return result;
    }
    if (result.code != EEXIST) return result;  // taken since the reading: the next one
  }
  return result;
}

}  // namespace quelmora
