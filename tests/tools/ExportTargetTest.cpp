// What the program does to the thing its file name leads to: pipes, devices
// and its own descriptors are written in place and stay what they are,
// symbolic links lead to where the file is made, long names work, and an
// interrupted or refused run leaves nothing behind. All through the real
// program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "Frame.h"
#include "GifDecode.h"
#include "GifEncoder.h"
#include "PngEncoder.h"
#include "ToolProcess.h"

namespace quelmora {
namespace {

using namespace std::chrono_literals;
using testing::Entries;
using testing::ExpectOneLineReport;
using testing::Launch;
using testing::LinkText;
using testing::kPrecious;
using testing::ReadFileBytes;
using testing::RunResult;
using testing::RunTool;
using testing::ToolProcess;
using testing::WriteBytes;

// The default picture (circle, no nodes, amplitude 50), set up the way the
// window sets it up, drawn and encoded: the exact bytes the program must
// deliver for "--frame K --png" and for "--gif".
struct DefaultPicture {
  DefaultPicture() : renderer(params) {
    params.ResetParameters();
    params.Amplitude = 50;
    params.SelectShape(wmCircle);
    params.ApplyShape();
  }
  std::string Png(int frame) {
    renderer.RenderFrame(frame);
    std::string bytes;
    std::string error;
    EXPECT_TRUE(EncodePng(renderer.WorkBitmap, bytes, error)) << error;
    return bytes;
  }
  std::string Gif() {
    std::vector<Raster> frames;
    for (int k = 0; k < kFrameCount; ++k) {
      renderer.RenderFrame(k);
      frames.push_back(renderer.WorkBitmap);
    }
    std::string bytes;
    std::string error;
    EXPECT_TRUE(EncodeGif(frames, 2, bytes, error)) << error;
    return bytes;
  }
  WaveParameters params;
  FrameRenderer renderer;
};

const std::string& ExpectedPng3() {
  static const std::string bytes = DefaultPicture().Png(3);
  return bytes;
}

const std::string& ExpectedGif() {
  static const std::string bytes = DefaultPicture().Gif();
  return bytes;
}

struct stat LStat(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_mode = 0;
  return st;
}

// --- Pipes ------------------------------------------------------------------------

// Reads the pipe (opened non-blocking) for as long as the program runs, and
// what is left once it has ended.
std::string ReadWhileRunning(int fd, ToolProcess& tool, RunResult& result) {
  std::string got;
  char buffer[65536];
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (bool finished = false;;) {
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, 20);
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    if (finished) break;
    finished = tool.Finished(result);
    if (!finished && std::chrono::steady_clock::now() > deadline) {
      ::kill(tool.Pid(), SIGKILL);
      result = tool.Wait();
      ADD_FAILURE() << "the program did not finish";
      break;
    }
  }
  return got;
}

TEST(ExportToolPipe, TheReaderGetsExactlyThePictureAndThePipeStaysAPipe) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    bool gif;
    bool readerFirst;  // otherwise the program starts first and must wait for its reader
  };
  const Case cases[] = {
      {"PngReaderWaiting", {"--frame", "3", "--png", "pipe"}, false, true},
      {"GifReaderWaiting", {"--gif", "pipe"}, true, true},
      {"PngReaderComesLate", {"--frame", "3", "--png", "pipe"}, false, false},
      {"GifReaderComesLate", {"--gif", "pipe"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    int fd = -1;
    if (c.readerFirst) fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ToolProcess tool(c.args, dir.path());
    ASSERT_TRUE(tool.Started());
    RunResult r;
    if (!c.readerFirst) {
      // Long enough to draw everything; with nobody reading, the program
      // must wait rather than fail or make a file.
      std::this_thread::sleep_for(400ms);
      EXPECT_FALSE(tool.Finished(r)) << r.err;
      EXPECT_EQ(Entries(dir.path()), QStringList{"pipe"});
      fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    }
    ASSERT_GE(fd, 0);
    const std::string got = ReadWhileRunning(fd, tool, r);
    ::close(fd);

    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(got == (c.gif ? ExpectedGif() : ExpectedPng3()))
        << got.size() << " bytes read, " << (c.gif ? ExpectedGif() : ExpectedPng3()).size() << " expected";
    EXPECT_TRUE(S_ISFIFO(LStat(fifo).st_mode));
    EXPECT_EQ(Entries(dir.path()), QStringList{"pipe"});
  }
}

// Whether the process holds a descriptor on path (the pipe it found at the
// start, before it draws).
bool Holds(pid_t pid, const std::string& path) {
  const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
  for (const QString& fd : QDir(fds).entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files)) {
    if (LinkText(fds + '/' + fd) == path) return true;
  }
  return false;
}

