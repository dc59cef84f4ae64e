#include "Frame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "ExactDoubles.h"
#include "Extended.h"
#include "ExtendedMath.h"
#include "LabelCells.h"
#include "ModeFrequency.h"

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

// The portable type decides most of the projection in double arithmetic
// (RotationFromDoubles, PixelFromDoubles), with error bounds that prove the
// stored doubles and the truncated pixel, and takes the extended chain where
// they do not (ExactDoubles.h). The proofs need each double operation
// rounded once to double.
#if (!QUELMORA_HAVE_HARD_EXTENDED || defined(QUELMORA_SOFT_EXTENDED)) && FLT_EVAL_METHOD == 0
#define QUELMORA_PROJECT_IN_DOUBLES 1
#else
#define QUELMORA_PROJECT_IN_DOUBLES 0
#endif

namespace {

using exact::CertainRounding;
using exact::Split;
using exact::Tame;
using exact::TwoSum;

// The terms of the rotation that every sample of a row shares: the view's
// cosine and sine at extended precision and the rotation's products of Y.
template <class E>
struct ExtendedRow {
  E C, S, yC, yS;
};

template <class E>
ExtendedRow<E> ExtendedRowOf(double Y, const ViewAngle& v) {
  const E y(Y), C(v.C), S(v.S);
  return ExtendedRow<E>{C, S, y * C, y * S};
}

template <class E>
QUELMORA_EXTENDED_INLINE void RotateIn(double Z, const ExtendedRow<E>& row, double* B, double* A) {
  const E z(Z);
  *B = static_cast<double>(row.yC - z * row.S);  // depth after the rotation
  *A = static_cast<double>(z * row.C + row.yS);  // height after the rotation
}

// The row's terms as doubles: the view's cosine and sine split for exact
// products, and Y C and Y S, each an extended value, exactly as pairs.
struct DoubleRow {
  double C, Ch, Cl, S, Sh, Sl;
  exact::SplitExtended yC, yS;
  bool usable;  // everything within the range where the transformations are exact
};

template <class E>
DoubleRow DoubleRowOf(const ExtendedRow<E>& e, const ViewAngle& v) {
  DoubleRow d{};
  d.C = v.C;
  d.S = v.S;
  Split(d.C, &d.Ch, &d.Cl);
  Split(d.S, &d.Sh, &d.Sl);
  d.yC = exact::SplitOf(e.yC);
  d.yS = exact::SplitOf(e.yS);
  d.usable = Tame(d.C) && Tame(d.S) && d.yC.usable && d.yS.usable;
  return d;
}

// The stored depth and height (RotateIn) from double arithmetic.
//
// The depth is RN53(RN64(yC - RN64(z S))), RN64 and RN53 rounding to
// extended and to double. Below, z S = ph + pl exactly (Dekker's product on
// the split halves), and yC = yCh + yCl exactly; two-sums and one rounded
// sum of the low parts give yC - z S = h + l with an error below
// 2^-104 (|yCh| + |ph|). The extended chain differs from yC - z S by at most
// 2^-64 |z S| (the rounded product) plus 2^-64 of the sum (its rounding):
// together below 0.6 of the margin 2^-63 (|ph| + |yCh| + |h|), which leaves
// room for the margin's own roundings. Where every value within that margin
// of h + l rounds to one double, that double is the stored depth, whatever
// the extended value (double rounding included). The height
// RN53(RN64(RN64(z C) + yS)) likewise. Each misses (and the extended chain
// runs) for about one value in two hundred, more where the sum cancels.
QUELMORA_EXTENDED_INLINE bool RotationFromDoubles(double Z, const DoubleRow& row, double* B, double* A) {
  if (!row.usable || !Tame(Z)) return false;
  double zh, zl;
  Split(Z, &zh, &zl);
  constexpr double kMargin = 0x1p-63;
  double s, e, h, l;
  // The depth.
  const double pS = Z * row.S;
  const double pSl = ((zh * row.Sh - pS) + zh * row.Sl + zl * row.Sh) + zl * row.Sl;
  TwoSum(row.yC.h, -pS, &s, &e);
  TwoSum(s, e + (row.yC.l - pSl), &h, &l);
  if (!CertainRounding(h, l, (std::fabs(pS) + std::fabs(row.yC.h) + std::fabs(h)) * kMargin, B)) return false;
  // The height.
  const double pC = Z * row.C;
  const double pCl = ((zh * row.Ch - pC) + zh * row.Cl + zl * row.Ch) + zl * row.Cl;
  TwoSum(pC, row.yS.h, &s, &e);
  TwoSum(s, e + (pCl + row.yS.l), &h, &l);
  return CertainRounding(h, l, (std::fabs(pC) + std::fabs(row.yS.h) + std::fabs(h)) * kMargin, A);
}

// All terms of a row.
struct RowTerms {
  ExtendedRow<Extended> e;
  DoubleRow d;
};

RowTerms TermsOfRow(double Y, const ViewAngle& v) {
  RowTerms t;
  t.e = ExtendedRowOf<Extended>(Y, v);
  t.d = DoubleRowOf(t.e, v);
  return t;
}

// The bits of a row's Y, so that -0 and +0 are told apart.
std::uint64_t BitsOf(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

}  // namespace

template <class E>
void RotationInExtended(double Y, double Z, const ViewAngle& v, double* B, double* A) {
  RotateIn<E>(Z, ExtendedRowOf<E>(Y, v), B, A);
}

bool RotationFromDoubles(double Y, double Z, const ViewAngle& v, double* B, double* A) {
  double b, a;
  if (!RotationFromDoubles(Z, DoubleRowOf(ExtendedRowOf<Extended>(Y, v), v), &b, &a)) return false;
  *B = b;
  *A = a;
  return true;
}

// The conversions to int below truncate an extended value. With the x87
// type, plain x86-64 code does that by switching the x87 rounding mode to
// truncation and back around every value (fldcw), which stalls the FPU and
// dominated the frame time; SSE3's fisttp truncates whatever the mode. Both
// give the same integers; the loader picks the clone the CPU supports. The
// portable type truncates in integer arithmetic and needs no clone.
#if defined(__GNUC__) && defined(__x86_64__) && QUELMORA_HAVE_HARD_EXTENDED && !defined(QUELMORA_SOFT_EXTENDED)
#define QUELMORA_TRUNCATION_CLONES __attribute__((target_clones("sse3", "default")))
#else
#define QUELMORA_TRUNCATION_CLONES
#endif

namespace {

// Both quotients share the divisor's reciprocal.
template <class E>
QUELMORA_EXTENDED_INLINE PixelPoint PixelIn(double X, double B, double A) {
  const E x(X);
  const typename E::Divisor d(E(B) + E(500.0));
  const E sx = x * E(1000.0) / d + E(130.0);
  const E sy = E(165.0) - E(A) * E(1000.0) / d;
  return PixelPoint{static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy)};
}

// The integer that truncation toward zero gives every value of [lo, hi],
// if there is one: truncation is monotonic, so the two ends decide.
QUELMORA_EXTENDED_INLINE bool TruncationOfInterval(double lo, double hi, std::int32_t* out) {
  // Inside the int32 range, where the conversion is defined (NaN fails too).
  if (!(lo > -2147483648.0 && hi < 2147483648.0)) return false;
  const std::int32_t a = static_cast<std::int32_t>(lo), b = static_cast<std::int32_t>(hi);
  *out = a;
  return a == b;
}

}  // namespace

