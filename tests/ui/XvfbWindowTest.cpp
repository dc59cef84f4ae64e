// The real program on real X servers (Xvfb, started by the tests themselves,
// each on a free display it picks): its window at the start-up position,
// frameless and stay-on-top, the picture on screen equal to the frames the
// core renders, the panel colour, single steps through real clicks, and
// "Kilépés" ending the program with status 0; in every other language
// (--lang CODE) the picture's frames with that language's labels. Then the same window
// identical at every DPI and scale a desktop may announce, right on a
// 16-bit screen, and refused in one line on an 8-bit one.
//
// The X tools used: Xvfb (xvfb), xwininfo and xprop (x11-utils), xrdb
// (x11-xserver-utils), import (imagemagick), xdotool for the clicks and keys,
// xclip to read the clipboard.
// Without a window manager on the server, the stay-on-top request is checked as the property the program sets on its
// window (_NET_WM_STATE_ABOVE), and frameless as its Motif hints (no
// decorations); no manager is there to act on them.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "Frame.h"
#include "PanelControls.h"
#include "Raster.h"
#include "ReferenceFrames.h"
#include "WaveParameters.h"
#include "XvfbServer.h"

namespace quelmora {
namespace {

using testing::ReferenceFrames;
using testing::SharedReferenceFrames;
using testing::XvfbServer;

constexpr int kX = 300, kY = 200;

struct ToolResult {
  int exitCode;
  QString out;
};

ToolResult Tool(const QString& program, const QStringList& args, int timeoutMs = 15000,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                const QByteArray& input = QByteArray()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  if (!p.waitForStarted(5000)) return {-1, QStringLiteral("cannot start ") + program};
  p.write(input);
  p.closeWriteChannel();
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

QImage GrabScreen(const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  if (!p.waitForFinished(15000)) return QImage();
  QImage img;
  img.loadFromData(p.readAllStandardOutput(), "PNG");
  return img.convertToFormat(QImage::Format_RGB32);
}

// Takes screenshots until `shows` holds for one, or a generous deadline
// passes; returns the last. The tests wait for what the program does, never
// a fixed time.
template <class Shows>
QImage WaitForScreen(const QProcessEnvironment& env, Shows shows, int deadlineMs = 20000) {
  QElapsedTimer t;
  t.start();
  QImage screen = GrabScreen(env);
  while (!shows(screen) && t.elapsed() < deadlineMs) {
    QTest::qWait(50);
    screen = GrabScreen(env);
  }
  return screen;
}

// Waits, as WaitForScreen, until `value()` gives `expected`; returns the
// last value.
template <class Value, class T>
auto WaitForValue(Value value, const T& expected, int deadlineMs = 20000) {
  QElapsedTimer t;
  t.start();
  auto v = value();
  while (!(v == expected) && t.elapsed() < deadlineMs) {
    QTest::qWait(50);
    v = value();
  }
  return v;
}

// A colour as a 16-bit screen holds it: 5, 6 and 5 bits. Read back from
// such a screen and cut again, a colour gives the same bits.
std::uint32_t Reduce16(std::uint32_t c) { return c & 0xF8FCF8u; }

bool Matches(const QImage& screen, QPoint at, const Raster& frame, bool reduce16 = false) {
  if (screen.isNull()) return false;
  const std::uint32_t mask = reduce16 ? 0xF8FCF8u : 0xFFFFFFu;
  for (int y = 0; y < frame.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(screen.constScanLine(at.y() + y)) + at.x();
    for (int x = 0; x < frame.width(); ++x)
      if ((line[x] & mask) != (frame.bits()[y * frame.width() + x] & mask)) return false;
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
    ASSERT_TRUE(server_.Ready()) << "Xvfb (package xvfb) did not start";
    QProcessEnvironment env = server_.Env();
    env.insert(QStringLiteral("QUELMORA_TRACE_FIRST_FRAME"), QStringLiteral("1"));
    program_.setProcessEnvironment(env);
    program_.start(QStringLiteral(QUELMORA_BINARY), QStringList{QStringLiteral("-geometry"), QStringLiteral("+300+200")} + ExtraArguments());
    ASSERT_TRUE(program_.waitForStarted(5000));
  }
  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished(5000);
    }
  }
  // Arguments after the start-up position.
  virtual QStringList ExtraArguments() const { return {}; }

  // Waits until the window is mapped at its start-up position.
  QString WaitForWindowInfo() {
    QString info;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
      const ToolResult r =
          Tool(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Quelmora")}, 15000, server_.Env());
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
                               QStringLiteral("click"), QStringLiteral("1")},
                              15000, server_.Env());
    ASSERT_EQ(r.exitCode, 0) << "xdotool (package xdotool) is needed: " << r.out.toStdString();
  }

  XvfbServer server_{24};
  QProcess program_;
};