// A pipe that nobody reads yet is opened once the picture is made. Swapped
// for a link to another file while the program draws, by whoever may write
// its folder, it leads to nothing being written there: the name is not
// followed again, and the run fails with status 1.
TEST(ExportToolPipe, APipeSwappedForALinkWhileDrawingGetsNothingWritten) {
  QTemporaryDir dir, victims;
  ASSERT_TRUE(dir.isValid() && victims.isValid());
  const QString victim = victims.filePath("important.txt");
  ASSERT_TRUE(WriteBytes(victim, kPrecious));
  const std::string fifo = QFile::encodeName(dir.filePath("wave.gif")).toStdString();
  const std::string kept = QFile::encodeName(dir.filePath("kept")).toStdString();
  const std::string link = QFile::encodeName(dir.filePath("link")).toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ASSERT_EQ(::link(fifo.c_str(), kept.c_str()), 0);  // to reach the pipe after the swap
  ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), link.c_str()), 0);

  ToolProcess tool({"--zoom", "6", "--gif", "wave.gif"}, dir.path());
  ASSERT_TRUE(tool.Started());
  RunResult r;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!Holds(tool.Pid(), fifo) && !tool.Finished(r) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(100us);
  ASSERT_TRUE(tool.Stop(r)) << "the program ended before it was stopped: " << r.err;
  ASSERT_EQ(::rename(link.c_str(), fifo.c_str()), 0);
  tool.Continue();
  bool reachedThePipe = false;
  while (!tool.Finished(r)) {
    std::string wchan;
    QFile f(QStringLiteral("/proc/%1/wchan").arg(tool.Pid()));
    if (f.open(QIODevice::ReadOnly)) wchan = f.readAll().toStdString();
    if (wchan == "wait_for_partner" || std::chrono::steady_clock::now() > deadline) {
      // It was already opening the pipe when it was stopped: let it go.
      reachedThePipe = true;
      const int fd = ::open(kept.c_str(), O_RDONLY | O_NONBLOCK);
      ReadWhileRunning(fd, tool, r);
      ::close(fd);
      break;
    }
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(ReadFileBytes(victim.toStdString()) == kPrecious) << "the victim's file was written";
  EXPECT_EQ(LinkText(dir.filePath("wave.gif")), QFile::encodeName(victim).toStdString());
  if (reachedThePipe) GTEST_SKIP() << "the program had reached the pipe before the swap";
  ASSERT_TRUE(r.exited) << r.err;
  EXPECT_EQ(r.status, 1) << r.err;
  ExpectOneLineReport(r.err, "--gif");
  EXPECT_NE(r.err.find("replaced"), std::string::npos) << r.err;
}

// --- The program's own descriptors ----------------------------------------------

