// The projector's pieces that need no real screen: the start-up presets
// through the one parser both programs share (and through both programs),
// the first frame of a preset, Ctrl+S and Ctrl+C, and the zoom's choice of
// factor for a screen.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <QAccessible>
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QGraphicsView>
#include <QWindow>

#include "ExportOptions.h"
#include "Frame.h"
#include "Language.h"
#include "LostDisplay.h"
#include "ManualClock.h"
#include "PictureOptions.h"
#include "StartupOptions.h"
#include "UiRig.h"
#include "WindowCommandLine.h"
#include "XvfbServer.h"

namespace quelmora {
namespace {

using testing::FormFixture;
using testing::ManualClock;
using testing::UseWindowClock;
using testing::ParseExporter;
using testing::ParseWindow;

// ---------------------------------------------------------------- presets

struct PresetCase {
  const char* label;
  std::vector<std::string> args;  // the picture options only
  bool accepted;
};

const std::vector<PresetCase>& PresetCases() {
  static const std::vector<PresetCase> kCases = {
      {"string", {"--shape", "string"}, true},
      {"circle", {"--shape=circle"}, true},
      {"rectangle with nodes", {"--shape", "rectangle", "--x-nodes", "10", "--y-nodes", "0"}, true},
      {"circle with one line each and rings", {"--x-nodes", "1", "--y-nodes", "1", "--ring-nodes", "10"}, true},
      {"amplitude 1", {"--amplitude", "1"}, true},
      {"amplitude 500", {"--amplitude=500"}, true},
      {"slowdown limits", {"--slowdown", "10"}, true},
      {"slowdown 200", {"--slowdown", "200"}, true},
      {"unknown shape", {"--shape", "drum"}, false},
      {"shape in capitals", {"--shape", "String"}, false},
      {"empty shape", {"--shape", ""}, false},
      {"nodes above 10", {"--shape", "string", "--x-nodes", "11"}, false},
      {"negative nodes", {"--ring-nodes", "-1"}, false},
      {"minus zero", {"--y-nodes", "-0"}, false},
      {"circle caps x", {"--x-nodes", "2"}, false},
      {"circle caps y", {"--shape", "circle", "--y-nodes", "3"}, false},
      {"amplitude off its step", {"--amplitude", "7"}, false},
      {"amplitude 0", {"--amplitude", "0"}, false},
      {"amplitude 505", {"--amplitude", "505"}, false},
      {"slowdown off its step", {"--slowdown", "15"}, false},
      {"slowdown 0", {"--slowdown", "0"}, false},
      {"slowdown 210", {"--slowdown", "210"}, false},
      {"plus sign", {"--amplitude", "+50"}, false},
      {"blank", {"--amplitude", " 50"}, false},
      {"beyond 32 bits", {"--x-nodes", "99999999999"}, false},
      {"missing value", {"--amplitude"}, false},
      {"value is an option", {"--amplitude", "--shape", "string"}, false},
      {"given twice", {"--x-nodes", "1", "--x-nodes", "1"}, false},
  };
  return kCases;
}


TEST(Presets, BothProgramsTakeAndRefuseTheSameValuesWithTheSameMessage) {
  for (const PresetCase& c : PresetCases()) {
    SCOPED_TRACE(c.label);
    const CommandLine window = ParseWindow(c.args);
    const ParseResult exporter = ParseExporter(c.args);
    EXPECT_EQ(window.action == CommandLine::Action::Run, c.accepted) << window.error;
    EXPECT_EQ(exporter.Outcome == ParseOutcome::Run, c.accepted) << exporter.Message;
    if (c.accepted) {
      EXPECT_TRUE(window.HasPreset);
      const PictureOptions& a = window.preset;
      const ExportOptions& b = exporter.Options;
      EXPECT_EQ(a.Shape, b.Shape);
      EXPECT_EQ(a.XNodes, b.XNodes);
      EXPECT_EQ(a.YNodes, b.YNodes);
      EXPECT_EQ(a.RingNodes, b.RingNodes);
      EXPECT_EQ(a.Amplitude, b.Amplitude);
      EXPECT_EQ(a.Slowdown, b.Slowdown);
    } else {
      EXPECT_EQ(window.error, exporter.Message);
      EXPECT_EQ(window.error.find('\n'), std::string::npos);
    }
  }
}

TEST(Presets, TheProgramRefusesABadPresetInOneLineBeforeAnyWindow) {
  // No display at all: the refusal comes before one is looked for.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(v));
  for (const PresetCase& c : PresetCases()) {
    if (c.accepted) continue;
    SCOPED_TRACE(c.label);
    QStringList args;
    for (const std::string& a : c.args) args << QString::fromStdString(a);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUELMORA_BINARY), args);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_EQ(p.readAllStandardError().toStdString(), "quelmora: " + ParseExporter(c.args).Message + "\n");
  }
}

