// The language of the window: Hungarian, as designed, unless another is
// asked for on the command line (--lang en, de, ...). The locale of the
// desktop changes nothing. The other languages come through Qt's
// translations, embedded in the program (and installed beside it in
// share/quelmora/translations).
#pragma once

#include <QString>
#include <string>

#include "PictureLanguage.h"

namespace quelmora {

// The window's language is the picture's: one choice for the panel and the
// frames' labels.
using Language = PictureLanguage;

// Installs the translation of `language` into the running application
// (nothing for Hungarian, the language of the source) and makes it the
// current one. False when its translation cannot be loaded.
bool UseLanguage(Language language);
Language CurrentLanguage();

// A text of the window in its language (the Hungarian source text, or its
// translation in the translations' context "TForm1").
QString WindowText(const char* hungarian);

// What a key does, in the window's language: the translation of the key
// table's Hungarian text in the context "Keys" (KeyActions.h).
QString KeyText(const char* hungarian);

// The texts the picture carries, in a language: the displacement axis and
// the formula caption of each shape (string, circle, rectangle).
struct PictureLabelTexts {
  QString axis;
  QString stringFormula;
  QString circleFormula;
  QString rectangleFormula;
};
PictureLabelTexts PictureLabels(Language language);

}  // namespace quelmora
