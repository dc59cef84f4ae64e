// The exact modes' label: its words and numbers in every language, drawn
// from pre-rendered pieces exactly as the label font draws the whole text,
// never over the designed labels, and only in the exact modes.
#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <utility>

#include "Frame.h"
#include "LabelCells.h"
#include "ModeLabel.h"
#include "PictureLanguage.h"
#include "TextCells.h"

namespace quelmora {
namespace {

WaveParameters Exact(TWaveMode mode, int x, int y, int ring, int slowdown = 20) {
  WaveParameters p;
  p.ResetParameters();
  p.Slowdown = slowdown;
  p.XNodes = x;
  p.YNodes = y;
  p.RingNodes = ring;
  p.SelectShape(mode);
  p.ApplyShape();
  p.Modes = ModeModel::Exact;
  return p;
}

struct LabelCase {
  TWaveMode mode;
  int x, y, ring;
  const char* hungarian;
  const char* english;
};
const LabelCase kLabels[] = {
    {wmString, 0, 0, 0, "1. harmonikus — f = f₁", "1st harmonic — f = f₁"},
    {wmString, 1, 0, 0, "2. harmonikus — f = 2 f₁", "2nd harmonic — f = 2 f₁"},
    {wmString, 2, 0, 0, "3. harmonikus — f = 3 f₁", "3rd harmonic — f = 3 f₁"},
    {wmString, 10, 0, 0, "11. harmonikus — f = 11 f₁", "11th harmonic — f = 11 f₁"},
    {wmRectangle, 0, 0, 0, "(1, 1) módus — f = f₁", "(1, 1) mode — f = f₁"},
    {wmRectangle, 1, 0, 0, "(2, 1) módus — f = 1,581 f₁", "(2, 1) mode — f = 1.581 f₁"},
    {wmRectangle, 6, 0, 0, "(7, 1) módus — f = 5 f₁", "(7, 1) mode — f = 5 f₁"},
    {wmRectangle, 10, 9, 0, "(11, 10) módus — f = 10,512 f₁", "(11, 10) mode — f = 10.512 f₁"},
    {wmCircle, 0, 0, 0, "(0, 1) módus — f = f₁", "(0, 1) mode — f = f₁"},
    {wmCircle, 0, 0, 1, "(0, 2) módus — f = 2,295 f₁", "(0, 2) mode — f = 2.295 f₁"},
    {wmCircle, 1, 0, 0, "(1, 1) módus — f = 1,593 f₁", "(1, 1) mode — f = 1.593 f₁"},
    {wmCircle, 0, 1, 2, "(1, 3) módus — f = 4,230 f₁", "(1, 3) mode — f = 4.230 f₁"},
    {wmCircle, 1, 1, 10, "(2, 11) módus — f = 15,329 f₁", "(2, 11) mode — f = 15.329 f₁"},
};

TEST(ModeLabel, NamesTheModeAndItsFrequencyInBothLanguages) {
  for (const LabelCase& c : kLabels) {
    const WaveParameters p = Exact(c.mode, c.x, c.y, c.ring);
    EXPECT_EQ(ModeLabelText(p, PictureLanguage::Hungarian), c.hungarian);
    EXPECT_EQ(ModeLabelText(p, PictureLanguage::English), c.english);
    for (PictureLanguage language : {PictureLanguage::Hungarian, PictureLanguage::English}) {
      const LabelPieces pieces = ModeLabelPieces(p, language);
      for (int i = 0; i < pieces.count; ++i)
        EXPECT_NE(FindLabelCell(pieces.piece[i]), nullptr) << "no cell for '" << pieces.piece[i] << "'";
    }
  }
  EXPECT_STREQ(ScaleNoteText(PictureLanguage::Hungarian), "nem valós idejű");
  EXPECT_STREQ(ScaleNoteText(PictureLanguage::English), "not to scale");
}

PictureLanguage Language(const char* code) {
  PictureLanguage language = PictureLanguage::Hungarian;
  EXPECT_TRUE(ParsePictureLanguage(code, language)) << code;
  return language;
}

// The translations' templates put the numbers where their grammar wants
// them, before the word or after it, and the frequency after its own
// marker with the language's decimal separator.
TEST(ModeLabel, EveryLanguagePlacesTheNumbersByItsTemplate) {
  struct Case {
    const char* code;
    TWaveMode mode;
    int x, y, ring;
    const char* label;
  };
  const Case cases[] = {
      {"de", wmString, 2, 0, 0, "3. Harmonische — f = 3 f₁"},
      {"de", wmCircle, 0, 0, 1, "Mode (0, 2) — f = 2,295 f₁"},
      {"ro", wmString, 10, 0, 0, "armonica 11 — f = 11 f₁"},
      {"ro", wmRectangle, 1, 0, 0, "modul (2, 1) — f = 1,581 f₁"},
      {"uk", wmString, 0, 0, 0, "гармоніка 1 — f = f₁"},
      {"uk", wmCircle, 1, 1, 10, "мода (2, 11) — f = 15,329 f₁"},
      {"sr", wmRectangle, 10, 9, 0, "мод (11, 10) — f = 10,512 f₁"},
      {"sl", wmCircle, 1, 0, 0, "nihajni način (1, 1) — f = 1,593 f₁"},
      {"sk", wmString, 1, 0, 0, "2. harmonická — f = 2 f₁"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ModeLabelText(Exact(c.mode, c.x, c.y, c.ring), Language(c.code)), c.label) << c.code;
  EXPECT_STREQ(ScaleNoteText(Language("de")), "nicht in Echtzeit");
  EXPECT_STREQ(ScaleNoteText(Language("sr")), "није у стварном времену");
}

// The composed row is the whole text as the font draws it.
TEST(ModeLabel, ComposedPiecesDrawAsTheWholeText) {
  const QFont font = LabelFont();
  for (const LabelCase& c : kLabels) {
    for (int i = 0; i < PictureLanguageCount(); ++i) {
      const PictureLanguage language = PictureLanguageAt(i);
      const WaveParameters p = Exact(c.mode, c.x, c.y, c.ring);
      const std::string text = ModeLabelText(p, language);
      SCOPED_TRACE(text);
      const LabelPieces pieces = ModeLabelPieces(p, language);
      for (int k = 0; k < pieces.count; ++k)
        EXPECT_NE(FindLabelCell(pieces.piece[k]), nullptr) << "no cell for '" << pieces.piece[k] << "'";
      LabelLine line;
      line.Compose(pieces);
      const TextCell whole = RenderTextCell(QString::fromStdString(text), font);
      EXPECT_EQ(line.width(), whole.width());
      EXPECT_EQ(line.height(), whole.height());
      Raster a(400, 20), b(400, 20);
      a.BrushColor = b.BrushColor = clBackdrop;
      a.Clear();
      b.Clear();
      line.Draw(a, 4, 2);
      b.TextOut(4, 2, whole);
      EXPECT_TRUE(a.SamePixels(b));
    }
  }
}

// The label and its note lie inside the frame in every language, below the
// base plane and its "Y", and touch no designed label; the designed model
// draws neither.
TEST(ModeLabel, DrawnBelowThePlaneOnlyInTheExactModes) {
  for (int i = 0; i < PictureLanguageCount(); ++i) {
    const PictureLanguage language = PictureLanguageAt(i);
    for (const LabelCase& c : kLabels) {
      LabelLine line;
      line.Compose(ModeLabelPieces(Exact(c.mode, c.x, c.y, c.ring), language));
      EXPECT_LE(kModeLabelLeft + line.width(), kFrameWidth) << ModeLabelText(Exact(c.mode, c.x, c.y, c.ring), language);
      EXPECT_GE(kScaleNoteTop, kModeLabelTop + line.height());
    }
    LabelLine note;
    note.Compose(ScaleNoteText(language));
    EXPECT_GT(note.width(), 0) << PictureLanguageCode(language);
    EXPECT_LE(kModeLabelLeft + note.width(), kFrameWidth) << ScaleNoteText(language);
    EXPECT_LE(kScaleNoteTop + note.height(), kFrameHeight) << ScaleNoteText(language);
  }
  // "Y" is the lowest designed label: its cell at (8, 230).
  EXPECT_GE(kModeLabelTop, 230 + LabelCell("Y").height());

  // The same parameters drawn in both models differ only inside the
  // label's two lines (amplitude 50 keeps the surface above them).
  for (const LabelCase& c : kLabels) {
    WaveParameters exact = Exact(c.mode, c.x, c.y, c.ring);
    WaveParameters designed = exact;
    designed.Modes = ModeModel::Designed;
    FrameRenderer re(exact), rd(designed);
    re.RenderFrame(4);
    rd.RenderFrame(4);
    bool labelDrawn = false;
    for (int y = 0; y < kFrameHeight; ++y)
      for (int x = 0; x < kFrameWidth; ++x) {
        const bool differs = re.WorkBitmap.Pixel(x, y) != rd.WorkBitmap.Pixel(x, y);
        if (!differs) continue;
        if (y >= kModeLabelTop) {
          labelDrawn = true;
        } else if (c.mode != wmCircle) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs above the label";
          y = kFrameHeight;
          break;
        }
      }
    EXPECT_TRUE(labelDrawn) << ModeLabelText(exact, PictureLanguage::Hungarian);
  }
}

// The note shows exactly where the mode is too fast for its true speed.
TEST(ModeLabel, TheNoteShowsWhereTheTrueSpeedCannotBeShown) {
  struct Case {
    WaveParameters p;
    bool note;
  };
  const Case cases[] = {
      {Exact(wmString, 0, 0, 0, 10), false},   // the fundamental at 10 ms
      {Exact(wmString, 1, 0, 0, 20), false},   // 10 ms a frame
      {Exact(wmString, 1, 0, 0, 10), true},    // 5 ms
      {Exact(wmCircle, 0, 0, 1, 20), true},    // 8.7 ms
      {Exact(wmCircle, 0, 0, 1, 30), false},   // 13.1 ms
      {Exact(wmCircle, 1, 1, 10, 150), true},  // 9.8 ms
      {Exact(wmCircle, 1, 1, 10, 160), false}, // 10.4 ms
  };
  for (const Case& c : cases) {
    FrameRenderer r(c.p);
    r.RenderFrame(0);
    bool drawn = false;
    for (int y = kScaleNoteTop; y < kFrameHeight && !drawn; ++y)
      for (int x = 0; x < kFrameWidth && !drawn; ++x) drawn = r.WorkBitmap.Pixel(x, y) == clWindowText;
    EXPECT_EQ(drawn, c.note) << ModeLabelText(c.p, PictureLanguage::English) << " at slowdown " << c.p.Slowdown;
  }
}

}  // namespace
}  // namespace quelmora