TEST(Presets, ZoomTakesOneToSixOrFit) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    int factor;
    bool fit;
  };
  const std::vector<Case> cases = {
      {{}, true, 1, false},          {{"--zoom", "1"}, true, 1, false}, {{"--zoom=6"}, true, 6, false},
      {{"--zoom", "fit"}, true, 1, true}, {{"--zoom", "0"}, false, 1, false}, {{"--zoom", "7"}, false, 1, false},
      {{"--zoom", "2x"}, false, 1, false}, {{"--zoom"}, false, 1, false},
      {{"--zoom", "2", "--zoom", "2"}, false, 1, false},
  };
  for (const Case& c : cases) {
    const CommandLine cl = ParseWindow(c.args);
    ASSERT_EQ(cl.action == CommandLine::Action::Run, c.ok) << (c.args.empty() ? "" : c.args.back());
    if (!c.ok) {
      EXPECT_NE(cl.error.find("--zoom"), std::string::npos) << cl.error;
      continue;
    }
    EXPECT_EQ(cl.zoom.Factor, c.factor);
    EXPECT_EQ(cl.zoom.Fit, c.fit);
  }
}


// The exporter's frame k for the options.
Raster ExportedFrame(const ExportOptions& options, int k) {
  WaveParameters params;
  ApplyExportOptions(options, params);
  FrameRenderer renderer(params);
  renderer.RenderFrame(k);
  return renderer.WorkBitmap;
}

class PresetFixture : public FormFixture {
 protected:
  void SetUp() override {}
  void OpenWith(const std::vector<std::string>& args) {
    const CommandLine cl = ParseWindow(args);
    ASSERT_EQ(cl.action, CommandLine::Action::Run) << cl.error;
    form = std::make_unique<TForm1>(cl.position);
    Form1 = form.get();
    form->Timer1->SetManual(true);
    form->SetPreset(cl.preset);
    form->show();
  }
};