TEST_F(XvfbWindow, WindowPictureStepsAndExit) {
  const QString info = WaitForWindowInfo();
  EXPECT_EQ(Field(info, QStringLiteral("Absolute upper-left X")), kX)
      << info.toStdString() << QString::fromLocal8Bit(program_.readAllStandardError()).toStdString();
  EXPECT_EQ(Field(info, QStringLiteral("Absolute upper-left Y")), kY);
  EXPECT_EQ(Field(info, QStringLiteral("Width")), 517);
  EXPECT_EQ(Field(info, QStringLiteral("Height")), 398);

  const ToolResult props =
      Tool(QStringLiteral("xprop"), {QStringLiteral("-name"), QStringLiteral("Quelmora")}, 15000, server_.Env());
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
    screen = GrabScreen(server_.Env());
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
  // Stopped once two screenshots a replay tick or more apart are the same.
  Click(8 + 2 + 92 + 32, 24 + 2 + 16 + 12);
  QImage stopped = GrabScreen(server_.Env());
  WaitForScreen(server_.Env(), [&](const QImage& now) {
    const bool still = now == stopped && !FramesOnScreen(now).empty();
    stopped = now;
    return still;
  });
  std::set<int> candidates = FramesOnScreen(stopped);
  ASSERT_FALSE(candidates.empty());
  for (int step = 0; step < 4; ++step) {
    Click(8 + 2 + 92 + 32, 24 + 2 + 16 + 12);
    std::set<int> next;
    WaitForScreen(server_.Env(), [&](const QImage& screen) {
      const std::set<int> now = FramesOnScreen(screen);
      next.clear();
      for (int k : candidates)
        if (now.count((k + 1) % 16)) next.insert((k + 1) % 16);
      return !next.empty();
    });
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

// Keys typed through the X server reach the window: the first draws the
// focus mark round "Kör" (and nothing draws it before), "h" hides the y
// band, "k" brings it back, Escape quits.
TEST_F(XvfbWindow, KeysTypedOnTheServerDriveTheWindow) {
  ASSERT_EQ(Field(WaitForWindowInfo(), QStringLiteral("Absolute upper-left X")), kX);
  // The window may be gone before xdotool is done with it (Escape): the
  // status of the last key is the program's to tell.
  auto key = [this](const char* k, bool check = true) {
    const ToolResult r = Tool(QStringLiteral("xdotool"),
                              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Quelmora$"),
                               QStringLiteral("windowfocus"), QStringLiteral("--sync"), QStringLiteral("key"),
                               QString::fromLatin1(k)},
                              15000, server_.Env());
    if (check) {
      EXPECT_EQ(r.exitCode, 0) << "xdotool (package xdotool) is needed: " << r.out.toStdString();
    }
  };
  const QPoint markCorner(kX + 8 + 2 + 24, kY + 24 + 2 + 152);     // RadioButton1's top-left
  const QPoint yBand(kX + 8 + 2 + 24 + 3, kY + 24 + 2 + 232 + 5);  // SpinButton5's face
  const QColor deepNavy(0, 0, 64), face(212, 208, 200);
  auto at = [](const QImage& screen, QPoint p) { return screen.isNull() ? QColor() : QColor(screen.pixel(p)); };
  QImage screen = WaitForScreen(server_.Env(), [&](const QImage& s) { return at(s, yBand) == face; });
  ASSERT_FALSE(screen.isNull());
  EXPECT_EQ(at(screen, markCorner), deepNavy);
  EXPECT_EQ(at(screen, yBand), face);

  key("h");
  screen = WaitForScreen(server_.Env(), [&](const QImage& s) { return at(s, yBand) == deepNavy; });
  EXPECT_EQ(at(screen, markCorner), QColor(Qt::white));
  EXPECT_EQ(at(screen, yBand), deepNavy);
  key("k");
  EXPECT_EQ(at(WaitForScreen(server_.Env(), [&](const QImage& s) { return at(s, yBand) == face; }), yBand), face);

  key("Escape", false);
  if (program_.state() != QProcess::NotRunning) {
    ASSERT_TRUE(program_.waitForFinished(10000));
  }
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
}

// The window in another language: the picture on screen is a frame the core
// renders with that language's labels, never a Hungarian one.
class XvfbTranslatedWindow : public XvfbWindow, public ::testing::WithParamInterface<int> {
 protected:
  PictureLanguage Lang() const { return PictureLanguageAt(GetParam()); }
  QStringList ExtraArguments() const override {
    return {QStringLiteral("--lang"), QString::fromUtf8(PictureLanguageCode(Lang()))};
  }
};

TEST_P(XvfbTranslatedWindow, PictureCarriesTheLanguagesLabels) {
  ASSERT_EQ(Field(WaitForWindowInfo(), QStringLiteral("Absolute upper-left X")), kX);
  const auto english = std::make_unique<ReferenceFrames>(Lang());
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  ReferenceFrames::Set& frames = english->For(p);
  const QPoint picture(kX + kPictureLeft, kY + kPictureTop);
  QImage screen;
  std::set<int> shown;
  for (int attempt = 0; attempt < 20 && shown.empty(); ++attempt) {
    screen = GrabScreen(server_.Env());
    for (int k = 0; k < kFrameCount; ++k)
      if (Matches(screen, picture, frames.Frame(k))) shown.insert(k);
  }
  ASSERT_FALSE(screen.isNull()) << "import (package imagemagick) is needed";
  EXPECT_FALSE(shown.empty()) << "no frame of the period in the language on screen";
  EXPECT_TRUE(FramesOnScreen(screen).empty()) << "a Hungarian frame on screen";
  screen.copy(kX, kY, 517, 398).save(QStringLiteral("xvfb-window-%1.png").arg(ExtraArguments()[1]));

  // "Quit" ends it as "Kilépés" does; the translation loaded without a word.
  Click(8 + 2 + 52 + 24, 24 + 2 + 324 + 12);
  ASSERT_TRUE(program_.waitForFinished(10000));
  EXPECT_EQ(program_.exitCode(), 0);
  const QString err = QString::fromLocal8Bit(program_.readAllStandardError());
  EXPECT_FALSE(err.contains(QStringLiteral("translation"))) << err.toStdString();
}

std::vector<int> Translations() {
  std::vector<int> out;
  for (int i = 1; i < PictureLanguageCount(); ++i) out.push_back(i);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, XvfbTranslatedWindow, ::testing::ValuesIn(Translations()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string code = PictureLanguageCode(PictureLanguageAt(info.param));
                           for (char& c : code)
                             if (c == '@') c = '_';
                           return code;
                         });

// ---------------------------------------------------------------- every desktop

// What one run of the program on a server showed.
struct WindowShot {
  QImage window;  // the screen at the window's designed place and size
  int x = -1, y = -1, width = -1, height = -1;  // where the window really was
  QString err;
  std::string Geometry() const {
    return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" + std::to_string(y);
  }
};

const QRect kPicture(194, 36, 309, 337);  // in the window

// Pixels outside the picture area that differ, the two colours cut to 16
// bits first when asked; the first one found in `first`.
int DifferingOutsidePicture(const QImage& a, const QImage& b, bool reduce16, QPoint* first) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (kPicture.contains(x, y)) continue;
      std::uint32_t ca = a.pixel(x, y) & 0xFFFFFFu, cb = b.pixel(x, y) & 0xFFFFFFu;
      if (reduce16) {
        ca = Reduce16(ca);
        cb = Reduce16(cb);
      }
      if (ca != cb && differing++ == 0 && first) *first = QPoint(x, y);
    }
  return differing;
}

class XvfbDesktops : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    delete reference_;
    reference_ = nullptr;
  }

  // Starts the program on `server` with `extra` in its environment, waits
  // for its first frame and photographs it; two photographs in a row must
  // agree outside the picture, which animates.
  static WindowShot ShowAndGrab(const XvfbServer& server, const QProcessEnvironment& extra = {}) {
    WindowShot shot;
    QProcessEnvironment env = server.Env();
    env.insert(QStringLiteral("QUELMORA_TRACE_FIRST_FRAME"), QStringLiteral("1"));
    for (const QString& k : extra.keys()) env.insert(k, extra.value(k));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUELMORA_BINARY), {QStringLiteral("-geometry"), QStringLiteral("+300+200")});
    if (!program.waitForStarted(5000)) return shot;
    QElapsedTimer t;
    t.start();
    while (!shot.err.contains(QStringLiteral("first frame painted")) && t.elapsed() < 10000 &&
           program.state() == QProcess::Running) {
      program.waitForReadyRead(50);
      shot.err += QString::fromLocal8Bit(program.readAllStandardError());
    }
    if (shot.err.contains(QStringLiteral("first frame painted"))) {
      const ToolResult info = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Quelmora")},
                                   15000, server.Env());
      shot.x = Field(info.out, QStringLiteral("Absolute upper-left X"));
      shot.y = Field(info.out, QStringLiteral("Absolute upper-left Y"));
      shot.width = Field(info.out, QStringLiteral("Width"));
      shot.height = Field(info.out, QStringLiteral("Height"));
      QImage previous;
      for (int attempt = 0; attempt < 5; ++attempt) {
        const QImage window = GrabScreen(server.Env()).copy(kX, kY, 517, 398);
        if (!previous.isNull() && DifferingOutsidePicture(previous, window, false, nullptr) == 0) {
          shot.window = window;
          break;
        }
        previous = window;
        QTest::qWait(50);
      }
    }
    program.kill();
    program.waitForFinished(5000);
    shot.err += QString::fromLocal8Bit(program.readAllStandardError());
    return shot;
  }

  // The window at default settings on a 24-bit screen, photographed once.
  static const WindowShot& Reference() {
    if (!reference_) {
      XvfbServer server(24);
      reference_ = new WindowShot(server.Ready() ? ShowAndGrab(server) : WindowShot());
    }
    return *reference_;
  }

  // The picture area shows one of the period's frames.
  static bool ShowsAFrame(const QImage& window, bool reduce16) {
    WaveParameters p;
    p.ResetParameters();
    p.ApplyShape();
    ReferenceFrames::Set& frames = SharedReferenceFrames().For(p);
    for (int k = 0; k < kFrameCount; ++k)
      if (Matches(window, kPicture.topLeft(), frames[k], reduce16)) return true;
    return false;
  }

  static WindowShot* reference_;
};

