#include "PanelControls.h"

#include <cstring>

namespace quelmora {

namespace {

using C = Control;
using K = ControlKind;
using A = KeyAction;

constexpr ControlRow Push(C role, const char* name, ControlRect r, const char* caption, int tab, A key) {
  return {role, name, K::PushButton, r, caption, tab, false, key, A::None, A::None, role, role, role};
}
constexpr ControlRow Radio(C role, const char* name, ControlRect r, const char* caption, int tab, bool textLeft,
                           A key) {
  return {role, name, K::RadioButton, r, caption, tab, textLeft, key, A::None, A::None, role, role, role};
}
// A spin button's three rows: the spin button, its caption and its value.
constexpr ControlRow Spin(C role, const char* name, ControlRect r, int tab, A up, A down, C caption, C value) {
  return {role, name, K::SpinButton, r, "", tab, false, A::None, up, down, role, caption, value};
}
constexpr ControlRow Label(C role, const char* name, K kind, ControlRect r, const char* caption, C spin, C cap,
                           C value) {
  return {role, name, kind, r, caption, -1, false, A::None, A::None, A::None, spin, cap, value};
}

constexpr ControlRow kRows[kControlCount] = {
    Push(C::PlayButton, "PlayButton", {16, 16, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Folyamatos"), 9, A::Play),
    Push(C::StepButton, "StepButton", {92, 16, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Egy lépés"), 8, A::Step),
    Spin(C::SlowdownSpin, "SlowdownSpin", {24, 56, 20, 25}, 7, A::SlowdownUp, A::SlowdownDown, C::SlowdownCaption,
         C::SlowdownValue),
    Label(C::SlowdownCaption, "SlowdownCaption", K::Caption, {48, 64, 41, 14},
          QT_TRANSLATE_NOOP("TForm1", "Lassítás"), C::SlowdownSpin, C::SlowdownCaption, C::SlowdownValue),
    Label(C::SlowdownValue, "SlowdownValue", K::Value, {136, 64, 12, 14}, "", C::SlowdownSpin, C::SlowdownCaption,
          C::SlowdownValue),
    Spin(C::AmplitudeSpin, "AmplitudeSpin", {24, 88, 20, 25}, 6, A::AmplitudeUp, A::AmplitudeDown,
         C::AmplitudeCaption, C::AmplitudeValue),
    Label(C::AmplitudeCaption, "AmplitudeCaption", K::Caption, {48, 96, 47, 14},
          QT_TRANSLATE_NOOP("TForm1", "Amplitudó"), C::AmplitudeSpin, C::AmplitudeCaption, C::AmplitudeValue),
    Label(C::AmplitudeValue, "AmplitudeValue", K::Value, {136, 96, 12, 14}, "", C::AmplitudeSpin,
          C::AmplitudeCaption, C::AmplitudeValue),
    Radio(C::ShapeString, "ShapeString", {74, 136, 75, 17}, QT_TRANSLATE_NOOP("TForm1", "Húr"), 5, true,
          A::ShapeString),
    Radio(C::ShapeCircle, "ShapeCircle", {24, 152, 49, 17}, QT_TRANSLATE_NOOP("TForm1", "Kör"), 4, false,
          A::ShapeCircle),
    Radio(C::ShapeRectangle, "ShapeRectangle", {74, 152, 75, 17},
          QT_TRANSLATE_NOOP("TForm1", "Téglalap           "), 3, true, A::ShapeRectangle),
    Spin(C::XNodesSpin, "XNodesSpin", {24, 192, 20, 25}, 2, A::XNodesUp, A::XNodesDown, C::XNodesCaption,
         C::XNodesValue),
    Label(C::XNodesCaption, "XNodesCaption", K::Caption, {48, 200, 67, 14},
          QT_TRANSLATE_NOOP("TForm1", "x csomóvonal"), C::XNodesSpin, C::XNodesCaption, C::XNodesValue),
    Label(C::XNodesValue, "XNodesValue", K::Value, {144, 200, 6, 14}, "", C::XNodesSpin, C::XNodesCaption,
          C::XNodesValue),
    Spin(C::YNodesSpin, "YNodesSpin", {24, 232, 20, 25}, 1, A::YNodesUp, A::YNodesDown, C::YNodesCaption,
         C::YNodesValue),
    Label(C::YNodesCaption, "YNodesCaption", K::Caption, {48, 240, 67, 14},
          QT_TRANSLATE_NOOP("TForm1", "y csomóvonal"), C::YNodesSpin, C::YNodesCaption, C::YNodesValue),
    Label(C::YNodesValue, "YNodesValue", K::Value, {144, 240, 6, 14}, "", C::YNodesSpin, C::YNodesCaption,
          C::YNodesValue),
    Spin(C::RingNodesSpin, "RingNodesSpin", {24, 272, 20, 25}, 0, A::RingNodesUp, A::RingNodesDown,
         C::RingNodesCaption, C::RingNodesValue),
    Label(C::RingNodesCaption, "RingNodesCaption", K::Caption, {48, 280, 60, 14},
          QT_TRANSLATE_NOOP("TForm1", "Körcsomók: "), C::RingNodesSpin, C::RingNodesCaption, C::RingNodesValue),
    Label(C::RingNodesValue, "RingNodesValue", K::Value, {144, 280, 6, 14}, "", C::RingNodesSpin,
          C::RingNodesCaption, C::RingNodesValue),
    Push(C::QuitButton, "QuitButton", {52, 324, 49, 25}, QT_TRANSLATE_NOOP("TForm1", "Kilépés"), 10, A::Quit),
};

constexpr bool RowsInOrder() {
  for (int i = 0; i < kControlCount; ++i)
    if (static_cast<int>(kRows[i].role) != i) return false;
  return true;
}
static_assert(RowsInOrder(), "the rows follow Control");

constexpr Control kTabOrder[kTabStopCount] = {C::RingNodesSpin, C::YNodesSpin,  C::XNodesSpin,    C::ShapeRectangle,
                                              C::ShapeCircle,   C::ShapeString, C::AmplitudeSpin, C::SlowdownSpin,
                                              C::StepButton,    C::PlayButton,  C::QuitButton};

constexpr bool TabOrderMatchesRows() {
  for (int i = 0; i < kTabStopCount; ++i)
    if (kRows[static_cast<int>(kTabOrder[i])].tabPosition != i) return false;
  return true;
}
static_assert(TabOrderMatchesRows(), "each tab stop's row names its place");

constexpr BevelRow kBevels[kBevelCount] = {
    {"ValuesFrame", {14, 48, 145, 73}},
    {"ShapesFrame", {14, 128, 145, 49}},
    {"NodesFrame", {14, 184, 145, 121}},
};

}  // namespace

const char* const kXNodesLineCaption = QT_TRANSLATE_NOOP("TForm1", "x csomóvonal");
const char* const kXNodesPointCaption = QT_TRANSLATE_NOOP("TForm1", "x csomópont");
const char* const kYNodesCaption = QT_TRANSLATE_NOOP("TForm1", "y csomóvonal");
const char* const kRingNodesCaption = QT_TRANSLATE_NOOP("TForm1", "Körcsomók");

const ControlRow (&PanelControls())[kControlCount] { return kRows; }
const Control (&PanelTabOrder())[kTabStopCount] { return kTabOrder; }
const BevelRow (&PanelBevels())[kBevelCount] { return kBevels; }

const ControlRow* FindControl(const char* name) {
  for (const ControlRow& r : kRows)
    if (std::strcmp(r.name, name) == 0) return &r;
  return nullptr;
}

TWaveMode ShapeOf(Control radio) {
  switch (radio) {
    case C::ShapeString: return wmString;
    case C::ShapeRectangle: return wmRectangle;
    default: return wmCircle;
  }
}

Control RadioOf(TWaveMode shape) {
  switch (shape) {
    case wmString: return C::ShapeString;
    case wmRectangle: return C::ShapeRectangle;
    case wmCircle: break;
  }
  return C::ShapeCircle;
}

}  // namespace quelmora
