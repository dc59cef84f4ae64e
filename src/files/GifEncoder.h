// Frames as an animated GIF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Raster.h"

namespace quelmora {

// The frames, in order, as an animated GIF89a that loops forever (a
// NETSCAPE2.0 application extension with loop count 0); each frame shows
// for delayCentiseconds hundredths of a second. One global colour table
// holds exactly the colours that occur, so decoding gives back every pixel
// unchanged; more than 256 distinct colours is an error. The first frame
// covers the picture; each later one only the rectangle where it differs
// from the one before, its unchanged pixels transparent, every frame left in
// place. All frames must have the size of the first. Memory running out throws std::bad_alloc.
bool EncodeGif(const std::vector<Raster>& frames, int delayCentiseconds, std::string& out, std::string& error);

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
  bool Finish(int zoom, int delayCentiseconds, std::string& out, std::string& error);
  // The same with a delay of its own for each frame (one per frame added).
  bool Finish(int zoom, const std::vector<int>& delaysCentiseconds, std::string& out, std::string& error);

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> palette_;
  std::vector<std::vector<std::uint8_t>> indexed_;
};

// The GIF delay for a slowdown in milliseconds (GIF counts in 10 ms).
inline int GifDelayFor(std::int32_t slowdownMs) { return slowdownMs / 10; }

}  // namespace quelmora
