// quelmora-export --modes exact: the GIF plays each mode at its own speed
// and holds the exact frames; a PNG takes the slowdown that decides the
// picture's note.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <numeric>

#include "ExportOptions.h"
#include "Frame.h"
#include "GifDecode.h"
#include "ModeFrequency.h"
#include "ToolProcess.h"

namespace quelmora {
namespace {

using testing::DecodeGif;
using testing::DecodedGif;
using testing::ReadFileBytes;
using testing::RunResult;
using testing::RunTool;

struct ExactGifCase {
  std::vector<std::string> args;
  int first[4];     // the first four delays, 1/100 s
  int period;       // the sum of the 16, 1/100 s
};

TEST(ExactGif, PlaysEachModeAtItsOwnSpeedWithTheExactFrames) {
  const ExactGifCase cases[] = {
      // the designed model: every frame the slowdown
      {{"--ring-nodes", "1", "--slowdown", "100"}, {10, 10, 10, 10}, 160},
      // the fundamental keeps the slowdown
      {{"--modes", "exact", "--slowdown", "100"}, {10, 10, 10, 10}, 160},
      // (0, 2): 100 / 2.295 = 43.57 ms a frame
      {{"--modes", "exact", "--ring-nodes", "1", "--slowdown", "100"}, {4, 5, 4, 4}, 70},
      // the third harmonic at 200: 66.7 ms
      {{"--modes", "exact", "--shape", "string", "--x-nodes", "2", "--slowdown", "200"}, {7, 6, 7, 7}, 107},
      // too fast for its true speed: held at 10 ms a frame
      {{"--modes", "exact", "--x-nodes", "1", "--y-nodes", "1", "--ring-nodes", "10"}, {1, 1, 1, 1}, 16},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const ExactGifCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const std::string target = dir.filePath("mode.gif").toStdString();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--gif", target});
    const RunResult r = RunTool(args, dir.path());
    ASSERT_TRUE(r.exited);
    ASSERT_EQ(r.status, 0) << r.err;
    const DecodedGif gif = DecodeGif(ReadFileBytes(target));
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.delays.size(), 16u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(gif.delays[static_cast<std::size_t>(k)], c.first[k]) << "frame " << k;
    EXPECT_EQ(std::accumulate(gif.delays.begin(), gif.delays.end(), 0), c.period);
    // The frames are the window's: the parameters as the parser sets them.
    std::vector<std::string> png = c.args;
    png.insert(png.end(), {"--gif", "x.gif"});
    const ParseResult parsed = ParseExportOptions(png);
    ASSERT_EQ(parsed.Outcome, ParseOutcome::Run) << parsed.Message;
    WaveParameters p;
    ApplyExportOptions(parsed.Options, p);
    EXPECT_EQ(GifDelays(p), gif.delays);
    FrameRenderer renderer(p);
    for (int k : {0, 5, 15}) {
      renderer.RenderFrame(k);
      const std::vector<std::uint32_t>& got = gif.frames[static_cast<std::size_t>(k)];
      bool same = got.size() == static_cast<std::size_t>(kFrameWidth * kFrameHeight);
      for (std::size_t i = 0; same && i < got.size(); ++i) same = (got[i] | 0xFF000000u) == renderer.WorkBitmap.bits()[i];
      EXPECT_TRUE(same) << "frame " << k;
    }
  }
}

}  // namespace
}  // namespace quelmora
