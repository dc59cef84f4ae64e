// The pre-rendered label cells the core compiles: one for every text the
// frames draw, each a plausible glyph run. (That they are exactly what the
// font draws is checked where Qt is at hand: LabelCellsQtTest.cpp.)
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "LabelCells.h"
#include "PictureLanguage.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

TEST(LabelCells, EveryTextTheFramesDrawHasACell) {
  for (const char* text : {"Kitérés", "X", "Y", kFormulaString, kFormulaMembrane, ""}) {
    SCOPED_TRACE(text);
    const LabelCellData* d = FindLabelCell(text);
    ASSERT_NE(d, nullptr);
    const TextCell c = LabelCell(text);
    EXPECT_EQ(c.width(), d->width);
    EXPECT_EQ(c.height(), d->height);
    ASSERT_EQ(c.dots().size(), static_cast<std::size_t>(d->dotCount));
    if (d->dotCount > 0) {
      EXPECT_EQ(std::memcmp(c.dots().data(), d->dots, c.dots().size() * sizeof(TextCell::Dot)), 0);
    }
  }
  const TextCell none = LabelCell("no such label");
  EXPECT_EQ(FindLabelCell("no such label"), nullptr);
  EXPECT_EQ(none.width(), 0);
  EXPECT_TRUE(none.dots().empty());
}

TEST(LabelCells, CellsHoldDistinctGlyphPixelsInsideTheirLine) {
  std::set<std::string> texts;
  ASSERT_GT(kLabelCellCount, 0);
  const int height = kLabelCells[0].height;
  for (std::int32_t i = 0; i < kLabelCellCount; ++i) {
    const LabelCellData& d = kLabelCells[i];
    SCOPED_TRACE(d.text);
    EXPECT_TRUE(texts.insert(d.text).second) << "listed twice";
    EXPECT_EQ(d.height, height) << "one font, one line height";
    if (d.text[0] == '\0') {
      EXPECT_EQ(d.width, 0);
      EXPECT_EQ(d.dotCount, 0);
      continue;
    }
    EXPECT_GT(d.width, 0);
    EXPECT_GT(d.dotCount, 0);
    std::set<std::pair<int, int>> seen;
    for (std::int32_t k = 0; k < d.dotCount; ++k) {
      const TextCell::Dot& dot = d.dots[k];
      EXPECT_TRUE(seen.insert({dot.dx, dot.dy}).second) << "dot " << dot.dx << "," << dot.dy << " twice";
      // Glyphs may overhang the advance by a pixel or two, never far.
      EXPECT_GE(dot.dx, -2);
      EXPECT_LT(dot.dx, d.width + 2);
      EXPECT_GE(dot.dy, 0);
      EXPECT_LT(dot.dy, d.height);
    }
  }
}

// Each language's labels, written out here rather than read from the code.
struct LanguageTexts {
  PictureLanguage language;
  const char* code;
  const char* axis;
  const char* stringFormula;
  const char* membraneFormula;
};
const LanguageTexts kLanguages[] = {
    {PictureLanguage::Hungarian, "hu", "Kitérés", "Kitérés = f ( x , t )", "Kitérés = f ( x , y , t )"},
    {PictureLanguage::English, "en", "Displacement", "Displacement = f ( x , t )", "Displacement = f ( x , y , t )"},
    {PictureLanguageAt(2), "de", "Auslenkung", "Auslenkung = f ( x , t )", "Auslenkung = f ( x , y , t )"},
    {PictureLanguageAt(3), "hr", "Elongacija", "Elongacija = f ( x , t )", "Elongacija = f ( x , y , t )"},
    {PictureLanguageAt(4), "ro", "Deplasare", "Deplasare = f ( x , t )", "Deplasare = f ( x , y , t )"},
    {PictureLanguageAt(5), "sk", "Výchylka", "Výchylka = f ( x , t )", "Výchylka = f ( x , y , t )"},
    {PictureLanguageAt(6), "sl", "Odmik", "Odmik = f ( x , t )", "Odmik = f ( x , y , t )"},
    {PictureLanguageAt(7), "sr", "Елонгација", "Елонгација = f ( x , t )", "Елонгација = f ( x , y , t )"},
    {PictureLanguageAt(8), "sr@latin", "Elongacija", "Elongacija = f ( x , t )", "Elongacija = f ( x , y , t )"},
    {PictureLanguageAt(9), "uk", "Зміщення", "Зміщення = f ( x , t )", "Зміщення = f ( x , y , t )"},
};

TEST(PictureLanguages, EveryLabelOfEveryLanguageHasItsTextAndACell) {
  ASSERT_EQ(PictureLanguageCount(), static_cast<int>(std::size(kLanguages))) << "a language not written out here";
  for (const LanguageTexts& t : kLanguages) {
    SCOPED_TRACE(t.code);
    const PictureLabelSet& set = PictureLabelsIn(t.language);
    EXPECT_STREQ(set.axis, t.axis);
    EXPECT_STREQ(set.x, "X");
    EXPECT_STREQ(set.y, "Y");
    EXPECT_STREQ(set.stringFormula, t.stringFormula);
    EXPECT_STREQ(set.membraneFormula, t.membraneFormula);
    for (const char* text : {set.axis, set.x, set.y, set.stringFormula, set.membraneFormula}) {
      SCOPED_TRACE(text);
      const LabelCellData* d = FindLabelCell(text);
      ASSERT_NE(d, nullptr) << "a label without its pre-rendered cell";
      EXPECT_GT(d->dotCount, 0);
    }
  }
  // The Hungarian formulas are the captions the wave parameters name.
  EXPECT_STREQ(PictureLabelsIn(PictureLanguage::Hungarian).stringFormula, kFormulaString);
  EXPECT_STREQ(PictureLabelsIn(PictureLanguage::Hungarian).membraneFormula, kFormulaMembrane);
}

TEST(PictureLanguages, CodesAreTheTranslationsCodesExactly) {
  for (const LanguageTexts& t : kLanguages) {
    SCOPED_TRACE(t.code);
    PictureLanguage parsed = t.language == PictureLanguage::English ? PictureLanguage::Hungarian
                                                                    : PictureLanguage::English;
    ASSERT_TRUE(ParsePictureLanguage(t.code, parsed));
    EXPECT_EQ(parsed, t.language);
    EXPECT_STREQ(PictureLanguageCode(t.language), t.code);
  }
  for (const char* bad : {"", "EN", "Hu", "eng", "en ", " hu", "fr", "hu-HU", "en_GB", "sr_Latn", "sr-Latn", "DE", "srlatin"}) {
    SCOPED_TRACE(bad);
    PictureLanguage unchanged = PictureLanguage::English;
    EXPECT_FALSE(ParsePictureLanguage(bad, unchanged));
    EXPECT_EQ(unchanged, PictureLanguage::English);
  }
  EXPECT_EQ(PictureLanguageChoices(), "hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk");
}

}  // namespace
}  // namespace quelmora
