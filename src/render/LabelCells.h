// The picture's label texts, pre-rendered in the label font (the 11-pixel
// regular pixel font) as data: cell size and glyph pixels per text, and each
// language's set of labels. The data is written at build time by
// quelmora_label_cells (src/text) from the translations (translations/*.ts);
// builds without Qt compile the committed copy
// LabelCells.generated.cpp, and a test keeps the two identical.
#pragma once

#include <cstdint>

#include "PictureLanguage.h"
#include "Raster.h"

namespace quelmora {

struct LabelCellData {
  const char* text;  // UTF-8
  std::int16_t width, height;
  const TextCell::Dot* dots;
  std::int32_t dotCount;
};

// Every pre-rendered text, each once.
extern const LabelCellData kLabelCells[];
extern const std::int32_t kLabelCellCount;

// Every language's labels: Hungarian, English, then the others by code.
extern const PictureLabelSet kPictureLabelSets[];
extern const std::int32_t kPictureLabelSetCount;

// The pre-rendered cell of a UTF-8 text, or null when there is none.
const LabelCellData* FindLabelCell(const char* text);

// The cell of a text as a TextCell (a copy of its dots); an empty cell for
// a text without one.
TextCell LabelCell(const char* text);

}  // namespace quelmora
