// What the tests of the player, the window and the soak compare frames
// with: a digest of a raster's pixels, and the frames of a period rendered
// by a FrameRenderer that shares nothing with the code under test, each
// rendered the first time it is asked for.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Frame.h"
#include "Raster.h"
#include "WaveParameters.h"

namespace quelmora::testing {

// Digest of a raster's size and pixels. Each lane folds its words in
// through a bijection of its state, so two rasters of one size that differ
// in one word always differ in their digest.
std::uint64_t FrameDigest(const Raster& r);

class ReferenceFrames {
 public:
  // The frames of one set of picture values.
  class Set {
   public:
    // Frame k, rendered on first use and kept while the set lives.
    const Raster& Frame(int k);
    const Raster& operator[](int k) { return Frame(k); }
    // The digest of frame k. Computed on first use; the frame itself is
    // kept only once Frame asks for it.
    std::uint64_t Digest(int k);
    // The first frame with this digest, -1 when none has it.
    int Find(std::uint64_t digest);

   private:
    friend class ReferenceFrames;
    Set(ReferenceFrames& owner, const WaveParameters& p) : owner_(owner), params_(p) {}
    const Raster& Render(int k);
    ReferenceFrames& owner_;
    WaveParameters params_;
    std::unique_ptr<Raster> frame_[kFrameCount];
    std::uint64_t digest_[kFrameCount] = {};
    bool haveDigest_[kFrameCount] = {};
  };

  // Needs a QGuiApplication (the labels' font). The frames' labels are in
  // `language`.
  explicit ReferenceFrames(PictureLanguage language = PictureLanguage::Hungarian);

  // The frames of the picture values of p: shape, node counts, amplitude
  // and formula caption. References stay valid until Clear.
  Set& For(const WaveParameters& p);

  std::size_t size() const { return sets_.size(); }
  // Drops every set.
  void Clear() { sets_.clear(); }
  // Frames rendered so far.
  long Renders() const { return renders_; }

 private:
  using Key = std::tuple<int, int, int, int, int, std::string>;
  WaveParameters params_;
  FrameRenderer renderer_;
  std::map<Key, std::unique_ptr<Set>> sets_;
  long renders_ = 0;
};

// The reference frames of this test program, built when first used.
ReferenceFrames& SharedReferenceFrames();

}  // namespace quelmora::testing
