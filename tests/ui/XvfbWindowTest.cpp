// The real program on a real X server (Xvfb, started by the test command):
// its window at the start-up position, frameless and stay-on-top, the
// picture on screen equal to the frames the core renders, the panel colour,
// single steps through real clicks, and "Kilépés" ending the program with
// status 0.
//
// The X tools used: xwininfo and xprop (x11-utils), import (imagemagick),
// xdotool for the clicks. Without a window manager on the server, the
// stay-on-top request is checked as the property the program sets on its
// window (_NET_WM_STATE_ABOVE), and frameless as its Motif hints (no
// decorations); no manager is there to act on them.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "Frame.h"
#include "Raster.h"
#include "ReferenceFrames.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

using testing::ReferenceFrames;
using testing::SharedReferenceFrames;

constexpr int kX = 300, kY = 200;

struct ToolResult {
  int exitCode;
  QString out;
};

ToolResult Tool(const QString& program, const QStringList& args, int timeoutMs = 15000) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(5000)) return {-1, QStringLiteral("cannot start ") + program};
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    return {-1, QStringLiteral("timeout")};
  }
  return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput())};
}

int Field(const QString& text, const QString& label) {
  const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
  const auto m = re.match(text);
  return m.hasMatch() ? m.captured(1).toInt() : -100000;
}

QImage GrabScreen() {
  QProcess p;
  p.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  if (!p.waitForFinished(15000)) return QImage();
  QImage img;
  img.loadFromData(p.readAllStandardOutput(), "PNG");
  return img.convertToFormat(QImage::Format_RGB32);
}

bool Matches(const QImage& screen, QPoint at, const Raster& frame) {
  if (screen.isNull()) return false;
  for (int y = 0; y < frame.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(screen.constScanLine(at.y() + y)) + at.x();
    for (int x = 0; x < frame.width(); ++x)
      if ((line[x] | 0xFF000000u) != (frame.bits()[y * frame.width() + x] | 0xFF000000u)) return false;
  }
  return true;
}

class XvfbWindow : public ::testing::Test {
 protected:
  // The frames of the default picture values, which the program starts with.
  static ReferenceFrames::Set& DefaultFrames() {
    WaveParameters p;
    p.ResetParameters();
    p.ApplyShape();
    return SharedReferenceFrames().For(p);
  }

  void SetUp() override {
    ASSERT_TRUE(std::getenv("DISPLAY")) << "run under xvfb-run";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("QUELMORA_TRACE_FIRST_FRAME"), QStringLiteral("1"));
    program_.setProcessEnvironment(env);
    program_.start(QStringLiteral(QUELMORA_BINARY), {QStringLiteral("-geometry"), QStringLiteral("+300+200")});
    ASSERT_TRUE(program_.waitForStarted(5000));
  }
  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished(5000);
    }
  }

  // Waits until the window is mapped at its start-up position.
  QString WaitForWindowInfo() {
    QString info;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
      const ToolResult r = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Quelmora")});
      if (r.exitCode == 0 && Field(r.out, QStringLiteral("Absolute upper-left X")) == kX &&
          r.out.contains(QStringLiteral("IsViewable")))
        return r.out;
      info = r.out;
      QTest::qWait(50);
    }
    return info;
  }
  // The frames whose picture is on screen.
  std::set<int> FramesOnScreen(const QImage& screen) const {
    std::set<int> found;
    for (int k = 0; k < 16; ++k)
      if (Matches(screen, QPoint(kX + kPictureLeft, kY + kPictureTop), DefaultFrames().Frame(k))) found.insert(k);
    return found;
  }
  void Click(int x, int y) {
    const ToolResult r = Tool(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(kX + x), QString::number(kY + y),
                               QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_EQ(r.exitCode, 0) << "xdotool (package xdotool) is needed: " << r.out.toStdString();
  }

  QProcess program_;
};


TEST_F(XvfbWindow, WindowPictureStepsAndExit) {
  const QString info = WaitForWindowInfo();
  EXPECT_EQ(Field(info, QStringLiteral("Absolute upper-left X")), kX)
      << info.toStdString() << QString::fromLocal8Bit(program_.readAllStandardError()).toStdString();
  EXPECT_EQ(Field(info, QStringLiteral("Absolute upper-left Y")), kY);
  EXPECT_EQ(Field(info, QStringLiteral("Width")), 517);
  EXPECT_EQ(Field(info, QStringLiteral("Height")), 398);

  const ToolResult props = Tool(QStringLiteral("xprop"), {QStringLiteral("-name"), QStringLiteral("Quelmora")});
  ASSERT_EQ(props.exitCode, 0);
  // Motif hints: flags with the decorations bit (2), decorations none.
  const QRegularExpression motif(QStringLiteral("_MOTIF_WM_HINTS\\([^)]*\\) = (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)"));
  const auto m = motif.match(props.out);
  ASSERT_TRUE(m.hasMatch()) << props.out.toStdString();
  EXPECT_TRUE(m.captured(1).toUInt(nullptr, 16) & 0x2u);
  EXPECT_EQ(m.captured(3).toUInt(nullptr, 16), 0u);
  EXPECT_TRUE(props.out.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << props.out.toStdString();

  // Playing: the picture on screen is one of the period's frames.
  QImage screen;
  bool shown = false;
  for (int attempt = 0; attempt < 20 && !shown; ++attempt) {
    screen = GrabScreen();
    shown = !FramesOnScreen(screen).empty();
  }
  ASSERT_FALSE(screen.isNull()) << "import (package imagemagick) is needed";
  EXPECT_TRUE(shown) << "no frame of the period on screen";
  screen.save(QStringLiteral("xvfb-window.png"));
  EXPECT_EQ(QColor(screen.pixel(kX + 8 + 2 + 5, kY + 24 + 2 + 312)), QColor(0, 0, 64));  // Panel1
  EXPECT_EQ(QColor(screen.pixel(kX + 3, kY + 390)), QColor(0, 0, 128));                // the window

  // "Egy lépés" stops play; the picture then holds still; each further
  // press shows the next frame. Frames k and 15 - k have the same phase, so
  // a picture may stand for two frames: the candidates are carried along.
  Click(8 + 2 + 92 + 32, 24 + 2 + 16 + 12);
  QTest::qWait(300);
  const QImage stopped = GrabScreen();
  std::set<int> candidates = FramesOnScreen(stopped);
  ASSERT_FALSE(candidates.empty());
  QTest::qWait(200);
  EXPECT_EQ(GrabScreen(), stopped);
  for (int step = 0; step < 4; ++step) {
    Click(8 + 2 + 92 + 32, 24 + 2 + 16 + 12);
    QTest::qWait(200);
    const std::set<int> now = FramesOnScreen(GrabScreen());
    std::set<int> next;
    for (int k : candidates)
      if (now.count((k + 1) % 16)) next.insert((k + 1) % 16);
    EXPECT_FALSE(next.empty()) << "step " << step;
    if (next.empty()) break;
    candidates = next;
  }

  // "Kilépés" ends the program with status 0.
  Click(8 + 2 + 52 + 24, 24 + 2 + 324 + 12);
  ASSERT_TRUE(program_.waitForFinished(10000));
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  const QString err = QString::fromLocal8Bit(program_.readAllStandardError());
  EXPECT_EQ(program_.exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(err.contains(QStringLiteral("first frame painted"))) << err.toStdString();
}

}  // namespace
}  // namespace quelmora

int main(int argc, char** argv) {
  // The reference frames are rendered off screen; the program under test
  // gets the X server.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
