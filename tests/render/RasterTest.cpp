// The raster's own canvas operations: lines, rectangle fill, flood fill,
// opaque text and whole-raster copies.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Frame.h"
#include "LiteralFrame.h"
#include "Raster.h"
#include "RenderTestSupport.h"
#include "TextCells.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

// Colours of no meaning of their own, distinct from the picture's and
// from each other.
constexpr TColor kInk = 0x00800000;
constexpr TColor kDarkInk = 0x00400000;
constexpr TColor kPaint = 0x0000FFFF;

using namespace testing_support;

// ---------------------------------------------------------------------------
// Raster::LineTo

struct LineCase {
  const char* name;
  Px from, to;
};

const LineCase kLines[] = {
    {"horizontal", {2, 5}, {20, 5}},       {"horizontal_left", {20, 5}, {2, 5}},
    {"vertical_down", {3, 1}, {3, 30}},    {"vertical_up", {3, 30}, {3, 1}},
    {"diagonal", {0, 0}, {25, 25}},        {"antidiagonal", {25, 0}, {0, 25}},
    {"shallow", {1, 2}, {29, 9}},          {"shallow_up_left", {29, 9}, {1, 2}},
    {"steep", {4, 1}, {9, 31}},            {"steep_up", {9, 31}, {4, 1}},
    {"axis_of_the_scene", {18, 15}, {18, 165}},
    {"outline_left_edge", {30, 115}, {5, 225}},
    {"outline_right_edge", {255, 225}, {230, 115}},
    {"one_step", {7, 7}, {8, 8}},          {"partly_outside", {-10, -4}, {12, 20}},
    {"wholly_outside", {-30, -30}, {-2, -9}},
};

TEST(RasterLineTo, IncludesTheStartExcludesTheEndAndKeepsNearTheIdealLine) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.name);
    Raster r;  // white
    r.PenColor = kInk;
    r.BrushColor = kPaint;
    const Raster blank = r;
    r.MoveTo(c.from.x, c.from.y);
    r.LineTo(c.to.x, c.to.y);
    EXPECT_EQ(r.PenX(), c.to.x);
    EXPECT_EQ(r.PenY(), c.to.y);
    EXPECT_EQ(r.BrushColor, kPaint);
    const int dx = c.to.x - c.from.x, dy = c.to.y - c.from.y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const bool steep = std::abs(dy) > std::abs(dx);
    // At most one pixel per step of the longer axis and none elsewhere.
    std::vector<Px> drawn = Changed(blank, r);
    int inside = 0;
    for (int i = 0; i < n; ++i) {
      // The ideal line at this step, and the two pixels nearest to it.
      const double t = static_cast<double>(i) / n;
      const double ideal = steep ? c.from.x + t * dx : c.from.y + t * dy;
      int hits = 0;
      for (const Px& p : drawn) {
        if ((steep ? p.y : p.x) != (steep ? c.from.y : c.from.x) + (steep ? (dy > 0 ? i : -i) : (dx > 0 ? i : -i)))
          continue;
        ++hits;
        EXPECT_LE(std::abs((steep ? p.x : p.y) - ideal), 0.5 + 1e-9) << "step " << i << " at " << p;
        EXPECT_EQ(r.Pixel(p.x, p.y), kInk);
      }
      if (hits == 1) ++inside;
      EXPECT_LE(hits, 1) << "step " << i;
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), inside);
    if (c.from.x >= 0 && c.from.y >= 0) {
      EXPECT_EQ(r.Pixel(c.from.x, c.from.y), kInk) << "start pixel";
      EXPECT_EQ(static_cast<int>(drawn.size()), n);
      // 8-connected: sorted along the walk, neighbours differ by one step.
      std::sort(drawn.begin(), drawn.end(), [&](const Px& a, const Px& b) {
        return steep ? std::abs(a.y - c.from.y) < std::abs(b.y - c.from.y)
                     : std::abs(a.x - c.from.x) < std::abs(b.x - c.from.x);
      });
      for (std::size_t k = 1; k < drawn.size(); ++k) {
        EXPECT_LE(std::abs(drawn[k].x - drawn[k - 1].x), 1);
        EXPECT_LE(std::abs(drawn[k].y - drawn[k - 1].y), 1);
      }
    } else if (c.to.x < 0) {
      EXPECT_TRUE(drawn.empty());
    }
    if (r.Contains(c.to.x, c.to.y)) {
      EXPECT_EQ(r.Pixel(c.to.x, c.to.y), clWhite) << "end pixel";
    }
  }
}

