// The hidden-line stepper: DrawSegment's walk and its floating horizon,
// on the work bitmap of a renderer whose surroundings are watched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Frame.h"
#include "Horizon.h"
#include "Raster.h"
#include "RenderTestSupport.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

using namespace testing_support;

// A FrameRenderer placed in the middle of a large block whose margins hold a
// known pattern, so that any write outside the object (a horizon index out
// of range, say) shows up as a damaged margin even without a sanitizer.
class GuardedRenderer {
 public:
  static constexpr std::size_t kMargin = 64 * 1024;
  static constexpr unsigned char kPattern = 0xA5;

  GuardedRenderer() {
    params_.ResetParameters();
    params_.ApplyShape();
    block_ = static_cast<unsigned char*>(::operator new(Total(), std::align_val_t{64}));
    std::memset(block_, kPattern, Total());
    r_ = new (block_ + kMargin) FrameRenderer(params_);
  }
  ~GuardedRenderer() {
    r_->~FrameRenderer();
    ::operator delete(block_, std::align_val_t{64});
  }
  FrameRenderer* operator->() const { return r_; }

  // Offset of the first damaged byte in either margin, or -1.
  long DamagedMargin() const {
    for (std::size_t i = 0; i < kMargin; ++i)
      if (block_[i] != kPattern) return static_cast<long>(i);
    const unsigned char* after = block_ + kMargin + sizeof(FrameRenderer);
    for (std::size_t i = 0; i < kMargin; ++i)
      if (after[i] != kPattern) return static_cast<long>(kMargin + sizeof(FrameRenderer) + i);
    return -1;
  }

 private:
  static std::size_t Total() { return 2 * kMargin + sizeof(FrameRenderer); }
  WaveParameters params_;
  unsigned char* block_ = nullptr;
  FrameRenderer* r_ = nullptr;
};

// DrawSegment on a white work bitmap with fresh horizons. After every test
// the guard margins, the sample buffer and the raster's geometry must be
// intact.
class Segment : public ::testing::Test {
 protected:
  void SetUp() override {
    r->WorkBitmap.BrushColor = clWhite;
    r->WorkBitmap.Clear();
    r->ResetHorizon();
    blank = r->WorkBitmap;
    points = r->Buffer.Points.get();
  }
  void TearDown() override {
    EXPECT_EQ(r.DamagedMargin(), -1) << "something wrote outside the renderer";
    EXPECT_EQ(r->Buffer.Points.get(), points);
    EXPECT_EQ(r->Buffer.PointCount, 0);
    EXPECT_EQ(r->WorkBitmap.width(), kFrameWidth);
    EXPECT_EQ(r->WorkBitmap.height(), kFrameHeight);
    EXPECT_EQ(r->WorkBitmap.PenColor, clBlack);
    EXPECT_EQ(r->WorkBitmap.BrushColor, clWhite);
    EXPECT_EQ(r->WorkBitmap.FontColor, clWindowText);
  }

  void From(int x, int y) { r->WorkBitmap.MoveTo(x, y); }
  void To(int x, int y, TColor c = clRed) { r->DrawSegment(x, y, c); }
  void Walk(Px a, Px b, TColor c = clRed) {
    From(a.x, a.y);
    To(b.x, b.y, c);
  }
  std::vector<Px> Drawn() const { return Changed(blank, r->WorkBitmap); }
  int Upper(int c) { return r->Horizons.UpperHorizon[c]; }
  int Lower(int c) { return r->Horizons.LowerHorizon[c]; }
  TColor At(int x, int y) const { return r->WorkBitmap.Pixel(x, y); }
  // Columns whose horizon pair is no longer the reset pair.
  std::vector<int> TouchedColumns() {
    std::vector<int> out;
    for (int c = 0; c < kHorizonColumns; ++c)
      if (Upper(c) != -1000 || Lower(c) != 1000) out.push_back(c);
    return out;
  }
  // Drawn pixels in the order of the walk from `start`: along the major axis.
  std::vector<Px> InWalkOrder(std::vector<Px> v, Px start, Px end) {
    const bool steep = std::abs(end.y - start.y) > std::abs(end.x - start.x);
    std::sort(v.begin(), v.end(), [&](const Px& a, const Px& b) {
      return steep ? std::abs(a.y - start.y) < std::abs(b.y - start.y)
                   : std::abs(a.x - start.x) < std::abs(b.x - start.x);
    });
    return v;
  }

