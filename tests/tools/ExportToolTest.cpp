// The quelmora-export program itself, run as a teacher would run it: bad
// command lines and targets it cannot write, the pictures it writes compared
// with the renderer's, the animated GIF decoded again, a full disk, --help
// and --version.
#include <deque>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <cstring>

#include "BadArguments.h"
#include "ExportOptions.h"
#include "Frame.h"
#include "GifDecode.h"
#include "ToolProcess.h"

namespace quelmora {
namespace {

using testing::BadArgumentCase;
using testing::BadArgumentCases;
using testing::DecodedGif;
using testing::DecodeGif;
using testing::Entries;
using testing::ExpectOneLineReport;
using testing::Launch;
using testing::LinkText;
using testing::kPrecious;
using testing::ReadFileBytes;
using testing::RunResult;
using testing::RunTool;
using testing::TargetKind;
using testing::WriteBytes;

void WriteFile(const QString& path, const std::string& bytes) { ASSERT_TRUE(WriteBytes(path, bytes)) << path.toStdString(); }

// --- Bad command lines --------------------------------------------------------

class RefusedByTheProgram : public ::testing::TestWithParam<BadArgumentCase> {
 protected:
  QTemporaryDir dir_;
};

bool IsSocket(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

TEST_P(RefusedByTheProgram, ExitsTwoWithOneLineAndWritesNothing) {
  const BadArgumentCase& c = GetParam();
  ASSERT_TRUE(dir_.isValid());
  QString target;
  Launch launch;
  int socketFd = -1;
  const QString locked = dir_.filePath("locked");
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
    case TargetKind::ReadOnlyDirectory: {
      // Root passes every permission check; the program runs as nobody,
      // who may enter the test directory but not write into "locked".
      ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
      ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
      std::string why;
      if (!testing::UnprivilegedRunPossible(dir_.path(), &why)) GTEST_SKIP() << why;
      ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
      launch.unprivileged = true;
      target = locked + "/wave.gif";
      break;
    }
    case TargetKind::LinkLoop:
      ASSERT_TRUE(QFile::link("loop-b", dir_.filePath("loop-a")));
      ASSERT_TRUE(QFile::link("loop-a", dir_.filePath("loop-b")));
      target = dir_.filePath("loop-a");
      break;
    case TargetKind::LoopInDirectory:
      ASSERT_TRUE(QFile::link("cycle", dir_.filePath("cycle")));
      target = dir_.filePath("cycle/wave.gif");
      break;
    case TargetKind::DanglingIntoMissingDirectory:
      ASSERT_TRUE(QFile::link("nowhere/real.png", dir_.filePath("wave.png")));
      target = dir_.filePath("wave.png");
      break;
    case TargetKind::Socket: {
      target = dir_.filePath("sock");
      socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(socketFd, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const QByteArray name = QFile::encodeName(target);
      ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
      std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
      ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
      ASSERT_EQ(::listen(socketFd, 1), 0);
      break;
    }
    case TargetKind::ClosedDescriptor:
      target = "/dev/fd/9";
      break;
    case TargetKind::ReadOnlyStdin:
      // A file of the test's own: a program that took the path for a file
      // to replace would replace this one, not the machine's /dev/null.
      WriteFile(dir_.filePath("input"), kPrecious);
      launch.stdinPath = dir_.filePath("input").toStdString();
      target = "/dev/stdin";
      break;
    case TargetKind::NameTooLong:
      target = dir_.filePath(QString(252, 'n') + ".gif");
      break;
  }
  std::vector<std::string> args = c.args;
  for (std::string& a : args)
    if (a == "@") a = target.toStdString();
  const QStringList before = Entries(dir_.path());

  const RunResult r = RunTool(args, dir_.path(), launch);
  if (socketFd >= 0) ::close(socketFd);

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
    case TargetKind::NameTooLong:
      EXPECT_FALSE(QFileInfo::exists(target));
      break;
    case TargetKind::ReadOnlyDirectory:
      EXPECT_EQ(Entries(locked), QStringList{});
      ::chmod(QFile::encodeName(locked).constData(), 0755);
      break;
    case TargetKind::LinkLoop:
      EXPECT_EQ(LinkText(dir_.filePath("loop-a")), "loop-b");
      EXPECT_EQ(LinkText(dir_.filePath("loop-b")), "loop-a");
      break;
    case TargetKind::LoopInDirectory:
      EXPECT_EQ(LinkText(dir_.filePath("cycle")), "cycle");
      break;
    case TargetKind::DanglingIntoMissingDirectory:
      EXPECT_EQ(LinkText(target), "nowhere/real.png");
      break;
    case TargetKind::Socket:
      EXPECT_TRUE(IsSocket(target));
      break;
    case TargetKind::ReadOnlyStdin:
      EXPECT_EQ(ReadFileBytes(dir_.filePath("input").toStdString()), kPrecious);
      break;
    case TargetKind::ClosedDescriptor:
      break;  // nothing to change but the directory, checked above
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
  PictureLanguage language = PictureLanguage::Hungarian;  // of the labels
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.label; }

// The window's way of setting the parameters, then its renderer.
struct Reference {
  explicit Reference(const Picture& p) : renderer(params, p.language) {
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
    {"EnglishCircle", {"--lang", "en", "--frame", "0"}, wmCircle, 0, 0, 0, 50, 0, 0, PictureLanguage::English},
    {"EnglishStringFull", {"--shape", "string", "--x-nodes", "2", "--amplitude", "500", "--frame", "3", "--lang=en"},
     wmString, 2, 0, 0, 500, 3, 0, PictureLanguage::English},
    {"HungarianByName", {"--lang", "hu", "--shape", "rectangle", "--x-nodes", "1", "--frame", "9"},
     wmRectangle, 1, 0, 0, 50, 9, 0, PictureLanguage::Hungarian},
};

INSTANTIATE_TEST_SUITE_P(Cases, PngFromTheProgram, ::testing::ValuesIn(kPngs),
                         [](const auto& info) { return std::string(info.param.label); });

// Every translation's labels, both formulas: the string and the rectangle.
std::vector<Picture> EveryLanguagesPngs() {
  static std::deque<std::string> labels;
  std::vector<Picture> out;
  for (int i = 1; i < PictureLanguageCount(); ++i) {
    const PictureLanguage language = PictureLanguageAt(i);
    std::string name = PictureLanguageCode(language);
    for (char& c : name)
      if (c == '@') c = '_';
    labels.push_back(name + "_string");
    out.push_back({labels.back().c_str(),
                   {"--lang", PictureLanguageCode(language), "--shape", "string", "--x-nodes", "1", "--frame", "5"},
                   wmString, 1, 0, 0, 50, 5, 0, language});
    labels.push_back(name + "_rectangle");
    out.push_back({labels.back().c_str(),
                   {"--shape", "rectangle", "--y-nodes", "2", "--amplitude", "300", "--frame", "12",
                    std::string("--lang=") + PictureLanguageCode(language)},
                   wmRectangle, 0, 2, 0, 300, 12, 0, language});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PngFromTheProgram, ::testing::ValuesIn(EveryLanguagesPngs()),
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
    {"EnglishRectangle", {"--lang", "en", "--shape", "rectangle", "--x-nodes", "2", "--y-nodes", "1"},
     wmRectangle, 2, 1, 0, 50, 0, 2, PictureLanguage::English},
};

INSTANTIATE_TEST_SUITE_P(Cases, GifFromTheProgram, ::testing::ValuesIn(kGifs),
                         [](const auto& info) { return std::string(info.param.label); });

// Every pixel of `want` as a zoom x zoom block of `got` (zoom * width wide).
::testing::AssertionResult SameEnlarged(const std::uint32_t* got, const Raster& want, int zoom) {
  const int width = want.width() * zoom, height = want.height() * zoom;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t g = got[y * width + x] | 0xFF000000u;
      const std::uint32_t w = want.bits()[(y / zoom) * want.width() + x / zoom];
      if (g != w)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << "): " << std::hex << g << " instead of " << w;
    }
  return ::testing::AssertionSuccess();
}

TEST(ZoomFromTheProgram, PngAndGifHoldEveryPixelAsABlock) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Picture p = {"Rectangle", {"--shape", "rectangle", "--x-nodes", "2", "--y-nodes", "1"},
                     wmRectangle, 2, 1, 0, 50, 6, 2};
  Reference reference(p);
  for (int zoom : {1, 3, 6}) {
    SCOPED_TRACE(zoom);
    std::vector<std::string> args = p.options;
    args.insert(args.end(), {"--zoom", std::to_string(zoom), "--frame", "6", "--png", "z.png"});
    const RunResult r = RunTool(args, dir.path());
    ASSERT_TRUE(r.exited);
    ASSERT_EQ(r.status, 0) << r.err;
    QImage image;
    ASSERT_TRUE(image.load(dir.filePath("z.png"), "PNG"));
    ASSERT_EQ(image.size(), QSize(kFrameWidth * zoom, kFrameHeight * zoom));
    image = image.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(SameEnlarged(reinterpret_cast<const std::uint32_t*>(image.constBits()), reference.Frame(6), zoom));
  }
  std::vector<std::string> args = p.options;
  args.insert(args.end(), {"--zoom=2", "--gif", "z.gif"});
  const RunResult r = RunTool(args, dir.path());
  ASSERT_TRUE(r.exited);
  ASSERT_EQ(r.status, 0) << r.err;
  const DecodedGif gif = DecodeGif(ReadFileBytes(dir.filePath("z.gif").toStdString()));
  ASSERT_EQ(gif.error, "");
  EXPECT_EQ(gif.width, 2 * kFrameWidth);
  EXPECT_EQ(gif.height, 2 * kFrameHeight);
  ASSERT_EQ(gif.frames.size(), 16u);
  for (int k = 0; k < 16; ++k) EXPECT_TRUE(SameEnlarged(gif.frames[k].data(), reference.Frame(k), 2)) << k;
}

// Hungarian is the default: without --lang and with --lang hu the files are
// the same bytes, and --lang en changes them (its pictures are checked
// against the renderer above).
TEST(LanguageFromTheProgram, HungarianWithoutLangAndWithLangHuAlike) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Output {
    const char* label;
    std::vector<std::string> args;  // the file name follows
  };
  const Output outputs[] = {
      {"png", {"--shape", "string", "--x-nodes", "1", "--frame", "2", "--png"}},
      {"gif", {"--shape", "rectangle", "--amplitude", "100", "--gif"}},
  };
  for (const Output& o : outputs) {
    SCOPED_TRACE(o.label);
    auto run = [&](std::vector<std::string> lang, const char* name) {
      std::vector<std::string> args = lang;
      args.insert(args.end(), o.args.begin(), o.args.end());
      args.push_back(name);
      const RunResult r = RunTool(args, dir.path());
      EXPECT_TRUE(r.exited);
      EXPECT_EQ(r.status, 0) << r.err;
      return ReadFileBytes(dir.filePath(QString::fromUtf8(name)).toStdString());
    };
    const std::string plain = run({}, "plain");
    const std::string hu = run({"--lang", "hu"}, "hu");
    const std::string en = run({"--lang=en"}, "en");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(hu, plain);
    EXPECT_NE(en, plain);
  }
}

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

TEST(ExportToolFiles, AFileSizeLimitLeavesNoFileAndKeepsTheOldOne) {
  // The limit stands for a full disk. With SIGXFSZ at its default the
  // kernel would kill a program that writes past it, leaving its
  // temporary file behind; the program must turn that into a write error
  // whatever disposition it inherits.
  struct Case {
    const char* label;
    std::vector<std::string> args;
    const char* option;
    bool existing;
    bool signalIgnored;
  };
  const Case cases[] = {
      {"NewPng", {"--frame", "5", "--png", "out.png"}, "--png", false, true},
      {"ExistingPng", {"--frame", "5", "--png", "out.png"}, "--png", true, true},
      {"NewGif", {"--gif", "out.gif"}, "--gif", false, true},
      {"ExistingGif", {"--gif", "out.gif"}, "--gif", true, true},
      {"NewPngSignalAtDefault", {"--frame", "5", "--png", "out.png"}, "--png", false, false},
      {"ExistingPngSignalAtDefault", {"--frame", "5", "--png", "out.png"}, "--png", true, false},
      {"NewGifSignalAtDefault", {"--gif", "out.gif"}, "--gif", false, false},
      {"ExistingGifSignalAtDefault", {"--gif", "out.gif"}, "--gif", true, false},
      {"NewSound", {"--sound", "out.wav"}, "--sound", false, true},
      {"ExistingSoundSignalAtDefault", {"--sound", "out.wav"}, "--sound", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QString::fromStdString(c.args.back()));
    if (c.existing) WriteFile(target, kPrecious);
    const QStringList before = Entries(dir.path());

    // Every picture and the tone are well above 512 bytes.
    Launch launch;
    launch.fileSizeLimit = 512;
    launch.fileSizeSignalIgnored = c.signalIgnored;
    const RunResult r = RunTool(c.args, dir.path(), launch);

    ASSERT_TRUE(r.exited) << "killed by signal " << r.signal;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    ExpectOneLineReport(r.err, c.option);
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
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

TEST(ExportToolInfo, HelpAndVersionOnAFullDiskFail) {
  // "quelmora-export --help > file" on a full disk must not claim success.
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Launch launch;
    launch.stdoutPath = "/dev/full";
    const RunResult r = RunTool({option}, dir.path(), launch);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    ExpectOneLineReport(r.err, "standard output");
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_EQ(Entries(dir.path()), QStringList{});
  }
}

}  // namespace
}  // namespace quelmora
