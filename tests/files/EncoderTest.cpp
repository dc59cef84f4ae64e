// The PNG and GIF encoders and the enlarging of a frame, on small fixtures.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include <gif_lib.h>
#include "Enlarge.h"
#include "GifDecode.h"
#include "GifEncoder.h"
#include "PngEncoder.h"

namespace quelmora {
namespace {

using testing::DecodedGif;
using testing::DecodeGif;

// A small raster whose pixel i (row by row) gets colour pattern(i, frame).
template <typename Pattern>
Raster MakeRaster(int w, int h, int frame, Pattern pattern) {
  Raster r(w, h);
  for (int i = 0; i < w * h; ++i) r.bits()[i] = 0xFF000000u | (pattern(i, frame) & 0xFFFFFFu);
  return r;
}

std::vector<std::uint32_t> Pixels(const Raster& r) {
  return std::vector<std::uint32_t>(r.bits(), r.bits() + static_cast<std::size_t>(r.width()) * r.height());
}

// --- GIF ----------------------------------------------------------------------

struct GifCase {
  const char* label;
  int colours;  // distinct colours over all frames
  int frames;
  int expectedTable;  // smallest power of two holding them, at least 2
};

void PrintTo(const GifCase& c, std::ostream* os) { *os << c.label; }

class GifPalette : public ::testing::TestWithParam<GifCase> {};

// Colours spread over all three channels so that a swapped channel shows.
std::uint32_t ColourNumber(int n) {
  return static_cast<std::uint32_t>((n * 37) % 256) << 16 | static_cast<std::uint32_t>((n * 101 + 7) % 256) << 8 |
         static_cast<std::uint32_t>(255 - n % 256);
}

TEST_P(GifPalette, DecodesToTheSamePixelsWithATableOfExactlyThoseColours) {
  const GifCase& c = GetParam();
  const int w = 23, h = 13;  // 299 pixels: room for 256 colours
  std::vector<Raster> frames;
  std::set<std::uint32_t> used;
  for (int f = 0; f < c.frames; ++f) {
    frames.push_back(MakeRaster(w, h, f, [&](int i, int fr) { return ColourNumber((i * 7 + fr * 3) % c.colours); }));
    for (std::uint32_t p : Pixels(frames.back())) used.insert(p & 0xFFFFFFu);
  }
  ASSERT_EQ(static_cast<int>(used.size()), c.colours);  // the fixture really has them all

  std::string bytes;
  std::string error;
  ASSERT_TRUE(EncodeGif(frames, 7, bytes, error)) << error;
  const DecodedGif gif = DecodeGif(bytes);
  ASSERT_EQ(gif.error, "");
  EXPECT_EQ(gif.width, w);
  EXPECT_EQ(gif.height, h);
  EXPECT_EQ(gif.globalColourCount, c.expectedTable);
  EXPECT_FALSE(gif.anyLocalColourMap);
  // Each colour present once; the padding is not counted.
  const std::vector<std::uint32_t> table(gif.globalColours.begin(), gif.globalColours.begin() + c.colours);
  EXPECT_EQ(std::set<std::uint32_t>(table.begin(), table.end()), used);
  ASSERT_EQ(static_cast<int>(gif.frames.size()), c.frames);
  for (int f = 0; f < c.frames; ++f) {
    EXPECT_EQ(gif.frames[f], Pixels(frames[f])) << "frame " << f;
    EXPECT_EQ(gif.delays[f], 7) << "frame " << f;
  }
  EXPECT_TRUE(gif.hasLoopBlock);
  EXPECT_EQ(gif.loopCount, 0);
}

const GifCase kGifCases[] = {
    {"OneColour", 1, 1, 2},       {"TwoColours", 2, 3, 2},     {"ThreeColours", 3, 2, 4},
    {"FiveColours", 5, 16, 8},    {"NineColours", 9, 4, 16},   {"FullTable", 256, 2, 256},
    {"JustPastAPower", 129, 1, 256},
};

INSTANTIATE_TEST_SUITE_P(Cases, GifPalette, ::testing::ValuesIn(kGifCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(EncodeGif, RefusesWhatOneTableCannotHoldExactly) {
  struct Case {
    const char* label;
    std::vector<Raster> frames;
    const char* errorPart;
  };
  std::vector<Case> cases;
  // 257 colours, split over two frames so that only the union overflows.
  cases.push_back({"TooManyColours",
                   {MakeRaster(16, 16, 0, [](int i, int) { return ColourNumber(i); }),
                    MakeRaster(16, 16, 0, [](int i, int) { return i == 0 ? 0x123456u : ColourNumber(i); })},
                   "256"});
  cases.push_back({"SizesDiffer", {Raster(4, 4), Raster(4, 5)}, "size"});
  cases.push_back({"NoFrames", {}, "no frames"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string bytes("stale");
    std::string error;
    EXPECT_FALSE(EncodeGif(c.frames, 2, bytes, error));
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

TEST(GifBuilder, EnlargesRowByRowToTheBytesOfTheEnlargedFrames) {
  // Frame by frame at a zoom gives exactly the GIF of the frames enlarged
  // beforehand, drawing every frame into the one raster.
  const int w = 11, h = 7;
  for (int zoom : {1, 2, 3}) {
    SCOPED_TRACE(zoom);
    GifBuilder builder;
    std::vector<Raster> big;
    Raster canvas(w, h);
    std::string error;
    for (int f = 0; f < 3; ++f) {
      canvas = MakeRaster(w, h, f, [](int i, int fr) { return ColourNumber((i * 5 + fr) % 6); });
      big.push_back(Enlarge(canvas, zoom));
      ASSERT_TRUE(builder.AddFrame(canvas, error)) << error;
    }
    std::string streamed, whole;
    ASSERT_TRUE(builder.Finish(zoom, 4, streamed, error)) << error;
    ASSERT_TRUE(EncodeGif(big, 4, whole, error)) << error;
    EXPECT_TRUE(streamed == whole);
    const DecodedGif gif = DecodeGif(streamed);
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.width, w * zoom);
    ASSERT_EQ(gif.frames.size(), 3u);
    for (int f = 0; f < 3; ++f) EXPECT_EQ(gif.frames[f], Pixels(big[static_cast<std::size_t>(f)])) << f;
  }
}

// Later frames are the rectangle that changed, the pixels that stayed
// transparent, each frame left in place: decoded in order, every frame is
// the source frame, pixel for pixel, at every zoom.
struct ChangeCase {
  const char* label;
  int colours;  // of the base picture; 255 and one more fill the table
  // Per later frame: (pixel, colour number) set in turn; pixel -1 shifts
  // every pixel's colour number by that much instead.
  std::vector<std::vector<std::pair<int, int>>> changes;
  std::vector<DecodedGif::Rect> rects;  // of the later frames, at zoom 1
  int opaque;      // a later frame that has no index to spare, or -1
  int seeThrough;  // a later frame that packs tighter with transparency, or -1
};

// On a 23 x 13 picture.
const ChangeCase kChangeCases[] = {
    {"OnePixel", 4, {{{40, 9}}}, {{17, 1, 1, 1}}, -1, -1},
    {"Corners", 4, {{{0, 9}}, {{22, 9}}, {{298, 9}}, {{276, 9}}},
     {{0, 0, 1, 1}, {22, 0, 1, 1}, {22, 12, 1, 1}, {0, 12, 1, 1}}, -1, -1},
    // Between the two, 58 unchanged pixels of four colours: one index packs tighter.
    {"TwoApart", 4, {{{14, 9}, {120, 8}}}, {{5, 0, 10, 6}}, -1, 1},
    {"Unchanged", 4, {{}, {}}, {{0, 0, 1, 1}, {0, 0, 1, 1}}, -1, -1},
    {"BackAgain", 4, {{{50, 9}}, {{50, 2}}}, {{4, 2, 1, 1}, {4, 2, 1, 1}}, -1, -1},
    {"EveryPixel", 5, {{{-1, 1}}}, {{0, 0, 23, 13}}, -1, -1},
    {"FullTable", 255, {{{-1, 45}, {0, 255}}, {{17, 9}, {18, 255}}}, {{0, 0, 23, 13}, {17, 0, 2, 1}}, 1, -1},
};

class GifChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(GifChanges, LaterFramesAreTheChangedRectangleAndDecodeToEveryFrame) {
  const ChangeCase& c = GetParam();
  const int w = 23, h = 13;
  std::vector<Raster> frames;
  frames.push_back(MakeRaster(w, h, 0, [&](int i, int) { return ColourNumber(i % c.colours); }));
  for (const auto& change : c.changes) {
    Raster next = frames.back();
    for (const auto& [pixel, colour] : change) {
      if (pixel < 0) {
        for (int i = 0; i < w * h; ++i) next.bits()[i] = 0xFF000000u | ColourNumber((i + colour) % c.colours);
      } else {
        next.bits()[pixel] = 0xFF000000u | ColourNumber(colour);
      }
    }
    frames.push_back(next);
  }
  for (int zoom : {1, 3}) {
    SCOPED_TRACE(zoom);
    GifBuilder builder;
    std::string bytes, error;
    for (const Raster& f : frames) ASSERT_TRUE(builder.AddFrame(f, error)) << error;
    ASSERT_TRUE(builder.Finish(zoom, 5, bytes, error)) << error;
    const DecodedGif gif = DecodeGif(bytes);
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.frames.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
      EXPECT_EQ(gif.frames[f], Pixels(Enlarge(frames[f], zoom))) << "frame " << f;
      EXPECT_EQ(gif.disposals[f], DISPOSE_DO_NOT) << "frame " << f;
      EXPECT_EQ(gif.delays[f], 5) << "frame " << f;
    }
    // The first frame whole and opaque, so that each pass starts afresh.
    EXPECT_EQ(gif.rects[0].width, w * zoom);
    EXPECT_EQ(gif.rects[0].height, h * zoom);
    EXPECT_EQ(gif.transparent[0], -1);
    for (std::size_t f = 1; f < frames.size(); ++f) {
      const DecodedGif::Rect& want = c.rects[f - 1];
      const DecodedGif::Rect& got = gif.rects[f];
      EXPECT_EQ(std::vector<int>({got.left, got.top, got.width, got.height}),
                std::vector<int>({want.left * zoom, want.top * zoom, want.width * zoom, want.height * zoom}))
          << "frame " << f;
      if (static_cast<int>(f) == c.opaque) {
        EXPECT_LT(gif.transparent[f], 0) << "frame " << f;
      }
      if (static_cast<int>(f) == c.seeThrough) {
        EXPECT_GE(gif.transparent[f], 0) << "frame " << f;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GifChanges, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Pictures large enough to fill the code table many times over: noise,
// where a full table packs badly and is started afresh, and stripes, where it
// keeps packing well and is kept; each decodes to its frames exactly.
TEST(GifBuilder, FullCodeTablesDecodeExactly) {
  std::mt19937 rng(32);
  const int w = 160, h = 120;
  struct Case {
    const char* label;
    std::function<std::uint32_t(int, int)> pattern;
  };
  const Case cases[] = {
      {"noise", [&](int, int) { return ColourNumber(static_cast<int>(rng() % 7)); }},
      {"stripes", [](int i, int f) { return ColourNumber((i / 7 + f) % 3); }},
      {"noise_in_stripes", [&](int i, int f) { return ColourNumber(i % 97 == 0 ? 5 : (i / 11 + f) % 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (int zoom : {1, 2}) {
      GifBuilder builder;
      std::vector<Raster> frames;
      std::string bytes, error;
      for (int f = 0; f < 3; ++f) {
        frames.push_back(MakeRaster(w, h, f, c.pattern));
        ASSERT_TRUE(builder.AddFrame(frames.back(), error)) << error;
      }
      ASSERT_TRUE(builder.Finish(zoom, 3, bytes, error)) << error;
      const DecodedGif gif = DecodeGif(bytes);
      ASSERT_EQ(gif.error, "");
      ASSERT_EQ(gif.frames.size(), 3u);
      for (int f = 0; f < 3; ++f) EXPECT_EQ(gif.frames[f], Pixels(Enlarge(frames[f], zoom))) << "frame " << f;
    }
  }
}

TEST(GifDelayFor, SlowdownInHundredthsOfASecond) {
  const std::pair<int, int> cases[] = {{10, 1}, {20, 2}, {90, 9}, {100, 10}, {200, 20}};
  for (const auto& [ms, cs] : cases) EXPECT_EQ(GifDelayFor(ms), cs) << ms << " ms";
}

// --- PNG ----------------------------------------------------------------------

// Whether the PNG decodes (through Qt's reader) to exactly the frame's
// pixels.
::testing::AssertionResult DecodesTo(const std::string& bytes, const Raster& frame) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG"))
    return ::testing::AssertionFailure() << "no PNG that Qt reads";
  if (image.size() != QSize(frame.width(), frame.height()))
    return ::testing::AssertionFailure() << image.width() << " x " << image.height() << " pixels";
  image = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const std::uint32_t want = frame.bits()[y * frame.width() + x];
      if (image.pixel(x, y) != want)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << "): " << std::hex << image.pixel(x, y)
                                             << " instead of " << want;
    }
  return ::testing::AssertionSuccess();
}

TEST(EncodePng, LosslessForAnyColours) {
  // Far more colours than a palette holds, and a width whose rows are not a
  // multiple of any alignment.
  const Raster frame = MakeRaster(37, 11, 0, [](int i, int) { return static_cast<std::uint32_t>(i) * 0x010305u; });
  std::string bytes;
  std::string error;
  ASSERT_TRUE(EncodePng(frame, bytes, error)) << error;
  ASSERT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  EXPECT_TRUE(DecodesTo(bytes, frame));
}

// The fields of the header chunk, which comes first: 8 bytes of signature,
// the chunk's length and type, then width and height (big endian), bit
// depth, colour type, compression, filter and interlace method.
struct PngHeader {
  std::uint32_t width = 0, height = 0;
  int depth = -1, colourType = -1, interlace = -1;
};

PngHeader HeaderOf(const std::string& bytes) {
  PngHeader h;
  if (bytes.size() < 29 || bytes.compare(12, 4, "IHDR") != 0) return h;
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  const auto word = [&](std::size_t at) {
    return std::uint32_t{byte(at)} << 24 | std::uint32_t{byte(at + 1)} << 16 | std::uint32_t{byte(at + 2)} << 8 |
           byte(at + 3);
  };
  h.width = word(16);
  h.height = word(20);
  h.depth = byte(24);
  h.colourType = byte(25);
  h.interlace = byte(28);
  return h;
}

TEST(EncodePng, EveryColourOfThePaletteAsEightBitRgbWhateverTheShape) {
  // The colours the pictures are drawn in, and three others (a half and a
  // quarter blue, a yellow). A file with an alpha channel, a
  // palette or another depth would decode to the same pixels; the header
  // tells them apart. The output starts out holding other bytes, which the
  // picture replaces.
  const TColor palette[] = {clRed, clBlue, clWhite, clBlack, 0x00800000, 0x0000FFFF, clBackdrop, 0x00400000};
  constexpr int kColours = static_cast<int>(sizeof palette / sizeof palette[0]);
  struct Case {
    const char* label;
    int width, height;
  };
  const Case cases[] = {{"OneRow", kColours, 1}, {"OneColumn", 1, kColours}, {"Block", 5, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Raster frame =
        MakeRaster(c.width, c.height, 0, [&](int i, int) { return ToRgb32(palette[i % kColours]); });
    std::string bytes("the bytes of an older picture");
    std::string error;
    ASSERT_TRUE(EncodePng(frame, bytes, error)) << error;
    const PngHeader header = HeaderOf(bytes);
    EXPECT_EQ(header.width, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(header.height, static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(header.depth, 8);
    EXPECT_EQ(header.colourType, 2);  // RGB: no alpha, no palette
    EXPECT_EQ(header.interlace, 0);
    EXPECT_TRUE(DecodesTo(bytes, frame));
  }
}

TEST(EncodePng, AFrameWithoutPixelsIsRefusedInOneLineWithNothingWritten) {
  // No PNG has an empty side: the encoder's refusal comes back as a false
  // and one line that names what is wrong, and the output holds nothing.
  struct Case {
    const char* label;
    int width, height;
    const char* side;
  };
  const Case cases[] = {{"NoColumns", 0, 4, "width"}, {"NoRows", 4, 0, "height"}, {"Empty", 0, 0, "width"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string bytes("stale");
    std::string error;
    EXPECT_FALSE(EncodePng(Raster(c.width, c.height), bytes, error));
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(error.rfind("PNG encoder: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find(c.side), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace quelmora
