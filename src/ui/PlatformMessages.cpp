#include "PlatformMessages.h"

#include <cstdlib>

#include "QuoteValue.h"
#include "StartupOptions.h"

namespace quelmora {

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

}  // namespace quelmora