WindowShot* XvfbDesktops::reference_ = nullptr;

// Every size is in screen pixels: whatever DPI (the X resource Xft.dpi, as
// desktops set it, or Qt's QT_FONT_DPI) or scale factor the environment
// announces, the window is where and as large as designed, and each of its
// pixels outside the animated picture is the same as at default settings.
TEST_F(XvfbDesktops, WindowIsPixelForPixelTheSameAtEveryDpiAndScale) {
  const WindowShot& reference = Reference();
  ASSERT_FALSE(reference.window.isNull()) << "no window at default settings: " << reference.err.toStdString();
  EXPECT_EQ(reference.Geometry(), "517x398+300+200");
  EXPECT_TRUE(ShowsAFrame(reference.window, false));

  struct Desktop {
    const char* name;
    const char* xftDpi;  // null: no resource
    std::vector<std::pair<const char*, const char*>> env;
  };
  const std::vector<Desktop> desktops = {
      {"Xft.dpi 96", "96", {}},
      {"Xft.dpi 144", "144", {}},
      {"Xft.dpi 192", "192", {}},
      {"QT_SCREEN_SCALE_FACTORS=2", nullptr, {{"QT_SCREEN_SCALE_FACTORS", "2"}}},
      {"QT_FONT_DPI=144", nullptr, {{"QT_FONT_DPI", "144"}}},
      {"QT_SCALE_FACTOR=2", nullptr, {{"QT_SCALE_FACTOR", "2"}}},
      {"Xft.dpi 192, scaling asked for",
       "192",
       {{"QT_ENABLE_HIGHDPI_SCALING", "1"}, {"QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough"}}},
      {"physical DPI", nullptr, {{"QT_USE_PHYSICAL_DPI", "1"}, {"QT_ENABLE_HIGHDPI_SCALING", "1"}}},
  };
  for (const Desktop& d : desktops) {
    SCOPED_TRACE(d.name);
    XvfbServer server(24);
    ASSERT_TRUE(server.Ready()) << "Xvfb (package xvfb) did not start";
    if (d.xftDpi) {
      const QByteArray resource = QByteArray("Xft.dpi: ") + d.xftDpi + "\n";
      const ToolResult merge = Tool(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge")},
                                    15000, server.Env(), resource);
      ASSERT_EQ(merge.exitCode, 0) << "xrdb (package x11-xserver-utils) is needed";
      const ToolResult query = Tool(QStringLiteral("xrdb"), {QStringLiteral("-query")}, 15000, server.Env());
      ASSERT_TRUE(query.out.contains(QStringLiteral("Xft.dpi:\t") + QString::fromLatin1(d.xftDpi)))
          << query.out.toStdString();
    }
    QProcessEnvironment extra;
    for (const auto& v : d.env) extra.insert(QString::fromLatin1(v.first), QString::fromLatin1(v.second));
    const WindowShot shot = ShowAndGrab(server, extra);
    ASSERT_FALSE(shot.window.isNull()) << shot.err.toStdString();
    EXPECT_EQ(shot.Geometry(), "517x398+300+200");
    QPoint first;
    EXPECT_EQ(DifferingOutsidePicture(reference.window, shot.window, false, &first), 0)
        << "first at " << first.x() << "," << first.y();
    EXPECT_TRUE(ShowsAFrame(shot.window, false));
    if (HasFailure()) shot.window.save(QStringLiteral("xvfb-desktop-failed.png"));
  }
}

// The window sets fontconfig up without its rule files; with them read
// (a configuration named in the environment is fontconfig's own: the
// system's here), every pixel outside the picture is the same.
TEST_F(XvfbDesktops, FontconfigsRulesChangeNoPixelOfTheWindow) {
  const WindowShot& reference = Reference();
  ASSERT_FALSE(reference.window.isNull()) << reference.err.toStdString();
  XvfbServer server(24);
  ASSERT_TRUE(server.Ready());
  QProcessEnvironment extra;
  extra.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral("/etc/fonts/fonts.conf"));
  const WindowShot shot = ShowAndGrab(server, extra);
  ASSERT_FALSE(shot.window.isNull()) << shot.err.toStdString();
  QPoint first;
  EXPECT_EQ(DifferingOutsidePicture(reference.window, shot.window, false, &first), 0)
      << "first at " << first.x() << "," << first.y();
  if (HasFailure()) shot.window.save(QStringLiteral("xvfb-fontconfig-failed.png"));
}

// A 16-bit screen, as VNC and remote desktops often have: every pixel of
// the window, captions included, is the 24-bit one cut to 16 bits, and the
// picture is one of the period's frames, cut the same way.
TEST_F(XvfbDesktops, SixteenBitScreenShowsTheSameWindowInFewerColours) {
  const WindowShot& reference = Reference();
  ASSERT_FALSE(reference.window.isNull()) << reference.err.toStdString();
  XvfbServer server(16);
  ASSERT_TRUE(server.Ready());
  const WindowShot shot = ShowAndGrab(server);
  ASSERT_FALSE(shot.window.isNull()) << shot.err.toStdString();
  shot.window.save(QStringLiteral("xvfb-window-16bit.png"));
  QPoint first;
  EXPECT_EQ(DifferingOutsidePicture(reference.window, shot.window, true, &first), 0)
      << "first at " << first.x() << "," << first.y();
  EXPECT_TRUE(ShowsAFrame(shot.window, true));
  const ToolResult root = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root")}, 15000, server.Env());
  EXPECT_EQ(Field(root.out, QStringLiteral("Depth")), 16) << root.out.toStdString();
}