template <class E>
QUELMORA_TRUNCATION_CLONES PixelPoint PixelInExtended(double X, double B, double A) {
  return PixelIn<E>(X, B, A);
}

template <class E>
PixelPoint ProjectInExtended(double X, double Y, double Z, const ViewAngle& v) {
  double B, A;
  RotationInExtended<E>(Y, Z, v, &B, &A);
  return PixelInExtended<E>(X, B, A);
}

#define QUELMORA_INSTANTIATE(E)                                                             \
  template void RotationInExtended<E>(double, double, const ViewAngle&, double*, double*); \
  template PixelPoint PixelInExtended<E>(double, double, double);                          \
  template PixelPoint ProjectInExtended<E>(double, double, double, const ViewAngle&);
QUELMORA_INSTANTIATE(SoftExtended)
#if QUELMORA_HAVE_HARD_EXTENDED
QUELMORA_INSTANTIATE(HardExtended)
#endif
#undef QUELMORA_INSTANTIATE

namespace {

// The error of each double below against the extended chain. With
// u = 2^-53 (double) and w = 2^-64 (extended), D = B + 500 and
// Q = X * 1000 / D exactly: the double quotient qd has three roundings
// (the product, the sum, the quotient), |qd - Q| <= 4.01 u |Q|; the
// extended one has two (its product X * 1000 is exact: 53 + 10 bits),
// |q - Q| <= 2.01 w |Q|. The final sums add u |sd| and w |s|. So
// |sd - s| <= 5 u (|qd| + |sd|) < 2^-50.6 (|qd| + |sd|), and the same for
// the row with rd = A * 1000 / D. The margin taken is 2^-44 (|qd| + |sd|),
// 64 times that, so that the roundings of the margin and of sd -/+ margin
// do not matter; as |qd| + |qd + 130| >= 130 it is at least 2^-44 * 129, so
// that the absolute error of a subnormal product or quotient (below
// 2^-1074 / |dd|, with |dd| >= 1) is covered too. A value falls within the
// margin of an integer a few times in 10^11, or where it is one (X = 0 gives
// exactly 130): the extended chain is seldom needed.
QUELMORA_EXTENDED_INLINE bool PixelInDoubles(double X, double B, double A, PixelPoint* out) {
  const double dd = B + 500.0;
  if (!(dd >= 1.0 || dd <= -1.0)) return false;
  const double qd = X * 1000.0 / dd;
  const double sxd = qd + 130.0;
  const double rd = A * 1000.0 / dd;
  const double syd = 165.0 - rd;
  constexpr double kMargin = 0x1p-44;
  const double mx = (std::fabs(qd) + std::fabs(sxd)) * kMargin;
  const double my = (std::fabs(rd) + std::fabs(syd)) * kMargin;
  PixelPoint p;
  if (!TruncationOfInterval(sxd - mx, sxd + mx, &p.x) || !TruncationOfInterval(syd - my, syd + my, &p.y)) return false;
  *out = p;
  return true;
}

}  // namespace

