#include "Keys.h"

namespace quelmora {

namespace {

Qt::Key QtKey(const std::string& key) {
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (key[0] - 'A'));
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (key[0] - '0'));
  if (key == "Escape") return Qt::Key_Escape;
  if (key == "F1") return Qt::Key_F1;
  if (key == "Plus") return Qt::Key_Plus;
  if (key == "Minus") return Qt::Key_Minus;
  return Qt::Key_unknown;
}

}  // namespace

const std::vector<KeyBinding>& KeyTable() {
  static const std::vector<KeyBinding> table = [] {
    std::vector<KeyBinding> t;
    for (const KeyRow& r : KeyRows()) {
      Qt::KeyboardModifiers m = Qt::NoModifier;
      if (r.shift) m |= Qt::ShiftModifier;
      if (r.ctrl) m |= Qt::ControlModifier;
      t.push_back({QtKey(r.key), m, r.action, r.keyName, r.hungarian, r.english});
    }
    return t;
  }();
  return table;
}

const KeyBinding* FindKeyBinding(int key, Qt::KeyboardModifiers modifiers) {
  modifiers &= ~Qt::KeypadModifier;
  if (key == Qt::Key_Equal) key = Qt::Key_Plus;
  if (key == Qt::Key_Plus) modifiers &= ~Qt::ShiftModifier;
  for (const KeyBinding& b : KeyTable())
    if (b.key == key && b.modifiers == modifiers) return &b;
  return nullptr;
}

std::string KeyTableText(Language language, const std::string& indent) {
  constexpr std::size_t kColumn = 12;
  std::string out;
  for (const KeyBinding& b : KeyTable()) {
    std::string name = b.keyName;
    if (name.size() < kColumn) name.append(kColumn - name.size(), ' ');
    out += indent + name + " " + (language == Language::Hungarian ? b.hungarian : b.english) + "\n";
  }
  return out;
}

}  // namespace quelmora
