// The exact modes' label in the picture: the mode's name and its frequency
// as a multiple of the shape's fundamental, "(0, 2) módus — f = 2,295 f₁" or
// "3rd harmonic — f = 3 f₁", and the note "nem valós idejű" / "not to
// scale" where the mode cannot move at its true speed. The label is a row
// of pieces, each pre-rendered in the label font: the language's template
// around the numbers and its decimal separator (PictureLabelSet), the
// digits (ModeLabelTexts.h); the font has no kerning and whole-pixel
// advances, so the row draws as the whole text would.
#pragma once

#include <string>
#include <vector>

#include "PictureLanguage.h"
#include "Raster.h"
#include "WaveParameters.h"

namespace quelmora {

// Where the two lines of the label start in the frame: below the base
// plane and its "Y", clear of every designed label.
constexpr int kModeLabelLeft = 8;
constexpr int kModeLabelTop = 300;
constexpr int kScaleNoteTop = 313;

constexpr int kMaxLabelPieces = 16;
struct LabelPieces {
  const char* piece[kMaxLabelPieces];
  int count = 0;
};

// The mode's label in `language`: the string's (n + 1)-th harmonic, the
// rectangle's (x + 1, y + 1) mode, the circle's (m, n) mode with m nodal
// diameters and n nodal circles counting the rim; the ratio as a whole
// number where it is one, otherwise to three decimals with the language's
// separator (a decimal comma in Hungarian, a point in English). A ratio of
// 1 is written f = f₁. English ordinals (1st, 2nd, 3rd) are a rule here.
LabelPieces ModeLabelPieces(const WaveParameters& p, PictureLanguage language);
// The same as one UTF-8 text, for screen readers and tests.
std::string ModeLabelText(const WaveParameters& p, PictureLanguage language);
// "nem valós idejű", "not to scale", ... in `language`.
const char* ScaleNoteText(PictureLanguage language);

// A row of pre-rendered pieces composed into one cell. Composing keeps its
// storage: after the first composition of a label no longer than the
// longest mode label nothing is allocated.
class LabelLine {
 public:
  LabelLine();
  void Compose(const LabelPieces& pieces);
  void Compose(const char* text);  // one piece
  // Opaque, as Raster::TextOut: the cell in the brush colour, the glyphs
  // in the font colour.
  void Draw(Raster& r, int x, int y) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<TextCell::Dot> dots_;
};

}  // namespace quelmora
