// The picture in English next to its Hungarian twin: the same frame pixel
// for pixel outside the label cells; inside them the English texts, drawn
// straight from the label font; every English cell, and every other
// translation's, inside the picture, clear of the other cells, over the same
// lines of the scene as the Hungarian one, and clear of the surface up to
// amplitude 60.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "Frame.h"
#include "PictureLanguage.h"
#include "Raster.h"
#include "TextCells.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

// The labels of one language, written out here.
struct Texts {
  const char* axis;
  const char* stringFormula;
  const char* membraneFormula;
};
const Texts kHungarian = {"Kitérés", "Kitérés = f ( x , t )", "Kitérés = f ( x , y , t )"};
const Texts kEnglish = {"Displacement", "Displacement = f ( x , t )", "Displacement = f ( x , y , t )"};

struct Rect {
  int x, y, w, h;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool Meets(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// One label: its text, its cell drawn now by the font, where it stands.
struct Label {
  std::string text;
  Rect rect;
  TextCell cell;
};

// The four labels in the order the composer writes them, at their fixed
// corners; the formula follows the wave parameters' caption ("" before the
// first shape).
std::vector<Label> LabelsOf(const Texts& t, const char* formulaText) {
  const std::string caption = formulaText;
  const char* formula = caption == kFormulaString ? t.stringFormula : caption == kFormulaMembrane ? t.membraneFormula : "";
  struct At {
    const char* text;
    int x, y;
  };
  std::vector<Label> out;
  for (At a : {At{t.axis, 10, 5}, At{"X", 240, 110}, At{"Y", 8, 230}, At{formula, 118, 5}}) {
    TextCell c = RenderTextCell(QString::fromUtf8(a.text), LabelFont());
    out.push_back(Label{a.text, Rect{a.x, a.y, c.width(), c.height()}, c});
  }
  return out;
}

bool InAny(const std::vector<Label>& labels, int x, int y) {
  for (const Label& l : labels)
    if (l.rect.Contains(x, y)) return true;
  return false;
}

// The same picture values rendered in both languages.
struct Twins {
  WaveParameters params;
  FrameRenderer hungarian{params};
  FrameRenderer english{params, PictureLanguage::English};
  void Render(int k) {
    hungarian.RenderFrame(k);
    english.RenderFrame(k);
  }
};

struct Case {
  const char* name;
  bool shapeChosen;  // false: before the first shape, no formula
  TWaveMode shape;
  int x, y, ring, amplitude, frame;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Both membranes and the string, at rest amplitude and at the largest one,
// where the surface runs under the cells; crests and troughs.
const Case kCases[] = {
    {"NoShapeYet", false, wmCircle, 0, 0, 0, 50, 0},
    {"StringDefault", true, wmString, 0, 0, 0, 50, 0},
    {"StringThreeNodesFull", true, wmString, 3, 0, 0, 500, 4},
    {"CircleDefault", true, wmCircle, 0, 0, 0, 50, 0},
    {"CircleRingsTrough", true, wmCircle, 1, 1, 2, 335, 7},
    {"CircleFull", true, wmCircle, 0, 0, 0, 500, 0},
    {"RectangleNodes", true, wmRectangle, 2, 1, 0, 125, 2},
    {"RectangleFullCrest", true, wmRectangle, 0, 0, 0, 500, 0},
    {"RectangleFullTrough", true, wmRectangle, 0, 0, 0, 500, 7},
};

class EnglishTwin : public ::testing::TestWithParam<Case> {};

TEST_P(EnglishTwin, DiffersFromTheHungarianFrameOnlyInsideTheLabelCells) {
  const Case& c = GetParam();
  Twins t;
  t.params.ResetParameters();
  t.params.XNodes = c.x;
  t.params.YNodes = c.y;
  t.params.RingNodes = c.ring;
  t.params.Amplitude = c.amplitude;
  if (c.shapeChosen) {
    t.params.SelectShape(c.shape);
    t.params.ApplyShape();
  }
  t.Render(c.frame);
  const Raster& hu = t.hungarian.WorkBitmap;
  const Raster& en = t.english.WorkBitmap;
  const std::vector<Label> huLabels = LabelsOf(kHungarian, t.params.FormulaText);
  const std::vector<Label> enLabels = LabelsOf(kEnglish, t.params.FormulaText);

  // Outside the cells of either language: the very same picture.
  int outside = 0;
  for (int y = 0; y < en.height(); ++y)
    for (int x = 0; x < en.width(); ++x)
      if (!InAny(huLabels, x, y) && !InAny(enLabels, x, y)) {
        ASSERT_EQ(en.Pixel(x, y), hu.Pixel(x, y)) << "(" << x << ", " << y << ")";
        ++outside;
      }
  EXPECT_GT(outside, 300 * 300);

  // Inside: each English cell holds its text on the opaque backdrop. The
  // axis and the formula differ from the Hungarian picture; "X" and "Y"
  // are the same words in both.
  for (std::size_t i = 0; i < enLabels.size(); ++i) {
    const Label& l = enLabels[i];
    SCOPED_TRACE(l.text);
    Raster want;
    want.BrushColor = clBackdrop;
    want.Clear();
    want.TextOut(l.rect.x, l.rect.y, l.cell);
    int differing = 0;
    for (int y = l.rect.y; y < l.rect.y + l.rect.h; ++y)
      for (int x = l.rect.x; x < l.rect.x + l.rect.w; ++x) {
        ASSERT_EQ(en.Pixel(x, y), want.Pixel(x, y)) << "(" << x << ", " << y << ")";
        differing += en.Pixel(x, y) != hu.Pixel(x, y);
      }
    const bool sameWord = l.text == huLabels[i].text;
    if (sameWord) {
      EXPECT_EQ(differing, 0);
    } else {
      EXPECT_GT(differing, 20);
    }
  }
  // The cells hold everything that differs: an English cell no smaller
  // than the Hungarian one at its corner leaves nothing of the latter out.
  for (std::size_t i = 0; i < enLabels.size(); ++i) {
    EXPECT_GE(enLabels[i].rect.w, huLabels[i].rect.w) << enLabels[i].text;
    EXPECT_EQ(enLabels[i].rect.h, huLabels[i].rect.h) << enLabels[i].text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnglishTwin, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every cell of each language lies inside the picture and clear of the
// other cells, and covers the same lines of the scene (the top of the
// displacement axis) as the Hungarian cell at its corner.
void ExpectFitsAsHungarian(const Texts& texts) {
  Raster scene;
  DrawScene(scene);
  for (const char* formula : {kFormulaString, kFormulaMembrane, ""}) {
    SCOPED_TRACE(formula);
    const std::vector<Label> hu = LabelsOf(kHungarian, formula);
    const std::vector<Label> en = LabelsOf(texts, formula);
    for (std::size_t i = 0; i < en.size(); ++i) {
      const Rect& r = en[i].rect;
      SCOPED_TRACE(en[i].text);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, kFrameWidth);
      EXPECT_LE(r.y + r.h, kFrameHeight);
      for (const TextCell::Dot& d : en[i].cell.dots()) {
        EXPECT_GE(r.x + d.dx, 0);
        EXPECT_LT(r.x + d.dx, kFrameWidth) << "a glyph runs off the picture";
      }
      for (std::size_t j = i + 1; j < en.size(); ++j) EXPECT_FALSE(r.Meets(en[j].rect)) << en[j].text;
      auto sceneLines = [&scene](const Rect& cell) {
        std::vector<std::pair<int, int>> lines;
        for (int y = cell.y; y < cell.y + cell.h; ++y)
          for (int x = cell.x; x < cell.x + cell.w; ++x)
            if (scene.Pixel(x, y) == clBlack) lines.push_back({x, y});
        return lines;
      };
      EXPECT_EQ(sceneLines(r), sceneLines(hu[i].rect));
    }
  }
}

TEST(EnglishLabels, FitThePictureAndCoverNoMoreOfTheScene) { ExpectFitsAsHungarian(kEnglish); }

// The surface of a frame without its labels: the scene, then every row of
// samples through the renderer's own segment stepper.
Raster SurfaceOnly(FrameRenderer& r, const WaveParameters& p, int k) {
  Raster scene;
  DrawScene(scene);
  r.ComputeSurface(PhaseFactor(k, kLastFrame, p.Amplitude));
  r.WorkBitmap.Draw(0, 0, scene);
  r.WorkBitmap.BrushColor = clWhite;
  const ViewAngle v = TheViewAngle();
  double previousY = -2000.0;
  for (int i = 0; i < r.Buffer.PointCount; ++i) {
    const TWavePoint& q = r.Buffer.Points[static_cast<std::size_t>(i)];
    const PixelPoint at = Project(q.X, q.Y, q.Z, v);
    if (q.Y == previousY)
      r.DrawSegment(at.x, at.y, q.Color);
    else
      r.WorkBitmap.MoveTo(at.x, at.y);
    previousY = q.Y;
  }
  return r.WorkBitmap;
}

struct Shape {
  TWaveMode mode;
  int x, y, ring;
};

// Over the 16 frames of a shape at an amplitude: the surface's pixels, and
// those of them that lie under a cell of `texts` (English by default).
struct SurfaceCount {
  int surface = 0, underEnglish = 0;
};
SurfaceCount CountSurface(const Shape& s, int amplitude, const Texts& texts = kEnglish) {
  WaveParameters p;
  p.ResetParameters();
  p.XNodes = s.x;
  p.YNodes = s.y;
  p.RingNodes = s.ring;
  p.Amplitude = amplitude;
  p.SelectShape(s.mode);
  p.ApplyShape();
  FrameRenderer r(p);
  const std::vector<Label> en = LabelsOf(texts, p.FormulaText);
  SurfaceCount n;
  for (int k = 0; k <= kLastFrame; ++k) {
    const Raster surface = SurfaceOnly(r, p, k);
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) {
        const TColor c = surface.Pixel(x, y);
        if (c != clRed && c != clBlue) continue;
        ++n.surface;
        n.underEnglish += InAny(en, x, y);
      }
  }
  return n;
}

// Up to amplitude 60 no surface reaches under an English cell in any frame
// of the shapes that rise nearest to the labels. (Over every shape, node
// count and amplitude, the surface first meets the cells of either language
// at amplitude 65; beyond that the longer English words hide a little more
// of a high crest than the Hungarian ones, as any longer word would.)
const Shape kNearestShapes[] = {{wmString, 0, 0, 0},     {wmString, 10, 0, 0},   {wmCircle, 0, 0, 0},
                                {wmCircle, 0, 0, 2},     {wmRectangle, 2, 1, 0}, {wmRectangle, 5, 10, 0},
                                {wmRectangle, 10, 10, 0}};

TEST(EnglishLabels, MeetNoSurfaceUpToAmplitudeSixty) {
  const auto& shapes = kNearestShapes;
  for (const Shape& s : shapes)
    for (int amplitude : {50, 60}) {
      const SurfaceCount n = CountSurface(s, amplitude);
      EXPECT_GT(n.surface, 1000);
      EXPECT_EQ(n.underEnglish, 0) << "shape " << s.mode << " x " << s.x << " y " << s.y << " ring " << s.ring
                                   << " amplitude " << amplitude;
    }
  // The count can see it: at amplitude 65 the crests of the 5 x 10
  // rectangle run under the English axis label.
  EXPECT_GT(CountSurface({wmRectangle, 5, 10, 0}, 65).underEnglish, 0);
}

// Every translation's labels as the English ones: inside the picture, clear
// of each other, over the same lines of the scene as the Hungarian cells,
// and clear of the surface up to amplitude 60.
TEST(EveryLanguagesLabels, FitThePictureAndMeetNoSurfaceUpToAmplitudeSixty) {
  for (int i = 1; i < PictureLanguageCount(); ++i) {
    const PictureLabelSet& set = PictureLabelsIn(PictureLanguageAt(i));
    SCOPED_TRACE(set.code);
    const Texts texts = {set.axis, set.stringFormula, set.membraneFormula};
    ExpectFitsAsHungarian(texts);
    for (const Shape& s : kNearestShapes)
      EXPECT_EQ(CountSurface(s, 60, texts).underEnglish, 0)
          << "shape " << s.mode << " x " << s.x << " y " << s.y << " ring " << s.ring;
  }
}

}  // namespace
}  // namespace quelmora
