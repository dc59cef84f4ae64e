// The direct keys and the keyboard's reach: real key events on the window,
// each key against the click it stands for, the walk that must reach every
// control of every shape, the focus mark that appears with the first key,
// and the places that list the keys (help, manual page, README).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QAccessible>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HelpLegend.h"
#include "Keys.h"
#include "ManualClock.h"
#include "StartupOptions.h"
#include "UsageText.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

class KeysFixture : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(Activate());
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Focus(), key, mods); }
  void ChooseShape(TWaveMode mode) {
    TRadioButton* b = mode == wmString ? form->RadioButton3 : mode == wmCircle ? form->RadioButton1 : form->RadioButton2;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_EQ(form->Params.Mode, mode);
  }
};

// What the panel shows: the values and the captions of the node bands.
struct PanelState {
  TWaveMode mode;
  int slowdown, amplitude, xNodes, yNodes, ringNodes;
  std::string label4, labelsShown;  // labelsShown: "x", "xy" or "xyr"
};

PanelState Read(const TForm1& f) {
  std::string shown = "x";
  if (f.Label10->isVisible()) shown += "y";
  if (f.Label8->isVisible()) shown += "r";
  // Every value label shows its parameter.
  EXPECT_EQ(f.Label6->Caption(), QString::number(f.Params.Slowdown));
  EXPECT_EQ(f.Label7->Caption(), QString::number(f.Params.Amplitude));
  EXPECT_EQ(f.Label9->Caption(), QString::number(f.Params.XNodes));
  EXPECT_EQ(f.Label10->Caption(), QString::number(f.Params.YNodes));
  EXPECT_EQ(f.Label8->Caption(), QString::number(f.Params.RingNodes));
  return {f.Params.Mode, f.Params.Slowdown, f.Params.Amplitude, f.Params.XNodes, f.Params.YNodes,
          f.Params.RingNodes, f.Label4->Caption().toStdString(), shown};
}

