// The context menu's entries, in one table for the window and the page:
// what each entry runs (an action of the key table, whose key the menu
// shows beside it), its caption in Hungarian (the front ends translate it,
// context "Menu"), and whether a separator comes before it. An addition to
// the program that the menu should offer is one more row.
#pragma once

#include <vector>

#include "KeyActions.h"

namespace quelmora {

struct MenuEntry {
  KeyAction action;
  const char* caption;  // Hungarian, the source text of its translations
  bool separatorBefore;
};

// Every entry, in the menu's order.
const std::vector<MenuEntry>& MenuEntries();

// The key table's row of an entry's action (the key the menu shows), or
// null when the action has no key.
const KeyRow* KeyOfEntry(const MenuEntry& entry);

}  // namespace quelmora
