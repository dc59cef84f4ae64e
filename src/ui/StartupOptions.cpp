#include "StartupOptions.h"

#include "Keys.h"
#include "QuoteValue.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#ifndef QUELMORA_VERSION
#define QUELMORA_VERSION "unknown"
#endif

namespace quelmora {

namespace {

constexpr long kMaxCoordinate = 1000000;

// Reads an unsigned decimal number at s[i..]; advances i.
bool ReadNumber(const std::string& s, std::size_t& i, long& out) {
  const std::size_t start = i;
  long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i] - '0');
    if (v > kMaxCoordinate) return false;
    ++i;
  }
  if (i == start) return false;
  out = v;
  return true;
}

// Reads one offset: '+' then an optionally negative number.
bool ReadOffset(const std::string& s, std::size_t& i, long& out, bool& fromFarEdge) {
  if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
  fromFarEdge = s[i] == '-';
  ++i;
  bool negative = false;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  long v = 0;
  if (!ReadNumber(s, i, v)) return false;
  out = negative ? -v : v;
  return true;
}

// Splits "--name=value" / "-name=value" / "--name" / "-name"; returns the
// name without dashes.
std::string OptionName(const char* arg, const char** inlineValue) {
  *inlineValue = nullptr;
  if (arg[0] != '-') return std::string();
  const char* p = arg + 1;
  if (*p == '-') ++p;
  const char* eq = std::strchr(p, '=');
  if (eq) {
    *inlineValue = eq + 1;
    return std::string(p, static_cast<std::size_t>(eq - p));
  }
  return std::string(p);
}

}  // namespace

bool ParseGeometry(const std::string& value, StartupPosition& out, std::string& error) {
  const std::string bad = "invalid window geometry " + QuoteValue(value) + " (expected +X+Y or WxH+X+Y)";
  std::size_t i = 0;
  if (i < value.size() && value[i] == '=') ++i;
  bool any = false;
  if (i < value.size() && value[i] >= '0' && value[i] <= '9') {
    long w = 0, h = 0;
    if (!ReadNumber(value, i, w) || i >= value.size() || (value[i] != 'x' && value[i] != 'X')) {
      error = bad;
      return false;
    }
    ++i;
    if (!ReadNumber(value, i, h)) {
      error = bad;
      return false;
    }
    any = true;
  }
  StartupPosition pos;
  if (i < value.size()) {
    long x = 0, y = 0;
    bool farX = false, farY = false;
    if (!ReadOffset(value, i, x, farX) || !ReadOffset(value, i, y, farY) || i != value.size()) {
      error = bad;
      return false;
    }
    if (farX || farY) {
      error = "window geometry " + QuoteValue(value) +
              ": offsets from the right or bottom edge are not supported; use +X+Y";
      return false;
    }
    pos.HasPosition = true;
    pos.X = static_cast<int>(x);
    pos.Y = static_cast<int>(y);
    any = true;
  }
  if (!any) {
    error = bad;
    return false;
  }
  out = pos;
  return true;
}

int FitZoom(int width, int height, int availableWidth, int availableHeight) {
  int zoom = 1;
  while (zoom < kMaxZoom && width * (zoom + 1) <= availableWidth && height * (zoom + 1) <= availableHeight) ++zoom;
  return zoom;
}

namespace {

// Qt's own options, read by QGuiApplication, QApplication and the xcb
// platform, each with one dash or two: those that take the next argument
// as their value, and those that take none. The geometry options are read
// here rather than by Qt.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowtitle", "title", "qwindowicon", "icon", "session",
                                       "display", "name", "visual", "style", "stylesheet"};
const char* const kQtFlags[] = {"reverse", "testability", "nograb", "dograb", "widgetcount"};
// Those Qt also reads as -name=value.
const char* const kQtInlineOptions[] = {"style", "stylesheet", "qmljsdebugger"};

bool OneOf(const std::string& name, const char* const* list, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k)
    if (name == list[k]) return true;
  return false;
}

// The window's arguments outside the shared options: the geometry, read
// here, and Qt's options, kept in `forQt` (indexes into args). Returns how
// many arguments from args[i] on it took.
std::size_t TakeWindowArgument(const std::vector<std::string>& args, std::size_t i, std::string& message,
                               StartupPosition& position, std::vector<std::size_t>& forQt) {
  const std::string& arg = args[i];
  const char* inlineValue = nullptr;
  const std::string name = OptionName(arg.c_str(), &inlineValue);
  if (name.empty()) return 0;
  if (name == "qwindowgeometry" || name == "geometry") {
    std::string value;
    std::size_t taken = 1;
    if (inlineValue) {
      value = inlineValue;
    } else if (i + 1 < args.size()) {
      value = args[i + 1];
      taken = 2;
    } else {
      message = "option " + QuoteValue(arg) + " needs a value such as +X+Y";
      return 1;
    }
    StartupPosition pos;
    if (ParseGeometry(value, pos, message)) position = pos;
    return taken;
  }
  if (inlineValue) {
    if (!OneOf(name, kQtInlineOptions, std::size(kQtInlineOptions))) return 0;
    forQt.push_back(i);
    return 1;
  }
  if (OneOf(name, kQtFlags, std::size(kQtFlags))) {
    forQt.push_back(i);
    return 1;
  }
  if (OneOf(name, kQtValueOptions, std::size(kQtValueOptions))) {
    if (i + 1 >= args.size()) {
      message = "option " + QuoteValue(arg) + " needs a value (it is Qt's)";
      return 1;
    }
    forQt.push_back(i);
    forQt.push_back(i + 1);
    return 2;
  }
  return 0;
}

}  // namespace

