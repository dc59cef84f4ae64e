// The window's context menu: a right-click on the picture or the panel,
// the Menu key or Shift+F10 opens it. Its entries are the rows of the menu
// table (MenuEntries.h) in the window's language, each with its key shown;
// each runs what its key runs. Qt's menu is a menu with menu items to a
// screen reader. Closed, it shows nothing.
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;

namespace quelmora {

class TForm1;

class ContextMenu : public QObject {
 public:
  // Made a child of the form; opens over it from then on.
  explicit ContextMenu(TForm1* form);
  QMenu* Menu() const { return menu_; }
  // Opens the menu with its top-left corner at `global` (screen pixels).
  void Open(const QPoint& global);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TForm1* form_;
  QMenu* menu_;
};

// Gives the window its context menu (ContextMenu).
void InstallContextMenu(TForm1* form);

}  // namespace quelmora
