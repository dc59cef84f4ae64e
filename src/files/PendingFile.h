// A file that gets its name only once it is complete, and the clean-up of
// such files when a signal ends the process.
#pragma once

#include <sys/types.h>

#include <string>

#include "SystemCalls.h"

namespace quelmora::files {

struct TemporarySlot;

// Why a step failed: its errno (0 when it has none) and one line of English.
struct FileError {
  int code = 0;
  std::string text;
  // Sets both from e; false, for returning.
  bool Set(int e);
  bool Set(int e, const std::string& line);
};

// A file being written in a directory that has no name until it is
// complete: an unnamed file (O_TMPFILE), or where the file system has none,
// a hidden named one (".NAME.XXXXXX") that the clean-up signals remove.
class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile() { Discard(); }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates the file in the directory dirfd (which it keeps a copy of) with
  // mode; hint names it where a hidden name is needed. A file system that
  // refuses to set the mode keeps the file with its own.
  bool Create(int dirfd, const std::string& hint, mode_t mode, FileError& error);
  // Writes data and syncs the file: its contents are on the disk.
  bool Complete(const std::string& data, FileError& error);
  // Gives the complete file the name `name` in its directory: over a file
  // that is there when replace is set, else only if the name is free (false
  // with code EEXIST when it is taken), also on a file system without hard
  // links.
  bool Name(const std::string& name, bool replace, FileError& error);
  // Closes the file; a named one that never got its name is removed.
  void Discard();

 private:
  bool Link(const std::string& name);
  bool NameWithoutLink(const std::string& name, FileError& error);

  UniqueFd dirfd_;
  UniqueFd fd_;
  TemporarySlot* slot_ = nullptr;  // the named way's hidden name
};

// Writes all of data to fd, waiting where it is non-blocking.
bool WriteAll(int fd, const std::string& data, FileError& error);
// The process's umask, read without changing it where /proc says it.
mode_t CurrentUmask();

}  // namespace quelmora::files
