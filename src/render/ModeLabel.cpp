#include "ModeLabel.h"

#include <cmath>

#include "LabelCells.h"
#include "ModeFrequency.h"

namespace quelmora {

namespace {

const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

void Add(LabelPieces& out, const char* piece) {
  if (out.count < kMaxLabelPieces) out.piece[out.count++] = piece;
}

// A whole number from 0 to 99999, without leading zeros.
void AddNumber(LabelPieces& out, int v) {
  int divisor = 1;
  while (v / divisor >= 10) divisor *= 10;
  for (; divisor > 0; divisor /= 10) Add(out, kDigits[(v / divisor) % 10]);
}

const char* Ordinal(int n) {
  if (n % 100 >= 11 && n % 100 <= 13) return "th";
  switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

}  // namespace

LabelPieces ModeLabelPieces(const WaveParameters& p, PictureLanguage language) {
  const bool english = language == PictureLanguage::English;
  LabelPieces out;
  if (p.Mode == wmString) {
    AddNumber(out, p.XNodes + 1);
    if (english) Add(out, Ordinal(p.XNodes + 1));
    Add(out, english ? " harmonic — f = " : ". harmonikus — f = ");
  } else {
    const bool circle = p.Mode == wmCircle;
    Add(out, "(");
    AddNumber(out, circle ? CircleOrder(p.XNodes, p.YNodes) : p.XNodes + 1);
    Add(out, ", ");
    AddNumber(out, circle ? p.RingNodes + 1 : p.YNodes + 1);
    Add(out, english ? ") mode — f = " : ") módus — f = ");
  }
  const double ratio = ModeFrequencyRatio(p.Mode, p.XNodes, p.YNodes, p.RingNodes);
  if (ratio == 1.0) {
    Add(out, "f₁");
    return out;
  }
  if (ratio == std::floor(ratio)) {
    AddNumber(out, static_cast<int>(ratio));
  } else {
    // Three decimals, rounded half up (IEEE arithmetic: the same everywhere).
    const int thousandths = static_cast<int>(std::floor(ratio * 1000.0 + 0.5));
    AddNumber(out, thousandths / 1000);
    Add(out, english ? "." : ",");
    Add(out, kDigits[thousandths / 100 % 10]);
    Add(out, kDigits[thousandths / 10 % 10]);
    Add(out, kDigits[thousandths % 10]);
  }
  Add(out, " f₁");
  return out;
}

std::string ModeLabelText(const WaveParameters& p, PictureLanguage language) {
  const LabelPieces pieces = ModeLabelPieces(p, language);
  std::string text;
  for (int i = 0; i < pieces.count; ++i) text += pieces.piece[i];
  return text;
}

const char* ScaleNoteText(PictureLanguage language) {
  return language == PictureLanguage::English ? "not to scale" : "nem valós idejű";
}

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
