#include "PendingFile.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>

#include "AtomicFile.h"

namespace quelmora::files {

// --- Temporary files and signals ---------------------------------------------

// The named temporary files that exist right now, for the signal handler
// (only on a file system without unnamed files): a directory and a name in
// it. Fixed storage, so that the handler reads only memory that is always
// there; a slot is filled with the signals blocked and published by its
// state.
enum SlotState : int { kFree, kFilling, kArmed };
struct TemporarySlot {
  std::atomic<int> state{kFree};
  int dirfd = -1;
  char name[NAME_MAX + 1];
};

namespace {

constexpr int kSlots = 8;
TemporarySlot gSlots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporariesAndDie(int sig) {
  const int savedErrno = errno;
  for (TemporarySlot& slot : gSlots)
    if (slot.state.load() == kArmed) ::unlinkat(slot.dirfd, slot.name, 0);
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

// ".NAME.XXXXXX" for NAME, with NAME cut (at a character boundary of UTF-8)
// so that the whole stays within what the directory dirfd accepts.
std::string HiddenTemplate(int dirfd, const std::string& name) {
  long nameMax = ::fpathconf(dirfd, _PC_NAME_MAX);
  if (nameMax <= 0 || nameMax > NAME_MAX) nameMax = NAME_MAX;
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

constexpr int kNameAttempts = 100;

// What linkat says on a file system that has no hard links at all (exFAT,
// FAT, some network and FUSE file systems), rather than about this link.
bool NoHardLinks(int e) { return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == EMLINK || e == ENOSYS; }

// What fchmod says where the file system keeps no permissions (FAT through
// FUSE, some network file systems).
bool NoPermissionBits(int e) { return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS; }

}  // namespace

bool FileError::Set(int e) { return Set(e, std::strerror(e)); }

bool FileError::Set(int e, const std::string& line) {
  code = e;
  text = line;
  return false;
}

// --- The pending file ------------------------------------------------------------

bool PendingFile::Create(int dirfd, const std::string& hint, mode_t mode, FileError& error) {
  Discard();
  dirfd_.Reset(::fcntl(dirfd, F_DUPFD_CLOEXEC, 0));
  if (!dirfd_.Valid()) return error.Set(errno);
  fd_.Reset(Sys().openat(dirfd_.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (fd_.Valid()) {
    // Linking it needs /proc (or a privilege that AT_EMPTY_PATH asks for).
    struct stat own {}, seen {};
    const std::string proc = "/proc/self/fd/" + std::to_string(fd_.Get());
    if (Sys().fstatat(fd_.Get(), "", &own, AT_EMPTY_PATH) != 0 ||
        Sys().fstatat(AT_FDCWD, proc.c_str(), &seen, 0) != 0 || own.st_ino != seen.st_ino ||
        own.st_dev != seen.st_dev)
      fd_.Reset();
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    const int e = errno;
    Discard();
    return error.Set(e);
  }
  if (!fd_.Valid()) {
    // The named way.
    std::string name = HiddenTemplate(dirfd_.Get(), hint);
    slot_ = ReserveSlot();
    if (slot_ == nullptr) {
      Discard();
      return error.Set(EMFILE, "too many files open at once");
    }
    int e = 0;
    for (int attempt = 0; attempt < kNameAttempts && !fd_.Valid(); ++attempt) {
      FillRandom(name);
      SignalsHeld held;
      slot_->dirfd = dirfd_.Get();
      std::memcpy(slot_->name, name.c_str(), name.size() + 1);
      fd_.Reset(Sys().openat(dirfd_.Get(), slot_->name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (fd_.Valid())
        slot_->state.store(kArmed);
      else if ((e = errno) != EEXIST)
        break;
    }
    if (!fd_.Valid()) {
      Discard();
      return error.Set(e);
    }
  }
  if (Sys().fchmod(fd_.Get(), mode) != 0 && !NoPermissionBits(errno)) {
    const int e = errno;
    Discard();
    return error.Set(e);
  }
  return true;
}

bool PendingFile::Complete(const std::string& data, FileError& error) {
  if (!WriteAll(fd_.Get(), data, error)) return false;
  // On the disk before it gets its name; a full disk may only show here.
  if (Sys().fsync(fd_.Get()) != 0) return error.Set(errno);
  return true;
}

bool PendingFile::Name(const std::string& name, bool replace, FileError& error) {
  SignalsHeld held(true);
  if (slot_ != nullptr) {
    // The named way: rename replaces, link refuses to.
    if (replace) {
      if (Sys().renameat(dirfd_.Get(), slot_->name, dirfd_.Get(), name.c_str(), 0) != 0) return error.Set(errno);
    } else if (Sys().linkat(dirfd_.Get(), slot_->name, dirfd_.Get(), name.c_str(), 0) == 0) {
      Sys().unlinkat(dirfd_.Get(), slot_->name, 0);
    } else if (!NoHardLinks(errno)) {
      return error.Set(errno);
    } else if (!NameWithoutLink(name, error)) {
      return false;
    }
    slot_->state.store(kFree);
    slot_ = nullptr;
    return true;
  }
  if (!replace) {
    if (!Link(name)) return error.Set(errno);
    return true;
  }
  // No call links an unnamed file over another: a random hidden name
  // first, renamed over the target at once. Every signal waits until both
  // are done.
  std::string hidden = HiddenTemplate(dirfd_.Get(), name);
  for (int attempt = 0;; ++attempt) {
    FillRandom(hidden);
    if (Link(hidden)) break;
    if (errno != EEXIST || attempt == kNameAttempts) return error.Set(errno);
  }
  if (Sys().renameat(dirfd_.Get(), hidden.c_str(), dirfd_.Get(), name.c_str(), 0) != 0) {
    const int e = errno;
    Sys().unlinkat(dirfd_.Get(), hidden.c_str(), 0);
    return error.Set(e);
  }
  return true;
}

// The hidden file moves to a free name without a link: renamed with
// RENAME_NOREPLACE where the file system takes it, else renamed over an
// empty file just made under that name with O_EXCL, which only this call
// can have made. Either way an existing file is never replaced.
bool PendingFile::NameWithoutLink(const std::string& name, FileError& error) {
  if (Sys().renameat(dirfd_.Get(), slot_->name, dirfd_.Get(), name.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return error.Set(errno);
  UniqueFd placeholder(
      Sys().openat(dirfd_.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!placeholder.Valid()) return error.Set(errno);
  if (Sys().renameat(dirfd_.Get(), slot_->name, dirfd_.Get(), name.c_str(), 0) != 0) {
    const int e = errno;
    Sys().unlinkat(dirfd_.Get(), name.c_str(), 0);
    return error.Set(e);
  }
  return true;
}

void PendingFile::Discard() {
  fd_.Reset();
  if (slot_ != nullptr) {
    SignalsHeld held;
    if (slot_->state.load() == kArmed) Sys().unlinkat(slot_->dirfd, slot_->name, 0);
    slot_->state.store(kFree);
    slot_ = nullptr;
  }
  dirfd_.Reset();
}

bool PendingFile::Link(const std::string& name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd_.Get());
  if (Sys().linkat(AT_FDCWD, proc.c_str(), dirfd_.Get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT) return false;
  return Sys().linkat(fd_.Get(), "", dirfd_.Get(), name.c_str(), AT_EMPTY_PATH) == 0;
}

// --- Writing ---------------------------------------------------------------------

bool WriteAll(int fd, const std::string& data, FileError& error) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = Sys().write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor someone else set non-blocking: wait until it drains.
      pollfd pfd{fd, POLLOUT, 0};
      ::poll(&pfd, 1, -1);
      continue;
    }
    if (n < 0) return error.Set(errno);
    if (n == 0) return error.Set(EIO, "nothing written");
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A window saves on another thread, and a umask changed for an instant
// would change the mode of any file made then.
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

}  // namespace quelmora::files

namespace quelmora {

void RemoveTemporaryFilesOnSignals() {
  for (int sig : files::kCleanupSignals) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // nohup and background jobs keep theirs
    struct sigaction action {};
    action.sa_handler = files::RemoveTemporariesAndDie;
    ::sigemptyset(&action.sa_mask);
    for (int other : files::kCleanupSignals) ::sigaddset(&action.sa_mask, other);
    ::sigaction(sig, &action, nullptr);
  }
}

}  // namespace quelmora
