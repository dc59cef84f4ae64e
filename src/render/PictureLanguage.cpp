#include "PictureLanguage.h"

#include "LabelCells.h"

namespace quelmora {

int PictureLanguageCount() { return kPictureLabelSetCount; }

PictureLanguage PictureLanguageAt(int index) { return static_cast<PictureLanguage>(index); }

const PictureLabelSet& PictureLabelsIn(PictureLanguage language) {
  const int i = static_cast<int>(language);
  return kPictureLabelSets[i >= 0 && i < kPictureLabelSetCount ? i : 0];
}

bool ParsePictureLanguage(const std::string& code, PictureLanguage& out) {
  for (int i = 0; i < kPictureLabelSetCount; ++i)
    if (code == kPictureLabelSets[i].code) {
      out = PictureLanguageAt(i);
      return true;
    }
  return false;
}

const char* PictureLanguageCode(PictureLanguage language) { return PictureLabelsIn(language).code; }

std::string PictureLanguageChoices() {
  std::string out;
  for (int i = 0; i < kPictureLabelSetCount; ++i) {
    if (i > 0) out += i + 1 == kPictureLabelSetCount ? " or " : ", ";
    out += kPictureLabelSets[i].code;
  }
  return out;
}

}  // namespace quelmora
