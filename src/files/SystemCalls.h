// The system calls the file writer makes, behind one table, so that tests
// can play a file system the machine does not have: one without unnamed
// files or hard links, one that refuses permission changes, a disk that
// fails at a given call.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace quelmora::files {

struct SystemCalls {
  int (*openat)(int dirfd, const char* path, int flags, mode_t mode);
  int (*fstatat)(int dirfd, const char* path, struct stat* st, int flags);
  ssize_t (*readlinkat)(int dirfd, const char* path, char* buffer, size_t size);
  int (*linkat)(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags);
  // renameat2(2); flags 0 is plain renameat.
  int (*renameat)(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned flags);
  int (*unlinkat)(int dirfd, const char* path, int flags);
  int (*fchmod)(int fd, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
};

// The kernel's own calls.
const SystemCalls& RealSystemCalls();
// The table in use: the kernel's, unless a test set another.
const SystemCalls& Sys();

// Puts calls in place of the table in use for its lifetime (tests only; not
// while a file is being written on another thread).
class ScopedSystemCalls {
 public:
  explicit ScopedSystemCalls(const SystemCalls& calls);
  ~ScopedSystemCalls();
  ScopedSystemCalls(const ScopedSystemCalls&) = delete;
  ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

 private:
  const SystemCalls* previous_;
};

// A descriptor that is closed with its owner.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset(int fd = -1);

 private:
  int fd_ = -1;
};

}  // namespace quelmora::files
