// Reads an animated GIF back with giflib, for checking what the tool wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quelmora::testing {

struct DecodedGif {
  std::string error;  // empty when the file decoded
  int width = 0;
  int height = 0;
  // NETSCAPE2.0 looping block, if present, and its loop count.
  bool hasLoopBlock = false;
  int loopCount = -1;
  int globalColourCount = 0;                   // entries in the global table
  std::vector<std::uint32_t> globalColours;    // 0xRRGGBB per entry
  bool anyLocalColourMap = false;
  std::vector<int> delays;                     // per frame, 1/100 s; -1 without a control block
  // Per frame: its rectangle, its transparent index (-1 for none) and its
  // disposal (giflib's DISPOSAL_UNSPECIFIED, DISPOSE_DO_NOT, ...).
  struct Rect {
    int left, top, width, height;
  };
  std::vector<Rect> rects;
  std::vector<int> transparent;
  std::vector<int> disposals;
  // The picture after each frame, composited in order on the previous one
  // (transparent pixels leave what lies beneath; the previous frame disposed
  // of as its control block says, to the background colour or to what lay
  // beneath it), as 0xFFRRGGBB words row by row (the raster's layout).
  std::vector<std::vector<std::uint32_t>> frames;
};

DecodedGif DecodeGif(const std::string& bytes);
std::string ReadFileBytes(const std::string& path);

}  // namespace quelmora::testing
