// Encoding frame pictures as image files, and putting a file in place only
// once it is complete.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>

#include "Raster.h"

namespace quelmora {

// The frame with every pixel enlarged to a zoom x zoom block (zoom >= 1),
// as the window shows it at that zoom.
Raster Enlarge(const Raster& frame, int zoom);

// One frame as a PNG (8-bit RGB, lossless), through Qt's image writer.
bool EncodePng(const Raster& frame, QByteArray& out, std::string& error);

// The frames, in order, as an animated GIF89a that loops forever (a
// NETSCAPE2.0 application extension with loop count 0); each frame shows
// for delayCentiseconds hundredths of a second. One global colour table
// holds exactly the colours that occur, so decoding gives back every pixel
// unchanged; more than 256 distinct colours is an error. All frames must
// have the size of the first.
bool EncodeGif(const std::vector<Raster>& frames, int delayCentiseconds, QByteArray& out,
               std::string& error);

// The GIF delay for a slowdown in milliseconds (GIF counts in 10 ms).
inline int GifDelayFor(std::int32_t slowdownMs) { return slowdownMs / 10; }

// Writes data to the file a path names, so that no data is lost and nothing
// is left behind.
//
// A regular file, or a name that does not exist yet, gets a hidden
// temporary file in the same directory (".NAME.XXXXXX", NAME shortened
// where the whole would exceed the file system's limit on a name) that is
// synced and renamed over it only when every byte has been written; on any
// failure the target is left as it was and the temporary file is removed.
// A new file gets mode 0666 less the umask, a replaced one keeps its mode.
//
// Symbolic links are followed to their final target, also when that does
// not exist yet: the file is created where the link points and the link
// stays. A loop of links is refused.
//
// Anything else that exists (a pipe, a character or block device) cannot
// be replaced by a file without breaking whoever uses it; it is opened
// without truncation and written directly. A path that names one of the
// process's own descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is
// written through that descriptor, so "--png /dev/stdout >> log" appends.
// A socket and a directory are refused.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Prepares the target: creates the temporary file, or opens the pipe or
  // device (a pipe without a reader yet is opened in Commit, which then
  // waits for one). False when the target cannot be written: a missing or
  // unwritable directory, a directory, a socket, a loop of links, a
  // descriptor that is not open for writing.
  bool Open(std::string& error);
  // Writes all of data and renames the file into place. False on a write
  // failure such as a full disk or a file size limit.
  bool Commit(const QByteArray& data, std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary file of every
// AtomicFile that is open before the process dies of the signal as it
// would have otherwise. A signal ignored when this is called stays ignored
// (nohup). Call once, before the first Open.
void RemoveTemporaryFilesOnSignals();

}  // namespace quelmora
