// The picture in words: its description for screen readers, in any
// language's words, and the name a saved picture gets.
#pragma once

#include <cstdint>
#include <string>

#include "PictureLanguage.h"
#include "WaveParameters.h"

namespace quelmora {

// What the picture shows, for its description.
struct PictureState {
  TWaveMode Mode = wmCircle;
  std::int32_t XNodes = 0, YNodes = 0, RingNodes = 0, Amplitude = 0;
  std::int32_t Frame = 0;  // the frame shown, 0..kLastFrame
  bool Playing = false;
  ModeModel Modes = ModeModel::Designed;
  std::int32_t Slowdown = kDefaultSlowdown;  // for the exact modes' note
};

// The words of a picture's description in one language. The format takes
// Qt-style markers: %1 shape, %2 node counts, %3 amplitude, %4 frame
// number counted from 1, %5 frame count, %6 playing or stopped, %7 the
// frame's number as the saved file's name and the exporter's --frame count
// it (0 to kLastFrame), %8 the last frame's number (kLastFrame). The node
// formats take %1, %2, %3 for x, y and ring nodes.
struct DescriptionWords {
  std::string stringShape, circleShape, rectangleShape;
  std::string stringNodes, circleNodes, rectangleNodes;
  std::string playing, stopped;
  std::string format;
  // In the exact modes, after the rest: %1 the picture's mode label and,
  // where the true speed cannot be shown, its note, in `labels`.
  std::string exactModes;
  PictureLanguage labels = PictureLanguage::Hungarian;
};
// The Hungarian words (the window's source texts).
DescriptionWords HungarianDescriptionWords();
// Replaces %1..%9 in `format` by args[0..8] (a marker without an argument
// stays as it is).
std::string FillMarkers(const std::string& format, const std::string* args, int count);
std::string DescribePicture(const PictureState& state, const DescriptionWords& words);

// The name a saved picture of `state` gets, in both front ends:
// "quelmora-kor-x1-y0-r2-a50-f07.png" (the shape in Hungarian without
// accents, the node counts, the amplitude, the frame counted from 0 as the
// exporter's --frame counts it), with "-z2" before ".png" for a picture
// saved at a zoom above 1.
std::string PictureFileName(const PictureState& state, int zoom);

}  // namespace quelmora
