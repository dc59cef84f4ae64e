// Sampling and drawing a frame allocate nothing once the renderer is set
// up. The binary counts allocations with AllocationCounter (operator new,
// and malloc outside sanitizer builds).
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Frame.h"
#include "LiteralFrame.h"
#include "LiteralSampler.h"
#include "Surface.h"
#include "WaveParameters.h"
#include "AllocationCounter.h"

namespace quelmora {
namespace {

using testing::CountAllocations;

// The counter itself: it must see allocations by new and, where it can,
// by malloc, also from inside the libraries.
TEST(AllocationCounter, SeesAllocationsOfEveryKind) {
  {
    CountAllocations count;
    std::vector<int> v(100);
    EXPECT_GE(count.News(), 1);
  }
  {
    CountAllocations count;
    auto* p = new (std::align_val_t{64}) double[8];
    ::operator delete[](p, std::align_val_t{64});
    EXPECT_GE(count.News(), 1);
  }
  if constexpr (testing::kCountsMalloc) {
    CountAllocations count;
    const QString s = QString::fromUtf8("Kitérés");
    EXPECT_GE(count.Mallocs(), 1) << s.size();
  }
  {
    // The literal drawing does allocate (its flood fill and its text), so
    // the count below is not blind to the drawing code.
    WaveParameters p;
    p.ResetParameters();
    p.ApplyShape();
    SampleBuffer samples;
    Raster canvas;
    CountAllocations count;
    reference::SampleSurface(p, PhaseFactor(0, kLastFrame, 50), samples);
    reference::DrawFrame(canvas, samples, p.FormulaText);
    EXPECT_GE(count.Total(), 1);
  }
  {
    CountAllocations count;
    EXPECT_EQ(count.Total(), 0);
  }
}

struct Setting {
  const char* name;
  TWaveMode mode;
  // Steps taken before the pass, changing node counts and amplitude.
  std::vector<bool (WaveParameters::*)()> steps;
};

TEST(FrameAllocations, NoneOnceTheRendererIsSetUp) {
  using WP = WaveParameters;
  const Setting settings[] = {
      {"circle_defaults", wmCircle, {}},
      {"circle_nodes", wmCircle, {&WP::XNodesUp, &WP::YNodesUp, &WP::RingNodesUp, &WP::RingNodesUp}},
      {"circle_large", wmCircle, {&WP::AmplitudeUp, &WP::RingNodesUp}},
      {"string", wmString, {}},
      {"string_nodes", wmString, {&WP::XNodesUp, &WP::XNodesUp, &WP::XNodesUp}},
      {"rectangle", wmRectangle, {}},
      {"rectangle_nodes", wmRectangle, {&WP::XNodesUp, &WP::YNodesUp, &WP::YNodesUp}},
      {"rectangle_fewer", wmRectangle, {&WP::XNodesDown, &WP::AmplitudeDown}},
      {"circle_again", wmCircle, {&WP::RingNodesDown}},
  };
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  FrameRenderer r(p);  // the set-up: every buffer, table and label cell

  long total = 0;
  std::string first;
  // Both models: the exact modes' drum, label and note as well.
  for (ModeModel modes : {ModeModel::Designed, ModeModel::Exact})
  for (const Setting& s : settings) {
    for (int amplitude : {50, 500}) {
      CountAllocations count;
      p.Modes = modes;
      p.SelectShape(s.mode);
      p.ApplyShape();
      p.Amplitude = amplitude;
      for (auto step : s.steps) (p.*step)();
      for (int k = 0; k < 16; ++k) {
        r.ComputeSurface(PhaseFactor(k, 15, p.Amplitude));
        r.DrawFrame();
        if (count.Total() != 0 && first.empty())
          first = std::string(s.name) + (modes == ModeModel::Exact ? " exact" : "") + " amplitude " +
                  std::to_string(p.Amplitude) + " frame " + std::to_string(k);
      }
      r.RenderFrame(5);
      total += count.Total();
      if (count.Total() != 0 && first.empty()) first = std::string(s.name) + " RenderFrame";
    }
  }
  EXPECT_EQ(total, 0) << "first in " << first;
}

}  // namespace
}  // namespace quelmora