// Each key from the start (circle, 20, 50, 0, 0, 0, playing), or after a
// shape chosen first, against what the panel shows after it. A key of a
// hidden control leaves everything as it was.
TEST_F(KeysFixture, EachKeyDoesWhatItsClickDoes) {
  struct Case {
    const char* name;
    TWaveMode before;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    PanelState after;
  };
  const auto none = Qt::NoModifier;
  const auto shift = Qt::ShiftModifier;
  const Case cases[] = {
      {"H", wmCircle, Qt::Key_H, none, {wmString, 20, 50, 0, 0, 0, "x csomópont", "x"}},
      {"T", wmCircle, Qt::Key_T, none, {wmRectangle, 20, 50, 0, 0, 0, "x csomóvonal", "xy"}},
      {"K", wmString, Qt::Key_K, none, {wmCircle, 20, 50, 0, 0, 0, "x csomóvonal", "xyr"}},
      {"X", wmRectangle, Qt::Key_X, none, {wmRectangle, 20, 50, 1, 0, 0, "x csomóvonal", "xy"}},
      {"Shift+X at 0", wmRectangle, Qt::Key_X, shift, {wmRectangle, 20, 50, 0, 0, 0, "x csomóvonal", "xy"}},
      {"Y", wmRectangle, Qt::Key_Y, none, {wmRectangle, 20, 50, 0, 1, 0, "x csomóvonal", "xy"}},
      {"Y, string", wmString, Qt::Key_Y, none, {wmString, 20, 50, 0, 0, 0, "x csomópont", "x"}},
      {"R", wmCircle, Qt::Key_R, none, {wmCircle, 20, 50, 0, 0, 1, "x csomóvonal", "xyr"}},
      {"R, rectangle", wmRectangle, Qt::Key_R, none, {wmRectangle, 20, 50, 0, 0, 0, "x csomóvonal", "xy"}},
      {"A", wmCircle, Qt::Key_A, none, {wmCircle, 20, 55, 0, 0, 0, "x csomóvonal", "xyr"}},
      {"Shift+A", wmCircle, Qt::Key_A, shift, {wmCircle, 20, 45, 0, 0, 0, "x csomóvonal", "xyr"}},
      {"S", wmCircle, Qt::Key_S, none, {wmCircle, 30, 50, 0, 0, 0, "x csomóvonal", "xyr"}},
      {"Shift+S", wmCircle, Qt::Key_S, shift, {wmCircle, 10, 50, 0, 0, 0, "x csomóvonal", "xyr"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(StartupPosition{});
    ASSERT_TRUE(Activate());
    if (c.before != wmCircle) ChooseShape(c.before);
    Press(c.key, c.mods);
    const PanelState got = Read(*form);
    EXPECT_EQ(got.mode, c.after.mode);
    EXPECT_EQ(got.slowdown, c.after.slowdown);
    EXPECT_EQ(got.amplitude, c.after.amplitude);
    EXPECT_EQ(got.xNodes, c.after.xNodes);
    EXPECT_EQ(got.yNodes, c.after.yNodes);
    EXPECT_EQ(got.ringNodes, c.after.ringNodes);
    EXPECT_EQ(got.label4, c.after.label4);
    EXPECT_EQ(got.labelsShown, c.after.labelsShown);
    EXPECT_TRUE(form->isVisible());
  }
}

// Keys go through the same handlers as clicks: with the circle, X twice
// still gives 1 (the circle's cap), as two clicks would; the shape key of
// the shape in force starts no rendering pass, like a click on the checked
// button.
TEST_F(KeysFixture, KeysKeepTheRulesOfTheClicks) {
  Press(Qt::Key_X);
  Press(Qt::Key_X);
  EXPECT_EQ(form->Params.XNodes, 1);
  EXPECT_EQ(form->Label9->Caption(), "1");

  PastFirstTick();
  Tick(16);  // the pass of the last change is complete
  ASSERT_FALSE(form->Params.NeedsRender);
  Press(Qt::Key_K);
  EXPECT_FALSE(form->Params.NeedsRender);
  Press(Qt::Key_T);
  EXPECT_TRUE(form->Params.NeedsRender);
  EXPECT_EQ(form->Params.FramePos, 0);
}

TEST_F(KeysFixture, PlayAndStepKeysActOnlyThroughEnabledButtons) {
  ASSERT_FALSE(form->Button1->isEnabled());  // playing
  Press(Qt::Key_F);                          // the disabled button: nothing
  EXPECT_TRUE(form->Timer1->Enabled());
  Press(Qt::Key_E);  // stops, as the first press of "Egy lépés" does
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_TRUE(form->Button1->isEnabled());
  PastFirstTick();
  const int shown = form->Picture->FramesShown();
  Press(Qt::Key_E);  // one frame
  EXPECT_EQ(form->Picture->FramesShown(), shown + 1);
  Press(Qt::Key_F);
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Button1->isEnabled());
}

TEST_F(KeysFixture, EscapeAndCtrlQQuit) {
  for (auto [key, mods] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier)},
                           std::pair{Qt::Key_Q, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
    Open(StartupPosition{});
    ASSERT_TRUE(Activate());
    Press(key, mods);
    EXPECT_TRUE(form->Closed()) << key;
    EXPECT_FALSE(form->isVisible()) << key;
  }
}

// What a key changes beside the focus is said to a screen reader: the
// picture's description after a change of the picture, the value as its
// label reads it for the slowdown (the picture does not show it); nothing
// for a key that changes nothing.
TEST_F(KeysFixture, KeysAnnounceWhatTheyChangeBesideTheFocus) {
  PastFirstTick();
  const auto ctrl = Qt::KeyboardModifiers(Qt::NoModifier);
  const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* said;  // the text announced, "" for the picture's description, null for nothing
  } const cases[] = {
      {Qt::Key_A, ctrl, ""},                    // amplitude 55
      {Qt::Key_S, ctrl, "Lassítás: 30"},        // slower
      {Qt::Key_S, shift, "Lassítás: 20"},       // faster
      {Qt::Key_E, ctrl, ""},                    // stops
      {Qt::Key_E, ctrl, ""},                    // steps
      {Qt::Key_H, ctrl, ""},                    // the string
      {Qt::Key_H, ctrl, nullptr},               // the string again: nothing changes
      {Qt::Key_X, shift, nullptr},              // no nodal point below 0
      {Qt::Key_Y, ctrl, nullptr},               // no y spin button with the string
      {Qt::Key_X, ctrl, ""},                    // one nodal point
  };
  for (const Case& c : cases) {
    const int before = form->Announcer->Count();
    Press(c.key, c.mods);
    const std::string key = QKeySequence(c.key | c.mods.toInt()).toString().toStdString();
    if (!c.said) {
      EXPECT_EQ(form->Announcer->Count(), before) << key;
      continue;
    }
    EXPECT_EQ(form->Announcer->Count(), before + 1) << key;
    const QString expected = *c.said ? QString::fromUtf8(c.said) : form->PictureDescription();
    EXPECT_EQ(form->Announcer->LastText().toStdString(), expected.toStdString()) << key;
  }
  EXPECT_TRUE(form->Announcer->LastText().startsWith(QStringLiteral("Állóhullám, húr; csomópont: 1;")))
      << form->Announcer->LastText().toStdString();
  // The notification, named with the text, is what assistive technology
  // is shown; it takes no room and no focus.
  QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(form->Announcer);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->role(), QAccessible::Notification);
  EXPECT_EQ(notice->text(QAccessible::Name), form->Announcer->LastText());
  EXPECT_TRUE(form->Announcer->isVisible());
  EXPECT_TRUE(form->Announcer->size().isEmpty());
  EXPECT_EQ(form->Announcer->focusPolicy(), Qt::NoFocus);

  // With the slowdown's spin button focused the screen reader speaks its
  // value itself: nothing more is said.
  form->SpinButton1->setFocus(Qt::OtherFocusReason);
  const int before = form->Announcer->Count();
  Press(Qt::Key_S);
  EXPECT_EQ(form->Label6->Caption(), QStringLiteral("30"));
  EXPECT_EQ(form->Announcer->Count(), before);
}