  GuardedRenderer r;
  Raster blank;
  const TWavePoint* points = nullptr;
};

// ---------------------------------------------------------------------------
// DrawSegment: pixel sequences

struct WalkCase {
  const char* name;
  Px from, to;
  std::vector<Px> pixels;  // in the order of the walk
};

const WalkCase kWalks[] = {
    {"shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    {"shallow_reversed", {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
    {"steep", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
    {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
    {"leftwards", {10, 10}, {6, 11}, {{10, 10}, {9, 10}, {8, 11}, {7, 11}}},
    {"one_pixel", {0, 0}, {1, 0}, {{0, 0}}},
    {"one_pixel_up", {7, 7}, {7, 6}, {{7, 7}}},
    {"vertical_up", {20, 30}, {20, 26}, {{20, 30}, {20, 29}, {20, 28}, {20, 27}}},
    {"horizontal_left", {40, 30}, {37, 30}, {{40, 30}, {39, 30}, {38, 30}}},
    {"diagonal_up_left", {50, 50}, {47, 47}, {{50, 50}, {49, 49}, {48, 48}}},
    {"steep_up_left", {60, 60}, {58, 55}, {{60, 60}, {60, 59}, {59, 58}, {59, 57}, {58, 56}}},
};

class SegmentWalk : public Segment, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(SegmentWalk, VisitsExactlyTheseAndLeavesThePenAtTheEnd) {
  const WalkCase& c = GetParam();
  Walk(c.from, c.to, clBlue);
  const std::vector<Px> drawn = InWalkOrder(Drawn(), c.from, c.to);
  EXPECT_EQ(drawn, c.pixels) << "drawn: " << Show(drawn);
  for (const Px& p : c.pixels) EXPECT_EQ(At(p.x, p.y), clBlue) << p;
  EXPECT_EQ(r->WorkBitmap.PenX(), c.to.x);
  EXPECT_EQ(r->WorkBitmap.PenY(), c.to.y);
  // Each visited pixel sets its column's span; nothing else is touched.
  std::set<int> columns;
  for (const Px& p : c.pixels) columns.insert(p.x);
  const std::vector<int> touched = TouchedColumns();
  EXPECT_EQ(std::set<int>(touched.begin(), touched.end()), columns);
  for (int col : columns) {
    int lo = 1 << 30, hi = -(1 << 30);
    for (const Px& p : c.pixels)
      if (p.x == col) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    EXPECT_EQ(Lower(col), lo) << "column " << col;
    EXPECT_EQ(Upper(col), hi) << "column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, SegmentWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Segment, DirectionChangesThePixels) {
  Walk({0, 0}, {5, 2});
  const std::vector<Px> forward = Drawn();
  SetUp();
  Walk({5, 2}, {0, 0});
  const std::vector<Px> backward = Drawn();
  EXPECT_NE(forward, backward);
  // Each includes its own start and excludes its own end.
  EXPECT_NE(std::find(forward.begin(), forward.end(), Px{0, 0}), forward.end());
  EXPECT_EQ(std::find(forward.begin(), forward.end(), Px{5, 2}), forward.end());
  EXPECT_NE(std::find(backward.begin(), backward.end(), Px{5, 2}), backward.end());
  EXPECT_EQ(std::find(backward.begin(), backward.end(), Px{0, 0}), backward.end());
}

TEST_F(Segment, ZeroLengthWritesNothing) {
  for (Px p : {Px{0, 0}, Px{100, 100}, Px{308, 336}, Px{-3, 5}, Px{1000, 10}}) {
    Walk(p, p, clBlue);
    EXPECT_TRUE(Drawn().empty()) << p;
    EXPECT_TRUE(TouchedColumns().empty()) << p;
    EXPECT_EQ(r->WorkBitmap.PenX(), p.x);
    EXPECT_EQ(r->WorkBitmap.PenY(), p.y);
  }
}

// Many segments of every direction and slope against the closed form of the
// walk, each on fresh horizons, where every visited pixel is drawn.
TEST_F(Segment, RandomSegmentsFollowTheClosedForm) {
  std::mt19937 rng(77);
  for (int n = 0; n < 400; ++n) {
    SetUp();
    const Px a{static_cast<int>(rng() % kFrameWidth), static_cast<int>(rng() % kFrameHeight)};
    // Mostly short segments, where the rounding of each step shows, some long.
    const int reach = n % 4 == 0 ? 300 : 12;
    Px b{a.x + static_cast<int>(rng() % (2 * reach + 1)) - reach, a.y + static_cast<int>(rng() % (2 * reach + 1)) - reach};
    b.x = std::clamp(b.x, 0, kFrameWidth - 1);
    b.y = std::clamp(b.y, 0, kFrameHeight - 1);
    Walk(a, b);
    const std::vector<Px> expected = ExpectedWalk(a, b);
    std::vector<Px> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    ASSERT_EQ(Drawn(), sortedExpected) << a << " -> " << b;
    for (const Px& p : expected) {
      ASSERT_LE(Lower(p.x), p.y);
      ASSERT_GE(Upper(p.x), p.y);
    }
    for (int c : TouchedColumns())
      ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const Px& p) { return p.x == c && p.y == Lower(c); }) &&
                  std::any_of(expected.begin(), expected.end(), [&](const Px& p) { return p.x == c && p.y == Upper(c); }))
          << "column " << c << " span " << Lower(c) << ".." << Upper(c);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))));
    ASSERT_EQ(r->WorkBitmap.PenX(), b.x);
    ASSERT_EQ(r->WorkBitmap.PenY(), b.y);
  }
}

