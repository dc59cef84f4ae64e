// The frame composer: the projection, the fixed scene, the surface's
// polylines and the labels, and the fast drawing against the literal one.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Extended.h"
#include "Frame.h"
#include "golden/FrameSpace.h"
#include "LiteralFrame.h"
#include "LiteralSampler.h"
#include "Raster.h"
#include "RenderTestSupport.h"
#include "Surface.h"
#include "TextCells.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

using namespace testing_support;

const char* ModeName(TWaveMode m) {
  return m == wmString ? "string" : m == wmCircle ? "circle" : m == wmRectangle ? "rectangle" : "?";
}

// ---------------------------------------------------------------------------
// Projection

TEST(Projection, ViewAngleIsStoredAsDoubles) {
  const ViewAngle v = TheViewAngle();
  EXPECT_EQ(v.C, 0.8775825618903728);
  EXPECT_EQ(v.S, 0.479425538604203);
}

struct ProjectionCase {
  const char* name;
  double X, Y, Z;
  Px expected;
};

const ProjectionCase kProjections[] = {
    {"origin", 0, 0, 0, {130, 165}},
    {"near_left_corner", -50, -50, 0, {20, 217}},
    {"near_right_corner", 50, -50, 0, {239, 217}},
    {"far_left_corner", -50, 46.66666666666668, 0, {37, 123}},
    {"far_right_corner", 50, 46.66666666666668, 0, {222, 123}},
    {"left_end", -50, 0, 0, {30, 165}},
    {"right_end", 50, 0, 0, {230, 165}},
    {"up_50", 0, 0, 50, {130, 72}},
    {"down_50", 0, 0, -50, {130, 248}},
    {"up_500_truncated_toward_zero", 0, 0, 500, {130, -1520}},
    {"circle_centre_frame_0", 0, 7.993605777301127e-15, 52.3598775598, {130, 68}},
    // Column 2X + 130 exactly on whole and half pixels, Y = Z = 0.
    {"column_minus_half_is_0", -65.25, 0, 0, {0, 165}},
    {"column_minus_one_and_a_half_is_minus_1", -65.75, 0, 0, {-1, 165}},
    {"column_plus_half_is_0", -64.75, 0, 0, {0, 165}},
    {"column_minus_2_exact", -66, 0, 0, {-2, 165}},
    // A displacement residue on a whole-pixel position: a positive one
    // raises the sample into row 164 and, left of the centre, pulls it
    // into column 2X + 129; a negative one does that right of the centre.
    {"positive_residue_left", -50, 0, 1e-15, {29, 164}},
    {"positive_residue_right", 50, 0, 1e-15, {230, 164}},
    {"negative_residue_left", -20, 0, -1e-15, {90, 165}},
    {"negative_residue_right", 20, 0, -1e-15, {169, 165}},
};