// While a screen reader listens, "Kilépés" is said first and the window
// closes a moment later, on the window's clock; without one it closes at
// once (EscapeAndCtrlQQuit).
TEST(ListenedQuit, KilepesIsSaidBeforeTheWindowCloses) {
  ManualClock clock;
  UseWindowClock use(clock);
  TForm1 window;
  window.ScreenReaderListens = [] { return true; };
  Form1 = &window;
  window.Timer1->SetManual(true);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(window.Announcer->LastText(), QStringLiteral("Kilépés"));
  EXPECT_TRUE(window.isVisible());
  clock.Advance(TForm1::kQuitSpokenMs - 1);
  EXPECT_TRUE(window.isVisible());
  clock.Advance(1);
  EXPECT_TRUE(window.Closed());
  EXPECT_FALSE(window.isVisible());
  Form1 = nullptr;
}

// The picture keys call their hooks, once each; empty hooks do nothing.
TEST_F(KeysFixture, PictureKeysCallTheirHooksWhenSet) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::function<void()> TForm1::*hook;
  };
  const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
  const Case cases[] = {
      {Qt::Key_Plus, ctrl, &TForm1::OnZoomIn},          {Qt::Key_Equal, ctrl, &TForm1::OnZoomIn},
      {Qt::Key_Plus, ctrl | Qt::ShiftModifier, &TForm1::OnZoomIn},
      {Qt::Key_Minus, ctrl, &TForm1::OnZoomOut},        {Qt::Key_0, ctrl, &TForm1::OnZoomReset},
      {Qt::Key_C, ctrl, &TForm1::OnCopyPicture},        {Qt::Key_S, ctrl, &TForm1::OnSavePicture},
  };
  const PanelState before = Read(*form);
  for (const Case& c : cases) Press(c.key, c.mods);  // all empty: nothing
  const PanelState still = Read(*form);
  EXPECT_EQ(still.slowdown, before.slowdown);  // Ctrl+S is no slowdown step
  EXPECT_EQ(still.amplitude, before.amplitude);
  for (const Case& c : cases) {
    std::vector<std::function<void()> TForm1::*> called;
    for (auto h : {&TForm1::OnZoomIn, &TForm1::OnZoomOut, &TForm1::OnZoomReset, &TForm1::OnCopyPicture,
                   &TForm1::OnSavePicture})
      (*form).*h = [&called, h] { called.push_back(h); };
    Press(c.key, c.mods);
    EXPECT_EQ(called, (std::vector<std::function<void()> TForm1::*>{c.hook})) << c.key;
  }
}

