#include "SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace quelmora::files {

namespace {

int RealOpenAt(int dirfd, const char* path, int flags, mode_t mode) { return ::openat(dirfd, path, flags, mode); }
int RealFstatAt(int dirfd, const char* path, struct stat* st, int flags) {
  return ::fstatat(dirfd, path, st, flags);
}
ssize_t RealReadlinkAt(int dirfd, const char* path, char* buffer, size_t size) {
  return ::readlinkat(dirfd, path, buffer, size);
}
int RealLinkAt(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags) {
  return ::linkat(olddirfd, oldpath, newdirfd, newpath, flags);
}
int RealRenameAt(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned flags) {
  if (flags == 0) return ::renameat(olddirfd, oldpath, newdirfd, newpath);
  return ::renameat2(olddirfd, oldpath, newdirfd, newpath, flags);
}
int RealUnlinkAt(int dirfd, const char* path, int flags) { return ::unlinkat(dirfd, path, flags); }
int RealFchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
ssize_t RealWrite(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int RealFsync(int fd) { return ::fsync(fd); }

const SystemCalls kReal = {RealOpenAt, RealFstatAt, RealReadlinkAt, RealLinkAt, RealRenameAt,
                           RealUnlinkAt, RealFchmod, RealWrite, RealFsync};

std::atomic<const SystemCalls*> gCalls{&kReal};

}  // namespace

const SystemCalls& RealSystemCalls() { return kReal; }

const SystemCalls& Sys() { return *gCalls.load(); }

ScopedSystemCalls::ScopedSystemCalls(const SystemCalls& calls) : previous_(gCalls.exchange(&calls)) {}

ScopedSystemCalls::~ScopedSystemCalls() { gCalls.store(previous_); }

void UniqueFd::Reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

}  // namespace quelmora::files