TEST_F(PresetFixture, ThePresetIsTheFirstFrameAndThePanelShowsIt) {
  struct Case {
    std::vector<std::string> args;
    const char* x;  // the panel's x caption
    bool yShown, ringsShown;
  };
  const std::vector<Case> cases = {
      {{"--shape", "string", "--x-nodes", "3", "--amplitude", "120", "--slowdown", "70"}, "x csomópont", false, false},
      {{"--shape", "rectangle", "--x-nodes", "2", "--y-nodes", "4", "--amplitude", "5"}, "x csomóvonal", true, false},
      {{"--x-nodes", "1", "--ring-nodes", "3", "--amplitude", "1"}, "x csomóvonal", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    OpenWith(c.args);
    const ExportOptions exported = ParseExporter(c.args).Options;
    EXPECT_EQ(form->Params.Mode, exported.Shape);
    EXPECT_EQ(form->Label4->Caption(), QString::fromUtf8(c.x));
    EXPECT_EQ(form->Label9->Caption(), QString::number(exported.XNodes));
    EXPECT_EQ(form->Label10->Caption(), QString::number(exported.YNodes));
    EXPECT_EQ(form->Label8->Caption(), QString::number(exported.RingNodes));
    EXPECT_EQ(form->Label7->Caption(), QString::number(exported.Amplitude));
    EXPECT_EQ(form->Label6->Caption(), QString::number(exported.Slowdown));
    EXPECT_EQ(form->Label10->isVisibleTo(form.get()), c.yShown);
    EXPECT_EQ(form->Label8->isVisibleTo(form.get()), c.ringsShown);
    EXPECT_EQ(form->RadioButton3->isChecked(), exported.Shape == wmString);
    EXPECT_EQ(form->RadioButton2->isChecked(), exported.Shape == wmRectangle);
    Tick();  // the first tick positions the window and draws nothing
    EXPECT_FALSE(form->Picture->HasFrame());
    EXPECT_EQ(form->Timer1->Interval(), exported.Slowdown);
    Tick();
    ASSERT_TRUE(form->Picture->HasFrame());
    EXPECT_TRUE(form->Picture->Shown().SamePixels(ExportedFrame(exported, 0)));
  }
}

// The focus starts on the checked shape: a Space there keeps the preset's
// shape instead of switching the lesson to the circle.
TEST_F(PresetFixture, TheFocusStartsOnThePresetsShape) {
  struct Case {
    std::vector<std::string> args;
    TWaveMode shape;
  };
  const std::vector<Case> cases = {{{"--shape", "string", "--x-nodes", "2"}, wmString},
                                   {{"--shape", "rectangle"}, wmRectangle},
                                   {{"--shape", "circle"}, wmCircle},
                                   {{"--amplitude", "100"}, wmCircle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    OpenWith(c.args);
    TRadioButton* checked = c.shape == wmString ? form->RadioButton3
                            : c.shape == wmCircle ? form->RadioButton1
                                                  : form->RadioButton2;
    ASSERT_TRUE(checked->isChecked());
    EXPECT_EQ(form->focusWidget(), checked);
    QTest::keyClick(form->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form->Params.Mode, c.shape);
    EXPECT_EQ(form->Params.XNodes, ParseExporter(c.args).Options.XNodes);
  }
}

// ---------------------------------------------------------------- zoom

// F1 at a zoom: the help is a window of its own, shown on the screen (not
// taken into the enlarged view with the form), and the enlarged window
// still takes keys and clicks, also after a change of zoom.
TEST_F(FormFixture, TheKeyHelpShowsAtEveryZoomAndTheWindowStaysUsable) {
  for (int zoom : {2, 3, 1}) {
    SCOPED_TRACE(zoom);
    Open(StartupPosition{});
    InstallProjectorKeys(form.get());
    PastFirstTick();
    form->SetZoom(zoom);
    ASSERT_EQ(form->Zoom(), zoom);
    QWidget* view = form->ScreenWindow();
    QTest::keyClick(view, Qt::Key_F1);
    QWidget* help = form->KeyHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->graphicsProxyWidget(), nullptr) << "taken into the enlarged view";
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_TRUE(help->windowHandle()->isVisible());
    // The window reacts: E stops, a click on "Egy lépés" steps.
    view->activateWindow();
    QTest::keyClick(view, Qt::Key_E);
    EXPECT_FALSE(form->Timer1->Enabled());
    const int shown = form->Picture->FramesShown();
    QWidget* target = zoom > 1 ? static_cast<QGraphicsView*>(view)->viewport() : static_cast<QWidget*>(form->Button2);
    const QPoint at = zoom > 1 ? (form->Button2->mapTo(form.get(), QPoint(20, 12))) * zoom : QPoint(20, 12);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    EXPECT_EQ(form->Picture->FramesShown(), shown + 1);
    // Ctrl+0 goes back to the window itself.
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom(), 1);
    EXPECT_FALSE(form->Closed());
  }
}

