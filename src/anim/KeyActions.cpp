#include "KeyActions.h"

#include "PanelControls.h"  // QT_TRANSLATE_NOOP, which marks the texts for the translations

namespace quelmora {

const std::vector<KeyRow>& KeyRows() {
  using A = KeyAction;
  static const std::vector<KeyRow> table = {
      {A::ShapeString, "H", "H", false, false, QT_TRANSLATE_NOOP("Keys", "Húr választása"), "choose the string (String)"},
      {A::ShapeCircle, "K", "K", false, false, QT_TRANSLATE_NOOP("Keys", "Kör választása"), "choose the circular membrane (Circle)"},
      {A::ShapeRectangle, "T", "T", false, false, QT_TRANSLATE_NOOP("Keys", "Téglalap választása"), "choose the rectangular membrane (Rectangle)"},
      {A::XNodesUp, "X", "X", false, false, QT_TRANSLATE_NOOP("Keys", "x csomóvonal / csomópont fel"), "one more x node line (node on the string)"},
      {A::XNodesDown, "Shift+X", "X", true, false, QT_TRANSLATE_NOOP("Keys", "x csomóvonal / csomópont le"), "one x node line fewer"},
      {A::YNodesUp, "Y", "Y", false, false, QT_TRANSLATE_NOOP("Keys", "y csomóvonal fel"), "one more y node line"},
      {A::YNodesDown, "Shift+Y", "Y", true, false, QT_TRANSLATE_NOOP("Keys", "y csomóvonal le"), "one y node line fewer"},
      {A::RingNodesUp, "R", "R", false, false, QT_TRANSLATE_NOOP("Keys", "Körcsomók fel"), "one more circular node"},
      {A::RingNodesDown, "Shift+R", "R", true, false, QT_TRANSLATE_NOOP("Keys", "Körcsomók le"), "one circular node fewer"},
      {A::AmplitudeUp, "A", "A", false, false, QT_TRANSLATE_NOOP("Keys", "Amplitudó fel"), "larger amplitude"},
      {A::AmplitudeDown, "Shift+A", "A", true, false, QT_TRANSLATE_NOOP("Keys", "Amplitudó le"), "smaller amplitude"},
      {A::SlowdownUp, "S", "S", false, false, QT_TRANSLATE_NOOP("Keys", "Lassítás fel (lassabb)"), "more slowdown (slower)"},
      {A::SlowdownDown, "Shift+S", "S", true, false, QT_TRANSLATE_NOOP("Keys", "Lassítás le (gyorsabb)"), "less slowdown (faster)"},
      {A::Play, "F", "F", false, false, QT_TRANSLATE_NOOP("Keys", "Folyamatos lejátszás"), "play continuously (Play)"},
      {A::Step, "E", "E", false, false, QT_TRANSLATE_NOOP("Keys", "Egy lépés (megállít, majd léptet)"), "one step (Step): stops, then steps"},
      {A::Quit, "Ctrl+Q", "Q", false, true, QT_TRANSLATE_NOOP("Keys", "Kilépés"), "quit (Quit)"},
      {A::Quit, "Escape", "Escape", false, false, QT_TRANSLATE_NOOP("Keys", "Kilépés"), "quit (Quit)"},
      {A::Help, "F1", "F1", false, false, QT_TRANSLATE_NOOP("Keys", "a billentyűk listája"), "this list of keys"},
      {A::ZoomIn, "Ctrl+Plus", "Plus", false, true, QT_TRANSLATE_NOOP("Keys", "nagyítás"), "zoom in"},
      {A::ZoomOut, "Ctrl+Minus", "Minus", false, true, QT_TRANSLATE_NOOP("Keys", "kicsinyítés"), "zoom out"},
      {A::ZoomReset, "Ctrl+0", "0", false, true, QT_TRANSLATE_NOOP("Keys", "eredeti méret"), "original size"},
      {A::CopyPicture, "Ctrl+C", "C", false, true, QT_TRANSLATE_NOOP("Keys", "a kép másolása"), "copy the picture"},
      {A::SavePicture, "Ctrl+S", "S", false, true, QT_TRANSLATE_NOOP("Keys", "a kép mentése"), "save the picture"},
      {A::ToggleModes, "M", "M", false, false, QT_TRANSLATE_NOOP("Keys", "pontos módusok be / ki (valódi dob, valódi frekvenciák)"),
       "exact modes on / off (a real drum, true frequencies)"},
      {A::Sound, "Z", "Z", false, false, QT_TRANSLATE_NOOP("Keys", "hang be / ki (a módus hangja lejátszás közben)"),
       "sound on or off (the mode's pitch while it plays)"},
  };
  return table;
}

const KeyRow* FindKeyRow(const std::string& key, bool shift, bool ctrl) {
  std::string k = key;
  if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') k[0] = static_cast<char>(k[0] - 'a' + 'A');
  // "=" is the Plus key without Shift on most layouts, and Plus is typed
  // with Shift on many: Ctrl+= and Ctrl+Shift+Plus are Ctrl+Plus.
  if (k == "=" || k == "+") k = "Plus";
  if (k == "-") k = "Minus";
  if (k == "Plus") shift = false;
  for (const KeyRow& r : KeyRows())
    if (k == r.key && r.shift == shift && r.ctrl == ctrl) return &r;
  return nullptr;
}

}  // namespace quelmora