TEST(RasterLineTo, ZeroLengthDrawsNothing) {
  Raster r;
  const Raster blank = r;
  r.MoveTo(40, 40);
  r.LineTo(40, 40);
  EXPECT_TRUE(Changed(blank, r).empty());
  EXPECT_EQ(r.PenX(), 40);
  EXPECT_EQ(r.PenY(), 40);
}

TEST(RasterLineTo, AClosedPolygonIsClosed) {
  // Each corner is drawn as the start pixel of the edge that leaves it.
  Raster r;
  const Raster blank = r;
  const Px corners[] = {{30, 115}, {5, 225}, {255, 225}, {230, 115}};
  r.MoveTo(30, 115);
  for (int i = 1; i <= 4; ++i) r.LineTo(corners[i % 4].x, corners[i % 4].y);
  for (const Px& c : corners) EXPECT_EQ(r.Pixel(c.x, c.y), clBlack) << c;
  EXPECT_EQ(r.PenX(), 30);
  EXPECT_EQ(r.PenY(), 115);
  // Every row between the horizontal edges has a black pixel on each
  // slanted edge and nothing else between them.
  for (int y = 116; y < 225; ++y) {
    int first = -1, last = -1, count = 0;
    for (int x = 0; x < r.width(); ++x)
      if (r.Pixel(x, y) == clBlack) {
        if (first < 0) first = x;
        last = x;
        ++count;
      }
    EXPECT_EQ(count, 2) << "row " << y;
    EXPECT_LT(first, 31) << "row " << y;
    EXPECT_GT(last, 229) << "row " << y;
  }
}

// ---------------------------------------------------------------------------
// Raster::FillRect

TEST(RasterFillRect, PaintsLeftToRightMinusOneClipped) {
  struct Case {
    const char* name;
    int l, t, rgt, b;
  };
  const Case cases[] = {
      {"inside", 2, 3, 7, 6},       {"one_pixel", 4, 4, 5, 5},      {"empty_width", 3, 2, 3, 8},
      {"empty_height", 1, 5, 9, 5}, {"inverted", 8, 6, 2, 1},       {"clipped_left_top", -4, -2, 3, 2},
      {"clipped_right_bottom", 9, 7, 40, 30}, {"whole", 0, 0, 12, 10}, {"beyond", -20, -20, 100, 100},
      {"wholly_outside", 12, 0, 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raster r(12, 10);
    r.PenColor = clRed;
    r.BrushColor = kDarkInk;
    r.MoveTo(3, 3);
    r.FillRect(c.l, c.t, c.rgt, c.b);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x) {
        const bool in = x >= c.l && x < c.rgt && y >= c.t && y < c.b;
        ASSERT_EQ(r.Pixel(x, y), in ? kDarkInk : clWhite) << "(" << x << ", " << y << ")";
      }
    EXPECT_EQ(r.PenX(), 3);
    EXPECT_EQ(r.PenY(), 3);
  }
}

TEST(RasterFillRect, ClearPaintsTheWholeRasterInTheBrushColour) {
  Raster r;
  r.BrushColor = clBackdrop;
  r.SetPixel(5, 5, clRed);
  r.Clear();
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) ASSERT_EQ(r.Pixel(x, y), clBackdrop);
}

// ---------------------------------------------------------------------------
// Raster::FloodFill

