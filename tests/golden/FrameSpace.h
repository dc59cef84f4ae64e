// The whole parameter space of the pictures, in one fixed order, and the
// digest of one frame. Shared by the program that writes the stored digests
// and by the test that renders the space again and compares.
//
// Order (outermost first):
//   shape      string, circle, rectangle
//   x nodes    string 0..10, circle 0..1, rectangle 0..10
//   y nodes    string 0, circle 0..1, rectangle 0..10
//   ring nodes string 0, circle 0..10, rectangle 0
//   amplitude  1, 5, 10, ..., 500 (101 values)
//   frame k    0..15, rendered with RenderFrame(k), a period cut at 15
// Only the counts a shape uses vary; the others stay at their default 0.
// 176 node settings x 101 amplitudes x 16 frames = 284,416 frames.
//
// Digest: 32-bit FNV-1a (offset basis 2166136261, prime 16777619) on whole
// pixel words, in 32 interleaved lanes. The 309 x 337 pixel words
// (0xFFRRGGBB, as unsigned 32-bit values) are taken row by row from the
// top-left pixel; word i goes to lane i mod 32, and each lane, starting from
// the offset basis, becomes (lane XOR word) * prime modulo 2^32. The digest
// is the same step applied to the 32 lane values in lane order, starting
// from the offset basis. A change of any one pixel always changes the
// digest (each step is a bijection of the lane). The lanes are independent,
// so the hash costs about a third of a frame's drawing instead of four
// times it. The stored file is the digests in the order above, each a
// little-endian 32-bit word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Raster.h"
#include "WaveParameters.h"

namespace quelmora {
namespace golden {

constexpr int kFramesPerSetting = 16;

// One node setting of one shape.
struct NodeSetting {
  TWaveMode Mode;
  std::int32_t XNodes, YNodes, RingNodes;
};

inline const char* ShapeName(TWaveMode m) {
  return m == wmString ? "string" : m == wmCircle ? "circle" : "rectangle";
}

inline std::vector<NodeSetting> NodeSettings() {
  std::vector<NodeSetting> out;
  for (int x = 0; x <= kMaxNodes; ++x) out.push_back({wmString, x, 0, 0});
  for (int x = 0; x <= 1; ++x)
    for (int y = 0; y <= 1; ++y)
      for (int ring = 0; ring <= kMaxNodes; ++ring) out.push_back({wmCircle, x, y, ring});
  for (int x = 0; x <= kMaxNodes; ++x)
    for (int y = 0; y <= kMaxNodes; ++y) out.push_back({wmRectangle, x, y, 0});
  return out;
}

// Every amplitude the parameters allow, ascending.
inline std::vector<std::int32_t> Amplitudes() {
  std::vector<std::int32_t> out;
  for (std::int64_t a = kMinAmplitude; a <= kMaxAmplitude; ++a)
    if (IsValidAmplitude(a)) out.push_back(static_cast<std::int32_t>(a));
  return out;
}

// Sets the parameters the way the export tool does: defaults, the values,
// then the shape (which applies the circle's cap) and its formula. Returns
// false when the setting breaks a parameter rule.
inline bool Apply(const NodeSetting& s, std::int32_t amplitude, WaveParameters& p) {
  p.ResetParameters();
  p.Modes = ModeModel::Designed;
  p.XNodes = s.XNodes;
  p.YNodes = s.YNodes;
  p.RingNodes = s.RingNodes;
  p.Amplitude = amplitude;
  p.SelectShape(s.Mode);
  p.ApplyShape();
  return p.InvariantsHold() && p.XNodes == s.XNodes && p.YNodes == s.YNodes;
}

// The exact modes' space (--modes exact), stored apart from the designed
// one. Order, outermost first: slowdown 20 (the default: most modes are too
// fast to show at their true speed, and the picture says so), then 200
// (where most are not); the node settings as above; at slowdown 20 every
// amplitude, at 200 only the default 50; frame k 0..15.
constexpr std::int32_t kExactSlowdowns[] = {20, 200};
inline std::vector<std::int32_t> ExactAmplitudes(std::int32_t slowdown) {
  return slowdown == kDefaultSlowdown ? Amplitudes() : std::vector<std::int32_t>{kDefaultAmplitude};
}
inline bool ApplyExact(const NodeSetting& s, std::int32_t amplitude, std::int32_t slowdown, WaveParameters& p) {
  const bool ok = Apply(s, amplitude, p);
  p.Slowdown = slowdown;
  p.Modes = ModeModel::Exact;
  return ok;
}

constexpr std::uint32_t kFnvBasis = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;
constexpr int kDigestLanes = 32;

inline std::uint32_t FrameDigest(const Raster& r) {
  std::uint32_t lane[kDigestLanes];
  for (std::uint32_t& h : lane) h = kFnvBasis;
  const std::uint32_t* px = r.bits();
  const std::size_t n = static_cast<std::size_t>(r.width()) * r.height();
  std::size_t i = 0;
  for (; i + kDigestLanes <= n; i += kDigestLanes)
    for (int j = 0; j < kDigestLanes; ++j) lane[j] = (lane[j] ^ px[i + j]) * kFnvPrime;
  for (int j = 0; i < n; ++i, ++j) lane[j] = (lane[j] ^ px[i]) * kFnvPrime;
  std::uint32_t h = kFnvBasis;
  for (std::uint32_t l : lane) h = (h ^ l) * kFnvPrime;
  return h;
}

// The subset that the sanitizer build and the emulated runs check: every
// node setting of every shape, all 16 frames, at these amplitudes.
constexpr std::int32_t kSampleAmplitudes[] = {1, 50, 295, 500};

// QUELMORA_FRAME_SPACE=sample selects the subset; unset or "full" is the
// whole space. Any other value is refused, so that a typo cannot quietly
// shrink the check.
enum class Coverage { Full, Sample, Invalid };
inline Coverage CoverageFromEnvironment() {
  const char* v = std::getenv("QUELMORA_FRAME_SPACE");
  if (v == nullptr || *v == '\0' || std::strcmp(v, "full") == 0) return Coverage::Full;
  if (std::strcmp(v, "sample") == 0) return Coverage::Sample;
  return Coverage::Invalid;
}

inline bool InSample(std::int32_t amplitude) {
  for (std::int32_t a : kSampleAmplitudes)
    if (a == amplitude) return true;
  return false;
}

}  // namespace golden
}  // namespace quelmora