// An 8-bit screen: Qt cannot paint the window there. One line says so, the
// program ends with status 2 and nothing floods the terminal.
TEST_F(XvfbDesktops, EightBitScreenIsRefusedInOneLine) {
  XvfbServer server(8);
  ASSERT_TRUE(server.Ready());
  QProcessEnvironment env = server.Env();
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUELMORA_BINARY), QStringList());
  ASSERT_TRUE(program.waitForStarted(5000));
  const bool finished = program.waitForFinished(5000);
  if (!finished) {
    program.kill();
    program.waitForFinished(5000);
  }
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_TRUE(finished) << "still running after 5 s";
  EXPECT_EQ(program.exitCode(), 2);
  EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.left(2000).toStdString();
  EXPECT_TRUE(err.startsWith(QStringLiteral("quelmora: display '") + server.Display() + QStringLiteral("'")))
      << err.left(2000).toStdString();
  EXPECT_TRUE(err.contains(QStringLiteral("8 bits per pixel"))) << err.left(2000).toStdString();
}

// Without Liberation Sans the window still runs, and says once why its
// captions look wrong.
TEST_F(XvfbDesktops, WithoutItsFontTheWindowSaysSoOnceAndRuns) {
  XvfbServer server(24);
  ASSERT_TRUE(server.Ready());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString cache = dir.filePath(QStringLiteral("cache"));
  const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
  QFile file(conf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
             "<fontconfig><cachedir>" + cache.toUtf8() + "</cachedir></fontconfig>\n");
  file.close();
  QProcessEnvironment extra;
  extra.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
  extra.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
  const WindowShot shot = ShowAndGrab(server, extra);
  EXPECT_FALSE(shot.window.isNull()) << "no window: " << shot.err.left(2000).toStdString();
  const QStringList lines = shot.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const QStringList told = lines.filter(QStringLiteral("fonts-liberation2"));
  ASSERT_EQ(told.size(), 1) << shot.err.left(2000).toStdString();
  EXPECT_TRUE(told[0].startsWith(QStringLiteral("quelmora: the label font Liberation Sans is not installed")))
      << told[0].toStdString();
}

TEST_F(XvfbDesktops, WithItsFontTheWindowSaysNothingAboutFonts) {
  const WindowShot& shot = Reference();
  ASSERT_FALSE(shot.window.isNull());
  EXPECT_FALSE(shot.err.contains(QStringLiteral("font"))) << shot.err.left(2000).toStdString();
}

// ---------------------------------------------------------------- zoom

// The program at a zoom on a server of its own, at the screen's top-left
// corner, with a home of its own for Ctrl+S.
class ZoomedProgram {
 public:
  // `at`: the -geometry position, none when empty.
  ZoomedProgram(const XvfbServer& server, const QStringList& args, const QString& home,
                const QString& at = QStringLiteral("+0+0"))
      : server_(server) {
    QProcessEnvironment env = server.Env();
    env.insert(QStringLiteral("QUELMORA_TRACE_FIRST_FRAME"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    program_.setProcessEnvironment(env);
    program_.start(QStringLiteral(QUELMORA_BINARY),
                   (at.isEmpty() ? QStringList() : QStringList{QStringLiteral("-geometry"), at}) + args);
    program_.waitForStarted(5000);
  }
  ~ZoomedProgram() {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished(5000);
    }
  }
  bool WaitForFirstFrame() {
    QElapsedTimer t;
    t.start();
    while (!err_.contains(QStringLiteral("first frame painted")) && t.elapsed() < 10000 &&
           program_.state() == QProcess::Running) {
      program_.waitForReadyRead(50);
      err_ += QString::fromLocal8Bit(program_.readAllStandardError());
    }
    return err_.contains(QStringLiteral("first frame painted"));
  }
  QString Err() {
    err_ += QString::fromLocal8Bit(program_.readAllStandardError());
    return err_;
  }
  bool Running() const { return program_.state() == QProcess::Running; }
  // xdotool with its arguments; true when it succeeded.
  bool Xdotool(const QStringList& args) {
    return Tool(QStringLiteral("xdotool"), args, 15000, server_.Env()).exitCode == 0;
  }
  // A click at a point of the designed window, on the screen at the zoom.
  bool Click(int zoom, int x, int y) {
    return Xdotool({QStringLiteral("mousemove"), QString::number(x * zoom + zoom / 2),
                    QString::number(y * zoom + zoom / 2), QStringLiteral("click"), QStringLiteral("1")});
  }
  // The window on the screen (mapped; at a zoom above 1 the designed
  // window has an unmapped one besides the enlarged view).
  QString Geometry(const QString& name = QStringLiteral("^Quelmora$")) {
    const ToolResult id = Tool(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name},
                               15000, server_.Env());
    if (id.exitCode != 0) return QString();
    const ToolResult info =
        Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id.out.trimmed()}, 15000, server_.Env());
    return QStringLiteral("%1x%2+%3+%4")
        .arg(Field(info.out, QStringLiteral("Width")))
        .arg(Field(info.out, QStringLiteral("Height")))
        .arg(Field(info.out, QStringLiteral("Absolute upper-left X")))
        .arg(Field(info.out, QStringLiteral("Absolute upper-left Y")));
  }

 private:
  const XvfbServer& server_;
  QProcess program_;
  QString err_;
};

// Every zoom x zoom block of `image` is one colour.
bool BlocksUniform(const QImage& image, int zoom, QPoint* first) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) != (image.pixel(x - x % zoom, y - y % zoom) & 0xFFFFFFu)) {
        if (first) *first = QPoint(x, y);
        return false;
      }
  return true;
}