TEST(ExportToolDescriptor, StandardOutputIsWrittenThroughTheShellsDescriptor) {
  // "--png /dev/stdout >> log" must add to the log, not replace it, and
  // "> out" must give exactly the picture.
  struct Case {
    const char* label;
    std::vector<std::string> args;
    bool gif;
    bool append;          // ">>" rather than ">"
    std::string earlier;  // in the file before
  };
  const std::string earlier = "an earlier line of the log\n";
  const Case cases[] = {
      {"StdoutAppendedToALog", {"--frame", "3", "--png", "/dev/stdout"}, false, true, earlier},
      {"FdOneAppendedToALog", {"--frame", "3", "--png", "/dev/fd/1"}, false, true, earlier},
      {"ProcSelfFdOneAppendedToALog", {"--frame=3", "--png=/proc/self/fd/1"}, false, true, earlier},
      {"GifAppendedToALog", {"--gif", "/dev/stdout"}, true, true, earlier},
      {"StdoutIntoANewFile", {"--frame", "3", "--png", "/dev/stdout"}, false, false, ""},
      {"StdoutOverALongerFile", {"--frame", "3", "--png", "/dev/stdout"}, false, false, std::string(1 << 20, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath("log.txt");
    if (!c.earlier.empty()) {
      ASSERT_TRUE(WriteBytes(log, c.earlier));
    }
    Launch launch;
    launch.stdoutPath = log.toStdString();
    launch.stdoutAppend = c.append;

    const RunResult r = RunTool(c.args, dir.path(), launch);

    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string want = (c.append ? c.earlier : std::string()) + (c.gif ? ExpectedGif() : ExpectedPng3());
    const std::string got = ReadFileBytes(log.toStdString());
    EXPECT_TRUE(got == want) << got.size() << " bytes in the file, " << want.size() << " expected";
    EXPECT_TRUE(S_ISREG(LStat(log).st_mode));
    EXPECT_EQ(Entries(dir.path()), QStringList{"log.txt"});
  }
}

// --- Devices ----------------------------------------------------------------------

// A character device the program may write to. As root the test makes its
// own node with the numbers of /dev/null or /dev/full in its directory, so
// that a program that wrongly renamed a file over it would not break the
// machine; other users cannot replace anything in /dev and use the real
// one.
QString CharacterDevice(const QString& dir, const char* name, unsigned minor) {
  const QString real = QString("/dev/") + name;
  if (::geteuid() != 0) return real;
  const QString own = dir + "/" + name;
  const QByteArray path = QFile::encodeName(own);
  if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, minor)) != 0) return QString();
  const int fd = ::open(path.constData(), O_WRONLY);  // a nodev mount refuses this
  if (fd < 0) {
    ::unlink(path.constData());
    return QString();
  }
  ::close(fd);
  return own;
}

TEST(ExportToolDevice, NullTakesThePictureFullReportsAFullDiskAndBothStayDevices) {
  struct Case {
    const char* label;
    const char* device;
    unsigned minor;
    std::vector<std::string> args;  // "@" stands for the device
    int status;
  };
  const Case cases[] = {
      {"NullTakesAPng", "null", 3, {"--frame", "3", "--png", "@"}, 0},
      {"NullTakesAGif", "null", 3, {"--gif", "@"}, 0},
      {"FullRefusesAPng", "full", 7, {"--frame", "3", "--png", "@"}, 1},
      {"FullRefusesAGif", "full", 7, {"--gif", "@"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString device = CharacterDevice(dir.path(), c.device, c.minor);
    if (device.isEmpty()) GTEST_SKIP() << "no device node can be made here";
    const struct stat before = LStat(device);
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    const QStringList listing = Entries(dir.path());
    std::vector<std::string> args = c.args;
    std::replace(args.begin(), args.end(), std::string("@"), device.toStdString());

    const RunResult r = RunTool(args, dir.path());

    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, "");
    if (c.status == 0) {
      EXPECT_EQ(r.err, "");
    } else {
      ExpectOneLineReport(r.err, args[args.size() - 2].c_str());
      EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    }
    const struct stat after = LStat(device);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Entries(dir.path()), listing);
  }
}

// --- Symbolic links -----------------------------------------------------------------

