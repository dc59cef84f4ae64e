// The panel's keyboard walk, the same in the window and the page. Tab and
// Shift+Tab go to the next or previous tab stop (a push button or the
// checked shape) from every control, a spin button included; the arrow keys
// go to the next (Right, Down) or previous (Left, Up) control in the
// keyboard's order, spin buttons and unchecked shapes included; a spin
// button keeps Up and Down, which click its halves. Hidden and disabled
// controls are passed by; after "Kilépés" no control takes the focus.
#pragma once

#include "Panel.h"
#include "PanelControls.h"

namespace quelmora {

enum class WalkKey { Tab, Backtab, Left, Right, Up, Down };

struct Walk {
  bool walks;  // false: the key is not the walk's here (a spin button's Up and Down)
  bool moves;  // the focus goes to `to`; false when no other control can take it
  Control to;
};

// Where `key` takes the focus from `from` with the panel as `state` shows it.
Walk WalkFocus(Control from, WalkKey key, const PanelState& state);

// Whether a control can take the focus now, and whether it is a tab stop.
bool TakesFocus(Control c, const PanelState& state);
bool IsTabStop(Control c, const PanelState& state);

}  // namespace quelmora
