// The quelmora-export program itself, run as a teacher would run it: bad
// command lines, the pictures it writes compared with the renderer's, the
// animated GIF decoded again, a full disk, --help and --version.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

#include "BadArguments.h"
#include "ExportOptions.h"
#include "Frame.h"
#include "GifDecode.h"

extern char** environ;

namespace quelmora {
namespace {

using testing::BadArgumentCase;
using testing::BadArgumentCases;
using testing::DecodedGif;
using testing::DecodeGif;
using testing::ReadFileBytes;
using testing::TargetKind;

struct RunResult {
  bool exited = false;
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program in workDir with stdout and stderr captured. The child
// gets no display at all: QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY are
// removed from its environment, so every run also shows that the program
// needs no window system. A fileSizeLimit (bytes) makes every write beyond
// it fail as on a full disk.
RunResult RunTool(const std::vector<std::string>& args, const QString& workDir, long fileSizeLimit = -1) {
  RunResult result;
  QTemporaryDir logs;
  if (!logs.isValid()) return result;
  const std::string outPath = logs.filePath("stdout").toStdString();
  const std::string errPath = logs.filePath("stderr").toStdString();
  const std::string wd = workDir.toStdString();

  std::vector<std::string> argStore{QUELMORA_EXPORT_TOOL};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string var(*e);
    const bool display = var.rfind("QT_QPA_PLATFORM=", 0) == 0 || var.rfind("DISPLAY=", 0) == 0 ||
                         var.rfind("WAYLAND_DISPLAY=", 0) == 0;
    if (!display) envStore.push_back(var);
  }
  std::vector<char*> envp;
  for (std::string& v : envStore) envp.push_back(v.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || chdir(wd.c_str()) != 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    if (fileSizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      sigaction(SIGXFSZ, &ignore, nullptr);  // writes then fail with EFBIG
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (pid < 0) return result;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  result.exited = WIFEXITED(status);
  result.status = result.exited ? WEXITSTATUS(status) : -1;
  result.out = ReadFileBytes(outPath);
  result.err = ReadFileBytes(errPath);
  return result;
}

QStringList Entries(const QString& dir) {
  QStringList list = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  list.sort();
  return list;
}

void WriteFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// One line of report: the program's name, text, exactly one newline.
void ExpectOneLineReport(const std::string& err, const char* option) {
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(!err.empty() && err.back() == '\n') << err;
  EXPECT_EQ(err.rfind("quelmora-export: ", 0), 0u) << err;
  EXPECT_NE(err.find(option), std::string::npos) << err;
}

const std::string kPrecious = std::string("the teacher's picture\0\xff", 23);

// --- Bad command lines --------------------------------------------------------

class RefusedByTheProgram : public ::testing::TestWithParam<BadArgumentCase> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(RefusedByTheProgram, ExitsTwoWithOneLineAndWritesNothing) {
  const BadArgumentCase& c = GetParam();
  ASSERT_TRUE(dir_.isValid());
  QString target;
  switch (c.target) {
    case TargetKind::ExistingFile:
      target = dir_.filePath("out.file");
      WriteFile(target, kPrecious);
      break;
    case TargetKind::Directory:
      target = dir_.filePath("pictures");
      ASSERT_TRUE(QDir(dir_.path()).mkdir("pictures"));
      break;
    case TargetKind::MissingDirectory:
      target = dir_.filePath("no-such-folder/out.png");
      break;
    case TargetKind::ParentIsFile:
      WriteFile(dir_.filePath("plain"), kPrecious);
      target = dir_.filePath("plain/out.gif");
      break;
    case TargetKind::ProcFs:
      target = "/proc/quelmora-export-test.gif";
      break;
  }
  std::vector<std::string> args = c.args;
  for (std::string& a : args)
    if (a == "@") a = target.toStdString();
  const QStringList before = Entries(dir_.path());

  const RunResult r = RunTool(args, dir_.path());

  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  ExpectOneLineReport(r.err, c.option);
  if (c.values != nullptr) {
    EXPECT_NE(r.err.find(c.values), std::string::npos) << r.err;
  }
  EXPECT_EQ(Entries(dir_.path()), before);
  switch (c.target) {
    case TargetKind::ExistingFile:
      EXPECT_EQ(ReadFileBytes(target.toStdString()), kPrecious);
      break;
    case TargetKind::Directory:
      EXPECT_EQ(Entries(target), QStringList{});
      break;
    case TargetKind::ParentIsFile:
      EXPECT_EQ(ReadFileBytes(dir_.filePath("plain").toStdString()), kPrecious);
      break;
    case TargetKind::MissingDirectory:
    case TargetKind::ProcFs:
      EXPECT_FALSE(QFileInfo::exists(target));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedByTheProgram, ::testing::ValuesIn(BadArgumentCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// --- The pictures -------------------------------------------------------------

struct Picture {
  const char* label;
  std::vector<std::string> options;
  // What the options mean, set here independently of the tool's parser.
  TWaveMode shape;
  int x, y, ring, amplitude;
  int frame;         // PNG only
  int delay;         // GIF only, 1/100 s
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.label; }

// The window's way of setting the parameters, then its renderer.
struct Reference {
  explicit Reference(const Picture& p) : renderer(params) {
    params.ResetParameters();
    params.XNodes = p.x;
    params.YNodes = p.y;
    params.RingNodes = p.ring;
    params.Amplitude = p.amplitude;
    params.SelectShape(p.shape);
    params.ApplyShape();
  }
  const Raster& Frame(int k) {
    renderer.RenderFrame(k);
    return renderer.WorkBitmap;
  }
  WaveParameters params;
  FrameRenderer renderer;
};

// Pixels that differ, with the first one named.
::testing::AssertionResult SamePicture(const std::uint32_t* got, const Raster& want) {
  const int n = want.width() * want.height();
  int differing = 0, first = -1;
  for (int i = 0; i < n; ++i)
    if ((got[i] | 0xFF000000u) != want.bits()[i]) {
      if (first < 0) first = i;
      ++differing;
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, first at (" << first % want.width() << ", "
                                       << first / want.width() << "): " << std::hex << got[first] << " instead of "
                                       << want.bits()[first];
}

class PngFromTheProgram : public ::testing::TestWithParam<Picture> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(PngFromTheProgram, EqualsTheRenderersFrame) {
  const Picture& p = GetParam();
  ASSERT_TRUE(dir_.isValid());
  std::vector<std::string> args = p.options;
  args.insert(args.end(), {"--png", "frame.png"});  // relative to the working directory

  const RunResult r = RunTool(args, dir_.path());
  ASSERT_TRUE(r.exited);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Entries(dir_.path()), QStringList{"frame.png"});

  QImage image;
  ASSERT_TRUE(image.load(dir_.filePath("frame.png"), "PNG"));
  ASSERT_EQ(image.width(), kFrameWidth);
  ASSERT_EQ(image.height(), kFrameHeight);
  image = image.convertToFormat(QImage::Format_RGB32);
  Reference reference(p);
  EXPECT_TRUE(SamePicture(reinterpret_cast<const std::uint32_t*>(image.constBits()), reference.Frame(p.frame)));
}

const Picture kPngs[] = {
    {"Defaults", {"--frame", "0"}, wmCircle, 0, 0, 0, 50, 0, 0},
    {"CircleRingsFullAmplitude",
     {"--shape", "circle", "--x-nodes", "1", "--y-nodes", "1", "--ring-nodes", "3", "--amplitude", "500", "--frame", "7"},
     wmCircle, 1, 1, 3, 500, 7, 0},
    {"RectangleXAndYDiffer", {"--shape", "rectangle", "--x-nodes", "2", "--y-nodes", "3", "--amplitude", "125", "--frame", "2"},
     wmRectangle, 2, 3, 0, 125, 2, 0},
    {"RectangleRangeEnds", {"--shape=rectangle", "--x-nodes=10", "--y-nodes=0", "--amplitude=1", "--frame=15"},
     wmRectangle, 10, 0, 0, 1, 15, 0},
    {"StringMidPeriod", {"--shape", "string", "--x-nodes", "3", "--amplitude", "250", "--frame", "4"},
     wmString, 3, 0, 0, 250, 4, 0},
    {"OptionsAfterTheFrame", {"--frame", "11", "--ring-nodes", "1", "--amplitude", "5"}, wmCircle, 0, 0, 1, 5, 11, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, PngFromTheProgram, ::testing::ValuesIn(kPngs),
                         [](const auto& info) { return std::string(info.param.label); });

class GifFromTheProgram : public ::testing::TestWithParam<Picture> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(GifFromTheProgram, LoopsForeverAndHoldsFramesZeroToFifteen) {
  const Picture& p = GetParam();
  ASSERT_TRUE(dir_.isValid());
  const QString target = dir_.filePath("wave.gif");
  std::vector<std::string> args = p.options;
  args.insert(args.end(), {"--gif", target.toStdString()});

  const RunResult r = RunTool(args, dir_.path());
  ASSERT_TRUE(r.exited);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Entries(dir_.path()), QStringList{"wave.gif"});

  const DecodedGif gif = DecodeGif(ReadFileBytes(target.toStdString()));
  ASSERT_EQ(gif.error, "");
  EXPECT_EQ(gif.width, kFrameWidth);
  EXPECT_EQ(gif.height, kFrameHeight);
  EXPECT_TRUE(gif.hasLoopBlock);
  EXPECT_EQ(gif.loopCount, 0);
  EXPECT_FALSE(gif.anyLocalColourMap);
  ASSERT_EQ(gif.frames.size(), 16u);
  Reference reference(p);
  // The period really moves: otherwise equal frames would prove little.
  const Raster first = reference.Frame(0);
  ASSERT_FALSE(first.SamePixels(reference.Frame(4)));
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(::testing::Message() << "frame " << k);
    EXPECT_EQ(gif.delays[k], p.delay);
    EXPECT_TRUE(SamePicture(gif.frames[k].data(), reference.Frame(k)));
  }
}

const Picture kGifs[] = {
    {"Defaults", {}, wmCircle, 0, 0, 0, 50, 0, 2},
    {"FastestString", {"--shape", "string", "--x-nodes", "3", "--amplitude", "500", "--slowdown", "10"},
     wmString, 3, 0, 0, 500, 0, 1},
    {"SlowestRectangle",
     {"--slowdown", "200", "--shape", "rectangle", "--x-nodes", "1", "--y-nodes", "2", "--amplitude", "1"},
     wmRectangle, 1, 2, 0, 1, 0, 20},
    {"CircleRings", {"--ring-nodes", "2", "--y-nodes", "1", "--slowdown", "130", "--amplitude", "335"},
     wmCircle, 0, 1, 2, 335, 0, 13},
};

INSTANTIATE_TEST_SUITE_P(Cases, GifFromTheProgram, ::testing::ValuesIn(kGifs),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Replacing files, and failing to ------------------------------------------

TEST(ExportToolFiles, ReplacesAnExistingFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString target = dir.filePath("frame.png");
  // Larger than any frame, so a write in place would leave a tail behind.
  WriteFile(target, std::string(1 << 20, 'x'));
  const RunResult r = RunTool({"--frame", "3", "--png", target.toStdString()}, dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  QImage image;
  ASSERT_TRUE(image.load(target, "PNG"));
  Picture p{"", {}, wmCircle, 0, 0, 0, 50, 3, 0};
  Reference reference(p);
  EXPECT_TRUE(SamePicture(reinterpret_cast<const std::uint32_t*>(image.convertToFormat(QImage::Format_RGB32).constBits()),
                          reference.Frame(3)));
  EXPECT_LT(QFileInfo(target).size(), 1 << 20);
  EXPECT_EQ(Entries(dir.path()), QStringList{"frame.png"});
}

TEST(ExportToolFiles, AFullDiskLeavesNoFileAndKeepsTheOldOne) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    const char* option;
    bool existing;
  };
  const Case cases[] = {
      {"NewPng", {"--frame", "5", "--png", "out.png"}, "--png", false},
      {"ExistingPng", {"--frame", "5", "--png", "out.png"}, "--png", true},
      {"NewGif", {"--gif", "out.gif"}, "--gif", false},
      {"ExistingGif", {"--gif", "out.gif"}, "--gif", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QString::fromStdString(c.args.back()));
    if (c.existing) WriteFile(target, kPrecious);
    const QStringList before = Entries(dir.path());

    // Both pictures are well above 512 bytes.
    const RunResult r = RunTool(c.args, dir.path(), 512);

    ASSERT_TRUE(r.exited);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    ExpectOneLineReport(r.err, c.option);
    EXPECT_EQ(Entries(dir.path()), before);
    if (c.existing) {
      EXPECT_EQ(ReadFileBytes(target.toStdString()), kPrecious);
    }
  }
}

// --- Help and version -------------------------------------------------------------

TEST(ExportToolInfo, HelpAndVersionPrintToStdoutAndSucceed) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"--help"}, ExportUsage()},
      {{"-h"}, ExportUsage()},
      {{"--help", "--frame", "99"}, ExportUsage()},
      {{"--version"}, std::string("quelmora-export ") + QUELMORA_VERSION + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RunResult r = RunTool(c.args, dir.path());
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Entries(dir.path()), QStringList{});
  }
}

}  // namespace
}  // namespace quelmora
