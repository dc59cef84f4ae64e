// What the window needs of the X server beyond what Qt does: names only
// on the window shown, and the keyboard handed over at once from one window
// to the next. Nothing happens on another platform.
#pragma once

class QWidget;

namespace quelmora {

// The lists that find a window by its name or class: a desktop's window
// list, xdotool, wmctrl. Only the window on the screen should be in them; a
// window of the program kept hidden (a view made ready ahead, the designed
// window while an enlarged view shows it) leaves them.

// On X11: the native window of `window` (a top-level widget), when it has
// one, carries its name and class when `listed`, else neither; what Qt set
// is kept and put back. Nothing on another platform.
void ShowInWindowLists(QWidget* window, bool listed);

// Gives the keyboard from `from` to `to` (top-level windows, `to` just
// shown) at once, when `from` has it and no window manager gives it: Qt
// asks for it only once the server says the window is on the screen, and
// when `from` is hidden before that, the server sends the keys meanwhile to
// its root, and they are lost.
void MoveKeyboardFocus(QWidget* from, QWidget* to);

}  // namespace quelmora
