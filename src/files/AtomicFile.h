// Putting a file in place only once it is complete: replacing a file, and
// saving a new one beside others.
#pragma once

#include <memory>
#include <string>

namespace quelmora {

// Writes data to the file a path names, so that no data is lost and nothing
// is left behind.
//
// A regular file, or a name that does not exist yet, gets an unnamed file
// in the same directory (O_TMPFILE) that is written and synced and only then
// given a name: a random hidden one (".NAME.XXXXXX") that is at once renamed
// over the target, with every signal held for those two calls. Whatever ends
// the process before, a kill included, leaves nothing behind. On a file
// system without unnamed files the hidden name is made at once instead, and
// removed on failure and on SIGINT, SIGTERM and SIGHUP. On any failure the
// target is left as it was. A new file gets mode 0666 less the umask, a
// replaced one keeps its mode.
//
// Symbolic links are followed to their final target, also when that does
// not exist yet: the file is created where the link points and the link
// stays. The path is followed one part at a time, and no link in it, at the
// end or as one of its folders, is followed that the kernel itself would
// not follow with fs.protected_symlinks, whatever the sysctl says: one in a
// sticky directory that others may write to (/tmp), owned neither by that
// directory's owner nor by the caller, who could otherwise be led to
// replace a third user's file. A loop of links is refused.
//
// Anything else that exists (a pipe, a character or block device) cannot
// be replaced by a file without breaking whoever uses it; it is opened
// without truncation and written directly. Its name is not followed again
// once Open has found it: a pipe opened only in Commit (when it had no
// reader before) is opened without following links and written only if it
// is still the same pipe. A path that names one of the process's own
// descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written through
// that descriptor, so "--png /dev/stdout >> log" appends. A socket and a
// directory are refused.
//
// Where the file system keeps no permissions (FAT through FUSE), the file
// is written with the mode the file system gives it.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Prepares the target: creates the unnamed file, or opens the pipe or
  // device (a pipe without a reader yet is opened in Commit, which then
  // waits for one). False when the target cannot be written: a missing or
  // unwritable directory, a directory, a socket, a loop of links, a link
  // in a shared sticky directory (also as a folder of the path), a
  // descriptor that is not open for writing.
  bool Open(std::string& error);
  // Writes all of data and puts the file in place. False on a write
  // failure such as a full disk or a file size limit, and when a pipe
  // opened here is no longer the one Open found.
  bool Commit(const std::string& data, std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// What SaveNewFile did: the path written, or the error (its errno in code,
// 0 when it has none, and one line of English in text).
struct NewFileResult {
  bool ok = false;
  std::string path;
  int code = 0;
  std::string text;
};

// Writes data as a new file in folder, named stem + extension, or
// stem + "-N" + extension with the smallest free N from 2 on, and never over
// anything that exists: the complete file gets its name by an operation that
// refuses to replace (linkat; on a file system without hard links, such as
// exFAT, a rename that refuses to replace, or one over an empty file made
// under the free name with O_EXCL), and a name taken in the meantime, by
// another program saving the same picture, moves it on to the next number. The folder
// is read once to find the first free name, however many files it holds.
// Nothing is left behind on failure, whatever ends the process.
NewFileResult SaveNewFile(const std::string& folder, const std::string& stem, const std::string& extension,
                          const std::string& data);

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary file of every
// AtomicFile that is open before the process dies of the signal as it
// would have otherwise. A signal ignored when this is called stays ignored
// (nohup). Call once, before the first Open.
void RemoveTemporaryFilesOnSignals();

}  // namespace quelmora