// The fill by its definition: every pixel of colour `through` reachable
// from the seed through edge neighbours of that colour.
std::vector<Px> Reachable(const Raster& r, Px seed, TColor through) {
  std::vector<Px> out;
  if (!r.Contains(seed.x, seed.y) || r.Pixel(seed.x, seed.y) != through) return out;
  std::vector<char> seen(static_cast<std::size_t>(r.width()) * r.height(), 0);
  std::queue<Px> q;
  q.push(seed);
  seen[static_cast<std::size_t>(seed.y) * r.width() + seed.x] = 1;
  while (!q.empty()) {
    const Px p = q.front();
    q.pop();
    out.push_back(p);
    for (Px n : {Px{p.x + 1, p.y}, Px{p.x - 1, p.y}, Px{p.x, p.y + 1}, Px{p.x, p.y - 1}}) {
      if (!r.Contains(n.x, n.y) || r.Pixel(n.x, n.y) != through) continue;
      char& s = seen[static_cast<std::size_t>(n.y) * r.width() + n.x];
      if (!s) {
        s = 1;
        q.push(n);
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(RasterFloodFill, DiagonalGapsDoNotLeak) {
  // A wall of single pixels touching only at their corners.
  for (bool antidiagonal : {false, true}) {
    Raster r(10, 10);
    for (int i = 0; i < 10; ++i) r.SetPixel(antidiagonal ? 9 - i : i, i, clBlack);
    r.BrushColor = clBackdrop;
    r.FloodFill(antidiagonal ? 0 : 9, 0, clWhite);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const int side = antidiagonal ? (x + y) - 9 : x - y;  // < 0 on the seed's side for the antidiagonal
        const bool wall = side == 0;
        const bool seedSide = antidiagonal ? side < 0 : side > 0;
        ASSERT_EQ(r.Pixel(x, y), wall ? clBlack : (seedSide ? clBackdrop : clWhite))
            << (antidiagonal ? "antidiagonal" : "diagonal") << " (" << x << ", " << y << ")";
      }
  }
}

TEST(RasterFloodFill, SeedOfAnotherColourOrOutsidePaintsNothing) {
  struct Case {
    const char* name;
    Px seed;
    TColor through;
  };
  const Case cases[] = {
      {"seed_on_the_wall", {4, 4}, clWhite},
      {"through_a_colour_not_at_the_seed", {1, 1}, clRed},
      {"seed_left_of_the_raster", {-1, 3}, clWhite},
      {"seed_below_the_raster", {3, 10}, clWhite},
      {"seed_right_of_the_raster", {12, 3}, clWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raster r(12, 10);
    r.MoveTo(0, 4);
    r.LineTo(12, 4);
    const Raster before = r;
    r.BrushColor = clBackdrop;
    r.FloodFill(c.seed.x, c.seed.y, c.through);
    EXPECT_TRUE(Changed(before, r).empty());
  }
}

TEST(RasterFloodFill, BrushOfTheFillColourChangesNothing) {
  Raster r(12, 10);
  const Raster before = r;
  r.BrushColor = clWhite;
  r.FloodFill(5, 5, clWhite);
  EXPECT_TRUE(Changed(before, r).empty());
}

TEST(RasterFloodFill, FillsThroughTheGivenColourOnly) {
  // A red square with a white hole and a blue pixel, on white.
  Raster r(12, 10);
  r.BrushColor = clRed;
  r.FillRect(2, 2, 10, 8);
  r.BrushColor = clWhite;
  r.FillRect(5, 4, 7, 6);
  r.SetPixel(3, 3, clBlue);
  const std::vector<Px> expected = Reachable(r, {2, 2}, clRed);
  const Raster before = r;
  r.BrushColor = kPaint;
  r.FloodFill(2, 2, clRed);
  EXPECT_EQ(Changed(before, r), expected);
  EXPECT_EQ(expected.size(), 8u * 6u - 4u - 1u);
  for (const Px& p : expected) EXPECT_EQ(r.Pixel(p.x, p.y), kPaint);
}

TEST(RasterFloodFill, RandomMazesMatchTheDefinition) {
  std::mt19937 rng(4242);
  for (int n = 0; n < 300; ++n) {
    const int w = 5 + static_cast<int>(rng() % 40), h = 5 + static_cast<int>(rng() % 30);
    Raster r(w, h);
    const unsigned density = 25 + rng() % 30;  // percent of wall pixels
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (rng() % 100 < density) r.SetPixel(x, y, clBlack);
    const Px seed{static_cast<int>(rng() % w), static_cast<int>(rng() % h)};
    const std::vector<Px> expected = Reachable(r, seed, clWhite);
    const Raster before = r;
    r.BrushColor = clBackdrop;
    r.FloodFill(seed.x, seed.y, clWhite);
    ASSERT_EQ(Changed(before, r), expected) << "maze " << n << " " << w << "x" << h << " seed " << seed;
  }
}

TEST(RasterFloodFill, ASpiralCorridorIsFilledToItsEnd) {
  // A one-pixel corridor that winds inwards: the fill has to turn back on
  // itself in every direction.
  Raster r(21, 21);
  r.BrushColor = clBlack;
  r.Clear();
  int l = 1, t = 1, rt = 19, b = 19;
  Px p{1, 1};
  r.SetPixel(p.x, p.y, clWhite);
  while (l <= rt && t <= b) {
    for (; p.x < rt; ++p.x) r.SetPixel(p.x + 1, p.y, clWhite);
    t += 2;
    if (t > b) break;
    for (; p.y < b; ++p.y) r.SetPixel(p.x, p.y + 1, clWhite);
    rt -= 2;
    if (l > rt) break;
    for (; p.x > l; --p.x) r.SetPixel(p.x - 1, p.y, clWhite);
    b -= 2;
    if (t > b) break;
    for (; p.y > t; --p.y) r.SetPixel(p.x, p.y - 1, clWhite);
    l += 2;
  }
  const std::vector<Px> corridor = Reachable(r, {1, 1}, clWhite);
  ASSERT_GT(corridor.size(), 100u);
  const Raster before = r;
  r.BrushColor = clBackdrop;
  r.FloodFill(1, 1, clWhite);
  EXPECT_EQ(Changed(before, r), corridor);
  EXPECT_EQ(r.Pixel(p.x, p.y), clBackdrop) << "the corridor's inner end " << p;
}

// ---------------------------------------------------------------------------
// Text

struct TextCase {
  const char* name;
  const char* text;  // UTF-8
  Px at;
};

const TextCase kTexts[] = {
    {"kiteres", "Kitérés", {10, 5}},
    {"x", "X", {240, 110}},
    {"y", "Y", {8, 230}},
    {"formula_string", "Kitérés = f ( x , t )", {118, 5}},
    {"formula_membrane", "Kitérés = f ( x , y , t )", {118, 5}},
    {"clipped_left_top", "Kitérés", {-6, -4}},
    {"clipped_right", "Kitérés = f ( x , y , t )", {250, 40}},
    {"clipped_bottom", "Y", {100, 330}},
    {"empty", "", {50, 50}},
};

TEST(RasterText, CellIsOpaqueInTheBrushColourWithUnblendedGlyphs) {
  const QFont font = LabelFont();
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.name);
    const TextCell cell = RenderTextCell(QString::fromUtf8(c.text), font);
    Raster r;  // white
    r.BrushColor = clBackdrop;
    r.FontColor = kInk;
    r.MoveTo(1, 2);
    const Raster blank = r;
    r.TextOut(c.at.x, c.at.y, cell);
    EXPECT_EQ(r.PenX(), c.at.x + cell.width());
    EXPECT_EQ(r.PenY(), c.at.y);
    int glyph = 0;
    for (const Px& p : Changed(blank, r)) {
      const bool inCell = p.x >= c.at.x && p.x < c.at.x + cell.width() && p.y >= c.at.y && p.y < c.at.y + cell.height();
      const TColor v = r.Pixel(p.x, p.y);
      if (inCell) {
        ASSERT_TRUE(v == clBackdrop || v == kInk) << p << " " << std::hex << v;
      } else {
        ASSERT_EQ(v, kInk) << "outside the cell " << p;
      }
      glyph += v == kInk;
    }
    // Every pixel of the cell inside the raster is painted.
    for (int y = std::max(c.at.y, 0); y < std::min(c.at.y + cell.height(), r.height()); ++y)
      for (int x = std::max(c.at.x, 0); x < std::min(c.at.x + cell.width(), r.width()); ++x)
        ASSERT_NE(r.Pixel(x, y), clWhite) << "(" << x << ", " << y << ")";
    if (*c.text == 0) {
      EXPECT_EQ(cell.width(), 0);
      EXPECT_TRUE(Changed(blank, r).empty());
    } else if (c.at.x >= 0 && c.at.y >= 0 && c.at.x + cell.width() <= r.width() &&
               c.at.y + cell.height() <= r.height()) {
      EXPECT_GT(glyph, 10) << "the glyphs are missing";
    }
  }
}

TEST(RasterText, CellGeometryFollowsTheFont) {
  const QFont font = LabelFont();
  const TextCell x = RenderTextCell(QStringLiteral("X"), font), y = RenderTextCell(QStringLiteral("Y"), font);
  const TextCell kiteres = RenderTextCell(QString::fromUtf8("Kitérés"), font);
  const TextCell shortFormula = RenderTextCell(QString::fromUtf8(kFormulaString), font);
  const TextCell longFormula = RenderTextCell(QString::fromUtf8(kFormulaMembrane), font);
  const QFontMetrics fm(font);
  // One height for every text: the font's, at least its 11-pixel characters.
  for (const TextCell* c : {&x, &y, &kiteres, &shortFormula, &longFormula}) {
    EXPECT_EQ(c->height(), fm.height());
    EXPECT_GE(c->height(), 11);
    EXPECT_LE(c->height(), 16);
  }
  // The advance widths add up: the long caption is the short one plus ", y".
  EXPECT_GT(x.width(), 0);
  EXPECT_GT(kiteres.width(), 3 * x.width());
  EXPECT_EQ(longFormula.width() - shortFormula.width(), fm.horizontalAdvance(QStringLiteral("y , ")));
  // Glyph pixels lie inside the cell, and the capital X reaches most of the
  // way from the top of the cell to its baseline.
  int top = 1000, bottom = -1000;
  for (const TextCell* c : {&x, &y, &kiteres, &shortFormula, &longFormula})
    for (const TextCell::Dot& d : c->dots()) {
      EXPECT_GE(d.dx, 0);
      EXPECT_LT(d.dx, c->width());
      EXPECT_GE(d.dy, 0);
      EXPECT_LT(d.dy, c->height());
    }
  for (const TextCell::Dot& d : x.dots()) top = std::min<int>(top, d.dy), bottom = std::max<int>(bottom, d.dy);
  EXPECT_GE(bottom - top + 1, 7) << "capital X too small";
  EXPECT_LT(bottom, fm.ascent());
}

TEST(RasterText, PreRenderedCellAndDirectTextGiveTheSamePixels) {
  const QFont font = LabelFont();
  struct Colours {
    TColor brush, font;
  };
  for (const TextCase& c : kTexts) {
    for (Colours col : {Colours{clBackdrop, clBlack}, Colours{clWhite, clRed}}) {
      SCOPED_TRACE(c.name);
      Raster a, b;
      // Something under the text, which the opaque cell must cover alike.
      for (Raster* r : {&a, &b}) {
        r->MoveTo(0, 0);
        r->LineTo(308, 336);
        r->BrushColor = col.brush;
        r->FontColor = col.font;
      }
      a.TextOut(c.at.x, c.at.y, RenderTextCell(QString::fromUtf8(c.text), font));
      reference::TextOut(b, c.at.x, c.at.y, QString::fromUtf8(c.text), font);
      const std::vector<Px> diff = Changed(a, b);
      EXPECT_TRUE(diff.empty()) << diff.size() << " pixels differ, first " << (diff.empty() ? Px{} : diff[0]);
      EXPECT_EQ(a.PenX(), b.PenX());
      EXPECT_EQ(a.PenY(), b.PenY());
    }
  }
}

// ---------------------------------------------------------------------------
// Copies

TEST(RasterDraw, CopiesTheWholeSourceAtAPointClipped) {
  Raster src(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) src.SetPixel(x, y, static_cast<TColor>(0x010000 * (x + 1) + 0x0100 * (y + 1) + 7));
  struct Case {
    int x, y;
  };
  for (Case c : {Case{0, 0}, Case{3, 2}, Case{-2, -1}, Case{8, 7}, Case{-6, 0}, Case{10, 8}, Case{0, -4}}) {
    Raster dst(10, 8);
    dst.BrushColor = clBackdrop;
    dst.Clear();
    dst.MoveTo(4, 4);
    dst.Draw(c.x, c.y, src);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const int sx = x - c.x, sy = y - c.y;
        const TColor want = src.Contains(sx, sy) ? src.Pixel(sx, sy) : clBackdrop;
        ASSERT_EQ(dst.Pixel(x, y), want) << "at (" << c.x << ", " << c.y << "): (" << x << ", " << y << ")";
      }
    EXPECT_EQ(dst.PenX(), 4);
  }
}

TEST(RasterDraw, CopiesAreIndependent) {
  Raster a;
  a.SetPixel(3, 4, clRed);
  Raster b = a;
  EXPECT_TRUE(b.SamePixels(a));
  b.SetPixel(3, 4, clBlue);
  EXPECT_EQ(a.Pixel(3, 4), clRed);
  EXPECT_FALSE(b.SamePixels(a));
  a = b;
  EXPECT_EQ(a.Pixel(3, 4), clBlue);
  EXPECT_TRUE(b.SamePixels(a));
}

TEST(RasterDraw, CopyRectCopiesTheRectangleInPlaceClipped) {
  Raster src(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) src.SetPixel(x, y, static_cast<TColor>(0x010000 * (x + 1) + 0x0100 * (y + 1) + 7));
  struct Case {
    int left, top, right, bottom;
  };
  // Inside, over every edge of the smaller source, empty, and inverted.
  for (Case c : {Case{1, 1, 3, 2}, Case{-2, -3, 4, 2}, Case{4, 2, 12, 9}, Case{0, 0, 10, 8}, Case{2, 2, 2, 5},
                 Case{3, 3, 1, 1}}) {
    Raster dst(10, 8);
    dst.BrushColor = clBackdrop;
    dst.Clear();
    dst.CopyRect(src, c.left, c.top, c.right, c.bottom);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom && src.Contains(x, y);
        ASSERT_EQ(dst.Pixel(x, y), inside ? src.Pixel(x, y) : clBackdrop)
            << c.left << "," << c.top << "," << c.right << "," << c.bottom << ": (" << x << ", " << y << ")";
      }
  }
}