QImage Reduced(const QImage& image, int zoom) {
  QImage out(image.width() / zoom, image.height() / zoom, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, image.pixel(x * zoom, y * zoom));
  return out;
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same clicks, a 1050 ms hold and keys at zoom 1, 2 and 3: each zoomed
// window, reduced by its zoom, is the window at zoom 1 pixel for pixel, and
// every block is one colour. The hold repeats as at zoom 1 (on time, eight
// clicks: amplitude 50 to 90; ui.SpinFixture checks the schedule exactly on
// a controlled clock, so here a late release or repeat is allowed for);
// Ctrl+C and Ctrl+S give the picture shown, enlarged.
TEST(XvfbZoom, EveryZoomIsTheDesignedWindowEnlarged) {
  XvfbServer server(24, QStringLiteral("1600x1250"));
  ASSERT_TRUE(server.Ready()) << "Xvfb (package xvfb) did not start";
  // What the steps below lead to: the circle with one line along x,
  // amplitude 90, stopped at frame 2.
  WaveParameters p;
  p.ResetParameters();
  p.XNodes = 1;
  p.Amplitude = 90;
  p.ApplyShape();
  const Raster& frame2 = SharedReferenceFrames().For(p).Frame(2);

  QImage designed;
  for (int zoom : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Pictures"))));
    ZoomedProgram program(server, {QStringLiteral("--zoom"), QString::number(zoom), QStringLiteral("--x-nodes"),
                                   QStringLiteral("1")},
                          home.path());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
    EXPECT_EQ(program.Geometry(), QStringLiteral("%1x%2+0+0").arg(517 * zoom).arg(398 * zoom));

    // Stopped ("Egy lépés"), then the upper half of the amplitude's spin
    // button held for 1050 ms, then three steps: frames 0, 1 and 2 of the
    // new amplitude.
    const QPoint step(8 + 2 + 92 + 32, 24 + 2 + 16 + 12);
    ASSERT_TRUE(program.Click(zoom, step.x(), step.y())) << "xdotool (package xdotool) is needed";
    ASSERT_TRUE(program.Xdotool({QStringLiteral("mousemove"), QString::number((8 + 2 + 24 + 10) * zoom),
                                 QString::number((24 + 2 + 88 + 6) * zoom), QStringLiteral("mousedown"),
                                 QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("1.05"),
                                 QStringLiteral("mouseup"), QStringLiteral("1")}));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(program.Click(zoom, step.x(), step.y()));
    ASSERT_TRUE(program.Xdotool({QStringLiteral("mousemove"), QStringLiteral("1599"), QStringLiteral("1249")}));
    // The amplitude the hold reached: the one whose frame 2 is on screen.
    // At least one repeat, and about as many as the schedule gives; then
    // single clicks (each of which rewinds the pass) and three steps again
    // bring the window to amplitude 90 at frame 2.
    int held = -1;
    WaitForScreen(server.Env(), [&](const QImage& screen) {
      const QImage reduced = Reduced(screen.copy(0, 0, 517 * zoom, 398 * zoom), zoom);
      for (int a = 55; a <= 150 && held < 0; a += 5) {
        WaveParameters q = p;
        q.Amplitude = a;
        if (Matches(reduced, QPoint(kPictureLeft, kPictureTop), SharedReferenceFrames().For(q).Frame(2))) held = a;
      }
      return held > 0;
    });
    EXPECT_GE(held, 60) << "no repeat during the hold (or not frame 2 of an amplitude up to 150)";
    EXPECT_LE(held, 120) << "more repeats than a hold of 1050 ms gives, even released late";
    if (held > 0 && held != 90) {
      for (int a = held; a != 90; a += a < 90 ? 5 : -5)
        ASSERT_TRUE(program.Click(zoom, 8 + 2 + 24 + 10, 24 + 2 + 88 + (a < 90 ? 6 : 19)));
      for (int i = 0; i < 3; ++i) ASSERT_TRUE(program.Click(zoom, step.x(), step.y()));
      ASSERT_TRUE(program.Xdotool({QStringLiteral("mousemove"), QStringLiteral("1599"), QStringLiteral("1249")}));
    }
    const QImage window = WaitForScreen(server.Env(), [&](const QImage& screen) {
                            return Matches(Reduced(screen.copy(0, 0, 517 * zoom, 398 * zoom), zoom),
                                           QPoint(kPictureLeft, kPictureTop), frame2);
                          }).copy(0, 0, 517 * zoom, 398 * zoom);
    ASSERT_FALSE(window.isNull());
    QPoint at;
    EXPECT_TRUE(BlocksUniform(window, zoom, &at)) << at.x() << "," << at.y();
    const QImage reduced = Reduced(window, zoom);
    EXPECT_TRUE(Matches(reduced, QPoint(kPictureLeft, kPictureTop), frame2)) << "not frame 2 of amplitude 90";
    if (zoom == 1) {
      designed = reduced;
    } else {
      ASSERT_FALSE(designed.isNull());
      EXPECT_EQ(DifferingOutsidePicture(designed, reduced, false, &at), 0) << at.x() << "," << at.y();
      EXPECT_EQ(reduced, designed);
      window.save(QStringLiteral("xvfb-zoom%1.png").arg(zoom));
    }

    // Ctrl+C and Ctrl+S, with the keyboard's focus on the window.
    ASSERT_TRUE(program.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^Quelmora$"),
                                 QStringLiteral("windowfocus"), QStringLiteral("--sync"), QStringLiteral("key"),
                                 QStringLiteral("ctrl+c"), QStringLiteral("ctrl+s")}));
    // What the clipboard holds once the program has copied (a generous
    // deadline).
    QImage copied;
    const bool copiedInTime = QTest::qWaitFor(
        [&] {
          const ToolResult clip = Tool(
              QStringLiteral("sh"),
              {QStringLiteral("-c"), QStringLiteral("xclip -selection clipboard -t image/png -o | base64 -w0")},
              15000, server.Env());
          copied = QImage();
          copied.loadFromData(QByteArray::fromBase64(clip.out.toLatin1()), "PNG");
          return copied.size() == QSize(309 * zoom, 337 * zoom);
        },
        20000);
    ASSERT_TRUE(copiedInTime) << "xclip (package xclip) is needed";
    ASSERT_EQ(copied.size(), QSize(309 * zoom, 337 * zoom));
    const QImage shown = window.copy(kPictureLeft * zoom, kPictureTop * zoom, 309 * zoom, 337 * zoom);
    copied = copied.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        differing += (copied.pixel(x, y) & 0xFFFFFFu) != (shown.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(differing, 0) << "pixels of the clipboard's image unlike the screen";

    const QString name = QStringLiteral("quelmora-kor-x1-y0-r0-a90-f02%1.png")
                             .arg(zoom > 1 ? QStringLiteral("-z%1").arg(zoom) : QString());
    QTemporaryDir out;
    const QString exported = out.filePath(QStringLiteral("x.png"));
    const ToolResult tool = Tool(QStringLiteral(QUELMORA_EXPORT_TOOL),
                                 {QStringLiteral("--x-nodes"), QStringLiteral("1"), QStringLiteral("--amplitude"),
                                  QStringLiteral("90"), QStringLiteral("--frame"), QStringLiteral("2"),
                                  QStringLiteral("--zoom"), QString::number(zoom), QStringLiteral("--png"), exported});
    ASSERT_EQ(tool.exitCode, 0);
    const QString savedPath = home.filePath(QStringLiteral("Pictures/") + name);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(savedPath); }, 20000));  // written whole, then named
    const QByteArray saved = FileBytes(savedPath);
    EXPECT_FALSE(saved.isEmpty()) << name.toStdString() << program.Err().toStdString();
    EXPECT_EQ(saved, FileBytes(exported));
  }
}

