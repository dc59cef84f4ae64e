#include "PixelFont.h"

#include <QString>
#include <cstdlib>
#include <fontconfig/fontconfig.h>

namespace quelmora {

QFont PixelFont(int pixels, bool bold) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(false);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  return f;
}

bool UseSystemFontsWithoutRules() {
  for (const char* var : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
    if (std::getenv(var)) return false;
  // The font folders and caches of the system's fonts.conf, without its
  // <include> of the rules.
  static const char kFolders[] =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>"
      "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>"
      "<dir prefix=\"xdg\">fonts</dir><dir>~/.fonts</dir>"
      "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>"
      "<cachedir>~/.fontconfig</cachedir></fontconfig>";
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  const bool used = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFolders), FcTrue) &&
                    FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // fontconfig holds its own reference to the current one
  return used;
}

}  // namespace quelmora