bool PixelFromDoubles(double X, double B, double A, PixelPoint* out) { return PixelInDoubles(X, B, A, out); }

namespace {

// The stages of Project with the row's terms ready. The portable type takes
// what double arithmetic decides: its extended chain, in integer
// arithmetic, costs several times the doubles. The x87 unit does the chain
// in hardware at about the cost of the doubles, and keeps it.
QUELMORA_EXTENDED_INLINE void RotateInRow(double Z, const RowTerms& row, double* B, double* A) {
#if QUELMORA_PROJECT_IN_DOUBLES
  if (RotationFromDoubles(Z, row.d, B, A)) return;
#endif
  RotateIn<Extended>(Z, row.e, B, A);
}

QUELMORA_TRUNCATION_CLONES
PixelPoint PixelOf(double X, double B, double A) {
#if QUELMORA_PROJECT_IN_DOUBLES
  PixelPoint p;
  if (PixelInDoubles(X, B, A, &p)) return p;
#endif
  return PixelIn<Extended>(X, B, A);
}

}  // namespace

PixelPoint Project(double X, double Y, double Z, const ViewAngle& v) {
  double B, A;
  RotateInRow(Z, TermsOfRow(Y, v), &B, &A);
  return PixelOf(X, B, A);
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
    : params_(params),
      view_(TheViewAngle()),
      surfacePixels_(new std::uint32_t[static_cast<std::size_t>(kFrameWidth) * kFrameHeight]),
      language_(language) {
  DrawScene(scene_);
  const PictureLabelSet& labels = PictureLabelsIn(language);
  axis_ = LabelCell(labels.axis);
  labelX_ = LabelCell(labels.x);
  labelY_ = LabelCell(labels.y);
  formulaString_ = LabelCell(labels.stringFormula);
  formulaMembrane_ = LabelCell(labels.membraneFormula);
  noFormula_ = LabelCell("");
  noteLine_.Compose(ScaleNoteText(language));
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
  // The record has room for the pixels of a raster of the scene's size.
  const bool record = WorkBitmap.width() == scene_.width() && WorkBitmap.height() == scene_.height();
  WorkBitmap.BrushColor = clWhite;
  double previousY = kFirstPreviousY;
  const TWavePoint* p = Buffer.Points.get();
  // The samples are projected a block at a time, and a stage at a time,
  // before their segments are drawn: the projections do not depend on one
  // another, so their long chains of operations overlap instead of each
  // waiting for the one before it.
  constexpr std::int32_t kBlock = 64;
  PixelPoint projected[kBlock];
  double depth[kBlock], height[kBlock];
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
      RotateInRow(q.Z, row, &depth[j], &height[j]);
    }
    for (std::int32_t j = 0; j < n; ++j) projected[j] = PixelOf(p[first + j].X, depth[j], height[j]);
    for (std::int32_t j = 0; j < n; ++j) {
      const TWavePoint& q = p[first + j];
      const bool same = q.Y == previousY;
      previousY = q.Y;
      if (!same)
        WorkBitmap.MoveTo(projected[j].x, projected[j].y);
      else if (record)
        quelmora::DrawSegment(WorkBitmap, Horizons, projected[j].x, projected[j].y, q.Color, surfaceEnd_);
      else
        DrawSegment(projected[j].x, projected[j].y, q.Color);
    }
  }
}