// ---------------------------------------------------------------------------
// DrawSegment: the floating horizon

TEST_F(Segment, HidingExample) {
  Walk({10, 20}, {14, 20}, clRed);
  for (int c = 10; c <= 13; ++c) {
    EXPECT_EQ(At(c, 20), clRed);
    EXPECT_EQ(Lower(c), 20);
    EXPECT_EQ(Upper(c), 20);
  }
  const Raster afterRed = r->WorkBitmap;
  Walk({10, 19}, {14, 23}, clBlue);
  const std::vector<Px> blue = Changed(afterRed, r->WorkBitmap);
  EXPECT_EQ(blue, (std::vector<Px>{{10, 19}, {12, 21}, {13, 22}}));
  for (const Px& p : blue) EXPECT_EQ(At(p.x, p.y), clBlue);
  EXPECT_EQ(At(11, 20), clRed);  // on the span: hidden
  EXPECT_EQ(Lower(10), 19);
  EXPECT_EQ(Upper(10), 20);
  EXPECT_EQ(Lower(11), 20);
  EXPECT_EQ(Upper(11), 20);
  EXPECT_EQ(Lower(12), 20);
  EXPECT_EQ(Upper(12), 21);
  EXPECT_EQ(Lower(13), 20);
  EXPECT_EQ(Upper(13), 22);
  EXPECT_EQ(r->WorkBitmap.PenX(), 14);
  EXPECT_EQ(r->WorkBitmap.PenY(), 23);
}