TEST(ExportToolLinks, TheFileIsMadeWhereTheLinksLeadAndTheLinksStay) {
  struct Case {
    const char* label;
    // Links to make, name and text; "@" in a text stands for the test
    // directory, making the link absolute.
    std::vector<std::pair<QString, QString>> links;
    QString named;  // the name given to --png, relative to the test directory
    QString lands;  // where the picture must end up
    bool existing;  // a file is there before
  };
  const Case cases[] = {
      {"DanglingRelative", {{"wave.png", "pictures/real.png"}}, "wave.png", "pictures/real.png", false},
      {"DanglingAbsolute", {{"wave.png", "@/pictures/real.png"}}, "wave.png", "pictures/real.png", false},
      {"DanglingChain", {{"wave.png", "second.png"}, {"second.png", "pictures/real.png"}}, "wave.png",
       "pictures/real.png", false},
      // A relative link is read from the directory that holds it, not from
      // the working directory.
      {"RelativeToItsOwnDirectory", {{"pictures/up.png", "../real.png"}}, "pictures/up.png", "real.png", false},
      {"ExistingFileReplaced", {{"wave.png", "pictures/real.png"}}, "wave.png", "pictures/real.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("pictures"));
    for (const auto& [name, text] : c.links) {
      QString linkText = text;
      linkText.replace("@", dir.path());
      ASSERT_EQ(::symlink(QFile::encodeName(linkText).constData(), QFile::encodeName(dir.filePath(name)).constData()),
                0);
    }
    const QString lands = dir.filePath(c.lands);
    if (c.existing) {
      ASSERT_TRUE(WriteBytes(lands, kPrecious));
    }
    QStringList topAfter = Entries(dir.path());
    QStringList picturesAfter = Entries(dir.filePath("pictures"));
    QStringList& landing = c.lands.startsWith("pictures/") ? picturesAfter : topAfter;
    const QString landedName = c.lands.section('/', -1);
    if (!landing.contains(landedName)) landing << landedName;
    landing.sort();

    const RunResult r = RunTool({"--frame", "3", "--png", c.named.toStdString()}, dir.path());

    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const auto& [name, text] : c.links) {
      QString linkText = text;
      linkText.replace("@", dir.path());
      EXPECT_EQ(LinkText(dir.filePath(name)), linkText.toStdString()) << name.toStdString();
    }
    EXPECT_TRUE(S_ISREG(LStat(lands).st_mode));
    EXPECT_TRUE(ReadFileBytes(lands.toStdString()) == ExpectedPng3());
    EXPECT_EQ(Entries(dir.path()), topAfter);
    EXPECT_EQ(Entries(dir.filePath("pictures")), picturesAfter);
  }
}

