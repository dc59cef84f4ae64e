#include "ModeLabel.h"

#include <cmath>
#include <cstring>

#include "LabelCells.h"
#include "ModeFrequency.h"
#include "ModeLabelTexts.h"

namespace quelmora {

namespace {

void Add(LabelPieces& out, const char* piece) {
  if (*piece != '\0' && out.count < kMaxLabelPieces) out.piece[out.count++] = piece;
}

// A whole number from 0 to 99999, without leading zeros.
void AddNumber(LabelPieces& out, int v) {
  int divisor = 1;
  while (v / divisor >= 10) divisor *= 10;
  for (; divisor > 0; divisor /= 10) Add(out, kLabelDigits[(v / divisor) % 10]);
}

const char* EnglishOrdinal(int n) {
  if (n % 100 >= 11 && n % 100 <= 13) return kEnglishOrdinals[3];
  switch (n % 10) {
    case 1: return kEnglishOrdinals[0];
    case 2: return kEnglishOrdinals[1];
    case 3: return kEnglishOrdinals[2];
    default: return kEnglishOrdinals[3];
  }
}

// The frequency as a multiple of the fundamental: f₁, a whole number of
// them, or three decimals with the language's separator.
void AddFrequency(LabelPieces& out, const WaveParameters& p, const char* separator) {
  const double ratio = ModeFrequencyRatio(p.Mode, p.XNodes, p.YNodes, p.RingNodes);
  if (ratio == 1.0) {
    Add(out, kFundamental);
    return;
  }
  if (ratio == std::floor(ratio)) {
    AddNumber(out, static_cast<int>(ratio));
  } else {
    // Three decimals, rounded half up (IEEE arithmetic: the same everywhere).
    const int thousandths = static_cast<int>(std::floor(ratio * 1000.0 + 0.5));
    AddNumber(out, thousandths / 1000);
    Add(out, separator);
    Add(out, kLabelDigits[thousandths / 100 % 10]);
    Add(out, kLabelDigits[thousandths / 10 % 10]);
    Add(out, kLabelDigits[thousandths % 10]);
  }
  Add(out, kTimesFundamental);
}

}  // namespace

LabelPieces ModeLabelPieces(const WaveParameters& p, PictureLanguage language) {
  const PictureLabelSet& labels = PictureLabelsIn(language);
  const bool string = p.Mode == wmString;
  const bool circle = p.Mode == wmCircle;
  const LabelTemplate& t = string ? labels.harmonic : labels.mode;
  // The numbers the markers stand for; the last is the frequency.
  const int numbers[2] = {string ? p.XNodes + 1 : circle ? CircleOrder(p.XNodes, p.YNodes) : p.XNodes + 1,
                          circle ? p.RingNodes + 1 : p.YNodes + 1};
  const int frequency = string ? 1 : 2;
  LabelPieces out;
  for (int i = 0; i < t.count; ++i) {
    Add(out, t.text[i]);
    if (t.arg[i] == frequency) {
      AddFrequency(out, p, labels.decimalSeparator);
    } else {
      AddNumber(out, numbers[t.arg[i]]);
      if (string && std::strcmp(labels.code, "en") == 0) Add(out, EnglishOrdinal(numbers[0]));
    }
  }
  Add(out, t.text[t.count]);
  return out;
}

std::string ModeLabelText(const WaveParameters& p, PictureLanguage language) {
  const LabelPieces pieces = ModeLabelPieces(p, language);
  std::string text;
  for (int i = 0; i < pieces.count; ++i) text += pieces.piece[i];
  return text;
}

const char* ScaleNoteText(PictureLanguage language) { return PictureLabelsIn(language).scaleNote; }

LabelLine::LabelLine() { dots_.reserve(2048); }

void LabelLine::Compose(const LabelPieces& pieces) {
  dots_.clear();
  width_ = 0;
  height_ = 0;
  for (int i = 0; i < pieces.count; ++i) {
    const LabelCellData* d = FindLabelCell(pieces.piece[i]);
    if (d == nullptr) continue;
    for (std::int32_t k = 0; k < d->dotCount; ++k)
      dots_.push_back(TextCell::Dot{static_cast<std::int16_t>(d->dots[k].dx + width_), d->dots[k].dy});
    width_ += d->width;
    if (d->height > height_) height_ = d->height;
  }
}

void LabelLine::Compose(const char* text) {
  LabelPieces one;
  one.piece[0] = text;
  one.count = 1;
  Compose(one);
}

void LabelLine::Draw(Raster& r, int x, int y) const {
  r.FillRect(x, y, x + width_, y + height_);
  for (const TextCell::Dot& d : dots_) r.SetPixel(x + d.dx, y + d.dy, r.FontColor);
}

}  // namespace quelmora