// Every operation that may change the pixels advances the write count, so
// that a reader who noted the count knows when the pixels may differ; reading
// leaves it alone.
TEST(RasterWrites, EveryPixelWriteAdvancesTheCountAndReadsDoNot) {
  struct Op {
    const char* name;
    void (*run)(Raster& r);
    bool writes;
  };
  static const TextCell cell(3, 2, {{0, 0}});
  const Op ops[] = {
      {"SetPixel", [](Raster& r) { r.SetPixel(1, 1, clRed); }, true},
      {"SetPixel_outside", [](Raster& r) { r.SetPixel(-1, 1, clRed); }, true},
      {"bits", [](Raster& r) { r.bits()[0] = 0xFF000000u; }, true},
      {"LineTo", [](Raster& r) { r.LineTo(5, 5); }, true},
      {"FillRect", [](Raster& r) { r.FillRect(0, 0, 2, 2); }, true},
      {"Clear", [](Raster& r) { r.Clear(); }, true},
      {"FloodFill", [](Raster& r) {
         r.BrushColor = clRed;
         r.FloodFill(3, 3, clWhite);
       }, true},
      {"TextOut", [](Raster& r) { r.TextOut(1, 1, cell); }, true},
      {"Draw", [](Raster& r) { r.Draw(2, 2, Raster(3, 3)); }, true},
      {"CopyRect", [](Raster& r) { r.CopyRect(Raster(8, 8), 1, 1, 4, 4); }, true},
      {"assigned", [](Raster& r) { r = Raster(8, 8); }, true},
      {"const_reads", [](Raster& r) {
         const Raster& c = r;
         (void)c.bits();
         (void)c.Pixel(1, 1);
         (void)c.SamePixels(Raster(8, 8));
         const Raster copy = c;
         (void)copy;
       }, false},
      {"pen_and_colours", [](Raster& r) {
         r.MoveTo(3, 3);
         r.PenColor = clRed;
         r.BrushColor = clBlue;
       }, false},
      {"empty_fill", [](Raster& r) { r.FillRect(4, 4, 4, 9); }, false},
      {"flood_of_another_colour", [](Raster& r) { r.FloodFill(3, 3, clRed); }, false},
  };
  for (const Op& op : ops) {
    Raster r(8, 8);
    const std::uint64_t before = r.PixelWrites();
    op.run(r);
    EXPECT_EQ(r.PixelWrites() != before, op.writes) << op.name;
  }
}

TEST(RasterColours, StoredAsRgb32AndReadBack) {
  struct Case {
    TColor c;
    std::uint32_t rgb32;
  };
  const Case cases[] = {{clRed, 0xFFFF0000u},   {clBlue, 0xFF0000FFu},     {clWhite, 0xFFFFFFFFu},
                        {clBlack, 0xFF000000u}, {clBackdrop, 0xFFE0E0B0u}, {kInk, 0xFF000080u},
                        {kPaint, 0xFFFFFF00u}, {kDarkInk, 0xFF000040u}};
  for (const Case& c : cases) {
    Raster r(3, 3);
    r.SetPixel(1, 1, c.c);
    EXPECT_EQ(r.bits()[4], c.rgb32) << std::hex << c.c;
    EXPECT_EQ(r.Pixel(1, 1), c.c);
  }
  Raster r(3, 3);
  const Raster before = r;
  for (Px p : {Px{-1, 0}, Px{3, 0}, Px{0, -1}, Px{0, 3}, Px{-1, 1}}) r.SetPixel(p.x, p.y, clRed);
  EXPECT_TRUE(Changed(before, r).empty());
}

}  // namespace
}  // namespace quelmora