// A link in a shared sticky folder (the system's /tmp is one) that another
// user owns is not followed, as the kernel does not follow it with
// fs.protected_symlinks: otherwise anybody could lead the program to
// replace a third user's file. Run as nobody, since root passes every
// permission check, from a copy of the program that nobody can reach
// wherever the build tree lies.
TEST(ExportToolLinks, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make the other users' files and to run as nobody";
  constexpr uid_t kLinkOwner = 4242, kVictim = 4343;
  QTemporaryDir programDir;
  ASSERT_TRUE(programDir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(programDir.path()).constData(), 0755), 0);
  const QString program = programDir.filePath("quelmora-export");
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUELMORA_EXPORT_TOOL), program));
  ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);

  struct Case {
    const char* label;
    mode_t folderMode;
    uid_t linkOwner;
    bool followed;
  };
  const Case cases[] = {
      {"AnotherUsersLink", 01777, kLinkOwner, false},
      {"TheCallersOwnLink", 01777, testing::kNobody, true},
      {"TheFolderOwnersLink", 01777, 0, true},
      {"FolderNotSticky", 0777, kLinkOwner, true},
  };
  // The link as the last part of the path, and as a folder of it
  // ("/shared/evil/important.txt", evil leading to the victim's folder).
  for (const bool asFolder : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (asFolder ? " as a folder" : ""));
      QTemporaryDir shared, victims;
      ASSERT_TRUE(shared.isValid() && victims.isValid());
      ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), c.folderMode), 0);
      ASSERT_EQ(::chmod(QFile::encodeName(victims.path()).constData(), 0777), 0);
      const QString victim = victims.filePath("important.txt");
      ASSERT_TRUE(WriteBytes(victim, kPrecious));
      ASSERT_EQ(::chown(QFile::encodeName(victim).constData(), kVictim, kVictim), 0);
      const QString link = shared.filePath(asFolder ? "evil" : "wave.png");
      const QString linkText = asFolder ? victims.path() : victim;
      ASSERT_EQ(::symlink(QFile::encodeName(linkText).constData(), QFile::encodeName(link).constData()), 0);
      ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, c.linkOwner), 0);
      const QString named = asFolder ? link + "/important.txt" : link;

      Launch launch;
      launch.unprivileged = true;
      launch.program = program.toStdString();
      const RunResult r = RunTool({"--frame", "3", "--png", named.toStdString()}, shared.path(), launch);

      ASSERT_TRUE(r.exited) << r.err;
      EXPECT_EQ(LinkText(link), linkText.toStdString());
      EXPECT_EQ(Entries(shared.path()), QStringList{asFolder ? "evil" : "wave.png"});
      EXPECT_EQ(Entries(victims.path()), QStringList{"important.txt"});
      if (c.followed) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(ReadFileBytes(victim.toStdString()) == ExpectedPng3());
      } else {
        EXPECT_EQ(r.status, 2);
        ExpectOneLineReport(r.err, "--png");
        EXPECT_NE(r.err.find("symbolic link"), std::string::npos) << r.err;
        EXPECT_EQ(ReadFileBytes(victim.toStdString()), kPrecious);
      }
    }
}

// --- Long names -------------------------------------------------------------------

TEST(ExportToolNames, EveryNameTheFileSystemTakesIsWritten) {
  // The temporary file beside the target must fit the same limit of 255
  // bytes, also when the target's name already uses all of it.
  const QString e = QString::fromUtf8("\xc3\xa9");  // two bytes in UTF-8
  struct Case {
    const char* label;
    QString name;
    bool gif;
  };
  const Case cases[] = {
      {"Bytes248", QString(244, 'a') + ".png", false},
      {"Bytes250", QString(246, 'a') + ".png", false},
      {"Bytes255", QString(251, 'a') + ".png", false},
      {"Bytes255Gif", QString(251, 'g') + ".gif", true},
      // Cut to fit, the temporary name must not split a character.
      {"Bytes255TwoByteCharacters", "b" + e.repeated(125) + ".png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_LE(QFile::encodeName(c.name).size(), 255);
    ASSERT_GE(QFile::encodeName(c.name).size(), 248);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<std::string> args =
        c.gif ? std::vector<std::string>{"--gif", c.name.toStdString()}
              : std::vector<std::string>{"--frame", "3", "--png", c.name.toStdString()};

    const RunResult r = RunTool(args, dir.path());

    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Entries(dir.path()), QStringList{c.name});
    EXPECT_TRUE(ReadFileBytes(dir.filePath(c.name).toStdString()) == (c.gif ? ExpectedGif() : ExpectedPng3()));
  }
}

// --- Signals in the middle of a GIF -------------------------------------------------

// Waits until the program holds its unfinished file in dir open (an
// unnamed one shows only there); false if the program ended first or it
// never came.
bool TemporaryFileAppears(const QString& dir, ToolProcess& tool, RunResult& early) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!testing::WritesInto(tool.Pid(), dir)) {
    if (tool.Finished(early) || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100us);
  }
  return true;
}

std::vector<std::string> GifArgs(int zoom) { return {"--zoom", std::to_string(zoom), "--gif", "wave.gif"}; }

