#include "KeyActions.h"

namespace quelmora {

const std::vector<KeyRow>& KeyRows() {
  using A = KeyAction;
  static const std::vector<KeyRow> table = {
      {A::ShapeString, "H", "H", false, false, "Húr választása", "choose the string (String)"},
      {A::ShapeCircle, "K", "K", false, false, "Kör választása", "choose the circular membrane (Circle)"},
      {A::ShapeRectangle, "T", "T", false, false, "Téglalap választása", "choose the rectangular membrane (Rectangle)"},
      {A::XNodesUp, "X", "X", false, false, "x csomóvonal / csomópont fel", "one more x node line (node on the string)"},
      {A::XNodesDown, "Shift+X", "X", true, false, "x csomóvonal / csomópont le", "one x node line fewer"},
      {A::YNodesUp, "Y", "Y", false, false, "y csomóvonal fel", "one more y node line"},
      {A::YNodesDown, "Shift+Y", "Y", true, false, "y csomóvonal le", "one y node line fewer"},
      {A::RingNodesUp, "R", "R", false, false, "Körcsomók fel", "one more circular node"},
      {A::RingNodesDown, "Shift+R", "R", true, false, "Körcsomók le", "one circular node fewer"},
      {A::AmplitudeUp, "A", "A", false, false, "Amplitudó fel", "larger amplitude"},
      {A::AmplitudeDown, "Shift+A", "A", true, false, "Amplitudó le", "smaller amplitude"},
      {A::SlowdownUp, "S", "S", false, false, "Lassítás fel (lassabb)", "more slowdown (slower)"},
      {A::SlowdownDown, "Shift+S", "S", true, false, "Lassítás le (gyorsabb)", "less slowdown (faster)"},
      {A::Play, "F", "F", false, false, "Folyamatos lejátszás", "play continuously (Play)"},
      {A::Step, "E", "E", false, false, "Egy lépés (megállít, majd léptet)", "one step (Step): stops, then steps"},
      {A::Quit, "Ctrl+Q", "Q", false, true, "Kilépés", "quit (Quit)"},
      {A::Quit, "Escape", "Escape", false, false, "Kilépés", "quit (Quit)"},
      {A::Help, "F1", "F1", false, false, "a billentyűk listája", "this list of keys"},
      {A::ZoomIn, "Ctrl+Plus", "Plus", false, true, "nagyítás", "zoom in"},
      {A::ZoomOut, "Ctrl+Minus", "Minus", false, true, "kicsinyítés", "zoom out"},
      {A::ZoomReset, "Ctrl+0", "0", false, true, "eredeti méret", "original size"},
      {A::CopyPicture, "Ctrl+C", "C", false, true, "a kép másolása", "copy the picture"},
      {A::SavePicture, "Ctrl+S", "S", false, true, "a kép mentése", "save the picture"},
      {A::Sound, "Z", "Z", false, false, "hang be / ki (a módus hangja lejátszás közben)",
       "sound on or off (the mode's pitch while it plays)"},
  };
  return table;
}

const KeyRow* FindKeyRow(const std::string& key, bool shift, bool ctrl) {
  std::string k = key;
  if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') k[0] = static_cast<char>(k[0] - 'a' + 'A');
  for (const KeyRow& r : KeyRows())
    if (k == r.key && r.shift == shift && r.ctrl == ctrl) return &r;
  return nullptr;
}

}  // namespace quelmora
