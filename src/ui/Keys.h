// The window's direct keys, in one table: the key, what it does, and its
// description in Hungarian and English. The key handling of the window, its
// F1 help, `quelmora --help`, the manual page and the README all follow this
// table (the tests compare them with it).
#pragma once

#include <Qt>
#include <string>
#include <vector>

#include "Language.h"

namespace quelmora {

enum class KeyAction {
  ShapeString,     // "Húr"
  ShapeCircle,     // "Kör"
  ShapeRectangle,  // "Téglalap"
  XNodesUp,
  XNodesDown,
  YNodesUp,
  YNodesDown,
  RingNodesUp,
  RingNodesDown,
  AmplitudeUp,
  AmplitudeDown,
  SlowdownUp,
  SlowdownDown,
  Play,  // "Folyamatos"
  Step,  // "Egy lépés"
  Quit,
  Help,
  ZoomIn,
  ZoomOut,
  ZoomReset,
  CopyPicture,
  SavePicture,
};

struct KeyBinding {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;  // exactly these (the keypad flag aside)
  KeyAction action;
  const char* keyName;    // as printed in the help, e.g. "Shift+X"
  const char* hungarian;  // what it does
  const char* english;
};

// Every binding, in the order the help lists them.
const std::vector<KeyBinding>& KeyTable();

// The binding of a key press, or null. Ctrl+= counts as Ctrl+Plus (the
// same key without Shift on most layouts), and Shift is ignored with Plus.
const KeyBinding* FindKeyBinding(int key, Qt::KeyboardModifiers modifiers);

// The table as plain text, one binding a line: the key name padded to a
// column, then its description.
std::string KeyTableText(Language language, const std::string& indent = "  ");

}  // namespace quelmora