TEST_F(Segment, PixelsOnEitherBoundOfTheSpanAreHidden) {
  // A column covered from row 40 to row 44.
  Walk({30, 40}, {30, 45}, clRed);
  EXPECT_EQ(Lower(30), 40);
  EXPECT_EQ(Upper(30), 44);
  struct Case {
    int row;
    bool drawn;
  };
  for (Case c : {Case{40, false}, Case{42, false}, Case{44, false}, Case{39, true}, Case{45, true}}) {
    SCOPED_TRACE(c.row);
    const Raster before = r->WorkBitmap;
    const int lo = Lower(30), hi = Upper(30);
    Walk({30, c.row}, {31, c.row}, clBlue);
    EXPECT_EQ(Changed(before, r->WorkBitmap).size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(Lower(30), c.drawn ? std::min(lo, c.row) : lo);
    EXPECT_EQ(Upper(30), c.drawn ? std::max(hi, c.row) : hi);
  }
}

TEST_F(Segment, APolylineRunningBackOverItsOwnPixelsLeavesNoMark) {
  From(50, 60);
  To(56, 60, clRed);
  To(50, 60, clBlue);  // back over the same row
  for (int c = 50; c <= 55; ++c) EXPECT_EQ(At(c, 60), clRed) << c;
  // The turning point is the excluded end of the first segment and the
  // start of the second: drawn once, by the second.
  EXPECT_EQ(At(56, 60), clBlue);
}

TEST_F(Segment, AColumnRunIsDrawnWholeInBothDirections) {
  Walk({80, 100}, {80, 110}, clRed);
  Walk({81, 110}, {81, 100}, clBlue);
  for (int y = 100; y < 110; ++y) EXPECT_EQ(At(80, y), clRed) << y;
  for (int y = 101; y <= 110; ++y) EXPECT_EQ(At(81, y), clBlue) << y;
  EXPECT_EQ(Lower(80), 100);
  EXPECT_EQ(Upper(80), 109);
  EXPECT_EQ(Lower(81), 101);
  EXPECT_EQ(Upper(81), 110);
}

TEST_F(Segment, ColumnsZeroAndThousandAreOrdinary) {
  Walk({0, 100}, {0, 104}, clRed);
  for (int y = 100; y < 104; ++y) EXPECT_EQ(At(0, y), clRed);
  EXPECT_EQ(Lower(0), 100);
  EXPECT_EQ(Upper(0), 103);
  Walk({1000, 100}, {1000, 104}, clRed);
  EXPECT_EQ(Lower(1000), 100);
  EXPECT_EQ(Upper(1000), 103);
  // Column 1000 lies outside the raster: only its horizon records the walk,
  // and it hides later pixels there.
  Walk({1000, 102}, {1001, 102}, clRed);
  EXPECT_EQ(Lower(1000), 100);
  EXPECT_EQ(Upper(1000), 103);
  Walk({1000, 99}, {1001, 99}, clRed);
  EXPECT_EQ(Lower(1000), 99);
  EXPECT_EQ(std::vector<int>(TouchedColumns()), (std::vector<int>{0, 1000}));
  EXPECT_EQ(Drawn().size(), 4u);
}

struct OutsideCase {
  const char* name;
  Px from, to;
  std::vector<int> columns;  // columns whose horizon the walk sets
  int row;                   // the walk's row there
  std::vector<Px> drawn;     // pixels inside the raster
};

const OutsideCase kOutside[] = {
    {"far_left", {-80, 50}, {-60, 50}, {}, 50, {}},
    {"most_negative_reached", {-71, 60}, {-70, 60}, {}, 60, {}},
    {"just_left", {-1, 60}, {0, 60}, {}, 60, {}},
    {"into_the_raster", {-3, 70}, {2, 70}, {0, 1}, 70, {{0, 70}, {1, 70}}},
    {"past_the_arrays", {995, 80}, {1010, 80}, {995, 996, 997, 998, 999, 1000}, 80, {}},
    {"from_beyond_the_arrays", {1005, 90}, {998, 90}, {999, 1000}, 90, {}},
    {"just_right", {1001, 60}, {1002, 60}, {}, 60, {}},
    // Rows far beyond any span, so that a stray read of a neighbouring
    // entry would be taken as visible and written back.
    {"just_right_far_below", {1001, 5000}, {1002, 5000}, {}, 5000, {}},
    {"just_right_far_above", {1001, -5000}, {1002, -5000}, {}, -5000, {}},
    {"just_left_far_below", {-1, 5000}, {0, 5000}, {}, 5000, {}},
    {"just_left_far_above", {-1, -5000}, {0, -5000}, {}, -5000, {}},
    {"far_right", {5000, 70}, {5003, 70}, {}, 70, {}},
    {"right_of_the_raster", {400, 10}, {404, 10}, {400, 401, 402, 403}, 10, {}},
    {"last_raster_column", {308, 10}, {310, 10}, {308, 309}, 10, {{308, 10}}},
    {"below_the_raster", {40, 340}, {44, 340}, {40, 41, 42, 43}, 340, {}},
    {"last_raster_row", {40, 336}, {44, 336}, {40, 41, 42, 43}, 336, {{40, 336}, {41, 336}, {42, 336}, {43, 336}}},
    {"above_the_raster", {50, -7}, {54, -7}, {50, 51, 52, 53}, -7, {}},
};

class SegmentOutside : public Segment, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(SegmentOutside, UpdatesTheHorizonsItHasAndDrawsOnlyInsideTheRaster) {
  const OutsideCase& c = GetParam();
  Walk(c.from, c.to, clBlue);
  EXPECT_EQ(Drawn(), c.drawn);
  EXPECT_EQ(TouchedColumns(), c.columns);
  for (int col : c.columns) {
    EXPECT_EQ(Lower(col), c.row) << col;
    EXPECT_EQ(Upper(col), c.row) << col;
  }
  EXPECT_EQ(r->WorkBitmap.PenX(), c.to.x);
  EXPECT_EQ(r->WorkBitmap.PenY(), c.to.y);
}

INSTANTIATE_TEST_SUITE_P(Columns, SegmentOutside, ::testing::ValuesIn(kOutside),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Segment, PixelsOutsideTheRasterHideLaterPixelsOfTheirColumn) {
  // One pixel above and one below the raster make the column's span cover
  // every raster row.
  Walk({90, -5}, {91, -5}, clRed);
  Walk({90, 340}, {91, 340}, clRed);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(Lower(90), -5);
  EXPECT_EQ(Upper(90), 340);
  Walk({90, 0}, {90, 337}, clBlue);  // down the whole column
  EXPECT_TRUE(Drawn().empty());
  Walk({89, 200}, {92, 200}, clBlue);  // across it: columns 89 and 91 drawn
  EXPECT_EQ(Drawn(), (std::vector<Px>{{89, 200}, {91, 200}}));
}

TEST_F(Segment, SteepSegmentThroughTheTopEdge) {
  Walk({60, -3}, {60, 3}, clBlue);
  EXPECT_EQ(Drawn(), (std::vector<Px>{{60, 0}, {60, 1}, {60, 2}}));
  EXPECT_EQ(Lower(60), -3);
  EXPECT_EQ(Upper(60), 2);
}


// ---------------------------------------------------------------------------
// DrawSegment against a model that visits every pixel of the walk

// The floating horizon applied to each pixel of the closed-form walk in
// turn: the definition that the stepper's shortcuts (columns without an
// entry skipped, a column's run of rows decided at once) must reproduce,
// pixel for pixel and horizon value for horizon value.
struct WalkModel {
  Raster canvas;
  std::vector<int> upper = std::vector<int>(kHorizonColumns, -1000);
  std::vector<int> lower = std::vector<int>(kHorizonColumns, 1000);

  void Reset() {
    canvas.BrushColor = clWhite;
    canvas.Clear();
    std::fill(upper.begin(), upper.end(), -1000);
    std::fill(lower.begin(), lower.end(), 1000);
  }
  void Segment(Px from, Px to, TColor colour) {
    for (const Px& p : ExpectedWalk(from, to)) {
      if (p.x < 0 || p.x >= kHorizonColumns) continue;
      int& u = upper[static_cast<std::size_t>(p.x)];
      int& l = lower[static_cast<std::size_t>(p.x)];
      if (p.y > u || p.y < l) {
        canvas.SetPixel(p.x, p.y, colour);
        u = std::max(u, p.y);
        l = std::min(l, p.y);
      }
    }
  }
};

class SegmentAgainstModel : public Segment {
 protected:
  // Walks from -> to in both, then compares every pixel and every horizon
  // entry; the first difference is reported.
  void Both(Px from, Px to, TColor colour) {
    Walk(from, to, colour);
    model.Segment(from, to, colour);
    const std::vector<Px> diff = Changed(model.canvas, r->WorkBitmap);
    ASSERT_TRUE(diff.empty()) << from << " -> " << to << ": " << diff.size() << " pixels differ, first " << diff[0];
    for (int c = 0; c < kHorizonColumns; ++c) {
      ASSERT_EQ(Upper(c), model.upper[static_cast<std::size_t>(c)]) << from << " -> " << to << " column " << c;
      ASSERT_EQ(Lower(c), model.lower[static_cast<std::size_t>(c)]) << from << " -> " << to << " column " << c;
    }
    ASSERT_EQ(r->WorkBitmap.PenX(), to.x);
    ASSERT_EQ(r->WorkBitmap.PenY(), to.y);
  }
  // Spans in the columns around the raster's edges and the arrays' ends,
  // so that the segments below meet runs hidden on one side, on both, and
  // spans that reach beyond the raster.
  void Scenery() {
    for (Px a : {Px{-4, 100}, Px{150, 120}, Px{300, -40}, Px{990, 200}})
      Both(a, {a.x + 30, a.y + 37}, clRed);
    Both({-10, 300}, {320, 280}, clRed);
    Both({100, -20}, {140, -30}, clRed);
    Both({20, 160}, {20, 60}, clRed);
  }
  WalkModel model;
};

struct EdgeCase {
  const char* name;
  Px from, to;
};

const EdgeCase kEdges[] = {
    {"steep_across_the_left_edge", {-3, -2000}, {4, 3000}},
    {"steep_across_the_left_edge_upwards", {5, 3000}, {-6, -2500}},
    {"steep_across_the_right_edge", {305, 400}, {312, -60}},
    {"steep_across_the_arrays_end", {996, -700}, {1004, 900}},
    {"steep_from_beyond_the_arrays", {1010, 800}, {998, -300}},
    {"steep_from_far_left", {-300, -5000}, {10, 5000}},
    {"column_through_the_whole_raster", {20, -5000}, {20, 5000}},
    {"column_upwards_through_the_raster", {21, 5000}, {21, -5000}},
    {"column_into_the_top_edge", {22, -900}, {22, 5}},
    {"column_into_the_bottom_edge", {23, 1200}, {23, 330}},
    {"steep_wholly_below", {40, 500}, {45, 4000}},
    {"steep_wholly_above", {46, -500}, {41, -4000}},
    {"shallow_across_everything", {-50, 100}, {1100, 140}},
    {"shallow_leftwards_across_everything", {1100, 300}, {-50, 10}},
    {"shallow_from_far_right", {3000, -200}, {290, 500}},
    {"shallow_below_the_raster", {-20, 350}, {400, 360}},
    // One step outside: the walk's first visible step already carries error.
    {"shallow_from_just_left", {-1, 50}, {10, 58}},
    {"shallow_from_just_beyond_the_arrays", {1001, 50}, {990, 58}},
    {"steep_from_just_left", {-1, 50}, {3, 70}},
    {"diagonal_across_the_corner", {-20, 20}, {20, -20}},
    {"diagonal_across_the_bottom_right", {290, 320}, {330, 360}},
};

class SegmentEdges : public SegmentAgainstModel, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(SegmentEdges, OnFreshHorizonsAsTheModel) {
  const EdgeCase& c = GetParam();
  Both(c.from, c.to, clBlue);
}

TEST_P(SegmentEdges, AmongHiddenRunsAsTheModel) {
  const EdgeCase& c = GetParam();
  Scenery();
  Both(c.from, c.to, clBlue);
  // Back again, over what the walk just drew: hidden except where the
  // reversed walk's pixels differ.
  Both(c.to, c.from, clRed);
}

INSTANTIATE_TEST_SUITE_P(Crossings, SegmentEdges, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

// Polylines of random segments in one frame, reaching far beyond the raster
// and the arrays: long runs in a column, most of them outside the raster or
// behind spans the polylines drew before.
TEST_F(SegmentAgainstModel, RandomPolylinesAsTheModel) {
  std::mt19937 rng(32);
  auto in = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
  for (int frame = 0; frame < 12; ++frame) {
    SetUp();
    model.Reset();
    for (int line = 0; line < 6; ++line) {
      Px at{in(-200, 1200), in(-400, 700)};
      From(at.x, at.y);
      for (int n = 0; n < 10; ++n) {
        // Steep and tall, shallow and wide, or short.
        const int kind = in(0, 2);
        const Px to = kind == 0   ? Px{at.x + in(-8, 8), at.y + in(-1500, 1500)}
                      : kind == 1 ? Px{at.x + in(-900, 900), at.y + in(-300, 300)}
                                  : Px{at.x + in(-6, 6), at.y + in(-6, 6)};
        Both(at, to, n % 2 ? clRed : clBlue);
        at = to;
      }
    }
  }
}

}  // namespace
}  // namespace quelmora