// In every language the window at zoom 2, stopped, is its window at zoom 1
// enlarged: each block one colour, the panel pixel for pixel the same, and
// the picture a frame the core renders with that language's labels.
TEST(XvfbZoom, EveryLanguageAtZoomTwoIsItsWindowEnlarged) {
  XvfbServer server(24, QStringLiteral("1280x1024"));
  ASSERT_TRUE(server.Ready()) << "Xvfb (package xvfb) did not start";
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  for (int i = 1; i < PictureLanguageCount(); ++i) {
    const QString code = QString::fromUtf8(PictureLanguageCode(PictureLanguageAt(i)));
    SCOPED_TRACE(code.toStdString());
    const auto frames = std::make_unique<ReferenceFrames>(PictureLanguageAt(i));
    ReferenceFrames::Set& set = frames->For(p);
    QImage panelAtOne;
    for (int zoom : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
      QTemporaryDir home;
      ZoomedProgram program(server, {QStringLiteral("--lang"), code, QStringLiteral("--zoom"), QString::number(zoom)},
                            home.path());
      ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
      // Stopped with the step button, the pointer off the window.
      ASSERT_TRUE(program.Click(zoom, 8 + 2 + 92 + 32, 24 + 2 + 16 + 12)) << "xdotool (package xdotool) is needed";
      ASSERT_TRUE(program.Xdotool({QStringLiteral("mousemove"), QStringLiteral("1279"), QStringLiteral("1023")}));
      int shown = -1;
      const QImage window = WaitForScreen(server.Env(), [&](const QImage& screen) {
                              const QImage reduced = Reduced(screen.copy(0, 0, 517 * zoom, 398 * zoom), zoom);
                              for (int k = 0; k < kFrameCount && shown < 0; ++k)
                                if (Matches(reduced, QPoint(kPictureLeft, kPictureTop), set.Frame(k))) shown = k;
                              return shown >= 0;
                            }).copy(0, 0, 517 * zoom, 398 * zoom);
      ASSERT_GE(shown, 0) << "no frame of the language's labels on screen";
      QPoint at;
      EXPECT_TRUE(BlocksUniform(window, zoom, &at)) << at.x() << "," << at.y();
      QImage panel = Reduced(window, zoom);
      QPainter(&panel).fillRect(kPicture, Qt::black);  // the frames may differ
      if (zoom == 1)
        panelAtOne = panel;
      else
        EXPECT_EQ(panel, panelAtOne) << "the panel at zoom 2 is not the panel at zoom 1 enlarged";
    }
  }
}

// While the picture replays, at zoom 3, then 2 (Ctrl+Minus) and 3 again
// (Ctrl+Plus): every screenshot is one of the sixteen frames of the default
// picture, each pixel a zoom x zoom block, the rest of the window as at
// zoom 1 (still, once a key marked the focus), and the loop moves on. The zoomed view keeps the enlarged frames
// of the loop; a stale or mixed-up one, or one kept from another zoom,
// shows here.
TEST(XvfbZoom, ReplayShowsTheFramesOfTheLoopEnlarged) {
  XvfbServer server(24, QStringLiteral("1600x1250"));
  ASSERT_TRUE(server.Ready()) << "Xvfb (package xvfb) did not start";
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  ReferenceFrames::Set& frames = SharedReferenceFrames().For(p);

  QTemporaryDir home;
  QImage designed;
  {
    ZoomedProgram program(server, {}, home.path());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
    QTest::qWait(2000);  // the rendering pass is over
    designed = GrabScreen(server.Env()).copy(0, 0, 517, 398);
    ASSERT_FALSE(designed.isNull());
  }
  ZoomedProgram program(server, {QStringLiteral("--zoom"), QStringLiteral("3")}, home.path());
  ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
  QTest::qWait(2000);
  ASSERT_TRUE(program.Xdotool({QStringLiteral("mousemove"), QStringLiteral("1599"), QStringLiteral("1249")}))
      << "xdotool (package xdotool) is needed";
  struct Step {
    const char* keys;  // typed first, if any
    int zoom;
  };
  for (const Step& step : {Step{"", 3}, Step{"ctrl+minus", 2}, Step{"ctrl+plus", 3}}) {
    const char* keys = step.keys;
    const int zoom = step.zoom;
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom << " after '" << keys << "'");
    if (*keys) {
      // Focus first, then the keys through the keyboard (XTEST), not sent to
      // a window that the zoom may replace before the keys are released.
      ASSERT_TRUE(program.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                   QStringLiteral("^Quelmora$"), QStringLiteral("windowfocus"), QStringLiteral("--sync")}));
      ASSERT_TRUE(program.Xdotool({QStringLiteral("key"), QString::fromLatin1(keys)}));
      const QString zoomed = QStringLiteral("%1x%2+0+0").arg(517 * zoom).arg(398 * zoom);
      ASSERT_EQ(WaitForValue([&] { return program.Geometry(); }, zoomed), zoomed);
      WaitForScreen(server.Env(), [&](const QImage& screen) {
        const QImage reduced = Reduced(screen.copy(0, 0, 517 * zoom, 398 * zoom), zoom);
        for (int k = 0; k <= kLastFrame; ++k)
          if (Matches(reduced, QPoint(kPictureLeft, kPictureTop), frames.Frame(k))) return true;
        return false;
      });
    }
    // Screenshots at a few moments, and more while the picture has not
    // moved on yet (a busy machine may delay the ticks; a generous
    // deadline).
    std::set<int> seen;
    QImage still;
    QElapsedTimer sampling;
    sampling.start();
    const int waits[] = {0, 70, 110, 170, 230};
    for (int n = 0; n < 5 || (seen.size() < 2 && sampling.elapsed() < 20000); ++n) {
      QTest::qWait(n < 5 ? waits[n] : 50);
      const QImage window = GrabScreen(server.Env()).copy(0, 0, 517 * zoom, 398 * zoom);
      ASSERT_EQ(window.size(), QSize(517 * zoom, 398 * zoom));
      QPoint at;
      EXPECT_TRUE(BlocksUniform(window, zoom, &at)) << at.x() << "," << at.y();
      const QImage reduced = Reduced(window, zoom);
      // After a key the keyboard's focus is marked on a control: from then
      // on the rest of the window stays as it is in the first screenshot.
      if (!*keys || still.isNull()) still = *keys ? reduced : designed;
      EXPECT_EQ(DifferingOutsidePicture(still, reduced, false, &at), 0) << at.x() << "," << at.y();
      int shown = -1;
      for (int k = 0; k <= kLastFrame && shown < 0; ++k)
        if (Matches(reduced, QPoint(kPictureLeft, kPictureTop), frames.Frame(k))) shown = k;
      EXPECT_GE(shown, 0) << "the picture is none of the loop's frames";
      seen.insert(shown);
    }
    EXPECT_GE(seen.size(), 2u) << "the picture did not move on";
  }

  // Stopped ("Egy lépés" while playing), then one frame a click: each is
  // the frame after the one before (frames 0 and 15 look alike, so every
  // frame that matches counts).
  auto matching = [&](const QImage& reduced) {
    std::set<int> found;
    for (int k = 0; k <= kLastFrame; ++k)
      if (Matches(reduced, QPoint(kPictureLeft, kPictureTop), frames.Frame(k))) found.insert(k);
    return found;
  };
  auto shot = [&] { return Reduced(GrabScreen(server.Env()).copy(0, 0, 517 * 3, 398 * 3), 3); };
  // Stopped once two screenshots a replay tick or more apart are the same
  // frame.
  ASSERT_TRUE(program.Click(3, 134, 54));
  std::set<int> before;
  QImage last = shot();
  const bool stopped = QTest::qWaitFor(
      [&] {
        const QImage now = shot();
        before = now == last ? matching(now) : std::set<int>();
        last = now;
        return !before.empty();
      },
      20000);
  ASSERT_TRUE(stopped) << "the picture did not stop on a frame of the loop";
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(::testing::Message() << "step " << step);
    QTest::qWait(700);  // no two clicks within a double click's time
    ASSERT_TRUE(program.Click(3, 134, 54));
    std::set<int> now;
    const bool stepped = QTest::qWaitFor(
        [&] {
          now.clear();
          for (int k : matching(shot()))
            if (before.count((k + kLastFrame) % kFrameCount)) now.insert(k);
          return !now.empty();
        },
        20000);
    ASSERT_TRUE(stepped) << "not the frame after the one before";
    before = now;
  }
}

