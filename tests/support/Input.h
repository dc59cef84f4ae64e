// Mouse input for the window's tests: events sent straight to a widget, as
// the platform would deliver them, without a display.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointingDevice>
#include <QWidget>

namespace quelmora::testing {

// Sends one mouse event to `w` at `pos` (widget coordinates) with the given
// global position.
inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                      QPoint global) {
  QMouseEvent e(type, QPointF(pos), QPointF(global), button, buttons, Qt::NoModifier,
                QPointingDevice::primaryPointingDevice());
  QApplication::sendEvent(w, &e);
}
inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  SendMouse(w, type, pos, button, buttons, w->mapToGlobal(pos));
}
// The left button pressed, moved while held, released.
inline void Press(QWidget* w, QPoint pos) {
  SendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
inline void MoveHeld(QWidget* w, QPoint pos) {
  SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
inline void Release(QWidget* w, QPoint pos) {
  SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}
// A short click: press and release at the same point.
inline void Click(QWidget* w, QPoint pos) {
  Press(w, pos);
  Release(w, pos);
}
// One short click on the upper or the lower half of a spin button.
inline void ClickHalf(QWidget* spin, bool upper) { Click(spin, QPoint(10, upper ? 5 : 18)); }

}  // namespace quelmora::testing