// How long the unfinished file of a GIF at zoom exists in an undisturbed
// run, the shortest of three: the signals below are sent at fractions of it.
std::chrono::microseconds TemporaryLifetime(int zoom) {
  static std::map<int, std::chrono::microseconds> lifetimes;
  auto known = lifetimes.find(zoom);
  if (known != lifetimes.end()) return known->second;
  auto shortest = std::chrono::microseconds::max();
  for (int run = 0; run < 3; ++run) {
    QTemporaryDir dir;
    ToolProcess tool(GifArgs(zoom), dir.path());
    RunResult r;
    if (!TemporaryFileAppears(dir.path(), tool, r)) continue;
    const auto seen = std::chrono::steady_clock::now();
    while (testing::WritesInto(tool.Pid(), dir.path()) && !tool.Finished(r)) std::this_thread::sleep_for(100us);
    shortest = std::min(shortest,
                        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - seen));
    tool.Wait();
  }
  lifetimes[zoom] = shortest;
  return shortest;
}

struct SignalCase {
  const char* label;
  int signal;
  double at;      // when to send it, as a fraction of the unfinished file's lifetime
  bool existing;  // an older wave.gif is there and must survive
  int zoom;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.label; }

class SignalledMidGif : public ::testing::TestWithParam<SignalCase> {};

// The signal is sent to the stopped program, and only after the test has
// seen it still writing its file, so it always lands in the middle of the
// export however fast or slow the machine is; the program takes it when it
// goes on. A program that had already finished by the time it was stopped
// (a busy machine stretched the delay) is tried again sooner. Signals the
// program cannot catch (a kill) or does not (a quit, a broken pipe, an
// alarm, a CPU-time limit) leave nothing either: the file has no name until
// it is complete.
TEST_P(SignalledMidGif, DiesOfTheSignalAndLeavesNothingBehind) {
  const SignalCase& c = GetParam();
  const auto lifetime = TemporaryLifetime(c.zoom);
  ASSERT_NE(lifetime, std::chrono::microseconds::max()) << "no unfinished file was ever seen";
  double at = c.at;
  for (int attempt = 0; attempt < 6; ++attempt, at /= 2) {
    SCOPED_TRACE(::testing::Message() << "signal after " << at << " of " << lifetime.count() << " us");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("wave.gif");
    if (c.existing) {
      ASSERT_TRUE(WriteBytes(target, kPrecious));
    }
    const QStringList before = Entries(dir.path());

    ToolProcess tool(GifArgs(c.zoom), dir.path());
    RunResult r;
    ASSERT_TRUE(TemporaryFileAppears(dir.path(), tool, r)) << "ended before its file was open: " << r.err;
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(lifetime * at));
    if (!tool.Stop(r)) continue;  // finished already
    if (!testing::WritesInto(tool.Pid(), dir.path())) {
      tool.Continue();  // in place already: too late
      tool.Wait();
      continue;
    }
    ASSERT_EQ(::kill(tool.Pid(), c.signal), 0);
    tool.Continue();
    r = tool.Wait();

    // Still "killed by the signal" to whoever waits for it, as a shell
    // script expects.
    EXPECT_TRUE(r.signalled) << "exit status " << r.status << " " << r.err;
    EXPECT_EQ(r.signal, c.signal);
    EXPECT_EQ(Entries(dir.path()), before);
    if (c.existing) {
      EXPECT_EQ(ReadFileBytes(target.toStdString()), kPrecious);
    }
    return;
  }
  FAIL() << "the program always finished before the signal";
}