CommandLine ParseCommandLine(int& argc, char** argv) {
  CommandLine cl;
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<std::size_t> forQt;
  ProgramRules rules;
  rules.zoomFit = true;
  rules.other = [&cl, &forQt](const std::vector<std::string>& all, std::size_t i, std::string& message) {
    // The window's own flag; quelmora-export's --sound takes a file.
    if (all[i] == "--sound") {
      cl.sound = true;
      return std::size_t{1};
    }
    return TakeWindowArgument(all, i, message, cl.position, forQt);
  };
  SharedOptions options;
  switch (ParseOptions(args, rules, options, cl.error)) {
    case ParseOutcome::Run:
      cl.action = CommandLine::Action::Run;
      break;
    case ParseOutcome::Help:
      cl.action = CommandLine::Action::Help;
      break;
    case ParseOutcome::Version:
      cl.action = CommandLine::Action::Version;
      break;
    case ParseOutcome::Error:
      cl.action = CommandLine::Action::Error;
      break;
  }
  cl.HasPreset = options.HasPreset;
  cl.preset = options;
  cl.zoom.Factor = options.Zoom;
  cl.zoom.Fit = options.ZoomFit;
  cl.language = options.Language;

  int kept = 1;
  for (const std::size_t k : forQt) argv[kept++] = argv[k + 1];
  argc = kept;
  argv[argc] = nullptr;
  return cl;
}

std::string LeftoverArgumentsError(int argc, char** argv) {
  if (argc <= 1) return std::string();
  return UnknownArgumentMessage(argv[1]);
}

bool DisplayConfigured(int argc, char** argv) {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  for (int i = 1; i < argc; ++i) {
    const char* inlineValue = nullptr;
    const std::string name = OptionName(argv[i], &inlineValue);
    if (name == "platform" || name == "display") return true;
  }
  return false;
}

namespace {

// The value of Qt's option -name (or --name) followed by its value as the
// next argument, the last one counting; null when absent.
const char* QtOptionValue(int argc, char** argv, const char* wanted) {
  const char* value = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    const char* inlineValue = nullptr;
    if (OptionName(argv[i], &inlineValue) == wanted && !inlineValue) value = argv[++i];
  }
  return value;
}

// Qt's text on one line: line breaks and tabs become single blanks, the
// rest escaped as in a quoted value.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
    line += c;
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '.')) line.pop_back();
  // What Qt says may repeat a display or platform name as it was given:
  // its control characters are shown, not sent to the terminal.
  bool shortened = false;
  return EscapeValue(line, line.size(), shortened);
}

bool ContainsNoCase(const std::string& text, const std::string& part) {
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  return lower(text).find(lower(part)) != std::string::npos;
}

std::string Quoted(const std::string& s) { return QuoteValue(s); }

}  // namespace

std::string RequestedDisplay(int argc, char** argv) {
  if (const char* v = QtOptionValue(argc, argv, "display")) return v;
  const char* display = std::getenv("DISPLAY");
  return display ? display : "";
}

std::string RequestedPlatform(int argc, char** argv) {
  if (const char* v = QtOptionValue(argc, argv, "platform")) return v;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform ? platform : "";
}

std::string NoDisplayMessage(const std::string& display, const std::string& reason) {
  std::string what = display.empty() ? std::string("cannot open a display (DISPLAY is not set)")
                                     : "cannot open display " + Quoted(display);
  const std::string why = OneLine(reason);
  if (!why.empty()) what += " (" + why + ")";
  return "quelmora: " + what + "; without a display, run: xvfb-run -a quelmora";
}

std::string PlatformFailureMessage(const std::vector<std::string>& qtMessages, const std::string& display,
                                   const std::string& platform) {
  const std::string fatal = qtMessages.empty() ? std::string() : qtMessages.back();
  std::vector<std::string> reasons(qtMessages.begin(), qtMessages.end() - (qtMessages.empty() ? 0 : 1));
  // The X server could not be reached: the display is at fault.
  for (const std::string& r : reasons)
    if (ContainsNoCase(r, "could not connect to display")) return NoDisplayMessage(display, r);

  // Otherwise the platform itself: the one Qt names, else the one asked for.
  std::string name = platform.empty() ? std::string("default") : platform;
  const std::string marker = "platform plugin \"";
  for (const std::string& r : reasons) {
    const std::size_t at = r.find(marker);
    if (at == std::string::npos) continue;
    const std::size_t from = at + marker.size();
    const std::size_t to = r.find('"', from);
    if (to != std::string::npos) {
      name = r.substr(from, to - from);
      break;
    }
  }
  std::string why;
  for (const std::string& r : reasons) {
    const std::string line = OneLine(r);
    if (line.empty()) continue;
    why += (why.empty() ? "" : "; ") + line;
  }
  if (why.empty()) why = OneLine(fatal.substr(0, fatal.find('\n')));
  std::string message = "quelmora: Qt's platform " + Quoted(name) + " could not start";
  if (!why.empty()) message += ": " + why;
  const std::string available = "Available platform plugins are: ";
  const std::size_t at = fatal.find(available);
  if (at != std::string::npos) message += "; available platforms: " + OneLine(fatal.substr(at + available.size()));
  return message;
}

std::string ShallowDisplayMessage(const std::string& display, int depth) {
  const std::string screen = display.empty() ? std::string("the screen") : "display " + Quoted(display);
  return "quelmora: " + screen + " has " + std::to_string(depth) +
         " bits per pixel; the window needs at least " + std::to_string(kMinimumDepth) +
         " (for Xvfb: -screen 0 1024x768x24)";
}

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
         "  --lang hu|en   the window's language: hu (Hungarian, the default,\n"
         "                 whatever the locale) or en (English)\n"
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
