// The language of the picture's labels. The picture carries four labels:
// the displacement axis, "X", "Y" and the formula of the shape. Each
// language has its own texts for them, all pre-rendered (LabelTexts.txt),
// so the core draws any of them without a font; the window and the
// exporter choose the language through this plain enum, and so can any
// other front end of the core.
#pragma once

#include <string>

namespace quelmora {

// Hungarian is the language of the design and the default everywhere.
enum class PictureLanguage { Hungarian, English };

// The texts of the labels in one language, UTF-8.
struct PictureLabelSet {
  const char* axis;             // the displacement axis
  const char* x;                // the x direction of the base plane
  const char* y;                // the y direction of the base plane
  const char* stringFormula;    // the formula of the string
  const char* membraneFormula;  // the formula of both membranes
};

// The labels of `language`. The Hungarian set is the one the wave
// parameters name (kFormulaString, kFormulaMembrane).
const PictureLabelSet& PictureLabelsIn(PictureLanguage language);

// "hu" or "en"; false for anything else, `out` then unchanged.
bool ParsePictureLanguage(const std::string& code, PictureLanguage& out);
// The code ParsePictureLanguage reads back: "hu" or "en".
const char* PictureLanguageCode(PictureLanguage language);

}  // namespace quelmora
