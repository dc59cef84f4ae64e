#include "Keys.h"

namespace quelmora {

const std::vector<KeyBinding>& KeyTable() {
  using A = KeyAction;
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  static const std::vector<KeyBinding> table = {
      {Qt::Key_H, none, A::ShapeString, "H", "Húr választása", "choose the string (Húr)"},
      {Qt::Key_K, none, A::ShapeCircle, "K", "Kör választása", "choose the circular membrane (Kör)"},
      {Qt::Key_T, none, A::ShapeRectangle, "T", "Téglalap választása", "choose the rectangular membrane (Téglalap)"},
      {Qt::Key_X, none, A::XNodesUp, "X", "x csomóvonal / csomópont fel", "one more x node line (node on the string)"},
      {Qt::Key_X, shift, A::XNodesDown, "Shift+X", "x csomóvonal / csomópont le", "one x node line fewer"},
      {Qt::Key_Y, none, A::YNodesUp, "Y", "y csomóvonal fel", "one more y node line"},
      {Qt::Key_Y, shift, A::YNodesDown, "Shift+Y", "y csomóvonal le", "one y node line fewer"},
      {Qt::Key_R, none, A::RingNodesUp, "R", "Körcsomók fel", "one more circular node"},
      {Qt::Key_R, shift, A::RingNodesDown, "Shift+R", "Körcsomók le", "one circular node fewer"},
      {Qt::Key_A, none, A::AmplitudeUp, "A", "Amplitudó fel", "larger amplitude"},
      {Qt::Key_A, shift, A::AmplitudeDown, "Shift+A", "Amplitudó le", "smaller amplitude"},
      {Qt::Key_S, none, A::SlowdownUp, "S", "Lassítás fel (lassabb)", "more slowdown (slower)"},
      {Qt::Key_S, shift, A::SlowdownDown, "Shift+S", "Lassítás le (gyorsabb)", "less slowdown (faster)"},
      {Qt::Key_F, none, A::Play, "F", "Folyamatos lejátszás", "play continuously (Folyamatos)"},
      {Qt::Key_E, none, A::Step, "E", "Egy lépés (megállít, majd léptet)", "one step (Egy lépés): stops, then steps"},
      {Qt::Key_Q, ctrl, A::Quit, "Ctrl+Q", "Kilépés", "quit (Kilépés)"},
      {Qt::Key_Escape, none, A::Quit, "Escape", "Kilépés", "quit (Kilépés)"},
      {Qt::Key_F1, none, A::Help, "F1", "a billentyűk listája", "this list of keys"},
      {Qt::Key_Plus, ctrl, A::ZoomIn, "Ctrl+Plus", "nagyítás", "zoom in"},
      {Qt::Key_Minus, ctrl, A::ZoomOut, "Ctrl+Minus", "kicsinyítés", "zoom out"},
      {Qt::Key_0, ctrl, A::ZoomReset, "Ctrl+0", "eredeti méret", "original size"},
      {Qt::Key_C, ctrl, A::CopyPicture, "Ctrl+C", "a kép másolása", "copy the picture"},
      {Qt::Key_S, ctrl, A::SavePicture, "Ctrl+S", "a kép mentése", "save the picture"},
  };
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
