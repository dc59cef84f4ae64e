// One frame picture: the floating-horizon rasteriser and the composer that
// draws the scene, the projected surface and the labels into WorkBitmap.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QFont>

#include "Raster.h"
#include "Surface.h"
#include "WaveParameters.h"

namespace quelmora {

constexpr int kHorizonColumns = 1001;

// Floating horizon: per pixel column, the span of rows already drawn in the
// current frame. After a reset every span is empty (-1000, +1000).
struct Horizon {
  std::int32_t UpperHorizon[kHorizonColumns];  // largest row drawn
  std::int32_t LowerHorizon[kHorizonColumns];  // smallest row drawn
};

// Fixed view of the scene.
struct ViewAngle {
  double C;  // cos 0.5, stored
  double S;  // sin 0.5, stored
};
ViewAngle TheViewAngle();

struct PixelPoint {
  std::int32_t x;
  std::int32_t y;
};
// Oblique central projection of a model point to its pixel (truncated
// toward zero).
PixelPoint Project(double X, double Y, double Z, const ViewAngle& v);

// The font of the picture's labels: Liberation Sans, 11 pixels, regular,
// without anti-aliasing.
QFont LabelFont();

// Whether the fonts at hand draw the labels in the face LabelFont() names.
// A missing face is not an error to Qt: it silently draws with whatever
// fontconfig offers instead, and every label changes shape and width. False
// when another face would stand in; reason then says, on one line, which
// face Qt would use and which Debian package brings the right one. Needs a
// QGuiApplication.
bool LabelFontAvailable(std::string& reason);

// Draws the fixed part of every frame: white raster, displacement axis, the
// base plane's outline and the backdrop around it. Leaves the brush white.
void DrawScene(Raster& canvas);

// Owns the sample buffer, the horizons and the work bitmap, and turns the
// current parameters into frame pictures. Everything is allocated in the
// constructor (which needs a QGuiApplication for the fonts); sampling and
// drawing a frame allocate nothing.
class FrameRenderer {
 public:
  explicit FrameRenderer(const WaveParameters& params);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  const WaveParameters& Params() const { return params_; }

  SampleBuffer Buffer;
  Horizon Horizons;
  Raster WorkBitmap;

  // Empties the sample buffer and resets both horizons.
  void ResetHorizon();
  // ResetHorizon, then samples the current shape for phase factor F.
  void ComputeSurface(double F);
  // Walks from the pen to (x, y), excluding (x, y), through the horizon
  // test; the pen ends at (x, y).
  void DrawSegment(std::int32_t x, std::int32_t y, TColor colour);
  // The whole picture of the samples in Buffer, into WorkBitmap.
  void DrawFrame();

  // Frame k of a period cut at lastFrame, from the current parameters:
  // ComputeSurface with the frame's phase factor, then DrawFrame.
  void RenderFrame(std::int32_t k, std::int32_t lastFrame = 15);

  // The literal drawing: scene and labels drawn from scratch with the
  // canvas operations, the samples sampled on the spot. Allocates; kept as
  // the reference the fast path is checked against.
  void ComputeSurfaceDirect(double F);
  void DrawFrameDirect();

 private:
  void PlotPixel(std::int32_t px, std::int32_t py, std::uint32_t rgb);
  void DrawSurface();

  const WaveParameters& params_;
  SurfaceSampler sampler_;
  ViewAngle view_;
  QFont font_;
  Raster scene_;  // the picture before the surface
  TextCell kiteres_, labelX_, labelY_, formulaString_, formulaMembrane_, noFormula_;
  const TextCell& FormulaCell() const;
};

}  // namespace quelmora
