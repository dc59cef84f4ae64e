#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "PendingFile.h"
#include "SystemCalls.h"
#include "TargetPath.h"

namespace quelmora {

using files::AllDigits;
using files::FileError;
using files::ResolvedTarget;
using files::Sys;
using files::UniqueFd;

namespace {

const char kReplacedMessage[] = "it was replaced by something else while the picture was made";

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

// --- AtomicFile -------------------------------------------------------------------

// Written on plain POSIX calls rather than QSaveFile: when a write stops
// part-way (a full disk, a file size limit), Qt 6.4 reports the partial
// count as success, drops the rest of its buffer and commits a truncated
// file. Here every byte is accounted for before the file gets its name.
struct AtomicFile::Impl {
  std::string named;  // as given
  ResolvedTarget target;
  bool open = false;
  UniqueFd anchor;    // a pipe or device: the thing itself, held from Open on
  UniqueFd direct;    // a pipe or device, opened for writing
  files::PendingFile pending;  // the file that replaces the target

  // Opens the pipe or device for writing, through its folder and without
  // following a link, and keeps it only if it is the one Open found.
  // Without wait, a pipe that nobody reads yet gives ENXIO, and the open is
  // left for later; O_NONBLOCK also keeps a terminal from waiting for a
  // carrier.
  bool OpenDirect(bool wait, std::string& error) {
    // Never O_TRUNC or O_CREAT: the thing is there and stays what it is.
    const int flags = O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC | (wait ? 0 : O_NONBLOCK);
    int fd;
    do {
      fd = Sys().openat(target.dir.Get(), target.name.c_str(), flags, 0);
    } while (fd < 0 && errno == EINTR);
    UniqueFd opened(fd);
    if (!opened.Valid()) {
      if (!wait && errno == ENXIO && S_ISFIFO(target.st.st_mode)) return true;
      error = errno == ELOOP || errno == ENOENT ? kReplacedMessage : std::strerror(errno);
      return false;
    }
    struct stat st {};
    if (::fstat(opened.Get(), &st) != 0 || !SameFile(st, target.st)) {
      error = kReplacedMessage;
      return false;
    }
    if (!wait) ::fcntl(opened.Get(), F_SETFL, ::fcntl(opened.Get(), F_GETFL) & ~O_NONBLOCK);
    direct = std::move(opened);
    return true;
  }

  // Removes the unfinished file, or lets go of the pipe or device.
  void Discard() {
    direct.Reset();
    anchor.Reset();
    pending.Discard();
    open = false;
  }
};

AtomicFile::AtomicFile(const std::string& path) : d_(std::make_unique<Impl>()) { d_->named = path; }

AtomicFile::~AtomicFile() { d_->Discard(); }

bool AtomicFile::Open(std::string& error) {
  Impl& d = *d_;
  d.Discard();
  if (!files::ResolveTarget(d.named, d.target, error)) return false;
  FileError failed;
  switch (d.target.kind) {
    case ResolvedTarget::Kind::Absent:
    case ResolvedTarget::Kind::Regular: {
      // A new file gets the permissions any program would give it; a
      // replaced one keeps its own.
      const mode_t mode = d.target.kind == ResolvedTarget::Kind::Regular ? d.target.st.st_mode & 07777
                                                                          : 0666 & ~files::CurrentUmask();
      if (!d.pending.Create(d.target.dir.Get(), d.target.name, mode, failed)) {
        error = failed.text;
        return false;
      }
      break;
    }
    case ResolvedTarget::Kind::Special: {
      // Held from now on, so that what Commit writes to is this one.
      d.anchor.Reset(
          Sys().openat(d.target.dir.Get(), d.target.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0));
      struct stat st {};
      if (!d.anchor.Valid() || ::fstat(d.anchor.Get(), &st) != 0 || !SameFile(st, d.target.st)) {
        error = kReplacedMessage;
        d.Discard();
        return false;
      }
      if (!d.OpenDirect(false, error)) {
        d.Discard();
        return false;
      }
      break;
    }
    case ResolvedTarget::Kind::Descriptor:
      break;
  }
  d.open = true;
  return true;
}

bool AtomicFile::Commit(const std::string& data, std::string& error) {
  Impl& d = *d_;
  if (!d.open) {
    error = "no file open";
    return false;
  }
  FileError failed;
  bool done = false;
  switch (d.target.kind) {
    case ResolvedTarget::Kind::Absent:
    case ResolvedTarget::Kind::Regular:
      done = d.pending.Complete(data, failed) && d.pending.Name(d.target.name, true, failed);
      error = failed.text;
      break;
    case ResolvedTarget::Kind::Descriptor:
      done = files::WriteAll(d.target.descriptor, data, failed);  // borrowed, not ours to close
      error = failed.text;
      break;
    case ResolvedTarget::Kind::Special: {
      // A pipe waits for its reader here.
      if (!d.direct.Valid() && !d.OpenDirect(true, error)) break;
      const bool written = files::WriteAll(d.direct.Get(), data, failed);
      error = failed.text;
      const bool closed = ::close(d.direct.Release()) == 0;
      if (!closed && written) error = std::strerror(errno);
      done = written && closed;
      break;
    }
  }
  d.Discard();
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

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

NewFileResult SaveNewFile(const std::string& folder, const std::string& stem, const std::string& extension,
                          const std::string& data) {
  NewFileResult result;
  FileError failed;
  files::PendingFile pending;
  const UniqueFd dir(Sys().openat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
  if (!dir.Valid()) {
    failed.Set(errno);
  } else if (pending.Create(dir.Get(), stem + extension, 0666 & ~files::CurrentUmask(), failed) &&
             pending.Complete(data, failed)) {
    // The numbers taken, from one reading of the folder (an unreadable one
    // is left to the names to find out).
    std::vector<bool> taken;
    const int listing = Sys().openat(dir.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr) {
      while (const dirent* entry = ::readdir(entries)) {
        const long n = NumberOf(entry->d_name, stem, extension);
        if (n <= 0 || n > 10000000) continue;
        if (static_cast<std::size_t>(n) >= taken.size()) taken.resize(static_cast<std::size_t>(n) + 1, false);
        taken[static_cast<std::size_t>(n)] = true;
      }
      ::closedir(entries);
    } else if (listing >= 0) {
      ::close(listing);
    }
    for (long n = 1; n <= 10000001; ++n) {
      if (static_cast<std::size_t>(n) < taken.size() && taken[static_cast<std::size_t>(n)]) continue;
      const std::string name = n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension;
      if (pending.Name(name, false, failed)) {
        result.ok = true;
        result.path = InFolder(folder, name);
        return result;
      }
      if (failed.code != EEXIST) break;  // taken since the reading: the next one
    }
  }
  result.code = failed.code;
  result.text = failed.text;
  return result;
}

}  // namespace quelmora
