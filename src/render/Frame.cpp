#include "Frame.h"

#include <algorithm>
#include <cstring>

#include "Extended.h"
#include "ExtendedMath.h"
#include "LabelCells.h"

// The projection carries its intermediates in Extended (64-bit significand,
// round to nearest even) and truncates them toward zero.

namespace quelmora {

namespace {
// Scene anchor: the top of the displacement axis.
constexpr int kAnchorX = 18, kAnchorY = 15;
constexpr int kSeedX = 250, kSeedY = 200;
constexpr double kFirstPreviousY = -2000.0;
}  // namespace

ViewAngle TheViewAngle() {
  const Extended angle(0.5);
  return ViewAngle{static_cast<double>(Cos(angle)), static_cast<double>(Sin(angle))};
}

namespace {

// The terms of the projection that every sample of a row shares: the view's
// cosine and sine at extended precision and the rotation's products of Y.
struct RowTerms {
  Extended C, S, yC, yS;
};

RowTerms TermsOfRow(double Y, const ViewAngle& v) {
  const Extended y(Y), C(v.C), S(v.S);
  return RowTerms{C, S, y * C, y * S};
}

// The bits of a row's Y, so that -0 and +0 are told apart.
std::uint64_t BitsOf(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

}  // namespace

// The conversions to int below truncate an extended value. With the x87
// type, plain x86-64 code does that by switching the x87 rounding mode to
// truncation and back around every value (fldcw), which stalls the FPU and
// dominated the frame time; SSE3's fisttp truncates whatever the mode. Both
// give the same integers; the loader picks the clone the CPU supports. The
// portable type truncates in integer arithmetic and needs no clone.
//
// The operations are those of Project, in the same order; the row's
// products come in ready, and both quotients share the divisor's reciprocal.
#if defined(__GNUC__) && defined(__x86_64__) && QUELMORA_HAVE_HARD_EXTENDED && !defined(QUELMORA_SOFT_EXTENDED)
__attribute__((target_clones("sse3", "default")))
#endif
PixelPoint ProjectInRow(double X, double Z, const RowTerms& row) {
  using E = Extended;
  const E x(X), z(Z);
  const double B = static_cast<double>(row.yC - z * row.S);  // depth after the rotation
  const double A = static_cast<double>(z * row.C + row.yS);  // height after the rotation
  const E::Divisor d(E(B) + E(500.0));
  const E sx = x * E(1000.0) / d + E(130.0);
  const E sy = E(165.0) - E(A) * E(1000.0) / d;
  return PixelPoint{static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy)};
}

PixelPoint Project(double X, double Y, double Z, const ViewAngle& v) {
  return ProjectInRow(X, Z, TermsOfRow(Y, v));
}

void DrawScene(Raster& c) {
  c.BrushColor = clWhite;
  c.Clear();
  c.PenColor = clBlack;
  c.MoveTo(kAnchorX, kAnchorY);
  c.LineTo(kAnchorX, kAnchorY + 150);
  c.MoveTo(kAnchorX + 12, kAnchorY + 100);
  c.LineTo(kAnchorX - 13, kAnchorY + 210);
  c.LineTo(kAnchorX + 237, kAnchorY + 210);
  c.LineTo(kAnchorX + 212, kAnchorY + 100);
  c.LineTo(kAnchorX + 12, kAnchorY + 100);
  c.BrushColor = clBackdrop;
  c.FloodFill(kSeedX, kSeedY, clWhite);
  c.BrushColor = clWhite;
}

FrameRenderer::FrameRenderer(const WaveParameters& params, PictureLanguage language)
    : params_(params), view_(TheViewAngle()) {
  DrawScene(scene_);
  const PictureLabelSet& labels = PictureLabelsIn(language);
  axis_ = LabelCell(labels.axis);
  labelX_ = LabelCell(labels.x);
  labelY_ = LabelCell(labels.y);
  formulaString_ = LabelCell(labels.stringFormula);
  formulaMembrane_ = LabelCell(labels.membraneFormula);
  noFormula_ = LabelCell("");
  WorkBitmap.BrushColor = clBackdrop;
  WorkBitmap.Clear();
  ResetHorizon();
}

void FrameRenderer::ResetHorizon() {
  Buffer.PointCount = 0;
  Horizons.Reset();
}

void FrameRenderer::ComputeSurface(double F) {
  ResetHorizon();
  sampler_.Sample(params_, F, Buffer);
}

void FrameRenderer::DrawSurface() {
  WorkBitmap.BrushColor = clWhite;
  double previousY = kFirstPreviousY;
  const TWavePoint* p = Buffer.Points.get();
  // The samples are projected a block at a time before their segments are
  // drawn: the projections do not depend on one another, so their long
  // divisions and truncations overlap instead of each waiting for the
  // drawing before it.
  constexpr std::int32_t kBlock = 64;
  PixelPoint projected[kBlock];
  // The terms of the row being projected, made again where Y changes.
  RowTerms row{};
  std::uint64_t rowY = 0;
  bool haveRow = false;
  for (std::int32_t first = 0; first < Buffer.PointCount; first += kBlock) {
    const std::int32_t n = std::min(kBlock, Buffer.PointCount - first);
    for (std::int32_t j = 0; j < n; ++j) {
      const TWavePoint& q = p[first + j];
      if (!haveRow || BitsOf(q.Y) != rowY) {
        row = TermsOfRow(q.Y, view_);
        rowY = BitsOf(q.Y);
        haveRow = true;
      }
      projected[j] = ProjectInRow(q.X, q.Z, row);
    }
    for (std::int32_t j = 0; j < n; ++j) {
      const TWavePoint& q = p[first + j];
      const bool same = q.Y == previousY;
      previousY = q.Y;
      if (same)
        DrawSegment(projected[j].x, projected[j].y, q.Color);
      else
        WorkBitmap.MoveTo(projected[j].x, projected[j].y);
    }
  }
}

void FrameRenderer::DrawFrame() {
  // Everything before the surface is the same in every frame.
  WorkBitmap.Draw(0, 0, scene_);
  DrawSurface();
  WorkBitmap.BrushColor = clBackdrop;
  WorkBitmap.FontColor = clWindowText;
  WorkBitmap.TextOut(kAnchorX - 8, kAnchorY - 10, axis_);
  WorkBitmap.TextOut(kAnchorX + 222, kAnchorY + 95, labelX_);
  WorkBitmap.TextOut(kAnchorX - 10, kAnchorY + 215, labelY_);
  WorkBitmap.TextOut(kAnchorX + 100, kAnchorY - 10, FormulaCell());
}

// FormulaText names the shape's caption as the wave parameters hold it; the
// cell is that caption in the renderer's language.
const TextCell& FrameRenderer::FormulaCell() const {
  const char* f = params_.FormulaText;
  if (f == kFormulaString || std::strcmp(f, kFormulaString) == 0) return formulaString_;
  if (f == kFormulaMembrane || std::strcmp(f, kFormulaMembrane) == 0) return formulaMembrane_;
  return noFormula_;
}

void FrameRenderer::RenderFrame(std::int32_t k) {
  ComputeSurface(PhaseFactor(k, kLastFrame, params_.Amplitude));
  DrawFrame();
}

}  // namespace quelmora
