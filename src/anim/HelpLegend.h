// What the help says beside the keys: what the picture's colours, the
// numbers and their units mean, and what each model shows. One table for
// the window's help (F1) and the page's; Hungarian, the source texts of
// the translations (context "Help").
#pragma once

#include <vector>

namespace quelmora {

struct LegendRow {
  const char* term;     // "Piros", "Lassítás"
  const char* meaning;  // what it stands for
};

// The legend's title.
const char* LegendTitle();
// Every row, in the order the help shows them.
const std::vector<LegendRow>& LegendRows();

}  // namespace quelmora
