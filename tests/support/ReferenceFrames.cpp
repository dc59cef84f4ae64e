/*
 * Caches reference frames rendered for each set of wave parameters and compares frames by 64-bit
 * digest. For() finds or creates a Set keyed on mode, node counts, amplitude and formula text.
 * Each Set renders through the owner's single renderer after copying its own parameters into it.
 * Frame() keeps a copy of the raster along with its digest, while Digest() keeps only the digest,
 * so Find() can scan frames without storing them.
 */
#include "ReferenceFrames.h"

namespace quelmora::testing {

namespace {

constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;

inline std::uint64_t Fold(std::uint64_t h, std::uint64_t w) {
  h = (h ^ w) * kMul;
  return h ^ (h >> 29);
}

inline std::uint64_t Finish(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

}  // namespace

std::uint64_t FrameDigest(const Raster& r) {
  const std::uint32_t* p = r.bits();
  const std::size_t n = static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height());
  std::uint64_t h0 = 0x243F6A8885A308D3ull, h1 = 0x13198A2E03707344ull, h2 = 0xA4093822299F31D0ull,
                h3 = 0x082EFA98EC4E6C89ull;
  // Packs two adjacent 32-bit pixels into one 64-bit word, with the lower-indexed pixel in the low
  // half.
  auto word = [p](std::size_t i) { return static_cast<std::uint64_t>(p[i]) | static_cast<std::uint64_t>(p[i + 1]) << 32; };
  std::size_t i = 0;
  // Four independent lanes each take two pixels per step, so one pass covers eight pixels; with 19
  // pixels, two passes cover 16 and the last 3 go one at a time into h0.
  for (; i + 8 <= n; i += 8) {
    h0 = Fold(h0, word(i));
    h1 = Fold(h1, word(i + 2));
    h2 = Fold(h2, word(i + 4));
    h3 = Fold(h3, word(i + 6));
  }
  for (; i < n; ++i) h0 = Fold(h0, p[i]);
  // Folding in width and height makes rasters with the same pixels but a different shape give
  // different digests.
  std::uint64_t h = Fold(Finish(h0), static_cast<std::uint64_t>(r.width()) << 32 | static_cast<std::uint32_t>(r.height()));
  h = Fold(h, Finish(h1));
  h = Fold(h, Finish(h2));
  h = Fold(h, Finish(h3));
  return Finish(h);
}

const Raster& ReferenceFrames::Set::Render(int k) {
  // The renderer reads owner_.params_, so this set's parameters must be copied in before every
  // render. The returned bitmap is the renderer's shared work buffer, which the next render
  // overwrites.
  owner_.params_ = params_;
  owner_.renderer_.RenderFrame(k);
  ++owner_.renders_;
  return owner_.renderer_.WorkBitmap;
}

const Raster& ReferenceFrames::Set::Frame(int k) {
  const std::size_t i = static_cast<std::size_t>(k);
  // k is not checked, so it must lie in [0, kFrameCount).
  if (!frame_[i]) {
    frame_[i] = std::make_unique<Raster>(Render(k));
    digest_[i] = FrameDigest(*frame_[i]);
    haveDigest_[i] = true;
  }
  return *frame_[i];
}

std::uint64_t ReferenceFrames::Set::Digest(int k) {
  const std::size_t i = static_cast<std::size_t>(k);
  if (!haveDigest_[i]) {
    digest_[i] = FrameDigest(Render(k));
    haveDigest_[i] = true;
  }
  return digest_[i];
}

int ReferenceFrames::Set::Find(std::uint64_t digest) {
  // Computes digests lazily in frame order and returns the first match, or -1 if no frame matches.
  for (int k = 0; k < kFrameCount; ++k)
    if (Digest(k) == digest) return k;
  return -1;
}

ReferenceFrames::ReferenceFrames(PictureLanguage language) : renderer_(params_, language) {}

ReferenceFrames::Set& ReferenceFrames::For(const WaveParameters& p) {
  const Key key{p.Mode, p.XNodes, p.YNodes, p.RingNodes, p.Amplitude, std::string(p.FormulaText)};
  auto it = sets_.find(key);
  if (it != sets_.end()) return *it->second;
  std::unique_ptr<Set> set(new Set(*this, p));
  return *sets_.emplace(key, std::move(set)).first->second;
}

ReferenceFrames& SharedReferenceFrames() {
  // Built on the first call and shared by all later calls.
  static ReferenceFrames refs;
  return refs;
}

}  // namespace quelmora::testing
