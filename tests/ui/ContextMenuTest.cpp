// The window's context menu: its entries are the menu table's rows in the
// window's language with their keys; each runs what its key runs; a
// right-click, the Menu key and Shift+F10 open it; closed, it shows nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <map>
#include <string>

#include "ContextMenu.h"
#include "MenuEntries.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

class MenuFixture : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(Activate());
    menu = new ContextMenu(form.get());
  }
  // The entries' actions, separators left out.
  QList<QAction*> Entries() const {
    QList<QAction*> entries;
    for (QAction* a : menu->Menu()->actions())
      if (!a->isSeparator()) entries.append(a);
    return entries;
  }
  ContextMenu* menu = nullptr;
};

TEST_F(MenuFixture, EntriesAreTheTablesRowsWithTheirKeys) {
  const QList<QAction*> entries = Entries();
  ASSERT_EQ(entries.size(), static_cast<qsizetype>(MenuEntries().size()));
  int separators = 0;
  for (std::size_t i = 0; i < MenuEntries().size(); ++i) {
    const MenuEntry& e = MenuEntries()[i];
    const KeyRow* key = KeyOfEntry(e);
    ASSERT_NE(key, nullptr) << e.caption;
    EXPECT_EQ(entries[static_cast<int>(i)]->text().toStdString(),
              std::string(e.caption) + "\t" + key->keyName);
    separators += e.separatorBefore && i > 0;
  }
  EXPECT_EQ(menu->Menu()->actions().size(), entries.size() + separators);
  // Closed until asked for: the window looks as designed.
  EXPECT_FALSE(menu->Menu()->isVisible());
}

// Each entry does what its key does: the picture keys' hooks, the exact
// modes, the sound, the help, quitting.
TEST_F(MenuFixture, EachEntryRunsWhatItsKeyRuns) {
  std::map<KeyAction, int> ran;
  form->OnZoomIn = [&] { ++ran[KeyAction::ZoomIn]; };
  form->OnZoomOut = [&] { ++ran[KeyAction::ZoomOut]; };
  form->OnZoomReset = [&] { ++ran[KeyAction::ZoomReset]; };
  form->OnCopyPicture = [&] { ++ran[KeyAction::CopyPicture]; };
  form->OnSavePicture = [&] { ++ran[KeyAction::SavePicture]; };
  // Stopped, the sound's entry switches the sound on without playing it.
  ASSERT_TRUE(form->RunKeyAction(KeyAction::Step));
  ASSERT_FALSE(form->Controller().Playing());
  const QList<QAction*> entries = Entries();
  for (std::size_t i = 0; i < MenuEntries().size(); ++i) {
    const KeyAction action = MenuEntries()[i].action;
    if (action == KeyAction::Quit) continue;  // last, below
    const ModeModel modes = form->Params.Modes;
    const bool soundOn = form->SoundOn();
    entries[static_cast<int>(i)]->trigger();
    if (action == KeyAction::ToggleModes) {
      EXPECT_NE(form->Params.Modes, modes);
    } else if (action == KeyAction::Sound) {
      EXPECT_NE(form->SoundOn(), soundOn);
    } else if (action == KeyAction::Help) {
      ASSERT_NE(form->KeyHelpWindow(), nullptr);
      EXPECT_TRUE(form->KeyHelpWindow()->isVisible());
    } else {
      EXPECT_EQ(ran[action], 1) << MenuEntries()[i].caption;
    }
  }
  for (std::size_t i = 0; i < MenuEntries().size(); ++i)
    if (MenuEntries()[i].action == KeyAction::Quit) entries[static_cast<int>(i)]->trigger();
  EXPECT_TRUE(form->Closed());
}

// A right-click on the picture or on a control, the Menu key on the
// focused control, and Shift+F10 open the menu, its first entry active.
TEST_F(MenuFixture, RightClickMenuKeyAndShiftF10OpenIt) {
  struct Case {
    const char* what;
    std::function<void()> open;
  } const cases[] = {
      {"right-click on the picture",
       [&] {
         QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(20, 20), form->Picture->mapToGlobal(QPoint(20, 20)));
         QApplication::sendEvent(form->Picture, &e);
       }},
      {"right-click on a spin button",
       [&] {
         QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), form->SpinButton2->mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(form->SpinButton2, &e);
       }},
      {"the Menu key",
       [&] {
         QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(), QPoint());
         QApplication::sendEvent(QApplication::focusWidget(), &e);
       }},
      {"Shift+F10", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); }},
  };
  for (const Case& c : cases) {
    menu->Menu()->hide();
    ASSERT_FALSE(menu->Menu()->isVisible());
    c.open();
    EXPECT_TRUE(menu->Menu()->isVisible()) << c.what;
    EXPECT_EQ(menu->Menu()->activeAction(), Entries().first()) << c.what;
  }
  menu->Menu()->hide();
  // F10 alone is no menu key.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  EXPECT_FALSE(menu->Menu()->isVisible());
}

}  // namespace
}  // namespace quelmora::testing
