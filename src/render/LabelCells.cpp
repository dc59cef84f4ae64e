#include "LabelCells.h"

#include <cstring>

namespace quelmora {

const LabelCellData* FindLabelCell(const char* text) {
  for (std::int32_t i = 0; i < kLabelCellCount; ++i)
    if (std::strcmp(kLabelCells[i].text, text) == 0) return &kLabelCells[i];
  return nullptr;
}

TextCell LabelCell(const char* text) {
  const LabelCellData* d = FindLabelCell(text);
  if (d == nullptr) return TextCell();
  return TextCell(d->width, d->height, std::vector<TextCell::Dot>(d->dots, d->dots + d->dotCount));
}

}  // namespace quelmora
