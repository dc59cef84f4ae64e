// The language of the picture's labels. The picture carries four labels:
// the displacement axis, "X", "Y" and the formula of the shape. Each
// language has its own texts for them, all pre-rendered from the
// translations (LabelCells.h), so the core draws any of them without a
// font; the window and the exporter choose the language through this plain
// type, and so can any other front end of the core.
#pragma once

#include <cstdint>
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

// The Hungarian texts of the exact modes' label (ModeLabel.h), which the
// translations translate: the string's harmonic (%1: its number, %2: the
// frequency) and the membranes' mode (%1, %2: its numbers, %3: the
// frequency), written around the numbers; the note where the mode cannot
// move at its true speed; the decimal separator of the frequency ratio.
inline constexpr char kHarmonicLabel[] = "%1. harmonikus — f = %2";
inline constexpr char kModeLabel[] = "(%1, %2) módus — f = %3";
inline constexpr char kScaleNote[] = "nem valós idejű";
inline constexpr char kDecimalSeparator[] = ",";

// A label written around numbers, split at its markers: text[0], then the
// argument arg[0] (0 for %1), text[1], ..., arg[count - 1], text[count].
// Every piece is pre-rendered; an empty one is drawn as nothing.
constexpr int kMaxTemplateArgs = 3;
struct LabelTemplate {
  const char* text[kMaxTemplateArgs + 1];
  std::int8_t arg[kMaxTemplateArgs];
  std::int8_t count;
};

// The texts of the labels in one language, UTF-8.
struct PictureLabelSet {
  const char* code;             // "hu", "en", "de", "sr@latin", ...
  const char* axis;             // the displacement axis
  const char* x;                // the x direction of the base plane
  const char* y;                // the y direction of the base plane
  const char* stringFormula;    // the formula of the string
  const char* membraneFormula;  // the formula of both membranes
  LabelTemplate harmonic;       // the exact modes' label of the string
  LabelTemplate mode;           // the exact modes' label of both membranes
  const char* scaleNote;        // "not to scale"
  const char* decimalSeparator; // "," or "."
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