// Assistive technology lists the program's windows on the screen only: at
// every zoom, with a view made ready for another one hidden beside it, the
// one window, a frame named as the window, its controls under it; the key
// help while it is shown.
TEST_F(FormFixture, AScreenReaderListsOnlyTheWindowsOnTheScreen) {
  auto listed = [] {
    std::vector<std::pair<QAccessible::Role, std::string>> windows;
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; app && i < app->childCount(); ++i)
      if (QAccessibleInterface* w = app->child(i)) windows.emplace_back(w->role(), w->text(QAccessible::Name).toStdString());
    return windows;
  };
  const std::vector<std::pair<QAccessible::Role, std::string>> window = {{QAccessible::Window, "Quelmora"}};
  struct Case {
    int zoom, prepared;
  };
  for (const Case& c : {Case{1, 2}, Case{2, 3}, Case{3, 2}}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom << ", " << c.prepared << " made ready");
    Open(StartupPosition{});
    PastFirstTick();
    form->SetZoom(c.zoom);
    form->PrepareZoom(c.prepared);
    EXPECT_EQ(listed(), window);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->parent(), nullptr);
    EXPECT_EQ(frame->parent()->indexOfChild(frame), 0);
    EXPECT_GT(frame->childCount(), 0) << "the controls are not under the window";
    form->ShowKeyHelp();
    auto withHelp = window;
    withHelp.emplace_back(QAccessible::Dialog, "Quelmora: billentyűk");
    auto shown = listed();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, withHelp);
    form->KeyHelpWindow()->hide();
    EXPECT_EQ(listed(), window);
  }
}

// Ctrl+Plus offers only the zooms whose window fits the screen (here the
// offscreen platform's 800 x 600: not even zoom 2), and never lowers a zoom
// set larger.
TEST_F(FormFixture, ZoomInStopsAtTheLargestZoomThatFits) {
  const QRect area = form->screen()->availableGeometry();
  ASSERT_EQ(form->LargestZoom(), FitZoom(517, 398, area.width(), area.height()));
  ASSERT_EQ(form->LargestZoom(), 1) << "a screen of " << area.width() << " x " << area.height();
  form->ZoomIn();
  EXPECT_EQ(form->Zoom(), 1);
  form->StartZoom(ZoomRequest{3, false});
  EXPECT_EQ(form->Zoom(), 1) << "--zoom 3 on a screen that only takes 1";
  form->SetZoom(3);
  form->ZoomIn();
  EXPECT_EQ(form->Zoom(), 3);
  form->ZoomOut();
  EXPECT_EQ(form->Zoom(), 2);
}

// A zoom that moved the window to keep it on the screen gives the place
// back on the way back to zoom 1; a window dragged while enlarged keeps
// where it was dragged to.
TEST_F(FormFixture, BackAtZoom1TheWindowIsWhereItWasAtZoom1) {
  PastFirstTick();
  ASSERT_EQ(form->pos(), QPoint(141, 107));
  const QRect area = form->screen()->availableGeometry();
  form->SetZoom(2);  // 1034 x 796: larger than the screen, moved to its corner
  EXPECT_EQ(form->ScreenWindow()->x(), area.left());
  form->SetZoom(3);
  EXPECT_EQ(form->ScreenWindow()->x(), area.left());
  form->SetZoom(1);
  EXPECT_EQ(form->pos(), QPoint(141, 107));

  form->SetZoom(2);
  form->ScreenWindow()->move(area.topLeft() + QPoint(5, 6));  // as a drag of the banner does
  form->SetZoom(1);
  EXPECT_EQ(form->pos(), area.topLeft() + QPoint(5, 6));
}

// ---------------------------------------------------------------- Ctrl+S, Ctrl+C

