// The command line: geometry values, what is taken out of argv before Qt
// sees it, and the program's answers to --help, --version, bad values,
// unknown options and a missing display; and the one decision the window
// and quelmora-export make for the options they share.
#include <gtest/gtest.h>

#include <QProcess>
#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ExportOptions.h"
#include "PlatformMessages.h"
#include "ScreenPixels.h"
#include "StartupOptions.h"
#include "UsageText.h"
#include "WindowCommandLine.h"

namespace quelmora {
namespace {

using testing::ParseExporter;
using testing::ParseWindow;

TEST(ParseGeometry, ReadsPositionsAndRejectsWhatIsNotOne) {
  struct Case {
    const char* value;
    bool ok;
    bool hasPosition;
    int x, y;
  };
  const Case cases[] = {
      {"+300+200", true, true, 300, 200},
      {"+0+0", true, true, 0, 0},
      {"640x480+12+34", true, true, 12, 34},
      {"640X480+12+34", true, true, 12, 34},
      {"=+5+6", true, true, 5, 6},
      {"+-10+-20", true, true, -10, -20},
      {"800x600", true, false, 0, 0},
      {"", false, false, 0, 0},
      {"+300", false, false, 0, 0},
      {"300+200", false, false, 0, 0},
      {"+a+b", false, false, 0, 0},
      {"+300+200junk", false, false, 0, 0},
      {"-300-200", false, false, 0, 0},
      {"+300-200", false, false, 0, 0},
      {"640x+1+2", false, false, 0, 0},
      {"x480+1+2", false, false, 0, 0},
      {"+99999999999+1", false, false, 0, 0},
      {" +1+2", false, false, 0, 0},
  };
  for (const Case& c : cases) {
    StartupPosition pos{true, 77, 88};
    std::string error;
    EXPECT_EQ(ParseGeometry(c.value, pos, error), c.ok) << c.value;
    if (c.ok) {
      EXPECT_EQ(pos.HasPosition, c.hasPosition) << c.value;
      if (c.hasPosition) {
        EXPECT_EQ(pos.X, c.x) << c.value;
        EXPECT_EQ(pos.Y, c.y) << c.value;
      }
      EXPECT_TRUE(error.empty()) << c.value;
    } else {
      EXPECT_FALSE(error.empty()) << c.value;
      EXPECT_EQ(error.find('\n'), std::string::npos) << c.value;
      EXPECT_TRUE(pos.HasPosition && pos.X == 77) << "untouched on error: " << c.value;
    }
  }
}

struct ArgvCase {
  const char* name;
  std::vector<std::string> args;  // after the program name
  CommandLine::Action action;
  bool hasPosition;
  int x, y;
  std::vector<std::string> left;  // what stays for Qt
};

TEST(ParseCommandLine, TakesOutTheGeometryOptionsAndLeavesTheRest) {
  using A = CommandLine::Action;
  const std::vector<ArgvCase> cases = {
      {"none", {}, A::Run, false, 0, 0, {}},
      {"qt option", {"-qwindowgeometry", "+1+2"}, A::Run, true, 1, 2, {}},
      {"x11 option", {"-geometry", "100x100+3+4"}, A::Run, true, 3, 4, {}},
      {"double dash", {"--geometry", "+5+6"}, A::Run, true, 5, 6, {}},
      {"inline value", {"--qwindowgeometry=+7+8"}, A::Run, true, 7, 8, {}},
      {"single dash inline", {"-geometry=+9+10"}, A::Run, true, 9, 10, {}},
      {"last wins", {"-geometry", "+1+1", "-qwindowgeometry", "+2+2"}, A::Run, true, 2, 2, {}},
      {"size only", {"-geometry", "200x100"}, A::Run, false, 0, 0, {}},
      {"others stay", {"-platform", "offscreen", "-geometry", "+1+2", "-reverse"}, A::Run, true, 1, 2,
       {"-platform", "offscreen", "-reverse"}},
      {"malformed", {"-geometry", "+1"}, A::Error, false, 0, 0, {}},
      {"missing value", {"-geometry"}, A::Error, false, 0, 0, {}},
      {"qt's options pass with their values, one dash or two",
       {"-display", ":5", "--platform", "offscreen", "-reverse", "-style=fusion", "-name", "q"}, A::Run, false, 0, 0,
       {"-display", ":5", "--platform", "offscreen", "-reverse", "-style=fusion", "-name", "q"}},
      {"shared options are taken out", {"--zoom", "2", "-display", ":5", "--shape=string"}, A::Run, false, 0, 0,
       {"-display", ":5"}},
      {"qt's option without its value", {"-display"}, A::Error, false, 0, 0, {}},
      {"help", {"--help"}, A::Help, false, 0, 0, {}},
      {"short help", {"-h"}, A::Help, false, 0, 0, {}},
      {"version", {"--version"}, A::Version, false, 0, 0, {}},
      {"unknown option refused before Qt", {"--frobnicate"}, A::Error, false, 0, 0, {}},
      {"stray argument refused before Qt", {"picture.png"}, A::Error, false, 0, 0, {}},
      {"language taken out", {"--lang", "en", "-geometry", "+1+2"}, A::Run, true, 1, 2, {}},
      {"language inline", {"--lang=hu"}, A::Run, false, 0, 0, {}},
      {"unknown language", {"--lang", "fr"}, A::Error, false, 0, 0, {}},
      {"language missing", {"--lang"}, A::Error, false, 0, 0, {}},
  };
  for (const ArgvCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> storage = {"quelmora"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    const CommandLine cl = ParseCommandLine(argc, argv.data());
    EXPECT_EQ(cl.action, c.action);
    EXPECT_EQ(cl.action == CommandLine::Action::Error, !cl.error.empty());
    EXPECT_EQ(cl.position.HasPosition, c.hasPosition);
    if (c.hasPosition) {
      EXPECT_EQ(cl.position.X, c.x);
      EXPECT_EQ(cl.position.Y, c.y);
    }
    std::vector<std::string> left;
    for (int i = 1; i < argc; ++i) left.emplace_back(argv[static_cast<std::size_t>(i)]);
    if (c.action == A::Run) {
      EXPECT_EQ(left, c.left);
    }
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    EXPECT_STREQ(argv[0], "quelmora");
  }
}

// The language comes from --lang only: Hungarian without it, whatever the
// locale says.
TEST(ParseCommandLine, LanguageIsHungarianUnlessEnglishIsAskedFor) {
  struct Case {
    std::vector<std::string> args;
    Language language;
  };
  const Case cases[] = {{{}, Language::Hungarian},
                        {{"--lang", "en"}, Language::English},
                        {{"--lang=en"}, Language::English},
                        {{"--lang", "hu"}, Language::Hungarian}};
  const QByteArray lang = qgetenv("LANG");
  qputenv("LANG", "en_US.UTF-8");
  qputenv("LC_ALL", "en_US.UTF-8");
  for (const Case& c : cases) {
    std::vector<std::string> storage = {"quelmora"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    EXPECT_EQ(ParseCommandLine(argc, argv.data()).language, c.language) << c.args.size();
  }
  qunsetenv("LC_ALL");
  qputenv("LANG", lang);
}

TEST(LeftoverArguments, AnythingQtDidNotTakeIsAnError) {
  std::string prog = "quelmora", opt = "--frobnicate", word = "file.txt";
  char* none[] = {prog.data(), nullptr};
  char* withOption[] = {prog.data(), opt.data(), nullptr};
  char* withWord[] = {prog.data(), word.data(), nullptr};
  EXPECT_TRUE(LeftoverArgumentsError(1, none).empty());
  EXPECT_NE(LeftoverArgumentsError(2, withOption).find("--frobnicate"), std::string::npos);
  EXPECT_NE(LeftoverArgumentsError(2, withWord).find("file.txt"), std::string::npos);
}

// ---------------------------------------------------------------- the program

// Sets or removes environment variables for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars) {
    for (const auto& v : vars) {
      const char* old = std::getenv(v.first);
      saved_.emplace_back(v.first, old ? std::optional<std::string>(old) : std::nullopt);
      if (v.second)
        ::setenv(v.first, v.second, 1);
      else
        ::unsetenv(v.first);
    }
  }
  ~ScopedEnv() {
    for (const auto& s : saved_) {
      if (s.second)
        ::setenv(s.first.c_str(), s.second->c_str(), 1);
      else
        ::unsetenv(s.first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(RequestedDisplayAndPlatform, TheCommandLineWinsOverTheEnvironment) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* displayEnv;
    const char* platformEnv;
    std::string display, platform;
  };
  const Case cases[] = {
      {"environment", {}, ":3", "xcb", ":3", "xcb"},
      {"nothing", {}, nullptr, nullptr, "", ""},
      {"-display wins", {"-display", ":999"}, ":3", nullptr, ":999", ""},
      {"--display", {"--display", "host:1"}, nullptr, nullptr, "host:1", ""},
      {"the last -display", {"-display", ":1", "-display", ":2"}, ":3", nullptr, ":2", ""},
      {"-display without a value", {"-display"}, ":3", nullptr, ":3", ""},
      {"-platform wins", {"-platform", "offscreen"}, ":3", "wayland", ":3", "offscreen"},
      {"both", {"-platform", "xcb", "-display", ":7"}, nullptr, "bogus", ":7", "xcb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv env{{"DISPLAY", c.displayEnv}, {"QT_QPA_PLATFORM", c.platformEnv}};
    std::vector<std::string> storage = {"quelmora"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());
    EXPECT_EQ(RequestedDisplay(argc, argv.data()), c.display);
    EXPECT_EQ(RequestedPlatform(argc, argv.data()), c.platform);
  }
}

TEST(PlatformFailureMessage, BlamesTheDisplayOnlyWhenItCouldNotBeReached) {
  const std::string fatal =
      "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
      "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n";
  struct Case {
    const char* name;
    std::vector<std::string> said;  // the fatal message is added last
    std::string display, platform;
    std::vector<std::string> mentions, absent;
  };
  const std::vector<Case> cases = {
      {"no such plugin, with a display",
       {"Could not find the Qt platform plugin \"bogus\" in \"\""},
       ":0",
       "bogus",
       {"Qt's platform 'bogus' could not start", "Could not find the Qt platform plugin \"bogus\"",
        "available platforms: minimal, offscreen, xcb"},
       {"display", "xvfb-run"}},
      {"the plugin Qt names, not the fallback list asked for",
       {"Could not find the Qt platform plugin \"wayland\" in \"\""},
       ":0",
       "wayland;bogus",
       {"'wayland' could not start"},
       {"'wayland;bogus'", "xvfb-run"}},
      {"no X server at the display asked for",
       {"could not connect to display :999",
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
       ":999",
       "",
       {"cannot open display ':999'", "could not connect to display :999", "xvfb-run -a quelmora"},
       {"available"}},
      {"the plugin loads but fails for another reason",
       {"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
       ":0",
       "",
       {"Qt's platform 'xcb' could not start", "even though it was found"},
       {"cannot open display"}},
      {"a display name with escape sequences is shown escaped",
       {"could not connect to display \x1b]0;x\a\x1b[2J"},
       "\x1b]0;x\a\x1b[2J",
       "",
       {"cannot open display '\\e]0;x\\a\\e[2J'", "could not connect to display \\e]0;x\\a\\e[2J"},
       {"\x1b", "\a"}},
      {"nothing said but the fatal message", {}, ":0", "", {"Qt's platform 'default' could not start",
       "no Qt platform plugin could be initialized"}, {"display"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> said = c.said;
    said.push_back(fatal);
    const std::string m = PlatformFailureMessage(said, c.display, c.platform);
    EXPECT_EQ(m.rfind("quelmora: ", 0), 0u) << m;
    EXPECT_EQ(m.find('\n'), std::string::npos) << m;
    for (const std::string& needle : c.mentions) EXPECT_NE(m.find(needle), std::string::npos) << needle << "\n" << m;
    for (const std::string& needle : c.absent) EXPECT_EQ(m.find(needle), std::string::npos) << needle << "\n" << m;
  }
}

struct ProgramRun {
  int exitCode;
  std::string out, err;
  bool finished;
};

ProgramRun RunProgram(const QStringList& args, const QProcessEnvironment& env,
                      const QString& stdoutFile = QString()) {
  QProcess p;
  p.setProcessEnvironment(env);
  if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
  p.start(QStringLiteral(QUELMORA_BINARY), args);
  const bool started = p.waitForStarted(10000);
  const bool finished = started && p.waitForFinished(20000);
  if (!finished) {
    p.kill();
    p.waitForFinished(5000);
  }
  return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString(), finished};
}

int Lines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n' ? 1 : 0;
  return n;
}

QProcessEnvironment Offscreen() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

QProcessEnvironment NoDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(v));
  return env;
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
  const ProgramRun help = RunProgram({QStringLiteral("--help")}, NoDisplay());
  ASSERT_TRUE(help.finished);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* needle : {"Usage: quelmora", "-geometry", "-qwindowgeometry", "--version", "Keyboard", "xvfb-run",
                             "blue banner", "Exit status"})
    EXPECT_NE(help.out.find(needle), std::string::npos) << needle;
  EXPECT_EQ(help.out.find("title bar"), std::string::npos) << "the window has none";
  EXPECT_TRUE(help.err.empty());

  const ProgramRun version = RunProgram({QStringLiteral("--version")}, NoDisplay());
  ASSERT_TRUE(version.finished);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("quelmora ") + QUELMORA_VERSION_TEXT + "\n");
}

TEST(Program, RejectsBadCommandLinesWithOneLineAndStatusTwo) {
  struct Case {
    const char* name;
    QStringList args;
    QProcessEnvironment env;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"malformed geometry", {QStringLiteral("-geometry"), QStringLiteral("+12")}, Offscreen(), "+12"},
      {"malformed, no display either", {QStringLiteral("-qwindowgeometry"), QStringLiteral("abc")}, NoDisplay(),
       "abc"},
      {"missing value", {QStringLiteral("-geometry")}, Offscreen(), "-geometry"},
      {"unknown option", {QStringLiteral("--frobnicate")}, Offscreen(), "--frobnicate"},
      {"unknown language", {QStringLiteral("--lang"), QStringLiteral("fr")}, Offscreen(), "'fr'"},
      {"mistyped option, no display either", {QStringLiteral("--x-node"), QStringLiteral("3")}, NoDisplay(),
       "unknown option '--x-node'"},
      {"stray argument", {QStringLiteral("picture.png")}, Offscreen(), "picture.png"},
      {"no display", {QStringLiteral("-geometry"), QStringLiteral("+1+2")}, NoDisplay(), "xvfb-run -a quelmora"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun r = RunProgram(c.args, c.env);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

// Qt's platform and display as asked for, where none can start: no X server
// listens at :998 or :999.
QProcessEnvironment Platform(const char* platform, const char* display) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (platform)
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
  else
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
  return env;
}

TEST(Program, SaysWhyItCannotStartInOneLine) {
  struct Case {
    const char* name;
    QStringList args;
    QProcessEnvironment env;
    QString stdoutFile;
    int status;
    std::vector<const char*> mentions, absent;
  };
  const std::vector<Case> cases = {
      {"unknown platform, with a display",
       {},
       Platform("bogus", ":0"),
       {},
       2,
       {"'bogus'", "Could not find the Qt platform plugin", "available platforms:", "xcb"},
       {"cannot open display", "xvfb-run"}},
      {"platform without its plugin, with a display",
       {},
       Platform("wayland", ":0"),
       {},
       2,
       {"'wayland'", "Could not find the Qt platform plugin"},
       {"cannot open display"}},
      {"-display wins over DISPLAY",
       {QStringLiteral("-display"), QStringLiteral(":999")},
       Platform(nullptr, ":998"),
       {},
       2,
       {"cannot open display ':999'", "xvfb-run -a quelmora"},
       {":998"}},
      {"--help on a full disk", {QStringLiteral("--help")}, NoDisplay(), QStringLiteral("/dev/full"), 1,
       {"help text", "No space left on device"}, {}},
      {"--version on a full disk", {QStringLiteral("--version")}, NoDisplay(), QStringLiteral("/dev/full"), 1,
       {"version", "No space left on device"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun r = RunProgram(c.args, c.env, c.stdoutFile);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, c.status) << r.err;
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_EQ(r.err.rfind("quelmora: ", 0), 0u) << r.err;
    for (const char* needle : c.mentions) EXPECT_NE(r.err.find(needle), std::string::npos) << needle << "\n" << r.err;
    for (const char* needle : c.absent) EXPECT_EQ(r.err.find(needle), std::string::npos) << needle << "\n" << r.err;
  }
}

TEST(DisplayConfigured, NeedsAnEnvironmentVariableOrAPlatformOrDisplayArgument) {
  std::string prog = "quelmora", platform = "-platform", value = "offscreen", display = "-display", name = ":5";
  char* bare[] = {prog.data(), nullptr};
  char* withPlatform[] = {prog.data(), platform.data(), value.data(), nullptr};
  char* withDisplay[] = {prog.data(), display.data(), name.data(), nullptr};
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  std::vector<std::string> saved;
  for (const char* n : names) {
    const char* v = std::getenv(n);
    saved.emplace_back(v ? v : "\x01");
    ::unsetenv(n);
  }
  EXPECT_FALSE(DisplayConfigured(1, bare));
  EXPECT_TRUE(DisplayConfigured(3, withPlatform));
  EXPECT_TRUE(DisplayConfigured(3, withDisplay));
  for (const char* n : names) {
    ::setenv(n, ":7", 1);
    EXPECT_TRUE(DisplayConfigured(1, bare)) << n;
    ::unsetenv(n);
  }
  for (std::size_t i = 0; i < 3; ++i)
    if (saved[i] != "\x01") ::setenv(names[i], saved[i].c_str(), 1);
}

// ------------------------------------------- one decision for both programs


ParseOutcome WindowOutcome(const CommandLine& cl) {
  switch (cl.action) {
    case CommandLine::Action::Run: return ParseOutcome::Run;
    case CommandLine::Action::Help: return ParseOutcome::Help;
    case CommandLine::Action::Version: return ParseOutcome::Version;
    case CommandLine::Action::Error: break;
  }
  return ParseOutcome::Error;
}

// Both parsers on one argument list: the same decision, the same message,
// and for a run the same options.
void ExpectOneDecision(const std::vector<std::string>& args, const CommandLine& window, const ParseResult& exporter) {
  SCOPED_TRACE(::testing::PrintToString(args));
  ASSERT_EQ(WindowOutcome(window), exporter.Outcome) << window.error << " | " << exporter.Message;
  EXPECT_EQ(window.error, exporter.Outcome == ParseOutcome::Error ? exporter.Message : std::string());
  if (exporter.Outcome != ParseOutcome::Run) return;
  const ExportOptions& e = exporter.Options;
  EXPECT_EQ(window.preset.Shape, e.Shape);
  EXPECT_EQ(window.preset.XNodes, e.XNodes);
  EXPECT_EQ(window.preset.YNodes, e.YNodes);
  EXPECT_EQ(window.preset.RingNodes, e.RingNodes);
  EXPECT_EQ(window.preset.Amplitude, e.Amplitude);
  EXPECT_EQ(window.preset.Slowdown, e.Slowdown);
  EXPECT_EQ(window.HasPreset, e.HasPreset);
  EXPECT_EQ(window.zoom.Factor, e.Zoom);
  EXPECT_FALSE(window.zoom.Fit);
  EXPECT_EQ(window.language, e.Language);
}

struct BothCase {
  const char* label;
  std::vector<std::string> args;
  ParseOutcome decision;
  std::string message;  // for Error: the whole message
};

const std::vector<BothCase>& BothCases() {
  using O = ParseOutcome;
  static const std::vector<BothCase> kCases = {
      {"nothing", {}, O::Run, ""},
      {"every shared option",
       {"--shape", "rectangle", "--x-nodes=3", "--y-nodes", "4", "--ring-nodes", "2", "--amplitude", "95",
        "--slowdown", "60", "--zoom", "3", "--lang", "en"},
       O::Run, ""},
      {"language twice", {"--lang", "en", "--lang", "hu"}, O::Error,
       "--lang is given twice; give it once, with hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk"},
      {"language with one dash", {"-lang", "en"}, O::Error, "unknown option '-lang'; options take two dashes: --lang"},
      {"zoom with one dash", {"-zoom", "2"}, O::Error, "unknown option '-zoom'; options take two dashes: --zoom"},
      {"help with one dash long", {"-help"}, O::Error, "unknown option '-help'; options take two dashes: --help"},
      {"unknown language", {"--lang", "fr"}, O::Error, "--lang takes hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk, not 'fr'"},
      {"mistyped option", {"--x-node", "3"}, O::Error, "unknown option '--x-node' (see --help)"},
      {"stray word", {"--shape", "string", "3"}, O::Error,
       "unexpected argument '3'; every value follows its option (see --help)"},
      {"a fault before --help", {"--x-nodes", "99", "--help"}, O::Error,
       "--x-nodes takes a whole number from 0 to 10 (0 or 1 with the circle), not '99'"},
      {"--help before a fault", {"--help", "--x-nodes", "99"}, O::Help, ""},
      {"--version before -h", {"--version", "-h"}, O::Version, ""},
      {"-h before --version", {"-h", "--version"}, O::Help, ""},
      {"the circle's cap is judged after --version", {"--x-nodes", "5", "--version"}, O::Version, ""},
      {"--help with a value", {"--help=yes"}, O::Error, "--help takes no value"},
      {"unknown option before a bad value", {"--bogus", "--amplitude", "7"}, O::Error,
       "unknown option '--bogus' (see --help)"},
      {"bad value before an unknown option", {"--amplitude", "7", "--bogus"}, O::Error,
       "--amplitude takes 1 or a multiple of 5 from 5 to 500, not '7'"},
      {"missing value before the next option", {"--amplitude", "--shape", "string"}, O::Error,
       "--amplitude needs a value: 1 or a multiple of 5 from 5 to 500"},
      {"missing value at the end", {"--zoom"}, O::Error,
       std::string("--zoom needs a value: ") + kZoomTakes},
      {"zoom beyond 6", {"--zoom", "7"}, O::Error, std::string("--zoom takes ") + kZoomTakes + ", not '7'"},
      {"zoom twice", {"--zoom=2", "--zoom", "2"}, O::Error,
       std::string("--zoom is given twice; give it once, with ") + kZoomTakes},
      {"circle's cap", {"--x-nodes", "2"}, O::Error,
       "--x-nodes takes 0 or 1 with the circle (0 to 10 with --shape string or rectangle), not '2'"},
      {"escape sequences shown escaped", {"--shape", "\x1b]0;pwned\a\x1b[2J"}, O::Error,
       "--shape takes string, circle or rectangle, not '\\e]0;pwned\\a\\e[2J'"},
      {"a newline keeps the message on one line", {"--amplitude=5\n0"}, O::Error,
       "--amplitude takes 1 or a multiple of 5 from 5 to 500, not '5\\n0'"},
      {"a long value cut", {"--shape", std::string(100000, 'A')}, O::Error,
       "--shape takes string, circle or rectangle, not '" + std::string(40, 'A') + "\xE2\x80\xA6' (100000 bytes)"},
      {"an escaped option name", {"--\x1b[2Jx"}, O::Error, "unknown option '--\\e[2Jx' (see --help)"},
  };
  return kCases;
}

TEST(BothPrograms, OneDecisionAndOneMessageForTheSharedOptions) {
  for (const BothCase& c : BothCases()) {
    SCOPED_TRACE(c.label);
    const CommandLine window = ParseWindow(c.args);
    const ParseResult exporter = ParseExporter(c.args);
    EXPECT_EQ(exporter.Outcome, c.decision) << exporter.Message;
    if (c.decision == ParseOutcome::Error) {
      EXPECT_EQ(exporter.Message, c.message);
    }
    ExpectOneDecision(c.args, window, exporter);
  }
}

// Where the programs differ on purpose: the window hands Qt its own options
// and fits its zoom to the screen; the exporter has neither.
// --sound is the window's own flag: no value; the exporter's --sound
// takes a file.
TEST(ParseCommandLine, SoundIsOffUnlessAskedFor) {
  struct Case {
    std::vector<std::string> args;
    CommandLine::Action action;
    bool sound;
  };
  const Case cases[] = {
      {{}, CommandLine::Action::Run, false},
      {{"--sound"}, CommandLine::Action::Run, true},
      {{"--shape", "string", "--sound", "--lang", "en"}, CommandLine::Action::Run, true},
      {{"--sound=on"}, CommandLine::Action::Error, false},
      {{"-sound"}, CommandLine::Action::Error, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine window = ParseWindow(c.args, nullptr);
    EXPECT_EQ(window.action, c.action) << window.error;
    if (c.action == CommandLine::Action::Run) {
      EXPECT_EQ(window.sound, c.sound);
    }
  }
  EXPECT_EQ(ParseExporter({"--sound"}).Outcome, ParseOutcome::Error);  // needs its file
}

TEST(BothPrograms, OnlyTheWindowTakesQtsOptionsAndZoomFit) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> forQt;
    std::string exporterMessage;
  };
  const Case cases[] = {
      {{"-display", ":1", "--lang", "en"}, {"-display", ":1"}, "unknown option '-display' (see --help)"},
      {{"-platform", "offscreen"}, {"-platform", "offscreen"}, "unknown option '-platform' (see --help)"},
      {{"--zoom", "fit"}, {}, std::string("--zoom takes ") + kZoomTakes + ", not 'fit'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> forQt;
    const CommandLine window = ParseWindow(c.args, &forQt);
    EXPECT_EQ(window.action, CommandLine::Action::Run) << window.error;
    EXPECT_EQ(forQt, c.forQt);
    const ParseResult exporter = ParseExporter(c.args);
    EXPECT_EQ(exporter.Outcome, ParseOutcome::Error);
    EXPECT_EQ(exporter.Message, c.exporterMessage);
  }
}

// Generated argument lists from the shared options' names (right, mistyped,
// with one dash, with '='), their values (right, out of range, empty,
// signed, with control characters) and stray words: both parsers decide
// alike on every one. The seed is fixed, so every run checks the same lists.
TEST(BothPrograms, AgreeOnGeneratedArgumentLists) {
  const std::vector<std::string> names = {
      "--shape", "--x-nodes", "--y-nodes", "--ring-nodes", "--amplitude", "--slowdown", "--zoom", "--lang",
      "--help", "--version", "-h", "-lang", "-shape", "--x-node", "--Shape", "--", "-", "--help=1", "--zoom=",
      "--lang=en", "--shape=string", "-help", "--amplitude=5"};
  const std::vector<std::string> values = {
      "string", "circle", "rectangle", "drum", "0", "1", "2", "3", "5", "6", "7", "10", "11", "50", "55", "200",
      "210", "500", "505", "-0", "-1", "+5", "", "007", "99999999999", "hu", "en", "de", "EN", "fit", "x",
      "\x1b[2J", "a\nb", "\xE2\x80\xAE", std::string(60, 'v')};
  std::mt19937 random(20261215);
  int decided[4] = {};  // how many lists ended in each ParseOutcome
  const auto pick = [&random](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  for (int n = 0; n < 20000; ++n) {
    std::vector<std::string> args;
    const std::size_t length = random() % 7;
    for (std::size_t k = 0; k < length; ++k) {
      const unsigned kind = random() % 10;
      if (kind < 5) {
        args.push_back(pick(names));
      } else if (kind < 9) {
        args.push_back(pick(values));
      } else {
        args.push_back(pick(names) + "=" + pick(values));
      }
    }
    // "fit" is the window's only: a zoom of fit is the one known difference.
    bool fit = false;
    for (std::size_t k = 0; k < args.size(); ++k)
      fit = fit || args[k] == "--zoom=fit" || (args[k] == "--zoom" && k + 1 < args.size() && args[k + 1] == "fit");
    if (fit) continue;
    const CommandLine window = ParseWindow(args);
    const ParseResult exporter = ParseExporter(args);
    ExpectOneDecision(args, window, exporter);
    if (::testing::Test::HasFailure()) return;
    ++decided[static_cast<int>(exporter.Outcome)];
  }
  // The lists reach every decision, not only refusals.
  for (int outcome = 0; outcome < 4; ++outcome) EXPECT_GT(decided[outcome], 100) << outcome;
}

struct BinaryRun {
  int status;
  std::string out, err;
};

BinaryRun RunBinary(const char* program, const std::vector<std::string>& args, const QProcessEnvironment& env,
                    const QString& dir) {
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir);
  p.start(QString::fromLatin1(program), list);
  EXPECT_TRUE(p.waitForFinished(20000)) << program;
  return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// The real programs, the window without any display: the same status and the
// same line after each program's name, and nothing raw reaches the terminal.
TEST(BothPrograms, TheRealProgramsAnswerAlike) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::vector<std::vector<std::string>> cases = {
      {"--lang", "en", "--lang", "hu"}, {"-lang", "en"},           {"--x-node", "3"},
      {"--x-nodes", "99", "--help"},    {"--lang", "fr"},           {"--shape", "\x1b]0;pwned\a\x1b[2J"},
      {"--amplitude", "5\n0"},          {"--version", "-h"},        {"-h", "--version"},
      {"--shape", std::string(100000, 'A')},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args).substr(0, 200));
    const BinaryRun window = RunBinary(QUELMORA_BINARY, args, NoDisplay(), dir.path());
    std::vector<std::string> exporterArgs = args;
    exporterArgs.push_back("--gif");
    exporterArgs.push_back("out.gif");
    const BinaryRun exporter = RunBinary(QUELMORA_EXPORT_TOOL, exporterArgs, NoDisplay(), dir.path());
    EXPECT_EQ(window.status, exporter.status);
    const std::string windowPrefix = "quelmora: ", exporterPrefix = "quelmora-export: ";
    if (exporter.status == 2) {
      ASSERT_EQ(window.err.rfind(windowPrefix, 0), 0u) << window.err;
      ASSERT_EQ(exporter.err.rfind(exporterPrefix, 0), 0u) << exporter.err;
      EXPECT_EQ(window.err.substr(windowPrefix.size()), exporter.err.substr(exporterPrefix.size()));
      EXPECT_EQ(Lines(exporter.err), 1) << exporter.err;
      EXPECT_EQ(exporter.err.find('\x1b'), std::string::npos);
      EXPECT_LT(exporter.err.size(), 200u);
    } else {
      EXPECT_EQ(window.status, 0);
      // Help or version in both: the same one.
      const bool windowHelp = window.out.rfind("Usage:", 0) == 0;
      const bool exporterHelp = exporter.out.rfind("Usage:", 0) == 0;
      EXPECT_EQ(windowHelp, exporterHelp) << window.out.substr(0, 40) << " | " << exporter.out.substr(0, 40);
    }
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
      << "nothing written";
}

}  // namespace
}  // namespace quelmora
