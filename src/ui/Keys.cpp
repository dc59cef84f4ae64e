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
  // The key's name as the core's table takes it (the core decides what
  // counts as which key).
  std::string name;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) name = std::string(1, static_cast<char>('A' + (key - Qt::Key_A)));
  else if (key >= Qt::Key_0 && key <= Qt::Key_9) name = std::string(1, static_cast<char>('0' + (key - Qt::Key_0)));
  else if (key == Qt::Key_Equal) name = "=";
  else if (key == Qt::Key_Plus) name = "Plus";
  else if (key == Qt::Key_Minus) name = "Minus";
  else if (key == Qt::Key_Escape) name = "Escape";
  else if (key == Qt::Key_F1) name = "F1";
  else return nullptr;
  modifiers &= ~Qt::KeypadModifier;
  if (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier)) return nullptr;  // Alt, Meta: not ours
  const KeyRow* row = FindKeyRow(name, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
  return row ? &KeyTable()[static_cast<std::size_t>(row - KeyRows().data())] : nullptr;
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