QByteArray Exported(const QStringList& args) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("x.png"));
  QProcess p;
  p.start(QStringLiteral(QUELMORA_EXPORT_TOOL), args + QStringList{QStringLiteral("--png"), file});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QByteArray();
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SaveFixture : public PresetFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
    pictures_ = home_.filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures_));
  }
  void TearDown() override {
    qputenv("HOME", oldHome_);
    if (oldConfig_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", oldConfig_);
    PresetFixture::TearDown();
  }
  // Stops play after the first frame and steps until frame k is shown.
  void StepTo(int k) {
    Tick(2);  // positions, then shows frame 0
    form->Button2Click();  // stops
    for (int i = 0; i < k; ++i) form->Button2Click();
  }
  // Ctrl+S: the call returns at once, before the file is written; the
  // result comes back through the event loop. The path, empty on failure.
  QString Save() {
    QSignalSpy finished(form.get(), &TForm1::SaveFinished);
    EXPECT_TRUE(form->SavePicture());
    EXPECT_EQ(finished.count(), 0);
    if (!finished.wait(20000)) {
      ADD_FAILURE() << "the save did not finish";
      return QString();
    }
    EXPECT_EQ(form->SavesRunning(), 0);
    return finished.takeFirst().at(0).toString();
  }
  // The banner says text, and so does the heading a screen reader reads
  // (the event that tells it so is checked through AT-SPI, in ui.atspi).
  void ExpectAnnounced(const QString& text) {
    EXPECT_EQ(form->Panel2->Caption().toStdString(), text.toStdString());
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(form->Panel2);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(heading->text(QAccessible::Name).toStdString(), text.toStdString());
    // And the notification that a screen reader speaks wherever the focus is.
    EXPECT_EQ(form->Announcer->LastText().toStdString(), text.toStdString());
  }

  QTemporaryDir home_;
  QString pictures_;
  QByteArray oldHome_, oldConfig_;
  // The banner's time: windows opened in a test read this clock.
  ManualClock clock_;
  UseWindowClock useClock_{clock_};
};

TEST_F(SaveFixture, CtrlSWritesTheExportersFileAndNeverOverwrites) {
  OpenWith({"--shape", "circle", "--x-nodes", "1", "--ring-nodes", "2"});
  StepTo(7);
  ASSERT_EQ(PictureFolder(), pictures_);
  const QString first = Save();
  EXPECT_EQ(first, QDir(pictures_).filePath(QStringLiteral("quelmora-kor-x1-y0-r2-a50-f07.png")));
  const QByteArray expected =
      Exported({QStringLiteral("--x-nodes"), QStringLiteral("1"), QStringLiteral("--ring-nodes"), QStringLiteral("2"),
                QStringLiteral("--frame"), QStringLiteral("7")});
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(Contents(first), expected);
  ExpectAnnounced(QStringLiteral("Mentve: ~/Pictures/quelmora-kor-x1-y0-r2-a50-f07.png"));

  // Again, while the first message shows: a new name, the first file as it
  // was, and the banner's time counted from the new message.
  clock_.Advance(kBannerMessageMs - 1000);
  const QString second = Save();
  EXPECT_EQ(second, QDir(pictures_).filePath(QStringLiteral("quelmora-kor-x1-y0-r2-a50-f07-2.png")));
  EXPECT_EQ(Contents(second), expected);
  EXPECT_EQ(Contents(first), expected);
  EXPECT_EQ(QDir(pictures_).entryList(QDir::Files | QDir::Hidden).size(), 2);
  ExpectAnnounced(QStringLiteral("Mentve: ~/Pictures/quelmora-kor-x1-y0-r2-a50-f07-2.png"));
  // The banner shows its caption again when the message's time is over,
  // and says so.
  clock_.Advance(kBannerMessageMs - 1);
  EXPECT_NE(form->Panel2->Caption(), QStringLiteral("Quelmora"));
  clock_.Advance(1);
  EXPECT_EQ(form->Panel2->Caption(), QStringLiteral("Quelmora"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Panel2)->text(QAccessible::Name), QStringLiteral("Quelmora"));
}

