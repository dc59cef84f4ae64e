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

// Writes data to path through a hidden temporary file in the same
// directory (".NAME.XXXXXX") that is synced and renamed over path only when
// every byte has been written; on any failure path is left as it was and
// the temporary file is removed. A symbolic link at path is followed. A new
// file gets mode 0666 less the umask, a replaced one keeps its mode.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file. False when the target cannot be written:
  // a missing or unwritable directory, or a target that is a directory.
  bool Open(std::string& error);
  // Writes all of data and renames the file into place. False on a write
  // failure such as a full disk.
  bool Commit(const QByteArray& data, std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace quelmora