// The help lists the keys as a table, a row a key, which a screen reader
// reads row by row: each row's cells are the key and what it does, all of
// it shown without scrolling.
TEST_F(KeysFixture, F1ShowsEveryKeyOfTheTableARowAKey) {
  EXPECT_EQ(form->KeyHelpWindow(), nullptr);
  Press(Qt::Key_F1);
  ASSERT_NE(form->KeyHelpWindow(), nullptr);
  EXPECT_TRUE(form->KeyHelpWindow()->isVisible());
  auto* table = form->KeyHelpWindow()->findChild<QTableWidget*>(QStringLiteral("KeyTable"));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), static_cast<int>(KeyTable().size()));
  ASSERT_EQ(table->columnCount(), 2);
  for (int row = 0; row < table->rowCount(); ++row) {
    const KeyBinding& b = KeyTable()[static_cast<std::size_t>(row)];
    SCOPED_TRACE(b.keyName);
    ASSERT_NE(table->item(row, 0), nullptr);
    ASSERT_NE(table->item(row, 1), nullptr);
    EXPECT_EQ(table->item(row, 0)->text(), QString::fromUtf8(b.keyName));
    EXPECT_EQ(table->item(row, 1)->text(), QString::fromUtf8(b.hungarian));
    EXPECT_FALSE(table->item(row, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->item(row, 1))));
  }
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Table);
  ASSERT_NE(a->tableInterface(), nullptr);
  EXPECT_EQ(a->tableInterface()->rowCount(), table->rowCount());

  // Below the keys, the legend: a table of its own, a row a term.
  auto* legend = form->KeyHelpWindow()->findChild<QTableWidget*>(QStringLiteral("LegendTable"));
  ASSERT_NE(legend, nullptr);
  ASSERT_EQ(legend->rowCount(), static_cast<int>(LegendRows().size()));
  for (int row = 0; row < legend->rowCount(); ++row) {
    const LegendRow& r = LegendRows()[static_cast<std::size_t>(row)];
    EXPECT_EQ(legend->item(row, 0)->text(), QString::fromUtf8(r.term));
    EXPECT_EQ(legend->item(row, 1)->text(), QString::fromUtf8(r.meaning));
    EXPECT_TRUE(legend->viewport()->rect().contains(legend->visualItemRect(legend->item(row, 1)))) << r.term;
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(legend)->text(QAccessible::Name), QStringLiteral("Jelmagyarázat"));
}

// ---------------------------------------------------------------- focus

// When the focused control is disabled or hidden, the focus goes to "Egy
// lépés", never to "Kilépés": a second Enter or Space then stops at most.
// Each row puts the focus on a control and presses a key that disables or
// hides it.
TEST_F(KeysFixture, FocusLeavesADisabledOrHiddenControlForEgyLepes) {
  struct Case {
    const char* name;
    TWaveMode shape;                       // chosen first
    std::function<QWidget*(TForm1&)> control;  // focused
    Qt::Key key;                           // disables or hides it
  };
  auto play = [](TForm1& f) -> QWidget* { return f.Button1; };
  auto y = [](TForm1& f) -> QWidget* { return f.SpinButton5; };
  auto rings = [](TForm1& f) -> QWidget* { return f.SpinButton3; };
  const Case cases[] = {
      {"Enter on Folyamatos", wmCircle, play, Qt::Key_Return},
      {"Space on Folyamatos", wmCircle, play, Qt::Key_Space},
      {"F on Folyamatos", wmCircle, play, Qt::Key_F},
      {"H on y csomóvonal", wmRectangle, y, Qt::Key_H},
      {"T on Körcsomók", wmCircle, rings, Qt::Key_T},
      {"H on Körcsomók", wmCircle, rings, Qt::Key_H},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(StartupPosition{});
    ASSERT_TRUE(Activate());
    if (c.shape != wmCircle) ChooseShape(c.shape);
    Press(Qt::Key_E);  // stopped: "Folyamatos" is enabled
    QWidget* control = c.control(*form);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focus(), control);
    Press(c.key);
    ASSERT_TRUE(!control->isEnabled() || !control->isVisible()) << "the key did not take the control away";
    EXPECT_EQ(Focus(), form->Button2);
    // The next Enter and Space land on "Egy lépés": no quitting.
    Press(Qt::Key_Return);
    ASSERT_FALSE(form->Closed());
    ASSERT_NE(Focus(), nullptr);
    Press(Qt::Key_Space);
    EXPECT_FALSE(form->Closed());
  }
}

// Every binding is found from its own key, and no two bindings share a key.
TEST(KeyTable, EveryBindingIsFoundFromItsKeyAndKeysAreUnique) {
  std::set<std::pair<int, int>> seen;
  for (const KeyBinding& b : KeyTable()) {
    EXPECT_EQ(FindKeyBinding(b.key, b.modifiers), &b) << b.keyName;
    EXPECT_TRUE(seen.insert({b.key, static_cast<int>(b.modifiers.toInt())}).second) << b.keyName;
  }
  // Keys the focused controls use are no direct keys.
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                    Qt::Key_Right})
    EXPECT_EQ(FindKeyBinding(k, Qt::NoModifier), nullptr) << k;
}

