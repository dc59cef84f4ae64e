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
  // The picture after each frame, composited in order on the previous one,
  // as 0xFFRRGGBB words row by row (the raster's layout).
  std::vector<std::vector<std::uint32_t>> frames;
};

DecodedGif DecodeGif(const std::string& bytes);
std::string ReadFileBytes(const std::string& path);

}  // namespace quelmora::testing
