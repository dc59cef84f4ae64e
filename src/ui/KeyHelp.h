// The small window listing the keys (F1).
#pragma once

class QWidget;

namespace quelmora {

// The help as a window of its own, with no parent: a child window of the
// form would be taken into the enlarged view with the form at a zoom above
// 1, where nothing draws it and it takes the input. Its keys are a table,
// a row a key, which a screen reader reads row by row; the texts are in
// the window's language. The caller owns it.
QWidget* NewKeyHelpWindow();

}  // namespace quelmora
