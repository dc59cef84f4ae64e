// Where a path leads, found one part at a time: the kernel never follows a
// link of the path itself, so that every link is judged before it is
// followed.
#pragma once

#include <sys/stat.h>

#include <string>

#include "SystemCalls.h"

namespace quelmora::files {

struct ResolvedTarget {
  enum class Kind {
    Absent,      // nothing there yet: a new file
    Regular,     // a regular file, to be replaced
    Special,     // a pipe or a character or block device
    Descriptor,  // one of the process's own descriptors
  };
  Kind kind = Kind::Absent;
  UniqueFd dir;      // the directory that holds the name (not for Descriptor)
  std::string name;  // the last part, in dir
  struct stat st {};  // what is there (Regular, Special)
  int descriptor = -1;  // Descriptor: the descriptor's number
};

// Follows path the way the kernel would, one part at a time with
// O_NOFOLLOW, reading each symbolic link itself, also in the folders of the
// path: a link (at any depth) that the kernel's fs.protected_symlinks rule
// refuses is refused whatever the sysctl says, and so is a loop of links. A
// link at the end that leads nowhere leads to the new file's name. False,
// with a line of English in error, for what cannot be written: a missing
// folder, a directory, a socket, a descriptor that is not open or not open
// for writing.
bool ResolveTarget(const std::string& path, ResolvedTarget& out, std::string& error);

// Whether s is a plain number of one to nine decimal digits, as a
// descriptor's entry in /proc and a saved picture's number are.
bool AllDigits(const std::string& s);

// Whether fs.protected_symlinks refuses to follow a link owned by linkOwner
// in a folder (its stat in folder) for a process of effective user euid: a
// link in a sticky folder that everybody may write to, owned neither by
// the folder's owner nor by the caller.
bool SharedLinkRefused(uid_t linkOwner, const struct stat& folder, uid_t euid);

}  // namespace quelmora::files
