#include "ContextMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include "Form1.h"
#include "MenuEntries.h"

namespace quelmora {

ContextMenu::ContextMenu(TForm1* form) : QObject(form), form_(form), menu_(new QMenu(form)) {
  setObjectName(QStringLiteral("ContextMenu"));
  menu_->setObjectName(QStringLiteral("ContextMenuPopup"));
  menu_->setAccessibleName(QStringLiteral("Quelmora"));
  for (const MenuEntry& entry : MenuEntries()) {
    if (entry.separatorBefore && !menu_->isEmpty()) menu_->addSeparator();
    QString text = QCoreApplication::translate("Menu", entry.caption);
    // The text after a tab is the menu's column of keys; the key stays a
    // direct key of the window, not a shortcut of the menu.
    if (const KeyRow* key = KeyOfEntry(entry)) text += QLatin1Char('\t') + QString::fromUtf8(key->keyName);
    QAction* action = menu_->addAction(text);
    const KeyAction run = entry.action;
    connect(action, &QAction::triggered, form_, [this, run] { form_->RunKeyAction(run); });
  }
  form->installEventFilter(this);
}

void ContextMenu::Open(const QPoint& global) {
  if (form_->Closed()) return;
  menu_->popup(global);
  if (!menu_->actions().isEmpty()) menu_->setActiveAction(menu_->actions().first());
}

bool ContextMenu::eventFilter(QObject* watched, QEvent* e) {
  if (watched != form_) return QObject::eventFilter(watched, e);
  if (e->type() == QEvent::ContextMenu) {
    // A right-click or the Menu key anywhere in the window (its controls
    // pass the event on to it): at the pointer, or for the key at the
    // focused control.
    auto* menu = static_cast<QContextMenuEvent*>(e);
    QPoint at = menu->globalPos();
    if (menu->reason() == QContextMenuEvent::Keyboard) {
      const QWidget* focus = form_->focusWidget() ? form_->focusWidget() : form_;
      at = focus->mapToGlobal(QPoint(0, focus->height()));
    }
    Open(at);
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
      QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(), key->modifiers());
      return eventFilter(watched, &menu);
    }
  }
  return QObject::eventFilter(watched, e);
}

void InstallContextMenu(TForm1* form) { new ContextMenu(form); }

}  // namespace quelmora
