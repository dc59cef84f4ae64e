// Speed of one frame: sampling plus drawing (labels included), one frame
// at a time cycling through a period, a whole pass of 16 frames, and the
// literal sampling and drawing that the fast path replaces, side by side.
// Beside them: frames over node counts, the first frame after the node
// count changes, and the floor every frame is measured against (writing
// the frame's bytes once).
//
//   quelmora_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Arguments: shape (0 string, 1 circle, 2 rectangle), amplitude; for
// BM_FrameNodes shape, node count, amplitude (the string's and the
// rectangle's x and y nodes, the circle's ring nodes).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Frame.h"
#include "LiteralFrame.h"
#include "LiteralSampler.h"
#include "Surface.h"
#include "WaveParameters.h"

namespace {

using namespace quelmora;

// The default parameters with the given shape and amplitude.
WaveParameters ParamsFor(const benchmark::State& state) {
  WaveParameters p;
  p.ResetParameters();
  p.SelectShape(static_cast<TWaveMode>(state.range(0)));
  p.ApplyShape();
  p.Amplitude = static_cast<std::int32_t>(state.range(1));
  return p;
}

void BM_Frame(benchmark::State& state) {
  const WaveParameters p = ParamsFor(state);
  FrameRenderer r(p);
  int k = 0;
  for (auto _ : state) {
    r.ComputeSurface(PhaseFactor(k, kLastFrame, p.Amplitude));
    r.DrawFrame();
    benchmark::DoNotOptimize(std::as_const(r.WorkBitmap).bits());
    benchmark::ClobberMemory();
    k = (k + 1) % kFrameCount;
  }
}

// BM_Frame's parameters in the exact modes (--modes exact): the drum and
// the label.
void BM_ExactFrame(benchmark::State& state) {
  WaveParameters p = ParamsFor(state);
  p.Modes = ModeModel::Exact;
  FrameRenderer r(p);
  int k = 0;
  for (auto _ : state) {
    r.ComputeSurface(PhaseFactor(k, kLastFrame, p.Amplitude));
    r.DrawFrame();
    benchmark::DoNotOptimize(std::as_const(r.WorkBitmap).bits());
    benchmark::ClobberMemory();
    k = (k + 1) % kFrameCount;
  }
}

// The default parameters with the given shape, node count and amplitude.
WaveParameters NodeParamsFor(const benchmark::State& state) {
  WaveParameters p;
  p.ResetParameters();
  p.SelectShape(static_cast<TWaveMode>(state.range(0)));
  const auto nodes = static_cast<std::int32_t>(state.range(1));
  if (p.Mode == wmCircle)
    p.RingNodes = nodes;
  else
    p.XNodes = p.YNodes = nodes;
  p.ApplyShape();
  p.Amplitude = static_cast<std::int32_t>(state.range(2));
  return p;
}

void BM_FrameNodes(benchmark::State& state) {
  const WaveParameters p = NodeParamsFor(state);
  FrameRenderer r(p);
  int k = 0;
  for (auto _ : state) {
    r.RenderFrame(k);
    benchmark::DoNotOptimize(std::as_const(r.WorkBitmap).bits());
    benchmark::ClobberMemory();
    k = (k + 1) % kFrameCount;
  }
}

// The first frame after a change of the mode: the exact drum's table of
// Bessel values made again (ring nodes 9 and 10 by turns, the longest
// recurrences), then the frame. Argument: 1 the exact modes, 0 designed.
void BM_ModeChangeFrame(benchmark::State& state) {
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  p.XNodes = 1;
  p.YNodes = 1;
  p.Modes = state.range(0) ? ModeModel::Exact : ModeModel::Designed;
  FrameRenderer r(p);
  for (auto _ : state) {
    p.RingNodes = p.RingNodes == 10 ? 9 : 10;
    r.RenderFrame(0);
    benchmark::DoNotOptimize(std::as_const(r.WorkBitmap).bits());
    benchmark::ClobberMemory();
  }
}

// Every frame the first after a node change: the node count alternates
// between 0 and 1 (the circle's ring nodes, the others' x nodes).
void BM_FrameAfterNodeChange(benchmark::State& state) {
  WaveParameters p = ParamsFor(state);
  FrameRenderer r(p);
  int k = 0;
  for (auto _ : state) {
    std::int32_t& nodes = p.Mode == wmCircle ? p.RingNodes : p.XNodes;
    nodes = 1 - nodes;
    r.RenderFrame(k);
    benchmark::DoNotOptimize(std::as_const(r.WorkBitmap).bits());
    benchmark::ClobberMemory();
    k = (k + 1) % kFrameCount;
  }
}

// The floor: the frame's bytes written once.
void BM_MemsetFrame(benchmark::State& state) {
  Raster canvas;
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(canvas.bits(), value++, static_cast<std::size_t>(canvas.bytesPerLine()) * canvas.height());
    benchmark::DoNotOptimize(canvas.bits());
    benchmark::ClobberMemory();
  }
}

void BM_Pass(benchmark::State& state) {
  const WaveParameters p = ParamsFor(state);
  FrameRenderer r(p);
  for (auto _ : state) {
    for (int k = 0; k < kFrameCount; ++k) {
      r.ComputeSurface(PhaseFactor(k, kLastFrame, p.Amplitude));
      r.DrawFrame();
      benchmark::DoNotOptimize(std::as_const(r.WorkBitmap).bits());
      benchmark::ClobberMemory();
    }
  }
}

// The literal path the fast one is checked against: every sine sampled on
// the spot, the scene and the labels drawn from scratch, each sample
// projected just before its segment is drawn.
void BM_FrameLiteral(benchmark::State& state) {
  const WaveParameters p = ParamsFor(state);
  SampleBuffer buffer;
  Raster canvas;
  int k = 0;
  for (auto _ : state) {
    buffer.PointCount = 0;
    reference::SampleSurface(p, PhaseFactor(k, kLastFrame, p.Amplitude), buffer);
    reference::DrawFrame(canvas, buffer, p.FormulaText);
    benchmark::DoNotOptimize(canvas.bits());
    benchmark::ClobberMemory();
    k = (k + 1) % kFrameCount;
  }
}

BENCHMARK(BM_Frame)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactFrame)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModeChangeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameNodes)->ArgsProduct({{0, 1, 2}, {0, 5, 10}, {50, 500}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAfterNodeChange)->ArgsProduct({{0, 1, 2}, {50}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemsetFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pass)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLiteral)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The labels' font needs a QGuiApplication; no display is needed.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QGuiApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
