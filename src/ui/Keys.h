// The window's direct keys: the rows of the key table (KeyActions.h) with
// the Qt key each stands for. The key handling of the window, its F1 help,
// `quelmora --help`, the manual page and the README all follow this table
// (the tests compare them with it).
#pragma once

#include <Qt>
#include <string>
#include <vector>

#include "KeyActions.h"
#include "Language.h"

namespace quelmora {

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
