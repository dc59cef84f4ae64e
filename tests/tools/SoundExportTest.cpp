// quelmora-export --sound: the WAV file it writes, read back as a player
// reads it, and the frequency of its tone measured.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include "ExportOptions.h"
#include "GifDecode.h"
#include "ModeFrequency.h"
#include "ToolProcess.h"
#include "Tone.h"
#include "wave/ToneAnalysis.h"

namespace quelmora {
namespace {

struct Wav {
  std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  std::uint32_t rate = 0, byteRate = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// The chunks as any reader walks them: RIFF, WAVE, then "fmt " and "data"
// wherever they are.
::testing::AssertionResult ReadWav(const std::string& b, Wav& wav) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return ::testing::AssertionFailure() << "no RIFF WAVE header";
  if (Le(b, 4, 4) != b.size() - 8) return ::testing::AssertionFailure() << "RIFF size " << Le(b, 4, 4);
  bool haveFormat = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = Le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return ::testing::AssertionFailure() << "chunk " << id << " runs past the end";
    if (id == "fmt ") {
      wav.format = static_cast<std::uint16_t>(Le(b, at + 8, 2));
      wav.channels = static_cast<std::uint16_t>(Le(b, at + 10, 2));
      wav.rate = Le(b, at + 12, 4);
      wav.byteRate = Le(b, at + 16, 4);
      wav.blockAlign = static_cast<std::uint16_t>(Le(b, at + 20, 2));
      wav.bits = static_cast<std::uint16_t>(Le(b, at + 22, 2));
      haveFormat = true;
    } else if (id == "data") {
      for (std::size_t i = 0; i + 1 < size; i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(Le(b, at + 8 + i, 2)));
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) return ::testing::AssertionFailure() << "no fmt or no data chunk";
  return ::testing::AssertionSuccess();
}

struct ToneCase {
  const char* label;
  std::vector<std::string> options;
  TWaveMode mode;
  int x, y, rings;
};

class SoundFromTheProgram : public ::testing::TestWithParam<ToneCase> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(SoundFromTheProgram, IsTwoSecondsOfTheModesPitch) {
  const ToneCase& c = GetParam();
  ASSERT_TRUE(dir_.isValid());
  std::vector<std::string> args = c.options;
  args.insert(args.end(), {"--sound", "tone.wav"});
  const testing::RunResult r = testing::RunTool(args, dir_.path());
  ASSERT_TRUE(r.exited);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(testing::Entries(dir_.path()), QStringList{"tone.wav"});

  Wav wav;
  ASSERT_TRUE(ReadWav(testing::ReadFileBytes(dir_.filePath("tone.wav").toStdString()), wav));
  EXPECT_EQ(wav.format, 1);  // PCM
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_EQ(wav.rate, 44100u);
  EXPECT_EQ(wav.byteRate, 88200u);
  EXPECT_EQ(wav.blockAlign, 2);
  ASSERT_EQ(wav.samples.size(), static_cast<std::size_t>(kExportSoundSamples));  // two seconds
  // It starts and ends in silence, ramping, never with a jump.
  EXPECT_EQ(wav.samples.front(), 0);
  EXPECT_EQ(wav.samples.back(), 0);

  const double ratio = ModeFrequencyRatio(c.mode, c.x, c.y, c.rings);
  const double measured = test::MeasureFrequency(wav.samples, wav.rate);
  EXPECT_NEAR(measured, kToneFundamentalHz * ratio, 0.01);
  std::printf("%-24s ratio %.6f, %.4f Hz; measured %.4f Hz, ratio %.6f\n", c.label, ratio, kToneFundamentalHz * ratio,
              measured, measured / kToneFundamentalHz);
}

const ToneCase kTones[] = {
    {"Defaults", {}, wmCircle, 0, 0, 0},
    {"StringThirdHarmonic", {"--shape", "string", "--x-nodes", "2"}, wmString, 2, 0, 0},
    {"StringEleventhHarmonic", {"--shape", "string", "--x-nodes", "10"}, wmString, 10, 0, 0},
    {"SquareOneOne", {"--shape", "rectangle"}, wmRectangle, 0, 0, 0},
    {"SquareTwoThree", {"--shape", "rectangle", "--x-nodes", "1", "--y-nodes", "2"}, wmRectangle, 1, 2, 0},
    {"DrumZeroTwo", {"--ring-nodes", "1"}, wmCircle, 0, 0, 1},
    {"DrumOneOne", {"--x-nodes", "1"}, wmCircle, 1, 0, 0},
    {"DrumTwoThree", {"--x-nodes", "1", "--y-nodes", "1", "--ring-nodes", "2"}, wmCircle, 1, 1, 2},
    {"DrumTwoEleven", {"--x-nodes=1", "--y-nodes=1", "--ring-nodes=10", "--lang", "en"}, wmCircle, 1, 1, 10},
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundFromTheProgram, ::testing::ValuesIn(kTones),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quelmora
