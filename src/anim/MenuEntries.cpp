#include "MenuEntries.h"

#include "PanelControls.h"  // QT_TRANSLATE_NOOP without Qt

namespace quelmora {

const std::vector<MenuEntry>& MenuEntries() {
  using A = KeyAction;
  static const std::vector<MenuEntry> entries = {
      {A::ZoomIn, QT_TRANSLATE_NOOP("Menu", "Nagyítás"), false},
      {A::ZoomOut, QT_TRANSLATE_NOOP("Menu", "Kicsinyítés"), false},
      {A::ZoomReset, QT_TRANSLATE_NOOP("Menu", "Eredeti méret"), false},
      {A::CopyPicture, QT_TRANSLATE_NOOP("Menu", "A kép másolása"), true},
      {A::SavePicture, QT_TRANSLATE_NOOP("Menu", "A kép mentése"), false},
      {A::ToggleModes, QT_TRANSLATE_NOOP("Menu", "Pontos módusok"), true},
      {A::Sound, QT_TRANSLATE_NOOP("Menu", "Hang"), false},
      {A::Help, QT_TRANSLATE_NOOP("Menu", "Súgó"), true},
      {A::Quit, QT_TRANSLATE_NOOP("Menu", "Kilépés"), true},
  };
  return entries;
}

const KeyRow* KeyOfEntry(const MenuEntry& entry) {
  for (const KeyRow& row : KeyRows())
    if (row.action == entry.action) return &row;
  return nullptr;
}

}  // namespace quelmora
