#include "PictureLanguage.h"

namespace quelmora {

namespace {

// Every text here has a line in LabelTexts.txt, and the Hungarian formulas
// are the wave parameters' captions (tests check both).
const PictureLabelSet kHungarian = {"Kitérés", "X", "Y", "Kitérés = f ( x , t )", "Kitérés = f ( x , y , t )"};
const PictureLabelSet kEnglish = {"Displacement", "X", "Y", "Displacement = f ( x , t )",
                                  "Displacement = f ( x , y , t )"};

}  // namespace

const PictureLabelSet& PictureLabelsIn(PictureLanguage language) {
  return language == PictureLanguage::English ? kEnglish : kHungarian;
}

bool ParsePictureLanguage(const std::string& code, PictureLanguage& out) {
  if (code == "hu") {
    out = PictureLanguage::Hungarian;
    return true;
  }
  if (code == "en") {
    out = PictureLanguage::English;
    return true;
  }
  return false;
}

const char* PictureLanguageCode(PictureLanguage language) {
  return language == PictureLanguage::English ? "en" : "hu";
}

}  // namespace quelmora