const SignalCase kSignalCases[] = {
    {"InterruptAtOnce", SIGINT, 0.0, false, 1},      {"InterruptEarly", SIGINT, 0.2, true, 1},
    {"InterruptHalfway", SIGINT, 0.45, false, 1},    {"TerminateAtOnce", SIGTERM, 0.0, true, 1},
    {"TerminateEarly", SIGTERM, 0.2, false, 1},      {"TerminateHalfway", SIGTERM, 0.45, true, 1},
    {"HangUpAtOnce", SIGHUP, 0.0, false, 1},         {"HangUpEarly", SIGHUP, 0.2, false, 1},
    {"HangUpHalfway", SIGHUP, 0.45, true, 1},        {"QuitZoom6", SIGQUIT, 0.3, true, 6},
    {"BrokenPipeZoom6", SIGPIPE, 0.5, false, 6},     {"AlarmZoom6", SIGALRM, 0.7, true, 6},
    {"User1Zoom6", SIGUSR1, 0.4, false, 6},          {"CpuLimitZoom6", SIGXCPU, 0.6, true, 6},
    {"KillAtOnceZoom6", SIGKILL, 0.0, false, 6},     {"KillHalfwayZoom6", SIGKILL, 0.5, true, 6},
    {"KillLateZoom6", SIGKILL, 0.9, false, 6},
};

INSTANTIATE_TEST_SUITE_P(Cases, SignalledMidGif, ::testing::ValuesIn(kSignalCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ExportToolSignals, AHangUpIgnoredFromTheStartStaysIgnored) {
  // Under nohup a closed terminal must not stop the export.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Launch launch;
  launch.ignoredSignal = SIGHUP;
  ToolProcess tool({"--gif", "wave.gif"}, dir.path(), launch);
  RunResult r;
  ASSERT_TRUE(TemporaryFileAppears(dir.path(), tool, r)) << r.err;
  ASSERT_EQ(::kill(tool.Pid(), SIGHUP), 0);
  r = tool.Wait();
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Entries(dir.path()), QStringList{"wave.gif"});
  EXPECT_TRUE(ReadFileBytes(dir.filePath("wave.gif").toStdString()) == ExpectedGif());
}

// --- Memory ------------------------------------------------------------------------

// AddressSanitizer maps terabytes of shadow memory at start-up, so a program
// built with it cannot start under any address-space limit at all.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WHERE_NO_ADDRESS_LIMIT_FITS() \
  GTEST_SKIP() << "built with AddressSanitizer, whose shadow memory fits under no address-space limit"
#else
#define SKIP_WHERE_NO_ADDRESS_LIMIT_FITS() (void)0
#endif

// An animation at zoom 6 is written one frame at a time and enlarged row by
// row, so it fits where all 16 enlarged frames at once (over 300 MB) did not.
TEST(ExportToolMemory, AGifAtZoomSixFitsUnderAThreeHundredMegabyteLimit) {
  SKIP_WHERE_NO_ADDRESS_LIMIT_FITS();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Launch launch;
  launch.addressSpaceLimit = 300000L * 1024;  // ulimit -v 300000
  const RunResult r = RunTool({"--zoom", "6", "--gif", "wave.gif"}, dir.path(), launch);
  ASSERT_TRUE(r.exited) << "signal " << r.signal << " " << r.err;
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Entries(dir.path()), QStringList{"wave.gif"});
  // Its bytes are those of the same frames built here, which the encoder's
  // own tests compare with the frames enlarged beforehand.
  DefaultPicture picture;
  GifBuilder builder;
  std::string error;
  for (int k = 0; k < kFrameCount; ++k) {
    picture.renderer.RenderFrame(k);
    ASSERT_TRUE(builder.AddFrame(picture.renderer.WorkBitmap, error)) << error;
  }
  std::string expected;
  ASSERT_TRUE(builder.Finish(6, 2, expected, error)) << error;
  EXPECT_TRUE(ReadFileBytes(dir.filePath("wave.gif").toStdString()) == expected);
}

