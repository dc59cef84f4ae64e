#include "StartupOptions.h"

#include "QuoteValue.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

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

}  // namespace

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
  cl.modes = options.Modes;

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

}  // namespace quelmora
