// The fonts of the program: drawn in whole pixels, so that what the window
// and the pictures show does not depend on the screen's resolution or on
// anti-aliasing.
#pragma once

#include <QFont>

namespace quelmora {

// Liberation Sans at `pixels` pixels, regular or bold, without
// anti-aliasing and fully hinted: text advances in whole pixels, so a
// text's width is the sum of its characters' widths.
QFont PixelFont(int pixels, bool bold);

}  // namespace quelmora
