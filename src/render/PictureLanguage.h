// The language of the picture's labels. The picture carries four labels:
// the displacement axis, "X", "Y" and the formula of the shape. Each
// language has its own texts for them, all pre-rendered from the
// translations (LabelCells.h), so the core draws any of them without a
// font; the window and the exporter choose the language through this plain
// type, and so can any other front end of the core.
#pragma once

#include <string>

namespace quelmora {

// A language, by its place in the table of label sets: Hungarian, the
// language of the design and the default everywhere, then English, then
// the other translations by code (one for each translations/quelmora_CODE.ts,
// so a new translation needs no new name here).
enum class PictureLanguage : int { Hungarian = 0, English = 1 };

// The Hungarian axis label, the text the translations translate (the
// formulas are the wave parameters' kFormulaString and kFormulaMembrane).
inline constexpr char kAxisLabel[] = "Kitérés";

// The texts of the labels in one language, UTF-8.
struct PictureLabelSet {
  const char* code;             // "hu", "en", "de", "sr@latin", ...
  const char* axis;             // the displacement axis
  const char* x;                // the x direction of the base plane
  const char* y;                // the y direction of the base plane
  const char* stringFormula;    // the formula of the string
  const char* membraneFormula;  // the formula of both membranes
};

// How many languages there are, and the one at `index` (0: Hungarian).
int PictureLanguageCount();
PictureLanguage PictureLanguageAt(int index);

// The labels of `language`. The Hungarian set is the one the wave
// parameters name (kFormulaString, kFormulaMembrane).
const PictureLabelSet& PictureLabelsIn(PictureLanguage language);

// A language's code ("hu", "en", "sr@latin", ...); false for anything else,
// `out` then unchanged.
bool ParsePictureLanguage(const std::string& code, PictureLanguage& out);
// The code ParsePictureLanguage reads back.
const char* PictureLanguageCode(PictureLanguage language);
// Every code, in the table's order, as a message lists them:
// "hu, en, de, ... or uk".
std::string PictureLanguageChoices();

}  // namespace quelmora
