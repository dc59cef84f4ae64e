// Speed of one frame: sampling plus drawing (labels included), one frame
// at a time cycling through a period, a whole pass of 16 frames, and the
// slower drawings that the fast one replaces, side by side.
//
//   quelmora_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Arguments: shape (0 string, 1 circle, 2 rectangle), amplitude.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <cstdlib>

#include "Frame.h"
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
    r.ComputeSurface(PhaseFactor(k, 15, p.Amplitude));
    r.DrawFrame();
    benchmark::DoNotOptimize(r.WorkBitmap.bits());
    benchmark::ClobberMemory();
    k = (k + 1) % 16;
  }
}

void BM_Pass(benchmark::State& state) {
  const WaveParameters p = ParamsFor(state);
  FrameRenderer r(p);
  for (auto _ : state) {
    for (int k = 0; k < 16; ++k) {
      r.ComputeSurface(PhaseFactor(k, 15, p.Amplitude));
      r.DrawFrame();
      benchmark::DoNotOptimize(r.WorkBitmap.bits());
      benchmark::ClobberMemory();
    }
  }
}

void BM_FrameDirect(benchmark::State& state) {
  const WaveParameters p = ParamsFor(state);
  FrameRenderer r(p);
  int k = 0;
  for (auto _ : state) {
    r.ComputeSurfaceDirect(PhaseFactor(k, 15, p.Amplitude));
    r.DrawFrameDirect();
    benchmark::DoNotOptimize(r.WorkBitmap.bits());
    benchmark::ClobberMemory();
    k = (k + 1) % 16;
  }
}

// The same frame as BM_Frame with the surface drawn as it was before the
// composer projected its samples in blocks: each sample projected just
// before its segment is drawn. The scene and the label cells are copied
// as in DrawFrame, so the difference is the surface alone.
void BM_FrameSampleBySample(benchmark::State& state) {
  const WaveParameters p = ParamsFor(state);
  FrameRenderer r(p);
  Raster scene;
  DrawScene(scene);
  const QFont font = LabelFont();
  const TextCell kiteres(QString::fromUtf8("Kitérés"), font), x(QStringLiteral("X"), font),
      y(QStringLiteral("Y"), font), formula(QString::fromUtf8(p.FormulaText), font);
  const ViewAngle view = TheViewAngle();
  int k = 0;
  for (auto _ : state) {
    r.ComputeSurface(PhaseFactor(k, 15, p.Amplitude));
    Raster& w = r.WorkBitmap;
    w.Draw(0, 0, scene);
    double previousY = -2000.0;
    const TWavePoint* pts = r.Buffer.Points.get();
    for (int i = 0; i < r.Buffer.PointCount; ++i) {
      const bool same = pts[i].Y == previousY;
      previousY = pts[i].Y;
      const PixelPoint s = Project(pts[i].X, pts[i].Y, pts[i].Z, view);
      if (same)
        r.DrawSegment(s.x, s.y, pts[i].Color);
      else
        w.MoveTo(s.x, s.y);
    }
    w.BrushColor = clBackdrop;
    w.TextOut(10, 5, kiteres);
    w.TextOut(240, 110, x);
    w.TextOut(8, 230, y);
    w.TextOut(118, 5, formula);
    benchmark::DoNotOptimize(w.bits());
    benchmark::ClobberMemory();
    k = (k + 1) % 16;
  }
}

BENCHMARK(BM_Frame)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pass)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDirect)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSampleBySample)->ArgsProduct({{0, 1, 2}, {50, 500}})->Unit(benchmark::kMicrosecond);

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
