#include "ScreenPixels.h"

#include <QCoreApplication>
#include <cstdlib>

namespace quelmora {

void UseScreenPixels() {
  for (const char* var : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DPI_ADJUSTMENT_POLICY",
                          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO"})
    ::unsetenv(var);
  ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  // Fonts are set in pixels, but the style sizes its marks from the
  // logical DPI that Xft.dpi or the desktop's settings announce.
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

}  // namespace quelmora
