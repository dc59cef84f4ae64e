#include "KeyboardWalk.h"

namespace quelmora {

bool TakesFocus(Control c, const PanelState& state) {
  const int i = static_cast<int>(c);
  return !state.closed && state.visible[i] && state.enabled[i] && RowOf(c).tabPosition >= 0;
}

bool IsTabStop(Control c, const PanelState& state) {
  const ControlRow& row = RowOf(c);
  return row.kind == ControlKind::PushButton || (row.kind == ControlKind::RadioButton && ShapeOf(c) == state.checked);
}

Walk WalkFocus(Control from, WalkKey key, const PanelState& state) {
  const ControlRow& row = RowOf(from);
  if (row.kind == ControlKind::SpinButton && (key == WalkKey::Up || key == WalkKey::Down)) return {false, false, from};
  const bool tabStopsOnly = key == WalkKey::Tab || key == WalkKey::Backtab;
  const bool forward = key == WalkKey::Tab || key == WalkKey::Right || key == WalkKey::Down;
  if (row.tabPosition < 0) return {true, false, from};
  const auto& order = PanelTabOrder();
  int i = row.tabPosition;
  for (int step = 1; step < kTabStopCount; ++step) {
    i = (i + (forward ? 1 : kTabStopCount - 1)) % kTabStopCount;
    const Control c = order[i];
    if (!TakesFocus(c, state) || (tabStopsOnly && !IsTabStop(c, state))) continue;
    return {true, true, c};
  }
  return {true, false, from};
}

}  // namespace quelmora
