// One frame picture: the composer that draws the scene, the projected
// surface (through the hidden-line stepper of Horizon.h) and the labels
// into WorkBitmap.
#pragma once

#include <cstdint>
#include <memory>

#include "Horizon.h"
#include "ModeLabel.h"
#include "PictureLanguage.h"
#include "Raster.h"
#include "Surface.h"
#include "WaveParameters.h"

namespace quelmora {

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

// The projection in its two stages, each in Extended and, for the portable
// type, in double arithmetic where that gives the same result; E is
// SoftExtended or, where it exists, HardExtended. Project is
// ProjectInExtended<Extended>, whichever stages decide it.
//
// The rotation: the depth B = Y C - Z S and the height A = Z C + Y S, each
// product and sum rounded in E, each stored as a double.
template <class E>
void RotationInExtended(double Y, double Z, const ViewAngle& v, double* B, double* A);
// The pixel of a sample at X with the stored depth and height B and A:
// x = X * 1000 / (B + 500) + 130 and y = 165 - A * 1000 / (B + 500), every
// operation rounded in E, each coordinate truncated toward zero.
template <class E>
PixelPoint PixelInExtended(double X, double B, double A);
template <class E>
PixelPoint ProjectInExtended(double X, double Y, double Z, const ViewAngle& v);
// The same stored B and A from double arithmetic with exact products and
// sums, where the error bound puts the extended value's rounding beyond
// doubt; false (and nothing stored) where it does not, or where a value
// leaves the range in which the bound is proven.
bool RotationFromDoubles(double Y, double Z, const ViewAngle& v, double* B, double* A);
// The same pixel from double arithmetic, where the interval that certainly
// holds each extended coordinate truncates to one integer; false (and *out
// untouched) where it does not.
bool PixelFromDoubles(double X, double B, double A, PixelPoint* out);

// Draws the fixed part of every frame: white raster, displacement axis, the
// base plane's outline and the backdrop around it. Leaves the brush white.
void DrawScene(Raster& canvas);

// Owns the sample buffer, the horizons and the work bitmap, and turns the
// current parameters into frame pictures. Everything is allocated in the
// constructor, which copies the label cells (LabelCells.h); sampling and
// drawing a frame allocate nothing. A frame starts from the scene: where
// nothing but the renderer's last frame has changed the work bitmap since
// (Raster::PixelWrites), only the pixels that frame drew are put back,
// otherwise the whole scene is copied. The labels are in `language`; every
// language's cells sit at the same corners, only their texts differ.
class FrameRenderer {
 public:
  explicit FrameRenderer(const WaveParameters& params, PictureLanguage language = PictureLanguage::Hungarian);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  SampleBuffer Buffer;
  Horizon Horizons;
  Raster WorkBitmap;

  // Empties the sample buffer and resets both horizons.
  void ResetHorizon();
  // ResetHorizon, then samples the current shape for phase factor F.
  void ComputeSurface(double F);
  // The stepper of Horizon.h on WorkBitmap and Horizons.
  void DrawSegment(std::int32_t x, std::int32_t y, TColor colour) { quelmora::DrawSegment(WorkBitmap, Horizons, x, y, colour); }
  // The whole picture of the samples in Buffer, into WorkBitmap.
  void DrawFrame();

  // Frame k (0..kLastFrame) of the period, from the current parameters:
  // ComputeSurface with the frame's phase factor, then DrawFrame.
  void RenderFrame(std::int32_t k);

 private:
  void DrawSurface();
  // WorkBitmap back to the scene, by undoing the last frame where possible.
  void RestoreScene();
  // Notes a rectangle (left..right-1 by top..bottom-1) that the frame drew
  // over the scene other than through the stepper, to be put back before
  // the next frame: whatever DrawFrame draws besides the surface must be
  // noted here.
  void NoteDrawn(int left, int top, int right, int bottom);
  void Label(int x, int y, const TextCell& cell);

  const WaveParameters& params_;
  SurfaceSampler sampler_;
  ViewAngle view_;
  Raster scene_;  // the picture before the surface
  // What the last frame drew over the scene: the surface's pixels and the
  // label cells; and WorkBitmap's write count when it was done.
  std::unique_ptr<std::uint32_t[]> surfacePixels_;
  WrittenPixels surfaceEnd_{nullptr};
  struct Cell {
    int left, top, right, bottom;
  };
  static constexpr int kDrawnCells = 8;
  Cell drawnCells_[kDrawnCells] = {};
  int drawnCount_ = 0;  // more than kDrawnCells: the whole scene is copied
  bool undoable_ = false;
  std::uint64_t writesAfterFrame_ = 0;
  TextCell axis_, labelX_, labelY_, formulaString_, formulaMembrane_, noFormula_;
  const TextCell& FormulaCell() const;
  // The exact modes' label and note (ModeLabel.h), drawn after the designed
  // labels, below the base plane.
  void DrawModeLabel();
  PictureLanguage language_;
  LabelLine modeLine_, noteLine_;
};

}  // namespace quelmora
