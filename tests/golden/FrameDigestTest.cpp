// Every frame of the parameter space, drawn with the arithmetic this build
// has, against the digests of release 1.0.0 (tests/data/frames-1.0.0.bin;
// FrameSpace.h gives the order and the hash). One test per shape and x node
// count, so that ctest can spread the space over the cores.
// QUELMORA_FRAME_SPACE=sample checks amplitudes 1, 50, 295 and 500 only.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Frame.h"
#include "FrameSpace.h"

namespace quelmora {
namespace {

using golden::NodeSetting;

const std::vector<NodeSetting>& Settings() {
  static const std::vector<NodeSetting> s = golden::NodeSettings();
  return s;
}
const std::vector<std::int32_t>& Amps() {
  static const std::vector<std::int32_t> a = golden::Amplitudes();
  return a;
}
std::size_t SpaceSize() { return Settings().size() * Amps().size() * golden::kFramesPerSetting; }

// A file of digests, or an empty vector when it cannot be read.
std::vector<std::uint32_t> ReadDigests(const char* file) {
    std::vector<std::uint32_t> out;
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
      out.push_back(std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
                    std::uint32_t{bytes[i + 2]} << 16 | std::uint32_t{bytes[i + 3]} << 24);
    if (bytes.size() % 4 != 0) out.clear();
    return out;
}

// The stored digests of the designed model.
const std::vector<std::uint32_t>& Stored() {
  static const std::vector<std::uint32_t> digests = ReadDigests(QUELMORA_FRAME_DIGESTS_FILE);
  return digests;
}

// The exact modes' digests, in the order of FrameSpace.h's exact space,
// written by quelmora_frame_digests --exact on x86-64 with the x87 unit.
const std::vector<std::uint32_t>& StoredExact() {
  static const std::vector<std::uint32_t> digests = ReadDigests(QUELMORA_EXACT_FRAME_DIGESTS_FILE);
  return digests;
}
std::size_t ExactSpaceSize() {
  std::size_t n = 0;
  for (std::int32_t slowdown : golden::kExactSlowdowns)
    n += Settings().size() * golden::ExactAmplitudes(slowdown).size() * golden::kFramesPerSetting;
  return n;
}

TEST(FrameDigestFile, HoldsOneDigestPerFrameOfTheSpace) {
  EXPECT_EQ(SpaceSize(), 284416u);  // 176 node settings x 101 amplitudes x 16 frames
  EXPECT_EQ(Stored().size(), SpaceSize()) << "reading " << QUELMORA_FRAME_DIGESTS_FILE;
}

// A change of one channel of one pixel anywhere, the words after the last
// whole block of lanes included, changes the digest; the same picture
// gives the same digest again.
TEST(FrameDigest, SeesAChangeOfAnyOnePixel) {
  WaveParameters p;
  ASSERT_TRUE(golden::Apply({wmRectangle, 2, 1, 0}, 50, p));
  FrameRenderer r(p);
  r.RenderFrame(3);
  const std::uint32_t original = golden::FrameDigest(r.WorkBitmap);
  const int w = r.WorkBitmap.width(), h = r.WorkBitmap.height();
  std::mt19937 rng(7);
  std::vector<std::size_t> where = {0, 1, 31, 32, static_cast<std::size_t>(w) * h - 5,
                                    static_cast<std::size_t>(w) * h - 1};
  for (int i = 0; i < 40; ++i) where.push_back(rng() % (static_cast<std::size_t>(w) * h));
  for (std::size_t at : where) {
    for (std::uint32_t bit : {0x1u, 0x100u, 0x10000u, 0x800000u, 0x1000000u}) {
      std::uint32_t& word = r.WorkBitmap.bits()[at];
      word ^= bit;
      EXPECT_NE(golden::FrameDigest(r.WorkBitmap), original) << "pixel " << at << " bit " << bit;
      word ^= bit;
    }
  }
  EXPECT_EQ(golden::FrameDigest(r.WorkBitmap), original);
}

struct Group {
  TWaveMode Mode;
  std::int32_t XNodes;
};

void PrintTo(const Group& g, std::ostream* os) {
  *os << golden::ShapeName(g.Mode) << " with " << g.XNodes << " x nodes";
}

class FrameDigests : public ::testing::TestWithParam<Group> {};

TEST_P(FrameDigests, MatchRelease100) {
  const golden::Coverage coverage = golden::CoverageFromEnvironment();
  ASSERT_NE(coverage, golden::Coverage::Invalid) << "QUELMORA_FRAME_SPACE takes full or sample";
  const std::vector<std::uint32_t>& stored = Stored();
  ASSERT_EQ(stored.size(), SpaceSize()) << "reading " << QUELMORA_FRAME_DIGESTS_FILE;

  const Group g = GetParam();
  WaveParameters p;
  FrameRenderer renderer(p);
  std::size_t frames = 0, differing = 0;
  std::ostringstream list;
  for (std::size_t s = 0; s < Settings().size(); ++s) {
    const NodeSetting& n = Settings()[s];
    if (n.Mode != g.Mode || n.XNodes != g.XNodes) continue;
    for (std::size_t a = 0; a < Amps().size(); ++a) {
      if (coverage == golden::Coverage::Sample && !golden::InSample(Amps()[a])) continue;
      ASSERT_TRUE(golden::Apply(n, Amps()[a], p));
      for (int k = 0; k < golden::kFramesPerSetting; ++k) {
        renderer.RenderFrame(k);
        const std::uint32_t got = golden::FrameDigest(renderer.WorkBitmap);
        const std::uint32_t want =
            stored[(s * Amps().size() + a) * golden::kFramesPerSetting + static_cast<std::size_t>(k)];
        ++frames;
        if (got == want) continue;
        if (++differing <= 50) {
          char line[160];
          std::snprintf(line, sizeof line,
                        "  (%s, x %d, y %d, ring %d, amplitude %d, k %d): digest %08x, 1.0.0 has %08x\n",
                        golden::ShapeName(n.Mode), n.XNodes, n.YNodes, n.RingNodes, Amps()[a], k,
                        static_cast<unsigned>(got), static_cast<unsigned>(want));
          list << line;
        }
      }
    }
  }
  EXPECT_GT(frames, 0u);
  EXPECT_EQ(differing, 0u) << differing << " of " << frames << " frames differ from 1.0.0"
                           << (differing > 50 ? "; the first 50:\n" : ":\n") << list.str();
}

std::vector<Group> Groups() {
  std::vector<Group> out;
  for (const NodeSetting& n : Settings())
    if (out.empty() || out.back().Mode != n.Mode || out.back().XNodes != n.XNodes)
      out.push_back({n.Mode, n.XNodes});
  return out;
}

// The exact modes' frames (--modes exact) against their stored digests:
// the same in the x87 and the portable builds, on arm64 and in
// WebAssembly.
class ExactFrameDigests : public ::testing::TestWithParam<Group> {};

TEST_P(ExactFrameDigests, MatchTheStoredExactFrames) {
  const golden::Coverage coverage = golden::CoverageFromEnvironment();
  ASSERT_NE(coverage, golden::Coverage::Invalid) << "QUELMORA_FRAME_SPACE takes full or sample";
  const std::vector<std::uint32_t>& stored = StoredExact();
  ASSERT_EQ(stored.size(), ExactSpaceSize()) << "reading " << QUELMORA_EXACT_FRAME_DIGESTS_FILE;
  const Group g = GetParam();
  WaveParameters p;
  FrameRenderer renderer(p);
  std::size_t frames = 0, differing = 0, index = 0;
  std::ostringstream list;
  for (std::int32_t slowdown : golden::kExactSlowdowns) {
    const std::vector<std::int32_t> amps = golden::ExactAmplitudes(slowdown);
    for (const NodeSetting& n : Settings()) {
      for (std::int32_t amplitude : amps) {
        const std::size_t first = index;
        index += golden::kFramesPerSetting;
        if (n.Mode != g.Mode || n.XNodes != g.XNodes) continue;
        if (coverage == golden::Coverage::Sample && !golden::InSample(amplitude)) continue;
        ASSERT_TRUE(golden::ApplyExact(n, amplitude, slowdown, p));
        for (int k = 0; k < golden::kFramesPerSetting; ++k) {
          renderer.RenderFrame(k);
          const std::uint32_t got = golden::FrameDigest(renderer.WorkBitmap);
          const std::uint32_t want = stored[first + static_cast<std::size_t>(k)];
          ++frames;
          if (got == want) continue;
          if (++differing <= 50) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "  (%s, x %d, y %d, ring %d, amplitude %d, slowdown %d, k %d): digest %08x, stored %08x\n",
                          golden::ShapeName(n.Mode), n.XNodes, n.YNodes, n.RingNodes, amplitude, slowdown, k,
                          static_cast<unsigned>(got), static_cast<unsigned>(want));
            list << line;
          }
        }
      }
    }
  }
  EXPECT_GT(frames, 0u);
  EXPECT_EQ(differing, 0u) << differing << " of " << frames << " exact frames differ from the stored ones"
                           << (differing > 50 ? "; the first 50:\n" : ":\n") << list.str();
}

// The exact modes draw other pictures than the designed ones: the stored
// exact digests are not the designed file's (a check that the exact space
// was not written in the designed model).
TEST(ExactFrameDigestFile, DiffersFromTheDesignedFrames) {
  ASSERT_EQ(StoredExact().size(), ExactSpaceSize());
  ASSERT_EQ(Stored().size(), SpaceSize());
  std::size_t same = 0;
  for (std::size_t i = 0; i < SpaceSize(); ++i) same += StoredExact()[i] == Stored()[i];
  EXPECT_EQ(same, 0u);
}

INSTANTIATE_TEST_SUITE_P(Space, ExactFrameDigests, ::testing::ValuesIn(Groups()),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return std::string(golden::ShapeName(info.param.Mode)) + "_x" +
                                  std::to_string(info.param.XNodes);
                         });

INSTANTIATE_TEST_SUITE_P(Space, FrameDigests, ::testing::ValuesIn(Groups()),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return std::string(golden::ShapeName(info.param.Mode)) + "_x" +
                                  std::to_string(info.param.XNodes);
                         });

}  // namespace
}  // namespace quelmora
