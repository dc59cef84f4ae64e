// The control panel, declared once: one row per control with what it is,
// where it lies, what it says, where the keyboard reaches it and which
// keys stand for it. The desktop window creates its widgets from these rows
// and the web page its elements; the panel's rules (Panel.h) speak of the
// controls by these roles.
#pragma once

#include <cstdint>

#include "KeyActions.h"
#include "Palette.h"
#include "WaveParameters.h"

// Marks a text for the translation tools without translating it here (the
// same macro the toolkit defines, so a file may include both).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quelmora {

// The controls by what they are, in the order they are created (which
// also stacks them: a later one lies on top where two overlap).
enum class Control : int {
  PlayButton,        // "Folyamatos"
  StepButton,        // "Egy lépés"
  SlowdownSpin,
  SlowdownCaption,   // "Lassítás"
  SlowdownValue,
  AmplitudeSpin,
  AmplitudeCaption,  // "Amplitudó"
  AmplitudeValue,
  ShapeString,       // "Húr"
  ShapeCircle,       // "Kör"
  ShapeRectangle,    // "Téglalap"
  XNodesSpin,
  XNodesCaption,     // "x csomóvonal" / "x csomópont"
  XNodesValue,
  YNodesSpin,
  YNodesCaption,     // "y csomóvonal"
  YNodesValue,
  RingNodesSpin,
  RingNodesCaption,  // "Körcsomók"
  RingNodesValue,
  QuitButton,        // "Kilépés"
};
constexpr int kControlCount = static_cast<int>(Control::QuitButton) + 1;

enum class ControlKind : int {
  PushButton,
  SpinButton,   // an upper and a lower half
  RadioButton,  // one of the shapes
  Caption,      // a label naming a value
  Value,        // a label with a value's digits
};

// A spin button held down repeats its click kSpinFirstRepeatMs after the
// press and then every kSpinRepeatMs, counted from the press.
constexpr int kSpinFirstRepeatMs = 400;
constexpr int kSpinRepeatMs = 100;

// What a control is asked to do: a click, or a spin button's halves.
enum class ControlEvent : int { Click, Up, Down };

// Where a control lies, in pixels of the panel's inner area.
struct ControlRect {
  int left, top, width, height;
};

struct ControlRow {
  Control role;
  const char* name;  // the role's name: "XNodesSpin"
  ControlKind kind;
  ControlRect rect;  // a label's width is its text's, measured from its left edge
  // The designed caption (Hungarian, with its padding) for buttons, radio
  // buttons and captions; empty for spin buttons and values.
  const char* caption;
  int tabPosition;  // in the panel's keyboard order; -1 for labels
  // A radio button whose text lies to the left of its circle.
  bool textLeft;
  // The keys: a click's (push and radio buttons), the halves' (spin
  // buttons); KeyAction::None where the control has none.
  KeyAction click, up, down;
  // The group of a spin button: the spin button, its caption and its value
  // label, the same in each of the three rows; the control itself in all
  // three for the others.
  Control spin, captionLabel, valueLabel;
};

// Every control, in the order of Control.
const ControlRow (&PanelControls())[kControlCount];
inline const ControlRow& RowOf(Control c) { return PanelControls()[static_cast<int>(c)]; }
// The control named `name`, or null.
const ControlRow* FindControl(const char* name);
// The controls that take the keyboard, in its order.
constexpr int kTabStopCount = 11;
const Control (&PanelTabOrder())[kTabStopCount];

// The shape a radio button chooses, and the radio button of a shape.
TWaveMode ShapeOf(Control radio);
Control RadioOf(TWaveMode shape);

// The frames around groups of controls, drawn under them.
struct BevelRow {
  const char* name;
  ControlRect rect;
};
constexpr int kBevelCount = 3;
const BevelRow (&PanelBevels())[kBevelCount];

// The window around the panel: where it shows the picture (the frame's
// top-left corner), and its colours ($00BBGGRR).
constexpr int kPictureLeft = 194;
constexpr int kPictureTop = 36;
constexpr TColor clNavy = 0x00800000;      // the window, the banner, around the picture
constexpr TColor clDeepNavy = 0x00400000;  // the panel
constexpr TColor clYellow = 0x0000FFFF;    // captions and the shapes' texts

// The captions the rules give the node captions after creation.
extern const char* const kXNodesLineCaption;   // a membrane's nodal lines
extern const char* const kXNodesPointCaption;  // the string's nodes
extern const char* const kYNodesCaption;
extern const char* const kRingNodesCaption;

}  // namespace quelmora