// The manual page spells accented letters as groff escapes.
std::string Groff(std::string text) {
  const std::pair<const char*, const char*> escapes[] = {
      {"é", "\\['e]"}, {"ú", "\\['u]"}, {"ö", "\\[:o]"}, {"ó", "\\['o]"}, {"á", "\\['a]"}, {"í", "\\['i]"}};
  for (const auto& [letter, escape] : escapes)
    for (std::size_t at = text.find(letter); at != std::string::npos; at = text.find(letter, at))
      text.replace(at, std::strlen(letter), escape);
  return text;
}

std::string ReadSource(const char* relative) {
  QFile f(QStringLiteral(QUELMORA_SOURCE_DIR "/") + QString::fromUtf8(relative));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative;
  return f.readAll().toStdString();
}

// --help, the manual page and the README list every binding of the table.
TEST(KeyTable, HelpManualPageAndReadmeListEveryKey) {
  const std::string help = UsageText();
  const std::string man = ReadSource("packaging/quelmora.1.in");
  const std::string readme = ReadSource("README.md");
  for (const KeyBinding& b : KeyTable()) {
    SCOPED_TRACE(b.keyName);
    std::string name = b.keyName;
    EXPECT_NE(help.find("  " + name + std::string(name.size() < 12 ? 12 - name.size() : 0, ' ') + " " + b.english),
              std::string::npos);
    EXPECT_NE(man.find(".B " + name + "\n" + Groff(b.english) + "\n"), std::string::npos);
    EXPECT_NE(readme.find("| **" + name + "** | " + b.hungarian + " | " + b.english + " |"), std::string::npos);
  }
}

// ---------------------------------------------------------------- reach

// From the start focus, walking with Right (or Down, Tab...) and back with
// Left reaches every shown and enabled control of the panel, for each shape
// and with play on and off.
TEST_F(KeysFixture, ArrowWalkReachesEveryShownEnabledControlOfEveryShape) {
  for (TWaveMode mode : {wmCircle, wmRectangle, wmString}) {
    for (bool playing : {true, false}) {
      SCOPED_TRACE(std::string("mode ") + std::to_string(mode) + (playing ? " playing" : " stopped"));
      Open(StartupPosition{});
      ASSERT_TRUE(Activate());
      if (!playing) form->Button2->click();
      if (mode != wmCircle) ChooseShape(mode);
      std::set<QWidget*> expected;
      for (QWidget* w : form->PanelTabOrder())
        if (w->isVisible() && w->isEnabled()) expected.insert(w);
      for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(key);
        QWidget* start = Focus();
        std::set<QWidget*> reached{start};
        for (int i = 0; i < 2 * static_cast<int>(form->PanelTabOrder().size()); ++i) {
          // Up and Down are a spin button's own: from there Right or Left.
          Qt::Key k = key;
          if (qobject_cast<TSpinButton*>(Focus()))
            k = key == Qt::Key_Down ? Qt::Key_Right : key == Qt::Key_Up ? Qt::Key_Left : key;
          Press(k);
          reached.insert(Focus());
        }
        EXPECT_EQ(reached, expected);
      }
      EXPECT_EQ(form->Params.Mode, mode);  // the walk checks no shape
    }
  }
}

// Before any key the window is what the design draws, pixel for pixel; the
// first key turns on a focus mark of at least 3:1 against what lay under it,
// on a shape, a push button and a spin button.
double Luminance(QRgb c) {
  auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}
double Contrast(QRgb a, QRgb b) {
  double la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

TEST_F(KeysFixture, FocusMarkAppearsWithTheFirstKeyAndStandsOut) {
  // Before a key: the focused "Kör" looks as it did before keys existed.
  const QImage untouched = form->grab().toImage();
  EXPECT_FALSE(form->KeyboardInUse());
  form->Button2->setFocus(Qt::MouseFocusReason);  // a click moves the focus: still no mark
  form->RadioButton1->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(form->grab().toImage(), untouched);

  Press(Qt::Key_Shift);  // any key
  ASSERT_TRUE(form->KeyboardInUse());
  for (QWidget* w : std::initializer_list<QWidget*>{form->RadioButton1, form->Button2, form->SpinButton2}) {
    SCOPED_TRACE(w->metaObject()->className());
    w->setFocus();
    ASSERT_TRUE(w->hasFocus());
    const QImage focused = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    form->Button3->setFocus();
    const QImage plain = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(focused.size(), plain.size());
    int strong = 0;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if (Contrast(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0) ++strong;
    // An outline round the control: at least its shorter perimeter.
    EXPECT_GE(strong, w->width() + w->height()) << "pixels of 3:1 or more";
  }
}

}  // namespace
}  // namespace quelmora::testing