// Memory running out while drawing is one line of report and status 1, and
// the older file stays as it was, with nothing beside it. The limit lets the
// program start as it does for a picture at zoom 1, and leaves too little
// for one frame enlarged six times (15 MB).
TEST(ExportToolMemory, RunningOutIsOneLineStatusOneAndLeavesNothing) {
  SKIP_WHERE_NO_ADDRESS_LIMIT_FITS();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto runsWithin = [&](long mebibytes, const std::vector<std::string>& args, RunResult& r) {
    Launch launch;
    launch.addressSpaceLimit = mebibytes << 20;
    r = RunTool(args, dir.path(), launch);
    return r.exited && r.status == 0;
  };
  // The smallest limit, to a mebibyte, at which a picture at zoom 1 is made.
  long low = 8, high = 1024;
  RunResult r;
  ASSERT_TRUE(runsWithin(high, {"--frame", "0", "--png", "small.png"}, r)) << r.err;
  while (high - low > 1) {
    const long mid = (low + high) / 2;
    (runsWithin(mid, {"--frame", "0", "--png", "small.png"}, r) ? high : low) = mid;
  }
  ASSERT_TRUE(QFile::remove(dir.filePath("small.png")));
  const QString target = dir.filePath("wave.png");
  ASSERT_TRUE(WriteBytes(target, kPrecious));
  SCOPED_TRACE(::testing::Message() << "limit " << high + 4 << " MiB");

  EXPECT_FALSE(runsWithin(high + 4, {"--zoom", "6", "--frame", "0", "--png", "wave.png"}, r));
  ASSERT_TRUE(r.exited) << "signal " << r.signal << " " << r.err;
  EXPECT_EQ(r.status, 1) << r.err;
  ExpectOneLineReport(r.err, "--png");
  EXPECT_NE(r.err.find("memory"), std::string::npos) << r.err;
  EXPECT_EQ(Entries(dir.path()), QStringList{"wave.png"});
  EXPECT_EQ(ReadFileBytes(target.toStdString()), kPrecious);
}

// --- The label font -------------------------------------------------------------------

// A fontconfig configuration that knows only the fonts in fontDirs, with a
// cache of its own.
std::vector<std::string> FontEnvironment(const QTemporaryDir& dir, const QStringList& fontDirs) {
  const QString cache = dir.filePath("cache");
  QDir().mkpath(cache);
  QString conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n";
  for (const QString& d : fontDirs) conf += "  <dir>" + d + "</dir>\n";
  conf += "  <cachedir>" + cache + "</cachedir>\n</fontconfig>\n";
  const QString file = dir.filePath("fonts.conf");
  EXPECT_TRUE(WriteBytes(file, conf.toStdString()));
  return {"FONTCONFIG_FILE=" + file.toStdString(), "XDG_CACHE_HOME=" + cache.toStdString()};
}

// The labels are compiled into the renderer: whatever fonts fontconfig
// offers, none at all included, the exporter writes the same bytes.
TEST(ExportToolFont, TheSamePictureWhateverFontsAreInstalled) {
  const QString liberation = "/usr/share/fonts/truetype/liberation2";
  const QString dejavu = "/usr/share/fonts/truetype/dejavu";
  struct Case {
    const char* label;
    QStringList fontDirs;
    bool existing;  // an older file at the target, replaced
  };
  const Case cases[] = {
      {"NoFontsAtAll", {}, false},
      {"NoFontsAtAllOldFileReplaced", {}, true},
      {"AnotherFaceOnly", {dejavu}, false},
      {"LiberationOnly", {liberation}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (std::any_of(c.fontDirs.begin(), c.fontDirs.end(), [](const QString& d) { return !QDir(d).exists(); })) {
      RecordProperty(std::string(c.label), "skipped: its fonts are not installed");
      continue;
    }
    QTemporaryDir config;
    QTemporaryDir dir;
    ASSERT_TRUE(config.isValid() && dir.isValid());
    Launch launch;
    launch.env = FontEnvironment(config, c.fontDirs);
    const QString target = dir.filePath("wave.png");
    if (c.existing) {
      ASSERT_TRUE(WriteBytes(target, kPrecious));
    }

    const RunResult r = RunTool({"--frame", "3", "--png", "wave.png"}, dir.path(), launch);

    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(ReadFileBytes(target.toStdString()) == ExpectedPng3());
    EXPECT_EQ(Entries(dir.path()), QStringList{"wave.png"});
  }
}

}  // namespace
}  // namespace quelmora
