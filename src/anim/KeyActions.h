// The direct keys, in one table: the key, what it does, and its description
// in Hungarian and English. The window maps its key events onto it, the web
// page its keyboard events; the help window, `quelmora --help`, the manual
// page and the README list it.
#pragma once

#include <string>
#include <vector>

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
  ToggleModes,  // the designed model or the exact modes
  Sound,  // the mode's tone on or off
  None,  // no key: what a control without one has
};

struct KeyRow {
  KeyAction action;
  const char* keyName;    // as the help prints it: "Shift+X", "Ctrl+Plus"
  const char* key;        // the key itself: a letter or digit, or "Escape",
                          // "F1", "Plus", "Minus"
  bool shift, ctrl;       // exactly these modifiers
  const char* hungarian;  // what it does
  const char* english;
};

// Every row, in the order the help lists them.
const std::vector<KeyRow>& KeyRows();

// The row of a key with exactly these modifiers, or null. `key` as in
// KeyRow::key; a letter in either case; "+" or "=" for Plus and "-" for
// Minus, Shift ignored with Plus (Ctrl+= and Ctrl+Shift+Plus are Ctrl+Plus).
const KeyRow* FindKeyRow(const std::string& key, bool shift, bool ctrl);

}  // namespace quelmora
