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

// The same GIF built one frame at a time, each frame enlarged by a zoom
// (every pixel a zoom x zoom block) as it is written: the caller may draw
// every frame into the same raster. It keeps each frame as one byte per
// pixel at its own size and enlarges one row at a time, so an animation at
// zoom 6 never holds an enlarged frame.
class GifBuilder {
 public:
  // Takes the frame's colours into the table. False, with error set, on a
  // 257th colour or a frame of another size than the first.
  bool AddFrame(const Raster& frame, std::string& error);
  // Writes the GIF of every frame added, enlarged by zoom (>= 1).
  bool Finish(int zoom, int delayCentiseconds, QByteArray& out, std::string& error);

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> palette_;
  std::vector<std::vector<std::uint8_t>> indexed_;
};

// The GIF delay for a slowdown in milliseconds (GIF counts in 10 ms).
inline int GifDelayFor(std::int32_t slowdownMs) { return slowdownMs / 10; }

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
// stays. A loop of links is refused, and so is a link the kernel itself
// would not follow with fs.protected_symlinks: one in a sticky directory
// that others may write to (/tmp), owned neither by that directory's owner
// nor by the caller, who could otherwise be led to replace a third user's
// file.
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

  // Prepares the target: creates the unnamed file, or opens the pipe or
  // device (a pipe without a reader yet is opened in Commit, which then
  // waits for one). False when the target cannot be written: a missing or
  // unwritable directory, a directory, a socket, a loop of links, a link
  // in a shared sticky directory, a descriptor that is not open for
  // writing.
  bool Open(std::string& error);
  // Writes all of data and puts the file in place. False on a write
  // failure such as a full disk or a file size limit.
  bool Commit(const QByteArray& data, std::string& error);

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
// refuses to replace (linkat), and a name taken in the meantime, by another
// program saving the same picture, moves it on to the next number. The folder
// is read once to find the first free name, however many files it holds.
// Nothing is left behind on failure, whatever ends the process.
NewFileResult SaveNewFile(const std::string& folder, const std::string& stem, const std::string& extension,
                          const QByteArray& data);

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary file of every
// AtomicFile that is open before the process dies of the signal as it
// would have otherwise. A signal ignored when this is called stays ignored
// (nohup). Call once, before the first Open.
void RemoveTemporaryFilesOnSignals();

}  // namespace quelmora