void FrameRenderer::RestoreScene() {
  if (undoable_ && drawnCount_ <= kDrawnCells && WorkBitmap.PixelWrites() == writesAfterFrame_) {
    std::uint32_t* out = WorkBitmap.bits();
    const std::uint32_t* in = scene_.bits();
    for (const std::uint32_t* at = surfacePixels_.get(); at != surfaceEnd_.end; ++at) out[*at] = in[*at];
    for (int i = 0; i < drawnCount_; ++i) {
      const Cell& c = drawnCells_[i];
      WorkBitmap.CopyRect(scene_, c.left, c.top, c.right, c.bottom);
    }
  } else {
    WorkBitmap.Draw(0, 0, scene_);
  }
  surfaceEnd_.end = surfacePixels_.get();
  drawnCount_ = 0;
}

void FrameRenderer::NoteDrawn(int left, int top, int right, int bottom) {
  if (drawnCount_ < kDrawnCells) drawnCells_[drawnCount_] = Cell{left, top, right, bottom};
  ++drawnCount_;
}

void FrameRenderer::Label(int x, int y, const TextCell& cell) {
  WorkBitmap.TextOut(x, y, cell);
  NoteDrawn(x, y, x + cell.width(), y + cell.height());
}

void FrameRenderer::DrawFrame() {
  // Everything before the surface is the same in every frame.
  RestoreScene();
  DrawSurface();
  WorkBitmap.BrushColor = clBackdrop;
  WorkBitmap.FontColor = clWindowText;
  Label(kAnchorX - 8, kAnchorY - 10, axis_);
  Label(kAnchorX + 222, kAnchorY + 95, labelX_);
  Label(kAnchorX - 10, kAnchorY + 215, labelY_);
  Label(kAnchorX + 100, kAnchorY - 10, FormulaCell());
  if (params_.Modes == ModeModel::Exact) DrawModeLabel();
  undoable_ = WorkBitmap.width() == scene_.width() && WorkBitmap.height() == scene_.height();
  writesAfterFrame_ = WorkBitmap.PixelWrites();
}

// The exact modes' label and, where the mode cannot move at its true
// speed, the note under it; each noted, so that the next frame puts the
// scene back there.
void FrameRenderer::DrawModeLabel() {
  modeLine_.Compose(ModeLabelPieces(params_, language_));
  modeLine_.Draw(WorkBitmap, kModeLabelLeft, kModeLabelTop);
  NoteDrawn(kModeLabelLeft, kModeLabelTop, kModeLabelLeft + modeLine_.width(), kModeLabelTop + modeLine_.height());
  if (!TrueSpeedShown(params_)) {
    noteLine_.Draw(WorkBitmap, kModeLabelLeft, kScaleNoteTop);
    NoteDrawn(kModeLabelLeft, kScaleNoteTop, kModeLabelLeft + noteLine_.width(), kScaleNoteTop + noteLine_.height());
  }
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