// --zoom fit: the largest zoom whose window fits the screen; a larger
// --zoom N gives that one too, saying so in one line; on a screen smaller
// than the window itself, the window starts at the screen's corner (not at
// its usual place, where most of it would be off the screen).
TEST(XvfbZoom, FitChoosesTheLargestZoomThatFits) {
  struct Case {
    const char* screen;
    const char* zoom;
    const char* at;  // -geometry, or none
    const char* geometry;
    const char* said;  // on standard error, or nothing about the zoom
  };
  const Case cases[] = {
      {"1920x1080", "fit", "+0+0", "1034x796+0+0", nullptr},
      {"800x600", "fit", "+0+0", "517x398+0+0", nullptr},
      {"1920x1080", "3", "+0+0", "1034x796+0+0",
       "quelmora: zoom 3 does not fit the screen; zoom 2 is the largest that fits\n"},
      {"320x240", "fit", "", "517x398+0+0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen << " --zoom " << c.zoom);
    XvfbServer server(24, QString::fromLatin1(c.screen));
    ASSERT_TRUE(server.Ready());
    QTemporaryDir home;
    ZoomedProgram program(server, {QStringLiteral("--zoom"), QString::fromLatin1(c.zoom)}, home.path(),
                          QString::fromLatin1(c.at));
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
    EXPECT_EQ(program.Geometry().toStdString(), c.geometry);
    const QString err = program.Err();
    if (c.said)
      EXPECT_EQ(err.count(QString::fromLatin1(c.said)), 1) << err.toStdString();
    else
      EXPECT_FALSE(err.contains(QStringLiteral("zoom"))) << err.toStdString();
  }
}

// F1 at zoom 2: the help window appears on the screen, and the enlarged
// window still answers keys (Ctrl+0 back to zoom 1, E stops, Escape quits).
TEST(XvfbZoom, HelpAppearsWhileZoomedAndTheWindowStaysUsable) {
  XvfbServer server(24, QStringLiteral("1600x1250"));
  ASSERT_TRUE(server.Ready());
  QTemporaryDir home;
  ZoomedProgram program(server, {QStringLiteral("--zoom"), QStringLiteral("2")}, home.path());
  ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
  auto key = [&](const char* keys) {
    EXPECT_TRUE(program.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^Quelmora$"), QStringLiteral("windowfocus"), QStringLiteral("--sync")}))
        << "xdotool (package xdotool) is needed";
    EXPECT_TRUE(program.Xdotool({QStringLiteral("key"), QString::fromLatin1(keys)}));
  };
  key("F1");
  const QString help = QStringLiteral("^Quelmora: billentyűk$");
  QElapsedTimer t;
  t.start();
  while (program.Geometry(help).isEmpty() && t.elapsed() < 10000) QTest::qWait(100);
  const QString helpAt = program.Geometry(help);
  EXPECT_FALSE(helpAt.isEmpty()) << "the help window is not on the screen";
  // No stray lines in the enlarged window: every 2 x 2 block it shows
  // beside the help window is one colour.
  const QRegularExpression re(QStringLiteral("(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)"));
  const auto m = re.match(helpAt);
  const QRect helpRect = m.hasMatch() ? QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                                              m.captured(2).toInt())
                                      : QRect();
  QTest::qWait(300);
  const QImage window = GrabScreen(server.Env()).copy(0, 0, 517 * 2, 398 * 2);
  ASSERT_EQ(window.size(), QSize(517 * 2, 398 * 2));
  int stray = 0;
  for (int y = 0; y < window.height(); ++y)
    for (int x = 0; x < window.width(); ++x)
      if (!helpRect.adjusted(-2, -2, 2, 2).contains(x, y) &&
          (window.pixel(x, y) & 0xFFFFFFu) != (window.pixel(x - x % 2, y - y % 2) & 0xFFFFFFu))
        ++stray;
  EXPECT_EQ(stray, 0) << "pixels unlike their block beside the help window at " << helpAt.toStdString();
  key("ctrl+0");
  t.restart();
  while (program.Geometry() != QStringLiteral("517x398+0+0") && t.elapsed() < 10000) QTest::qWait(100);
  EXPECT_EQ(program.Geometry().toStdString(), "517x398+0+0") << "Ctrl+0 went unanswered";
  key("Escape");
  t.restart();
  while (program.Running() && t.elapsed() < 10000) QTest::qWait(100);
  EXPECT_FALSE(program.Running()) << "Escape went unanswered";
}

// Dragging the banner moves the enlarged window by as much as the pointer
// moved, in screen pixels.
TEST(XvfbZoom, TheBannerDragMovesTheEnlargedWindow) {
  XvfbServer server(24, QStringLiteral("1600x1250"));
  ASSERT_TRUE(server.Ready());
  QTemporaryDir home;
  ZoomedProgram program(server, {QStringLiteral("--zoom"), QStringLiteral("2")}, home.path());
  ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
  ASSERT_TRUE(program.Xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("20"),
                               QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                               QStringLiteral("350"), QStringLiteral("50"), QStringLiteral("sleep"),
                               QStringLiteral("0.1"), QStringLiteral("mousemove"), QStringLiteral("400"),
                               QStringLiteral("80"), QStringLiteral("sleep"), QStringLiteral("0.1"),
                               QStringLiteral("mouseup"), QStringLiteral("1")}));
  EXPECT_EQ(WaitForValue([&] { return program.Geometry().toStdString(); }, std::string("1034x796+100+60")),
            "1034x796+100+60");
}

// Ctrl+Plus (or Ctrl+=), Ctrl+Minus and Ctrl+0 at run time on a screen
// that takes zoom 2 but not 3: Ctrl+Plus stops at 2; the window moves in
// as far as it must to stay on the screen, and back at zoom 1 it is where
// it was at zoom 1.
TEST(XvfbZoom, KeysChangeTheZoomAndTheWindowStaysOnTheScreen) {
  XvfbServer server(24, QStringLiteral("1280x1024"));
  ASSERT_TRUE(server.Ready());
  QTemporaryDir home;
  ZoomedProgram program(server, {}, home.path(), QStringLiteral("+600+500"));
  ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
  // The geometry after the keys, once it is `expected` (or a generous
  // deadline passed).
  auto key = [&](const char* keys, const std::string& expected) {
    // Focus first, then the keys through the keyboard (XTEST), not sent to
    // a window that the zoom may replace before the keys are released.
    EXPECT_TRUE(program.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^Quelmora$"), QStringLiteral("windowfocus"), QStringLiteral("--sync")}));
    EXPECT_TRUE(program.Xdotool({QStringLiteral("key"), QString::fromLatin1(keys)}));
    return WaitForValue([&] { return program.Geometry().toStdString(); }, expected);
  };
  EXPECT_EQ(key("ctrl+plus", "1034x796+246+228"), "1034x796+246+228");
  EXPECT_EQ(key("ctrl+equal", "1034x796+246+228"), "1034x796+246+228");
  EXPECT_EQ(key("ctrl+plus", "1034x796+246+228"), "1034x796+246+228");
  EXPECT_EQ(key("ctrl+minus", "517x398+600+500"), "517x398+600+500");
  EXPECT_EQ(key("ctrl+plus", "1034x796+246+228"), "1034x796+246+228");
  EXPECT_EQ(key("ctrl+0", "517x398+600+500"), "517x398+600+500");
  EXPECT_EQ(key("ctrl+minus", "517x398+600+500"), "517x398+600+500");
}

// The top-level windows of the server with their names and sizes, as
// xwininfo lists them: "Quelmora" 1034x796, or an empty name.
std::vector<std::pair<QString, QString>> TopLevelWindows(const XvfbServer& server) {
  const ToolResult tree = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")},
                               15000, server.Env());
  std::vector<std::pair<QString, QString>> windows;
  const QRegularExpression line(QStringLiteral("^\\s+0x[0-9a-f]+ (?:\"([^\"]*)\"|\\(has no name\\)).*\\s(\\d+x\\d+)\\+"));
  for (const QString& l : tree.out.split(QLatin1Char('\n'))) {
    const auto m = line.match(l);
    if (m.hasMatch()) windows.emplace_back(m.captured(1), m.captured(2));
  }
  return windows;
}

