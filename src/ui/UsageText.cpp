#include "UsageText.h"

#include <cerrno>
#include <cstdio>

#include "Keys.h"

#ifndef QUELMORA_VERSION
#define QUELMORA_VERSION "unknown"
#endif

namespace quelmora {

bool WriteToStdout(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  const bool flushed = std::fflush(stdout) == 0;
  if (written && flushed && !std::ferror(stdout)) return true;
  if (errno == 0) errno = EIO;
  return false;
}

std::string UsageText() {
  return std::string("Usage: quelmora [options]\n"
         "\n"
         "Quelmora animates standing waves: a vibrating string, a circular membrane\n"
         "and a rectangular membrane, over one period, in a borderless window that\n"
         "stays on top.\n"
         "\n"
         "Options:\n"
         "  -geometry +X+Y, -qwindowgeometry +X+Y\n"
         "                 move the window to screen position X,Y on the first\n"
         "                 animation tick (WxH+X+Y is accepted; the size is ignored).\n"
         "                 Without it the window stays at 141,107.\n"
         "  --shape string|circle|rectangle\n"
         "                 the shape shown at start-up (default circle)\n"
         "  --x-nodes N    nodal lines across x, for the string nodal points;\n"
         "                 0 to 10, 0 or 1 with the circle (default 0)\n"
         "  --y-nodes N    nodal lines across y; 0 to 10, 0 or 1 with the circle\n"
         "  --ring-nodes N circular nodes of the circle, 0 to 10 (default 0)\n"
         "  --amplitude A  1 or a multiple of 5 from 5 to 500 (default 50)\n"
         "  --slowdown MS  pause between frames, a multiple of 10 from 10 to 200\n"
         "                 milliseconds (default 20)\n"
         "                 (the same options and values as quelmora-export; each\n"
         "                 takes its value as the next argument or after '=')\n"
         "  --zoom N|fit   enlarge the whole window, every pixel to an N x N block,\n"
         "                 N from 1 to 6; fit: the largest N whose window fits the\n"
         "                 screen (default 1)\n"
         "  --lang CODE    the window's language: hu (Hungarian, the default,\n"
         "                 whatever the locale), en (English), de (German), hr\n"
         "                 (Croatian), ro (Romanian), sk (Slovak), sl (Slovenian),\n"
         "                 sr (Serbian, Cyrillic), sr@latin (Serbian, Latin) or uk\n"
         "                 (Ukrainian)\n"
         "  --modes designed|exact  designed (the default) or the exact modes: the\n"
         "                 circle as a drum's Bessel mode, every mode at its own\n"
         "                 frequency, named with it in the picture (key M)\n"
         "  --sound        play the mode's tone while the animation plays (Z\n"
         "                 switches it): the shape's fundamental at 200 Hz, every\n"
         "                 other mode at its frequency ratio above it\n"
         "  --help         show this text and exit\n"
         "  --version      show the version and exit\n"
         "  Qt's own options (for example -platform, -display) are passed on to Qt.\n"
         "\n"
         "Keyboard (the panel's order: the Körcsomók, y and x spin buttons, Téglalap,\n"
         "Kör, Húr, the Amplitudó and Lassítás spin buttons, Egy lépés, Folyamatos,\n"
         "Kilépés, and round again):\n"
         "  Tab, Shift+Tab  move to the next or previous push button or selected\n"
         "                  shape, from any control, spin buttons included\n"
         "  arrow keys      on a push button or a shape: move to the next (Right,\n"
         "                  Down) or previous (Left, Up) control, spin buttons\n"
         "                  included\n"
         "                  on a spin button: Up and Space step up, Down steps down,\n"
         "                  Right and Left move on to the next or previous control\n"
         "  Enter, Space    press the focused button; Space selects the focused shape\n"
         "\n"
         "Direct keys, from any control (a key of a hidden control does nothing):\n") +
         KeyTableText(Language::English) +
         "\n"
         "Drag the blue banner (\"Quelmora\") to move the window; \"Kilépés\" quits.\n"
         "Every size is in screen pixels, whatever the desktop's DPI or scale factor.\n"
         "\n"
         "Exit status: 0 when the window is closed and after --help or --version;\n"
         "1 when --help or --version cannot be written; 2 for a bad command line, or\n"
         "when no display can be opened, Qt's platform cannot start, or the display\n"
         "has fewer than 16 bits per pixel (the program then says so in one line).\n"
         "Without a display, run it as: xvfb-run -a quelmora\n";
}

std::string VersionText() { return std::string("quelmora ") + QUELMORA_VERSION + "\n"; }

}  // namespace quelmora
