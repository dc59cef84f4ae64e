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

// Makes fontconfig know the system's fonts without reading its rule files,
// before anything asks it for a font. Reading the rules (some sixty files,
// parsed as XML) is most of what fontconfig costs a start; none of them
// changes a pixel of these fonts, which fix family, pixel size, weight,
// hinting and anti-aliasing themselves, and the fonts are still all the
// system's (from fontconfig's caches), so that characters Liberation Sans
// lacks, in a folder's name, still find a face. Leaves fontconfig alone,
// and returns false, when the environment names a configuration of its own
// (FONTCONFIG_FILE, FONTCONFIG_PATH, FONTCONFIG_SYSROOT) or fontconfig
// refuses.
bool UseSystemFontsWithoutRules();

}  // namespace quelmora
