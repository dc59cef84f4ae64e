// The export tool's command line, parsed directly.
#include <gtest/gtest.h>

#include <cstring>

#include "BadArguments.h"
#include "ExportOptions.h"

namespace quelmora {
namespace {

using testing::BadArgumentCase;
using testing::BadArgumentCases;

std::vector<std::string> WithTarget(std::vector<std::string> args, const std::string& target) {
  for (std::string& a : args)
    if (a == "@") a = target;
  return args;
}

// --- Accepted command lines -------------------------------------------------

struct GoodCase {
  const char* label;
  std::vector<std::string> args;
  ExportOptions expected;
};

ExportOptions Opts(TWaveMode shape, int x, int y, int ring, int amplitude, int slowdown, int frame,
                   ExportFormat format, const char* target, PictureLanguage language = PictureLanguage::Hungarian) {
  ExportOptions o;
  o.Language = language;
  o.Shape = shape;
  o.XNodes = x;
  o.YNodes = y;
  o.RingNodes = ring;
  o.Amplitude = amplitude;
  o.Slowdown = slowdown;
  o.Frame = frame;
  o.Format = format;
  o.Target = target;
  return o;
}

void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.label; }

class AcceptedCommandLine : public ::testing::TestWithParam<GoodCase> {};

TEST_P(AcceptedCommandLine, YieldsTheseOptions) {
  const GoodCase& c = GetParam();
  const ParseResult r = ParseExportOptions(c.args);
  ASSERT_EQ(r.Outcome, ParseOutcome::Run) << r.Message;
  const ExportOptions& o = r.Options;
  const ExportOptions& e = c.expected;
  EXPECT_EQ(o.Shape, e.Shape);
  EXPECT_EQ(o.XNodes, e.XNodes);
  EXPECT_EQ(o.YNodes, e.YNodes);
  EXPECT_EQ(o.RingNodes, e.RingNodes);
  EXPECT_EQ(o.Amplitude, e.Amplitude);
  EXPECT_EQ(o.Slowdown, e.Slowdown);
  EXPECT_EQ(o.Frame, e.Frame);
  EXPECT_EQ(o.Format, e.Format);
  EXPECT_EQ(o.Target, e.Target);
  EXPECT_EQ(o.Language, e.Language);
}

constexpr auto Png = ExportFormat::Png;
constexpr auto Gif = ExportFormat::Gif;
constexpr auto Sound = ExportFormat::Sound;
constexpr auto English = PictureLanguage::English;
constexpr auto Hungarian = PictureLanguage::Hungarian;

const GoodCase kGoodCases[] = {
    {"DefaultsForPng", {"--frame", "0", "--png", "f.png"}, Opts(wmCircle, 0, 0, 0, 50, 20, 0, Png, "f.png")},
    {"DefaultsForGif", {"--gif", "a.gif"}, Opts(wmCircle, 0, 0, 0, 50, 20, -1, Gif, "a.gif")},
    {"DefaultsForSound", {"--sound", "t.wav"}, Opts(wmCircle, 0, 0, 0, 50, 20, -1, Sound, "t.wav")},
    {"SoundOfAMode", {"--shape", "rectangle", "--x-nodes", "1", "--y-nodes", "2", "--lang", "en", "--sound=r.wav"},
     Opts(wmRectangle, 1, 2, 0, 50, 20, -1, Sound, "r.wav", English)},
    {"EveryOptionForPng",
     {"--shape", "rectangle", "--x-nodes", "3", "--y-nodes", "7", "--ring-nodes", "2", "--amplitude",
      "125", "--frame", "9", "--png", "out/x.png"},
     Opts(wmRectangle, 3, 7, 2, 125, 20, 9, Png, "out/x.png")},
    {"EveryOptionForGif",
     {"--gif", "w.gif", "--slowdown", "130", "--shape", "string", "--x-nodes", "10", "--amplitude", "1"},
     Opts(wmString, 10, 0, 0, 1, 130, -1, Gif, "w.gif")},
    {"EqualsForm", {"--shape=rectangle", "--y-nodes=4", "--frame=15", "--png=p.png"},
     Opts(wmRectangle, 0, 4, 0, 50, 20, 15, Png, "p.png")},
    {"LowerRangeEnds", {"--amplitude", "1", "--slowdown", "10", "--ring-nodes", "0", "--gif", "g"},
     Opts(wmCircle, 0, 0, 0, 1, 10, -1, Gif, "g")},
    {"UpperRangeEnds",
     {"--shape", "rectangle", "--x-nodes", "10", "--y-nodes", "10", "--ring-nodes", "10", "--amplitude", "500",
      "--slowdown", "200", "--gif", "g"},
     Opts(wmRectangle, 10, 10, 10, 500, 200, -1, Gif, "g")},
    {"AmplitudeFive", {"--amplitude", "5", "--frame", "1", "--png", "p"}, Opts(wmCircle, 0, 0, 0, 5, 20, 1, Png, "p")},
    {"CircleAtItsCap", {"--shape", "circle", "--x-nodes", "1", "--y-nodes", "1", "--ring-nodes", "10", "--gif", "c"},
     Opts(wmCircle, 1, 1, 10, 50, 20, -1, Gif, "c")},
    {"LeadingZeros", {"--frame", "007", "--amplitude", "0500", "--png", "p"},
     Opts(wmCircle, 0, 0, 0, 500, 20, 7, Png, "p")},
    {"PlainZeroIsFine", {"--frame", "0", "--x-nodes", "0", "--png", "z"}, Opts(wmCircle, 0, 0, 0, 50, 20, 0, Png, "z")},
    {"FileNameWithDashInside", {"--gif", "./-odd-name.gif"}, Opts(wmCircle, 0, 0, 0, 50, 20, -1, Gif, "./-odd-name.gif")},
    {"StringKeepsYNodes", {"--shape", "string", "--y-nodes", "6", "--gif", "s"},
     Opts(wmString, 0, 6, 0, 50, 20, -1, Gif, "s")},
    {"EnglishLabels", {"--lang", "en", "--frame", "3", "--png", "e.png"},
     Opts(wmCircle, 0, 0, 0, 50, 20, 3, Png, "e.png", English)},
    {"HungarianByName", {"--lang=hu", "--gif", "h.gif"}, Opts(wmCircle, 0, 0, 0, 50, 20, -1, Gif, "h.gif", Hungarian)},
    {"LanguageAmongThePictureOptions",
     {"--shape", "string", "--lang", "en", "--x-nodes", "2", "--slowdown", "50", "--gif", "s"},
     Opts(wmString, 2, 0, 0, 50, 50, -1, Gif, "s", English)},
};

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedCommandLine, ::testing::ValuesIn(kGoodCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Refused command lines --------------------------------------------------

class RefusedCommandLine : public ::testing::TestWithParam<BadArgumentCase> {};

TEST_P(RefusedCommandLine, NamesTheOptionAndItsValuesOnOneLine) {
  const BadArgumentCase& c = GetParam();
  const ParseResult r = ParseExportOptions(WithTarget(c.args, "out.file"));
  if (testing::RefusedOnlyWhenWriting(c)) {
    // Sound syntax; only writing the file can fail.
    EXPECT_EQ(r.Outcome, ParseOutcome::Run) << r.Message;
    return;
  }
  ASSERT_EQ(r.Outcome, ParseOutcome::Error);
  EXPECT_NE(r.Message.find(c.option), std::string::npos) << r.Message;
  ASSERT_NE(c.values, nullptr);
  EXPECT_NE(r.Message.find(c.values), std::string::npos) << r.Message;
  EXPECT_EQ(r.Message.find('\n'), std::string::npos) << r.Message;
  EXPECT_EQ(r.Message.find('\x1b'), std::string::npos) << r.Message;
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedCommandLine, ::testing::ValuesIn(BadArgumentCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// The hint about names starting with '-' only where the name starts with
// one; an empty name is told as such.
TEST(ParseExportOptions, AFileNameRefusedSaysWhyAndHintsOnlyWhereItHelps) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--frame", "0", "--png", ""}, "--png takes a file name, not an empty value"},
      {{"--gif", ""}, "--gif takes a file name, not an empty value"},
      {{"--gif", "-x.gif"}, "--gif takes a file name, not '-x.gif' (write './-x.gif' for a name starting with '-')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ParseResult r = ParseExportOptions(c.args);
    ASSERT_EQ(r.Outcome, ParseOutcome::Error);
    EXPECT_EQ(r.Message, c.message);
  }
}

TEST(ParseExportOptions, HelpAndVersionWinOverWhatFollows) {
  struct Case {
    std::vector<std::string> args;
    ParseOutcome outcome;
  };
  const Case cases[] = {
      {{"--help"}, ParseOutcome::Help},
      {{"-h"}, ParseOutcome::Help},
      {{"--frame", "99", "--help"}, ParseOutcome::Error},  // the error comes first
      {{"--help", "--frame", "99"}, ParseOutcome::Help},
      {{"--version"}, ParseOutcome::Version},
      {{"--version", "--bogus"}, ParseOutcome::Version},
      {{"--bogus", "--version"}, ParseOutcome::Error},
      {{}, ParseOutcome::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(ParseExportOptions(c.args).Outcome, c.outcome);
  }
}

TEST(ExportUsage, DescribesEveryOptionAndTheGifDelayResolution) {
  const std::string usage = ExportUsage();
  for (const char* option : {"--shape", "--x-nodes", "--y-nodes", "--ring-nodes", "--amplitude", "--slowdown",
                             "--frame", "--png", "--gif", "--sound", "--zoom", "--lang", "--help", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_NE(usage.find("10 ms"), std::string::npos);
  EXPECT_EQ(usage.back(), '\n');
}

// --- Into the shared parameters ---------------------------------------------

TEST(ApplyExportOptions, SetsEachParameterAndStartsAPass) {
  const ExportOptions cases[] = {
      Opts(wmCircle, 0, 0, 0, 50, 20, 0, Png, "f"),
      Opts(wmRectangle, 3, 7, 2, 125, 40, 9, Png, "f"),
      Opts(wmString, 10, 4, 9, 1, 200, -1, Gif, "f"),
      Opts(wmCircle, 1, 0, 10, 500, 10, -1, Gif, "f"),
  };
  for (const ExportOptions& o : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << o.Shape << " x " << o.XNodes << " y " << o.YNodes);
    WaveParameters p;
    // A used object: every value off its default, a pass half done.
    p.Mode = wmRectangle;
    p.XNodes = 5;
    p.YNodes = 6;
    p.RingNodes = 7;
    p.Amplitude = 255;
    p.Slowdown = 190;
    p.FramePos = 11;
    p.NeedsRender = false;
    ApplyExportOptions(o, p);
    EXPECT_EQ(p.Mode, o.Shape);
    EXPECT_EQ(p.XNodes, o.XNodes);
    EXPECT_EQ(p.YNodes, o.YNodes);
    EXPECT_EQ(p.RingNodes, o.RingNodes);
    EXPECT_EQ(p.Amplitude, o.Amplitude);
    EXPECT_EQ(p.Slowdown, o.Slowdown);
    EXPECT_EQ(p.FramePos, 0);
    EXPECT_TRUE(p.NeedsRender);
    EXPECT_STREQ(p.FormulaText, FormulaFor(o.Shape));
    EXPECT_TRUE(p.InvariantsHold());
  }
}

}  // namespace
}  // namespace quelmora