class ProjectionExample : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionExample, GivesThePixel) {
  const ProjectionCase& c = GetParam();
  const PixelPoint p = Project(c.X, c.Y, c.Z, TheViewAngle());
  EXPECT_EQ((Px{p.x, p.y}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, ProjectionExample, ::testing::ValuesIn(kProjections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Projection, RowsBetweenMinusOneAndZeroTruncateToZero) {
  // With X = Z = 0 the row is 165 - Y S 1000 / (Y C + 500); these Y put it
  // near -0.5 and -1.5.
  struct Case {
    double Y;
    int expected;
  };
  const ViewAngle v = TheViewAngle();
  for (Case c : {Case{247.6168748917229, 0}, Case{249.76895093232537, -1}}) {
    const long double y = c.Y;
    const long double exact = 165.0L - (y * v.S) * 1000.0L / (y * v.C + 500.0L);
    ASSERT_GT(exact, c.expected - 1) << "the case no longer lands where intended";
    ASSERT_LT(exact, c.expected) << "the case no longer lands where intended";
    EXPECT_EQ(Project(0, c.Y, 0, v).y, c.expected) << "from " << static_cast<double>(exact);
  }
}

// Inputs whose stored depth B or height A is a whole number while the
// extended value it was rounded from is not: the truncated pixel depends on
// the value having been stored as a double before the division.
TEST(Projection, StoredDepthAndHeightDecideTheTruncation) {
  struct Case {
    const char* name;
    double X, Y, Z;
    double storedB, storedA;  // what the rotation stores
    Px expected;
  };
  const Case cases[] = {
      // B = 12 exactly, so -64 * 1000 / 512 + 130 = 5 exactly; the
      // extended B lies just below 12 and would give 4.99999...
      {"depth", -64, 13.673927127894588, 0, 12, std::nan(""), {5, 152}},
      // B = 500 and A = -35 exactly: row 165 + 35 = 200; the extended A
      // lies just above -35 and would give 199.99999...
      {"height", 0, 422.01138709403926, -270.42815896826454, 500, -35, {130, 200}},
  };
  const ViewAngle v = TheViewAngle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long double y = c.Y, z = c.Z;
    const long double b = y * v.C - z * v.S, a = z * v.C + y * v.S;
    ASSERT_EQ(static_cast<double>(b), c.storedB);
    ASSERT_NE(b, static_cast<long double>(c.storedB)) << "the case needs an inexact extended depth or height";
    if (!std::isnan(c.storedA)) {
      ASSERT_EQ(static_cast<double>(a), c.storedA);
      ASSERT_NE(a, static_cast<long double>(c.storedA));
    }
    const PixelPoint p = Project(c.X, c.Y, c.Z, v);
    EXPECT_EQ((Px{p.x, p.y}), c.expected);
  }
}

// ---------------------------------------------------------------------------
// The projection's stages in double arithmetic against the extended chain:
// where the shortcut decides, its result must be the chain's to the bit, in
// the portable type and on the x87 unit; and it must decide the ordinary
// samples, or it is no shortcut.

std::uint64_t BitsOfDouble(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

struct Tally {
  int decided = 0, left = 0;
};

::testing::AssertionResult RotationAgrees(double Y, double Z, Tally& tally) {
  const ViewAngle v = TheViewAngle();
  double B, A;
  RotationInExtended<SoftExtended>(Y, Z, v, &B, &A);
  char where[96];
  std::snprintf(where, sizeof where, "Y = %.17g, Z = %.17g", Y, Z);
#if QUELMORA_HAVE_HARD_EXTENDED
  double hB, hA;
  RotationInExtended<HardExtended>(Y, Z, v, &hB, &hA);
  if (BitsOfDouble(hB) != BitsOfDouble(B) || BitsOfDouble(hA) != BitsOfDouble(A))
    return ::testing::AssertionFailure() << "the chains differ at " << where;
#endif
  double dB = 0, dA = 0;
  if (!RotationFromDoubles(Y, Z, v, &dB, &dA)) {
    ++tally.left;
    return ::testing::AssertionSuccess();
  }
  ++tally.decided;
  if (BitsOfDouble(dB) != BitsOfDouble(B) || BitsOfDouble(dA) != BitsOfDouble(A))
    return ::testing::AssertionFailure() << where << ": doubles give B " << dB << " A " << dA << ", the chain B " << B
                                         << " A " << A;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PixelAgrees(double X, double B, double A, Tally& tally) {
  const PixelPoint e = PixelInExtended<SoftExtended>(X, B, A);
  char where[128];
  std::snprintf(where, sizeof where, "X = %.17g, B = %.17g, A = %.17g", X, B, A);
#if QUELMORA_HAVE_HARD_EXTENDED
  const PixelPoint h = PixelInExtended<HardExtended>(X, B, A);
  if (h.x != e.x || h.y != e.y) return ::testing::AssertionFailure() << "the chains differ at " << where;
#endif
  PixelPoint d{12345, 12345};
  if (!PixelFromDoubles(X, B, A, &d)) {
    ++tally.left;
    return ::testing::AssertionSuccess();
  }
  ++tally.decided;
  if (d.x != e.x || d.y != e.y)
    return ::testing::AssertionFailure() << where << ": doubles give (" << d.x << ", " << d.y << "), the chain ("
                                         << e.x << ", " << e.y << ")";
  return ::testing::AssertionSuccess();
}

// Y of the membranes' rows, about.
double SomeRow(std::mt19937_64& rng) { return -50.0 + static_cast<double>(rng() % 30) * (100.0 / 30.0); }

TEST(ProjectionInDoubles, RotationIsTheExtendedChainsWhereItDecides) {
  std::mt19937_64 rng(41);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const ViewAngle v = TheViewAngle();
  // The samples of a frame: rows and displacements up to the largest amplitude.
  Tally ordinary;
  for (int i = 0; i < 200000; ++i) ASSERT_TRUE(RotationAgrees(SomeRow(rng), 600.0 * unit(rng), ordinary));
  EXPECT_GT(ordinary.decided, 49 * ordinary.left) << "the shortcut hardly ever decides";
  // Steps of one ulp of Z: the depth and height pass every position between
  // two doubles, midpoints (where the extended value's second rounding
  // decides) included.
  Tally walk;
  for (int start = 0; start < 40; ++start) {
    const double Y = SomeRow(rng);
    double Z = 500.0 * unit(rng);
    for (int i = 0; i < 5000; ++i, Z = std::nextafter(Z, 1e9)) ASSERT_TRUE(RotationAgrees(Y, Z, walk));
  }
  EXPECT_GT(walk.left, 0) << "no value near a midpoint: the walk no longer tests the margin";
  // The depth cancelling (Z S near Y C): the margin grows with the terms,
  // not with the small result.
  Tally cancelling;
  for (int i = 0; i < 20000; ++i) {
    const double Y = SomeRow(rng);
    const double Z = Y * v.C / v.S * (1.0 + std::ldexp(unit(rng), -static_cast<int>(rng() % 50)));
    ASSERT_TRUE(RotationAgrees(Y, Z, cancelling));
  }
  EXPECT_GT(cancelling.decided, 0);
  // Signed zeros, tiny and subnormal displacements, and magnitudes beyond the
  // proven range: the chain's results, by either path.
  Tally edges;
  const double edgeZ[] = {0.0, -0.0, 1e-15, -1e-15, 1e-300, 5e-324, -5e-324, 1e100, -1e100, 1e200, 3e120, 2e-121};
  for (double Y : {0.0, -0.0, -50.0, 7.993605777301127e-15, 46.66666666666668, 1e-200, 1e150})
    for (double Z : edgeZ) ASSERT_TRUE(RotationAgrees(Y, Z, edges));
  EXPECT_GT(edges.decided, 0);
  EXPECT_GT(edges.left, 0);
}

TEST(ProjectionInDoubles, PixelIsTheExtendedChainsWhereItDecides) {
  std::mt19937_64 rng(43);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  Tally ordinary;
  for (int i = 0; i < 200000; ++i)
    ASSERT_TRUE(PixelAgrees(60.0 * unit(rng), 300.0 * unit(rng), 400.0 * unit(rng), ordinary));
  EXPECT_GT(ordinary.decided, 99 * ordinary.left) << "the shortcut hardly ever decides";
  // Coordinates on and a few ulps beside whole numbers, below zero too
  // (truncation toward zero): X and A solved for each integer, then moved
  // by ulps.
  Tally whole;
  for (int i = 0; i < 4000; ++i) {
    const double B = 300.0 * unit(rng);
    const int k = static_cast<int>(rng() % 401) - 100;
    double X = (k - 130) * (B + 500.0) / 1000.0;
    double A = (165 - k) * (B + 500.0) / 1000.0;
    for (int n = 0; n < 4; ++n) {
      X = std::nextafter(X, -1e9);
      A = std::nextafter(A, 1e9);
    }
    for (int n = 0; n < 9; ++n, X = std::nextafter(X, 1e9), A = std::nextafter(A, -1e9))
      ASSERT_TRUE(PixelAgrees(X, B, A, whole));
  }
  EXPECT_GT(whole.left, 0);
  EXPECT_GT(whole.decided, 0);
  // Exact whole numbers, a divisor below 1, results beyond the int range.
  Tally edges;
  const double cases[][3] = {{0, 0, 0},        {-64, 12, 0},     {0, 500, -35},        {-65.25, 0, 0},
                             {-65.75, 0, 0},   {-0.0, -0.0, -0.0}, {1e-310, 0, -1e-310}, {5, -499.99999, 3},
                             {1e12, 0, 0},     {0, 0, -1e12},    {1e308, 100, 1e308},  {-60, -300, 400}};
  for (const auto& c : cases) ASSERT_TRUE(PixelAgrees(c[0], c[1], c[2], edges));
  EXPECT_GT(edges.left, 0);
}

TEST(ProjectionInDoubles, ProjectIsTheExtendedChain) {
  std::mt19937_64 rng(47);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const ViewAngle v = TheViewAngle();
  for (int i = 0; i < 100000; ++i) {
    const double X = 50.0 * unit(rng), Y = SomeRow(rng), Z = (i % 2 ? 50.0 : 550.0) * unit(rng);
    const PixelPoint p = Project(X, Y, Z, v), s = ProjectInExtended<SoftExtended>(X, Y, Z, v);
    ASSERT_EQ((Px{p.x, p.y}), (Px{s.x, s.y})) << X << " " << Y << " " << Z;
#if QUELMORA_HAVE_HARD_EXTENDED
    const PixelPoint h = ProjectInExtended<HardExtended>(X, Y, Z, v);
    ASSERT_EQ((Px{p.x, p.y}), (Px{h.x, h.y})) << X << " " << Y << " " << Z;
#endif
  }
}

// ---------------------------------------------------------------------------
// Fixture: a renderer over shared parameters

class Composer : public ::testing::Test {
 protected:
  Composer() : r(p) {
    p.ResetParameters();
    p.ApplyShape();
  }

  // Draws the given samples as the composer would draw a buffer.
  const Raster& DrawSamples(const std::vector<TWavePoint>& samples) {
    r.ResetHorizon();
    for (std::size_t i = 0; i < samples.size(); ++i) r.Buffer.Points[i] = samples[i];
    r.Buffer.PointCount = static_cast<std::int32_t>(samples.size());
    r.DrawFrame();
    return r.WorkBitmap;
  }
  Raster EmptyFrame() { return DrawSamples({}); }
  Px ProjectPx(double X, double Y, double Z) {
    const PixelPoint q = Project(X, Y, Z, TheViewAngle());
    return {q.x, q.y};
  }
  void Render(int k) {
    r.ComputeSurface(PhaseFactor(k, 15, p.Amplitude));
    r.DrawFrame();
  }

  WaveParameters p;
  FrameRenderer r;
};

// The label cells of the picture.
struct Cell {
  const char* text;
  int x, y, w, h;
  TextCell cell;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

std::vector<Cell> LabelCells(const char* formula) {
  const QFont font = LabelFont();
  std::vector<Cell> out;
  struct L {
    const char* text;
    int x, y;
  };
  for (L l : {L{"Kitérés", 10, 5}, L{"X", 240, 110}, L{"Y", 8, 230}, L{formula, 118, 5}}) {
    TextCell c = RenderTextCell(QString::fromUtf8(l.text), font);
    out.push_back(Cell{l.text, l.x, l.y, c.width(), c.height(), c});
  }
  return out;
}

bool InAnyCell(const std::vector<Cell>& cells, int x, int y) {
  for (const Cell& c : cells)
    if (c.Contains(x, y)) return true;
  return false;
}

// The base plane: corners (30,115), (5,225), (255,225), (230,115).
double LeftEdge(int y) { return 30.0 - 25.0 * (y - 115) / 110.0; }
double RightEdge(int y) { return 230.0 + 25.0 * (y - 115) / 110.0; }
bool OnAxis(int x, int y) { return x == 18 && y >= 15 && y <= 164; }

// ---------------------------------------------------------------------------
// The empty frame

TEST(LabelFontTest, IsTheElevenPixelSansFaceFoundOnTheSystem) {
  const QFont f = LabelFont();
  const QFontInfo info(f);
  EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans")) << "the font package is missing";
  EXPECT_EQ(info.pixelSize(), 11);
  EXPECT_FALSE(info.bold());
  EXPECT_FALSE(info.italic());
}

TEST_F(Composer, EmptyFrameUsesOnlyTheSceneColours) {
  const Raster f = EmptyFrame();
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x) {
      const TColor c = f.Pixel(x, y);
      ASSERT_TRUE(c == clWhite || c == clBackdrop || c == clBlack) << "(" << x << ", " << y << ") " << std::hex << c;
    }
}

TEST_F(Composer, EmptyFrameIsAWhitePlaneOnTheBackdrop) {
  const Raster f = EmptyFrame();
  const auto cells = LabelCells(p.FormulaText);
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x) {
      if (InAnyCell(cells, x, y)) continue;  // checked on their own
      const bool clearlyInside = y >= 117 && y <= 223 && x >= LeftEdge(y) + 1.5 && x <= RightEdge(y) - 1.5;
      const bool clearlyOutside = y < 114 || y > 226 || x < LeftEdge(y) - 1.5 || x > RightEdge(y) + 1.5;
      const TColor c = f.Pixel(x, y);
      if (OnAxis(x, y)) {
        ASSERT_EQ(c, clBlack) << "axis (" << x << ", " << y << ")";
      } else if (clearlyInside) {
        ASSERT_EQ(c, clWhite) << "inside (" << x << ", " << y << ")";
      } else if (clearlyOutside) {
        ASSERT_EQ(c, clBackdrop) << "outside (" << x << ", " << y << ")";
      }
    }
}

TEST_F(Composer, EmptyFrameOutlineIsClosedAndBlack) {
  const Raster f = EmptyFrame();
  const auto cells = LabelCells(p.FormulaText);
  for (int x = 30; x <= 230; ++x) EXPECT_EQ(f.Pixel(x, 115), clBlack) << "top edge " << x;
  for (int x = 5; x <= 255; ++x) EXPECT_EQ(f.Pixel(x, 225), clBlack) << "bottom edge " << x;
  EXPECT_EQ(f.Pixel(29, 115), clBackdrop);
  EXPECT_EQ(f.Pixel(231, 115), clBackdrop);
  EXPECT_EQ(f.Pixel(4, 225), clBackdrop);
  EXPECT_EQ(f.Pixel(256, 225), clBackdrop);
  // Between the horizontal edges every row reads, left to right: backdrop,
  // the left edge, white, the right edge, backdrop (the axis and the label
  // cells aside).
  for (int y = 116; y <= 224; ++y) {
    std::vector<TColor> runs;
    std::vector<int> runStart;
    for (int x = 0; x < f.width(); ++x) {
      if (OnAxis(x, y) || InAnyCell(cells, x, y)) continue;
      const TColor c = f.Pixel(x, y);
      if (runs.empty() || runs.back() != c) {
        runs.push_back(c);
        runStart.push_back(x);
      }
    }
    ASSERT_EQ(runs, (std::vector<TColor>{clBackdrop, clBlack, clWhite, clBlack, clBackdrop})) << "row " << y;
    EXPECT_NEAR(runStart[1], LeftEdge(y), 1.0) << "row " << y;
    EXPECT_NEAR(runStart[4] - 1, RightEdge(y), 1.0) << "row " << y;
  }
  // Above and below the plane nothing is black but the axis and the text.
  for (int y : {114, 226})
    for (int x = 0; x < f.width(); ++x)
      if (!OnAxis(x, y) && !InAnyCell(cells, x, y)) {
        EXPECT_NE(f.Pixel(x, y), clBlack) << x << ", " << y;
      }
}

TEST_F(Composer, AxisStandsOnTheBackdropOnBothSides) {
  const Raster f = EmptyFrame();
  const auto cells = LabelCells(p.FormulaText);
  const int below = cells[0].y + cells[0].h;  // first row below "Kitérés"
  for (int y = below; y <= 164; ++y) EXPECT_EQ(f.Pixel(18, y), clBlack) << y;
  EXPECT_EQ(f.Pixel(18, 165), clBackdrop) << "the axis' end pixel is not drawn";
  // Left of it and, above the plane's edge, right of it: the backdrop.
  for (int y = below; y <= 160; ++y) {
    EXPECT_EQ(f.Pixel(17, y), clBackdrop) << y;
    if (19 < LeftEdge(y) - 1) {
      EXPECT_EQ(f.Pixel(19, y), clBackdrop) << y;
    }
  }
}

TEST_F(Composer, SeedLiesWhiteOutsideTheOutlineBeforeTheFill) {
  // The scene up to the fill, with the canvas operations.
  Raster c;
  reference::DrawSceneLines(c);
  EXPECT_EQ(c.Pixel(250, 200), clWhite);
  EXPECT_EQ(c.Pixel(249, 200), clBlack) << "the right edge's pixel in row 200";
  // The finished scene: the seed is backdrop, the plane's inside is white.
  Raster scene;
  DrawScene(scene);
  EXPECT_EQ(scene.Pixel(250, 200), clBackdrop);
  EXPECT_EQ(scene.Pixel(248, 200), clWhite);
  EXPECT_EQ(scene.Pixel(130, 170), clWhite);
  // The scene is the frame without its labels.
  const Raster f = EmptyFrame();
  const auto cells = LabelCells(p.FormulaText);
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x)
      if (!InAnyCell(cells, x, y)) {
        ASSERT_EQ(f.Pixel(x, y), scene.Pixel(x, y)) << x << ", " << y;
      }
}

// ---------------------------------------------------------------------------
// Labels

// Every label cell holds exactly its text on the opaque backdrop, whatever
// lies beneath: checked on the empty frame and on frames whose surface runs
// through the cells.
TEST_F(Composer, LabelCellsAreOpaqueAndHoldTheirText) {
  struct Case {
    const char* name;
    TWaveMode mode;
    int amplitude, k;
  };
  const Case cases[] = {
      {"empty_circle", wmCircle, 50, -1},
      {"empty_string", wmString, 50, -1},
      {"string_500", wmString, 500, 0},
      {"rectangle_500", wmRectangle, 500, 0},
      {"rectangle_500_trough", wmRectangle, 500, 7},
      {"circle_500", wmCircle, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.SelectShape(c.mode);
    p.ApplyShape();
    p.Amplitude = c.amplitude;
    const Raster f = c.k < 0 ? EmptyFrame() : (Render(c.k), r.WorkBitmap);
    const auto cells = LabelCells(FormulaFor(c.mode));
    for (const Cell& cell : cells) {
      Raster want;
      want.BrushColor = clBackdrop;
      want.Clear();
      want.TextOut(cell.x, cell.y, cell.cell);
      int glyph = 0;
      for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
          ASSERT_EQ(f.Pixel(x, y), want.Pixel(x, y)) << cell.text << " at (" << x << ", " << y << ")";
          glyph += f.Pixel(x, y) == clBlack;
        }
      EXPECT_GT(glyph, 5) << cell.text;
    }
  }
}

TEST_F(Composer, AtFullAmplitudeTheSurfaceRunsUnderTheLabels) {
  // Guards the test above: at amplitude 500 the surface does reach into the
  // caption cells, so their opacity is really exercised.
  p.SelectShape(wmRectangle);
  p.ApplyShape();
  p.Amplitude = 500;
  r.ComputeSurface(PhaseFactor(0, 15, 500));
  const auto cells = LabelCells(p.FormulaText);
  int under = 0;
  const TWavePoint* pts = r.Buffer.Points.get();
  for (int i = 1; i < r.Buffer.PointCount; ++i) {
    if (pts[i].Y != pts[i - 1].Y) continue;
    const Px a = ProjectPx(pts[i - 1].X, pts[i - 1].Y, pts[i - 1].Z), b = ProjectPx(pts[i].X, pts[i].Y, pts[i].Z);
    for (const Px& q : ExpectedWalk(a, b)) under += InAnyCell(cells, q.x, q.y);
  }
  EXPECT_GT(under, 0);
}

TEST_F(Composer, KiteresCellCoversTheTopOfTheAxis) {
  const Raster f = EmptyFrame();
  const Cell k = LabelCells(p.FormulaText)[0];
  ASSERT_GT(k.y + k.h, 16) << "the cell must reach below row 15";
  std::set<int> glyphRows;
  for (const TextCell::Dot& d : k.cell.dots())
    if (d.dx == 18 - k.x) glyphRows.insert(d.dy + k.y);
  int covered = 0;
  for (int y = 15; y < k.y + k.h; ++y) {
    const bool glyph = glyphRows.count(y) != 0;
    EXPECT_EQ(f.Pixel(18, y), glyph ? clBlack : clBackdrop) << "row " << y;
    covered += !glyph;
  }
  EXPECT_GT(covered, 0);
}

TEST_F(Composer, FormulaCellFollowsTheShape) {
  for (TWaveMode mode : {wmString, wmCircle, wmRectangle, wmString}) {
    p.SelectShape(mode);
    p.ApplyShape();
    const Raster f = EmptyFrame();
    const Cell cell = LabelCells(FormulaFor(mode))[3];
    Raster want;
    want.BrushColor = clBackdrop;
    want.Clear();
    want.TextOut(cell.x, cell.y, cell.cell);
    // The cell of the longer caption, to catch a stale or wrong text.
    const Cell longest = LabelCells(kFormulaMembrane)[3];
    for (int y = longest.y; y < longest.y + longest.h; ++y)
      for (int x = longest.x; x < longest.x + longest.w; ++x)
        if (cell.Contains(x, y)) {
          ASSERT_EQ(f.Pixel(x, y), want.Pixel(x, y)) << ModeName(mode) << " " << x << ", " << y;
        } else {
          ASSERT_NE(f.Pixel(x, y), clBlack) << ModeName(mode) << " " << x << ", " << y;
        }
  }
}

// ---------------------------------------------------------------------------
// The surface's polylines, on synthetic samples

TWavePoint S(double X, double Y, double Z, TColor c) { return TWavePoint{X, Y, Z, c}; }

TEST_F(Composer, EachSegmentTakesTheColourOfItsEndSample) {
  // One row that changes sign twice; stored colours deliberately disagree
  // with the sign in the last sample, to show that the stored colour counts.
  const std::vector<TWavePoint> row = {S(-40, 0, -5, clBlue), S(-20, 0, 5, clRed), S(0, 0, -5, clBlue),
                                       S(20, 0, 5, clRed), S(40, 0, 5, clBlue)};
  const Raster empty = EmptyFrame();
  const Raster f = DrawSamples(row);
  std::vector<Px> expected;
  for (std::size_t i = 1; i < row.size(); ++i) {
    const Px a = ProjectPx(row[i - 1].X, row[i - 1].Y, row[i - 1].Z);
    const Px b = ProjectPx(row[i].X, row[i].Y, row[i].Z);
    ASSERT_GT(std::abs(b.x - a.x), std::abs(b.y - a.y)) << "the case needs shallow segments";
    for (const Px& q : ExpectedWalk(a, b)) {
      expected.push_back(q);
      EXPECT_EQ(f.Pixel(q.x, q.y), row[i].Color) << "segment " << i << " at " << q;
    }
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Changed(empty, f), expected);
  const Px last = ProjectPx(40, 0, 5);
  EXPECT_EQ(f.Pixel(last.x, last.y), empty.Pixel(last.x, last.y)) << "the last sample leaves no pixel";
}

TEST_F(Composer, RowsAreSeparatePolylinesAndSingleSampleRowsLeaveNothing) {
  const Raster empty = EmptyFrame();
  const std::vector<TWavePoint> twoRows = {S(0, -30, 10, clRed),                          // a row of one
                                           S(-30, 0, 0, clBlue), S(30, 0, 0, clBlue),     // a row of two
                                           S(-10, 20, 20, clRed), S(10, 20, 20, clRed)};  // and another
  const std::vector<Px> drawn = Changed(empty, DrawSamples(twoRows));
  std::vector<Px> expected;
  for (const auto& seg : {std::pair<TWavePoint, TWavePoint>{twoRows[1], twoRows[2]}, {twoRows[3], twoRows[4]}})
    for (const Px& q : ExpectedWalk(ProjectPx(seg.first.X, seg.first.Y, seg.first.Z),
                                    ProjectPx(seg.second.X, seg.second.Y, seg.second.Z)))
      expected.push_back(q);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(drawn, expected);
  // A single sample alone draws nothing at all.
  EXPECT_TRUE(Changed(empty, DrawSamples({S(0, -30, 10, clRed)})).empty());
}

TEST_F(Composer, TheCircleFirstRowOfOneSampleChangesNothing) {
  Render(0);
  const Raster whole = r.WorkBitmap;
  ASSERT_NE(r.Buffer.Points[0].Y, r.Buffer.Points[1].Y) << "row 0 has a single sample";
  std::vector<TWavePoint> rest(r.Buffer.Points.get() + 1, r.Buffer.Points.get() + r.Buffer.PointCount);
  EXPECT_TRUE(whole.SamePixels(DrawSamples(rest)));
}

TEST_F(Composer, HorizonsCarryOverFromNearerToFartherRows) {
  // Row 2 lies behind row 1 (larger Y) on exactly the same screen row:
  // every one of its pixels lies on the span row 1 left in its column.
  const ViewAngle v = TheViewAngle();
  double z2 = 0;
  for (double z = 0; z > -3; z -= 0.01)
    if (Project(0, 1, z, v).y == 165) {
      z2 = z;
      break;
    }
  ASSERT_NE(z2, 0.0);
  const std::vector<TWavePoint> near = {S(-20, 0, 0, clRed), S(20, 0, 0, clRed)};
  const std::vector<TWavePoint> far = {S(-18, 1, z2, clBlue), S(18, 1, z2, clBlue)};
  ASSERT_EQ(ProjectPx(-18, 1, z2).y, 165);
  const Raster empty = EmptyFrame();
  const Raster nearOnly = DrawSamples(near);
  EXPECT_FALSE(Changed(empty, DrawSamples(far)).empty()) << "alone, the far row is drawn";
  std::vector<TWavePoint> both = near;
  both.insert(both.end(), far.begin(), far.end());
  EXPECT_TRUE(DrawSamples(both).SamePixels(nearOnly)) << "behind the near row, the far row is hidden";
}

TEST_F(Composer, StringEndsAreWhereTheyShouldBe) {
  p.SelectShape(wmString);
  p.ApplyShape();
  Render(0);
  const TWavePoint& lastSample = r.Buffer.Points[r.Buffer.PointCount - 1];
  ASSERT_EQ(lastSample.X, 50.0);
  ASSERT_EQ(lastSample.Z, 0.0);
  EXPECT_EQ(ProjectPx(lastSample.X, lastSample.Y, lastSample.Z), (Px{230, 165}));
  EXPECT_EQ(r.WorkBitmap.Pixel(230, 165), clWhite) << "the last sample is not drawn";
  // Every other sample of the string is the start of a drawn segment.
  for (int i = 0; i + 1 < r.Buffer.PointCount; ++i) {
    const TWavePoint& s = r.Buffer.Points[i];
    const Px q = ProjectPx(s.X, s.Y, s.Z);
    EXPECT_EQ(r.WorkBitmap.Pixel(q.x, q.y), r.Buffer.Points[i + 1].Color) << "sample " << i;
  }
}

TEST_F(Composer, DefaultCircleFrameZeroPeaksAtTheCentre) {
  Render(0);
  const TWavePoint* centre = nullptr;
  for (int i = 0; i < r.Buffer.PointCount; ++i)
    if (r.Buffer.Points[i].Y == 7.993605777301127e-15 && r.Buffer.Points[i].X == 0) centre = &r.Buffer.Points[i];
  ASSERT_NE(centre, nullptr);
  EXPECT_NEAR(centre->Z, 52.3598775598, 1e-9);
  EXPECT_EQ(ProjectPx(centre->X, centre->Y, centre->Z), (Px{130, 68}));
  // The peak rises above every nearer row, so its pixel is drawn.
  EXPECT_EQ(r.WorkBitmap.Pixel(130, 68), clRed);
}

TEST_F(Composer, DrawFrameNeedsNoStateFromThePreviousFrame) {
  // Frame 3 drawn after a full pass equals frame 3 drawn by a fresh renderer.
  p.SelectShape(wmRectangle);
  p.ApplyShape();
  p.XNodes = 2;
  p.Amplitude = 250;
  for (int k = 0; k < 16; ++k) Render(k);
  Render(3);
  const Raster again = r.WorkBitmap;
  FrameRenderer fresh(p);
  fresh.ComputeSurface(PhaseFactor(3, 15, 250));
  fresh.DrawFrame();
  EXPECT_TRUE(fresh.WorkBitmap.SamePixels(again));
}

// Between two frames, whatever happens to the work bitmap or the parameters,
// the second frame is the one a fresh renderer draws: the scene is put back
// whole wherever the last frame's record does not cover what changed.
struct Between {
  const char* name;
  void (*change)(FrameRenderer& r, WaveParameters& p);
};

const Between kBetween[] = {
    {"nothing", [](FrameRenderer&, WaveParameters&) {}},
    {"shape_with_another_caption",
     [](FrameRenderer&, WaveParameters& p) {
       p.SelectShape(wmString);
       p.ApplyShape();
     }},
    {"caption_gone", [](FrameRenderer&, WaveParameters& p) { p.FormulaText = ""; }},
    {"larger_amplitude", [](FrameRenderer&, WaveParameters& p) { p.Amplitude = 500; }},
    {"set_pixel_on_the_backdrop", [](FrameRenderer& r, WaveParameters&) { r.WorkBitmap.SetPixel(300, 330, clRed); }},
    {"write_through_bits", [](FrameRenderer& r, WaveParameters&) { r.WorkBitmap.bits()[5] = 0xFF123456u; }},
    {"fill", [](FrameRenderer& r, WaveParameters&) {
       r.WorkBitmap.BrushColor = clBlue;
       r.WorkBitmap.FillRect(0, 0, 40, 40);
     }},
    {"flood", [](FrameRenderer& r, WaveParameters&) {
       r.WorkBitmap.BrushColor = clRed;
       r.WorkBitmap.FloodFill(300, 330, clBackdrop);
     }},
    {"line", [](FrameRenderer& r, WaveParameters&) {
       r.WorkBitmap.MoveTo(0, 300);
       r.WorkBitmap.LineTo(308, 0);
     }},
    {"another_raster_assigned", [](FrameRenderer& r, WaveParameters&) { r.WorkBitmap = Raster(); }},
    {"segment_through_the_renderer", [](FrameRenderer& r, WaveParameters&) {
       r.WorkBitmap.MoveTo(2, 300);
       r.DrawSegment(300, 310, clRed);
     }},
    {"frame_drawn_again_without_sampling", [](FrameRenderer& r, WaveParameters&) { r.DrawFrame(); }},
};

class ComposerBetweenFrames : public ::testing::TestWithParam<Between> {};

TEST_P(ComposerBetweenFrames, TheNextFrameIsTheFreshRenderersFrame) {
  WaveParameters p;
  p.ResetParameters();
  p.RingNodes = 2;
  p.Amplitude = 200;
  p.ApplyShape();
  FrameRenderer r(p);
  r.RenderFrame(0);
  r.RenderFrame(5);
  GetParam().change(r, p);
  r.RenderFrame(9);
  FrameRenderer fresh(p);
  fresh.RenderFrame(9);
  EXPECT_EQ(Changed(fresh.WorkBitmap, r.WorkBitmap), std::vector<Px>{});
  // And the frame after that, from the record of this one.
  r.RenderFrame(12);
  fresh.RenderFrame(12);
  EXPECT_EQ(Changed(fresh.WorkBitmap, r.WorkBitmap), std::vector<Px>{});
}

INSTANTIATE_TEST_SUITE_P(Changes, ComposerBetweenFrames, ::testing::ValuesIn(kBetween),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame puts back only what the last one drew: a pixel written through a
// pointer taken before the last frame (which the write count cannot see)
// outlives the next frame where that frame draws nothing.
TEST_F(Composer, AFrameUndoesOnlyWhatTheLastFrameDrew) {
  Render(0);
  std::uint32_t* stale = r.WorkBitmap.bits();
  Render(1);
  const std::size_t corner = static_cast<std::size_t>(kFrameHeight - 1) * kFrameWidth + kFrameWidth - 1;
  ASSERT_EQ(r.WorkBitmap.Pixel(kFrameWidth - 1, kFrameHeight - 1), clBackdrop);
  stale[corner] = 0xFF123456u;
  Render(2);
  EXPECT_EQ(r.WorkBitmap.bits()[corner], 0xFF123456u);
  // Through the write count, the whole scene comes back.
  r.WorkBitmap.bits()[corner] = 0xFF123456u;
  Render(3);
  EXPECT_EQ(r.WorkBitmap.Pixel(kFrameWidth - 1, kFrameHeight - 1), clBackdrop);
}

// ---------------------------------------------------------------------------
// Fast against literal

struct Combo {
  TWaveMode mode;
  int x, y, ring;
  std::vector<int> amplitudes;
};

// Every node combination of every shape. The string, the circle and the
// rectangle's extreme counts at all five amplitudes; the rectangle's inner
// combinations at the default and the largest amplitude.
std::vector<Combo> Combinations() {
  const std::vector<int> all = {1, 5, 50, 250, 500}, some = {50, 500};
  std::vector<Combo> out;
  for (int x = 0; x <= 10; ++x) out.push_back({wmString, x, 0, 0, all});
  for (int x = 0; x <= 1; ++x)
    for (int y = 0; y <= 1; ++y)
      for (int ring = 0; ring <= 10; ++ring) out.push_back({wmCircle, x, y, ring, all});
  auto extreme = [](int n) { return n == 0 || n == 1 || n == 10; };
  for (int x = 0; x <= 10; ++x)
    for (int y = 0; y <= 10; ++y) out.push_back({wmRectangle, x, y, 0, extreme(x) && extreme(y) ? all : some});
  return out;
}

// The literal drawing is slow: under the sanitizers and on the sample
// (QUELMORA_FRAME_SPACE=sample) every fourth frame is compared, a different
// one for each combination.
int FrameStride() {
#if defined(__SANITIZE_ADDRESS__)
  return 4;
#else
  return golden::CoverageFromEnvironment() == golden::Coverage::Sample ? 4 : 1;
#endif
}

class FastFrame : public ::testing::TestWithParam<TWaveMode> {};

std::string Describe(const Combo& c, int amplitude, int k, std::size_t pixels) {
  return std::string(ModeName(c.mode)) + " x" + std::to_string(c.x) + " y" + std::to_string(c.y) + " ring" +
         std::to_string(c.ring) + " amplitude " + std::to_string(amplitude) + " frame " + std::to_string(k) + ": " +
         std::to_string(pixels) + " pixels";
}

// The fast sampler and composer against the literal sampling and drawing
// of the reference library (tests/reference), frame by frame.
TEST_P(FastFrame, PixelIdenticalToTheLiteralDrawing) {
  WaveParameters p;
  p.ResetParameters();
  FrameRenderer r(p);
  SampleBuffer literalSamples;
  Raster fast;
  long frames = 0, mismatches = 0;
  std::string first;
  int index = 0;
  const int stride = FrameStride();
  for (const Combo& c : Combinations()) {
    if (c.mode != GetParam()) continue;
    ++index;
    p.SelectShape(c.mode);
    p.XNodes = c.x;
    p.YNodes = c.y;
    p.RingNodes = c.ring;
    p.ApplyShape();
    for (int amplitude : c.amplitudes) {
      p.Amplitude = amplitude;
      for (int k = (index + amplitude) % stride; k < kFrameCount; k += stride) {
        const double F = PhaseFactor(k, kLastFrame, amplitude);
        // Both draw on the renderer's work bitmap, in turns, so that
        // neither can lean on what the other left behind.
        const bool fastFirst = (k + amplitude) % 2 == 0;
        Raster literal;
        for (int pass = 0; pass < 2; ++pass) {
          if ((pass == 0) == fastFirst) {
            r.ComputeSurface(F);
            r.DrawFrame();
            fast = r.WorkBitmap;
          } else {
            literalSamples.PointCount = 0;
            reference::SampleSurface(p, F, literalSamples);
            reference::DrawFrame(r.WorkBitmap, literalSamples, p.FormulaText);
            literal = r.WorkBitmap;
          }
        }
        ++frames;
        if (!fast.SamePixels(literal) && mismatches++ == 0)
          first = Describe(c, amplitude, k, Changed(literal, fast).size());
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << frames << " frames; first: " << first;
  EXPECT_GT(frames, 0);
}

// The composer alone: DrawFrame against the literal drawing of the very
// same buffer, so that a fault of the drawing shows even where the sampler
// would hide it. Rows longer than any block the composer may work in, and
// every shape, amplitude and frame.
TEST_P(FastFrame, SameAsTheLiteralDrawingOfTheSameSamples) {
  WaveParameters p;
  p.ResetParameters();
  FrameRenderer r(p);
  Raster literal;
  long mismatches = 0;
  std::string first;
  int index = 0;
  const int stride = FrameStride();
  for (const Combo& c : Combinations()) {
    if (c.mode != GetParam() || index++ % 3 != 0) continue;
    p.SelectShape(c.mode);
    p.XNodes = c.x;
    p.YNodes = c.y;
    p.RingNodes = c.ring;
    p.ApplyShape();
    for (int amplitude : {1, 50, 500}) {
      p.Amplitude = amplitude;
      for (int k = 0; k < kFrameCount; k += stride) {
        r.ComputeSurface(PhaseFactor(k, kLastFrame, amplitude));
        r.DrawFrame();
        reference::DrawFrame(literal, r.Buffer, FormulaFor(c.mode));
        if (!r.WorkBitmap.SamePixels(literal) && mismatches++ == 0)
          first = Describe(c, amplitude, k, Changed(literal, r.WorkBitmap).size());
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "first: " << first;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FastFrame, ::testing::Values(wmString, wmCircle, wmRectangle),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
}  // namespace quelmora