// At --zoom 2 and, after Ctrl+Minus, at 1, with the next zoom's view made
// ready beside it (the window of its size exists): only the window on the
// screen is named "Quelmora" and carries the program's class, so whatever
// finds the window by them finds that one.
TEST(XvfbZoom, OnlyTheWindowOnTheScreenCarriesTheNameAndClass) {
  XvfbServer server(24, QStringLiteral("1600x1250"));
  ASSERT_TRUE(server.Ready());
  QTemporaryDir home;
  ZoomedProgram program(server, {QStringLiteral("--zoom"), QStringLiteral("2")}, home.path());
  ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
  struct Step {
    const char* keys;  // typed first, if any
    const char* shown;
    const char* prepared;  // the size of the view made ready meanwhile
  };
  for (const Step& step : {Step{"", "1034x796", "1551x1194"}, Step{"ctrl+minus", "517x398", "1034x796"}}) {
    SCOPED_TRACE(step.shown);
    if (*step.keys) {
      ASSERT_TRUE(program.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                   QStringLiteral("^Quelmora$"), QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                   QStringLiteral("key"), QString::fromLatin1(step.keys)}));
    }
    auto sizes = [&] {
      std::multiset<QString> named, all;
      for (const auto& [name, size] : TopLevelWindows(server)) {
        all.insert(size);
        if (name == QStringLiteral("Quelmora")) named.insert(size);
      }
      return std::make_pair(named, all);
    };
    const bool prepared = QTest::qWaitFor(
        [&] {
          const auto [named, all] = sizes();
          return named.count(QString::fromLatin1(step.shown)) == 1 && all.count(QString::fromLatin1(step.prepared)) == 1;
        },
        20000);
    ASSERT_TRUE(prepared) << "no window of " << step.prepared << " made ready beside the one of " << step.shown;
    const auto [named, all] = sizes();
    EXPECT_EQ(named, std::multiset<QString>{QString::fromLatin1(step.shown)});
    EXPECT_GE(all.size(), 3u) << "the designed window, the shown one and the one made ready";
    const ToolResult byClass = Tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--class"),
                                                                QStringLiteral("^quelmora$")},
                                    15000, server.Env());
    const QStringList ids = byClass.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(ids.size(), 1) << byClass.out.toStdString();
    const ToolResult info = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), ids[0]}, 15000, server.Env());
    EXPECT_EQ(QStringLiteral("%1x%2").arg(Field(info.out, QStringLiteral("Width"))).arg(Field(info.out, QStringLiteral("Height"))),
              QString::fromLatin1(step.shown));
    EXPECT_TRUE(info.out.contains(QStringLiteral("IsViewable")));
  }
}

// The key help closed with Escape, at zoom 2 and 1, without a window
// manager and with the pointer off the window: the window takes the keys
// again (Ctrl+Q, typed through the keyboard, quits), as no window manager
// hands the keyboard back.
TEST(XvfbZoom, AfterTheKeyHelpTheWindowTakesTheKeysAgain) {
  for (const char* zoom : {"2", "1"}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
    XvfbServer server(24, QStringLiteral("1600x1250"));
    ASSERT_TRUE(server.Ready());
    QTemporaryDir home;
    ZoomedProgram program(server, {QStringLiteral("--zoom"), QString::fromLatin1(zoom)}, home.path());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
    ASSERT_TRUE(program.Xdotool({QStringLiteral("mousemove"), QStringLiteral("1599"), QStringLiteral("1249")}));
    ASSERT_TRUE(program.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^Quelmora$"), QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                 QStringLiteral("key"), QStringLiteral("F1")}));
    const QString help = QStringLiteral("^Quelmora: billentyűk$");
    ASSERT_FALSE(WaitForValue([&] { return program.Geometry(help).isEmpty(); }, false)) << "no help on the screen";
    ASSERT_TRUE(program.Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(WaitForValue([&] { return program.Geometry(help).isEmpty(); }, true)) << "the help did not close";
    ASSERT_TRUE(program.Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
    EXPECT_FALSE(WaitForValue([&] { return program.Running(); }, false)) << "Ctrl+Q went unanswered after the help";
  }
}

// Zoom keys typed faster than any hand (no pause between them), again and
// again: every one is carried out, in order, whatever window the X server
// sent it to while the zoom changed: + - + + - + from zoom 1 ends at 3.
TEST(XvfbZoom, ZoomKeysInABurstAreAllCarriedOut) {
  XvfbServer server(24, QStringLiteral("1600x1250"));
  ASSERT_TRUE(server.Ready());
  QTemporaryDir home;
  ZoomedProgram program(server, {}, home.path());
  ASSERT_TRUE(program.WaitForFirstFrame()) << program.Err().toStdString();
  ASSERT_TRUE(program.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QStringLiteral("^Quelmora$"), QStringLiteral("windowfocus"), QStringLiteral("--sync")}));
  for (int burst = 0; burst < 12; ++burst) {
    SCOPED_TRACE(::testing::Message() << "burst " << burst);
    ASSERT_TRUE(program.Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                                 QStringLiteral("ctrl+plus"), QStringLiteral("ctrl+minus"), QStringLiteral("ctrl+plus"),
                                 QStringLiteral("ctrl+plus"), QStringLiteral("ctrl+minus"), QStringLiteral("ctrl+plus")}));
    ASSERT_EQ(WaitForValue([&] { return program.Geometry(); }, QStringLiteral("1551x1194+0+0"), 5000),
              QStringLiteral("1551x1194+0+0"));
    ASSERT_TRUE(program.Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+0")}));
    ASSERT_EQ(WaitForValue([&] { return program.Geometry(); }, QStringLiteral("517x398+0+0")),
              QStringLiteral("517x398+0+0"));
  }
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
