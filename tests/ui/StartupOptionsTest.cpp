// The command line: geometry values, what is taken out of argv before Qt
// sees it, and the program's answers to --help, --version, bad values,
// unknown options and a missing display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "StartupOptions.h"

namespace quelmora {
namespace {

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
      {"help", {"--help"}, A::Help, false, 0, 0, {"--help"}},
      {"short help", {"-h"}, A::Help, false, 0, 0, {"-h"}},
      {"version", {"--version"}, A::Version, false, 0, 0, {"--version"}},
      {"unknown stays for the later check", {"--frobnicate"}, A::Run, false, 0, 0, {"--frobnicate"}},
      {"language taken out", {"--lang", "en", "-geometry", "+1+2"}, A::Run, true, 1, 2, {}},
      {"language inline", {"--lang=hu"}, A::Run, false, 0, 0, {}},
      {"unknown language", {"--lang", "de"}, A::Error, false, 0, 0, {}},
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
    EXPECT_EQ(left, c.left);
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
                        {{"--lang", "en", "--lang", "hu"}, Language::Hungarian},
                        {{"-lang", "en"}, Language::English}};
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
       {"Qt's platform \"bogus\" could not start", "Could not find the Qt platform plugin \"bogus\"",
        "available platforms: minimal, offscreen, xcb"},
       {"display", "xvfb-run"}},
      {"the plugin Qt names, not the fallback list asked for",
       {"Could not find the Qt platform plugin \"wayland\" in \"\""},
       ":0",
       "wayland;bogus",
       {"\"wayland\" could not start"},
       {"\"wayland;bogus\"", "xvfb-run"}},
      {"no X server at the display asked for",
       {"could not connect to display :999",
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
       ":999",
       "",
       {"cannot open display \":999\"", "could not connect to display :999", "xvfb-run -a quelmora"},
       {"available"}},
      {"the plugin loads but fails for another reason",
       {"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
       ":0",
       "",
       {"Qt's platform \"xcb\" could not start", "even though it was found"},
       {"cannot open display"}},
      {"nothing said but the fatal message", {}, ":0", "", {"Qt's platform \"default\" could not start",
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
      {"unknown language", {QStringLiteral("--lang"), QStringLiteral("fr")}, Offscreen(), "\"fr\""},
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
       {"\"bogus\"", "Could not find the Qt platform plugin", "available platforms:", "xcb"},
       {"cannot open display", "xvfb-run"}},
      {"platform without its plugin, with a display",
       {},
       Platform("wayland", ":0"),
       {},
       2,
       {"\"wayland\"", "Could not find the Qt platform plugin"},
       {"cannot open display"}},
      {"-display wins over DISPLAY",
       {QStringLiteral("-display"), QStringLiteral(":999")},
       Platform(nullptr, ":998"),
       {},
       2,
       {"cannot open display \":999\"", "xvfb-run -a quelmora"},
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

}  // namespace
}  // namespace quelmora
