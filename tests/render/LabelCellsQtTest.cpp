// The label data the core compiles against the label font drawn by Qt now:
// the same cell size and the same glyph pixels, text by text.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "LabelCells.h"
#include "TextCells.h"

namespace quelmora {
namespace {

TEST(LabelCellsQt, DataEqualsTheFontDrawnNow) {
  const QFont font = LabelFont();
  ASSERT_GT(kLabelCellCount, 0);
  for (std::int32_t i = 0; i < kLabelCellCount; ++i) {
    const LabelCellData& d = kLabelCells[i];
    SCOPED_TRACE(d.text);
    const TextCell live = RenderTextCell(QString::fromUtf8(d.text), font);
    const TextCell data = LabelCell(d.text);
    EXPECT_EQ(data.width(), live.width());
    EXPECT_EQ(data.height(), live.height());
    ASSERT_EQ(data.dots().size(), live.dots().size());
    for (std::size_t k = 0; k < live.dots().size(); ++k) {
      EXPECT_EQ(data.dots()[k].dx, live.dots()[k].dx) << "dot " << k;
      EXPECT_EQ(data.dots()[k].dy, live.dots()[k].dy) << "dot " << k;
    }
  }
}

}  // namespace
}  // namespace quelmora