TEST_F(SaveFixture, TwoWindowsSavingTheSameFrameAtOnceKeepEveryPicture) {
  OpenWith({"--shape", "rectangle", "--x-nodes", "1"});
  StepTo(5);
  std::unique_ptr<TForm1> second = std::make_unique<TForm1>();
  second->Timer1->SetManual(true);
  second->SetPreset(ParseWindow({"--shape", "rectangle", "--x-nodes", "1"}).preset);
  second->show();
  second->Timer1Timer();
  second->Timer1Timer();
  second->Button2Click();
  for (int i = 0; i < 5; ++i) second->Button2Click();
  ASSERT_EQ(second->PictureFileName(), form->PictureFileName());

  QSignalSpy firstDone(form.get(), &TForm1::SaveFinished), secondDone(second.get(), &TForm1::SaveFinished);
  constexpr int kSaves = 6;
  for (int i = 0; i < kSaves; ++i) {
    ASSERT_TRUE(form->SavePicture());
    ASSERT_TRUE(second->SavePicture());
  }
  QTRY_VERIFY_WITH_TIMEOUT(firstDone.count() == kSaves && secondDone.count() == kSaves, 30000);
  QSet<QString> paths;
  for (const QSignalSpy* spy : {&firstDone, &secondDone})
    for (const QList<QVariant>& done : *spy) paths.insert(done.at(0).toString());
  EXPECT_EQ(paths.size(), 2 * kSaves);
  EXPECT_FALSE(paths.contains(QString()));
  EXPECT_EQ(QDir(pictures_).entryList(QDir::Files | QDir::Hidden).size(), 2 * kSaves);
  Form1 = form.get();
}

TEST_F(SaveFixture, WithoutAPicturesFolderTheHomeFolderTakesTheFile) {
  ASSERT_TRUE(QDir(pictures_).removeRecursively());
  OpenWith({"--shape", "string", "--x-nodes", "3", "--amplitude", "200"});
  StepTo(0);
  const QString path = Save();
  EXPECT_EQ(path, QDir(home_.path()).filePath(QStringLiteral("quelmora-hur-x3-y0-r0-a200-f00.png")));
  EXPECT_EQ(Contents(path), Exported({QStringLiteral("--shape"), QStringLiteral("string"), QStringLiteral("--x-nodes"),
                                      QStringLiteral("3"), QStringLiteral("--amplitude"), QStringLiteral("200"),
                                      QStringLiteral("--frame"), QStringLiteral("0")}));
  ExpectAnnounced(QStringLiteral("Mentve: ~/quelmora-hur-x3-y0-r0-a200-f00.png"));
}

TEST_F(SaveFixture, WithHomeUnsetThePasswordDatabaseGivesTheHomeFolder) {
  // Never the root folder: the user's own home, as login would have set it.
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const QString home = QFile::decodeName(user->pw_dir);
  ASSERT_NE(home, QStringLiteral("/"));
  qunsetenv("HOME");
  qunsetenv("XDG_CONFIG_HOME");
  const QString folder = PictureFolder();
  EXPECT_TRUE(folder == home || folder.startsWith(home + '/')) << folder.toStdString();
  OpenWith({"--shape", "string", "--x-nodes", "4"});
  StepTo(2);
  const QString path = Save();
  ASSERT_FALSE(path.isEmpty()) << form->Panel2->Caption().toStdString();
  EXPECT_EQ(QFileInfo(path).path(), folder);
  EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("quelmora-hur-x4-y0-r0-a50-f02")));
  EXPECT_TRUE(QFile::remove(path));  // the real home: leave it as it was
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/") + QFileInfo(path).fileName()));
  const QString shown = folder == home ? QStringLiteral("~") : QStringLiteral("~") + folder.mid(home.size());
  ExpectAnnounced(QStringLiteral("Mentve: ") + shown + '/' + QFileInfo(path).fileName());
}

