#include "StartupOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
  const std::string bad = "invalid window geometry \"" + value + "\" (expected +X+Y or WxH+X+Y)";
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
      error = "window geometry \"" + value + "\": offsets from the right or bottom edge are not supported; use +X+Y";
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

CommandLine ParseCommandLine(int& argc, char** argv) {
  CommandLine cl;
  bool help = false, version = false;
  std::string firstError;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* inlineValue = nullptr;
    const std::string name = OptionName(arg, &inlineValue);
    if (name == "qwindowgeometry" || name == "geometry") {
      const char* value = inlineValue;
      if (!value) {
        if (i + 1 >= argc) {
          if (firstError.empty()) firstError = std::string("option ") + arg + " needs a value such as +X+Y";
          continue;
        }
        value = argv[++i];
      }
      std::string error;
      StartupPosition pos;
      if (ParseGeometry(value, pos, error)) {
        cl.position = pos;
      } else if (firstError.empty()) {
        firstError = error;
      }
      continue;  // removed from argv
    }
    if (!inlineValue && (name == "help" || name == "h")) help = true;
    if (!inlineValue && name == "version") version = true;
    argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  if (help)
    cl.action = CommandLine::Action::Help;
  else if (version)
    cl.action = CommandLine::Action::Version;
  else if (!firstError.empty()) {
    cl.action = CommandLine::Action::Error;
    cl.error = firstError;
  }
  return cl;
}

std::string LeftoverArgumentsError(int argc, char** argv) {
  if (argc <= 1) return std::string();
  const char* arg = argv[1];
  if (arg[0] == '-') return std::string("unknown option \"") + arg + "\" (see --help)";
  return std::string("unexpected argument \"") + arg + "\" (see --help)";
}

bool DisplayConfigured(int argc, char** argv) {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  for (int i = 1; i < argc; ++i) {
    const char* inlineValue = nullptr;
    if (OptionName(argv[i], &inlineValue) == "platform") return true;
  }
  return false;
}

std::string NoDisplayMessage(const std::string& reason) {
  const char* display = std::getenv("DISPLAY");
  std::string what = display && *display ? std::string("cannot open display \"") + display + "\""
                                         : std::string("cannot open a display (DISPLAY is not set)");
  std::string why;
  for (char c : reason) why += c == '\n' ? ' ' : c;
  if (!why.empty()) what += " (" + why + ")";
  return "quelmora: " + what + "; without a display, run: xvfb-run -a quelmora";
}

std::string UsageText() {
  return "Usage: quelmora [options]\n"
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
         "  --help         show this text and exit\n"
         "  --version      show the version and exit\n"
         "  Qt's own options (for example -platform, -display) are passed on to Qt.\n"
         "\n"
         "Keyboard:\n"
         "  Tab, Shift+Tab  move between the buttons and the selected shape\n"
         "  arrow keys      move to the next or previous control of the panel,\n"
         "                  spin buttons included\n"
         "  Up, Space       on a spin button: step up; Down: step down\n"
         "  Enter, Space    press the focused button\n"
         "\n"
         "Drag the title bar to move the window; \"Kilépés\" quits.\n"
         "Without a display, run it as: xvfb-run -a quelmora\n";
}

std::string VersionText() { return std::string("quelmora ") + QUELMORA_VERSION + "\n"; }

}  // namespace quelmora