// A failure is said in the window's language, naming the folder, never in
// the system's English words.
TEST_F(SaveFixture, AFolderThatCannotTakeTheFileIsSaidInTheWindowsLanguage) {
  struct Case {
    const char* label;
    Language language;
    bool throughAFile;  // else the pictures folder is in /proc
    const char* banner;
  };
  const Case cases[] = {
      {"ProcHungarian", Language::Hungarian, false, nullptr},
      {"NotAFolderHungarian", Language::Hungarian, true, "Mentés sikertelen: az útvonal egy része nem mappa (~)"},
      {"NotAFolderEnglish", Language::English, true, "Saving failed: part of the path is not a folder (~)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QString folder;
    if (c.throughAFile) {
      // HOME below a plain file: no pictures folder, and the home folder's
      // path runs through a file.
      QFile plain(home.filePath(QStringLiteral("plain")));
      ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
      plain.close();
      qputenv("HOME", QFile::encodeName(home.filePath(QStringLiteral("plain/home"))));
      folder = home.filePath(QStringLiteral("plain/home"));
    } else {
      // The pictures folder in /proc, where nobody, root included, creates
      // a file.
      qputenv("HOME", QFile::encodeName(home.path()));
      ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config"))));
      QFile dirs(home.filePath(QStringLiteral("config/user-dirs.dirs")));
      ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
      dirs.write("XDG_PICTURES_DIR=\"/proc/self\"\n");
      dirs.close();
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
      folder = QStringLiteral("/proc/self");
    }
    ASSERT_EQ(PictureFolder(), folder);
    ASSERT_TRUE(UseLanguage(c.language));
    OpenWith({"--shape", "rectangle"});
    StepTo(3);
    EXPECT_TRUE(Save().isEmpty());
    const QString banner = form->Panel2->Caption();
    if (c.banner != nullptr) {
      ExpectAnnounced(QString::fromUtf8(c.banner));
    } else {
      EXPECT_TRUE(banner.startsWith(QStringLiteral("Mentés sikertelen: "))) << banner.toStdString();
      EXPECT_TRUE(banner.endsWith(QStringLiteral(" (/proc/self)"))) << banner.toStdString();
      ExpectAnnounced(banner);
    }
    for (const char* english : {"denied", "No such", "Not a directory", "not supported", "Operation", "Invalid"})
      EXPECT_FALSE(banner.contains(QLatin1String(english))) << banner.toStdString();
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              1);  // only what the case made there
    form->Button2Click();  // the window goes on
    EXPECT_TRUE(form->Picture->HasFrame());
    clock_.Advance(kBannerMessageMs);
    EXPECT_EQ(form->Panel2->Caption(), QStringLiteral("Quelmora"));
    form.reset();
    UseLanguage(Language::Hungarian);
  }
}

// A lost X connection ends the window with its own line and status 3, not
// Qt's unprefixed warning and the status of a failed --help.
TEST(DisplayLost, TheProgramSaysSoInOneLineAndExitsWithThree) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
  testing::XvfbServer server;
  ASSERT_TRUE(server.Ready()) << "Xvfb did not start";

  QProcess program;
  QProcessEnvironment env = server.Env();
  env.insert(QStringLiteral("QUELMORA_TRACE_FIRST_FRAME"), QStringLiteral("1"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUELMORA_BINARY), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  QByteArray err;
  QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains("first frame painted"), 30000);

  server.Kill();
  ASSERT_TRUE(program.waitForFinished(30000));
  err += program.readAllStandardError();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal: " << err.toStdString();
  EXPECT_EQ(program.exitCode(), kExitDisplayLost) << err.toStdString();
  const QList<QByteArray> lines = err.trimmed().split('\n');
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.last().startsWith("quelmora: the connection to the display " + server.Display().toLatin1() +
                                      " was lost"))
      << err.toStdString();
  EXPECT_EQ(err.count("X11 connection broke"), 1) << err.toStdString();
}

TEST_F(SaveFixture, CtrlCPutsThePictureOnTheClipboardAtTheZoom) {
  OpenWith({"--shape", "rectangle", "--x-nodes", "2"});
  StepTo(4);
  const Raster& shown = form->Picture->Shown();
  for (int zoom : {1, 2, 3}) {
    SCOPED_TRACE(zoom);
    form->SetZoom(zoom);
    QApplication::clipboard()->clear();
    form->CopyPicture();
    const QImage image = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(309 * zoom, 337 * zoom));
    bool same = true;
    for (int y = 0; y < image.height() && same; ++y)
      for (int x = 0; x < image.width() && same; ++x)
        same = (image.pixel(x, y) & 0xFFFFFFu) == (shown.bits()[(y / zoom) * 309 + x / zoom] & 0xFFFFFFu);
    EXPECT_TRUE(same);
  }
}

}  // namespace
}  // namespace quelmora
