#include "Panel.h"

#include <algorithm>
#include <cstdio>

#include "ModeFrequency.h"
#include "ModeLabel.h"

namespace quelmora {

namespace {

// What each spin button steps, and the value its label shows.
struct SpinRule {
  Control spin;
  bool (WaveParameters::*up)();
  bool (WaveParameters::*down)();
  std::int32_t WaveParameters::*value;
};
const SpinRule kSpinRules[] = {
    {Control::SlowdownSpin, &WaveParameters::SlowdownUp, &WaveParameters::SlowdownDown, &WaveParameters::Slowdown},
    {Control::AmplitudeSpin, &WaveParameters::AmplitudeUp, &WaveParameters::AmplitudeDown,
     &WaveParameters::Amplitude},
    {Control::RingNodesSpin, &WaveParameters::RingNodesUp, &WaveParameters::RingNodesDown,
     &WaveParameters::RingNodes},
    {Control::XNodesSpin, &WaveParameters::XNodesUp, &WaveParameters::XNodesDown, &WaveParameters::XNodes},
    {Control::YNodesSpin, &WaveParameters::YNodesUp, &WaveParameters::YNodesDown, &WaveParameters::YNodes},
};

const SpinRule* RuleOf(Control spin) {
  for (const SpinRule& r : kSpinRules)
    if (r.spin == spin) return &r;
  return nullptr;
}

}  // namespace

PanelState DesignedPanelState() {
  PanelState state;
  WaveParameters defaults;
  defaults.ResetParameters();
  for (const ControlRow& row : PanelControls()) {
    const int i = static_cast<int>(row.role);
    state.caption[i] = row.kind == ControlKind::Value ? std::to_string(defaults.*RuleOf(row.spin)->value) : row.caption;
    state.visible[i] = true;
    state.enabled[i] = row.role != Control::StepButton;
    state.range[i] = {0, 0, 0};
  }
  state.checked = defaults.Mode;
  return state;
}

PanelController::PanelController(WaveParameters& params, ITimer& timer, IPanelView& view, PictureLanguage language)
    : Params(params), timer_(timer), view_(view), state_(DesignedPanelState()) {
  SetRanges();
  player_ = std::make_unique<Player>(Params, timer_, static_cast<IPlayerView&>(*this), language);
}

PanelController::~PanelController() = default;

void PanelController::SetPreset(const PictureOptions& preset) {
  preset_ = preset;
  hasPreset_ = true;
}

void PanelController::Activate() {
  if (state_.closed || player_->Released()) return;
  player_->Renderer().ResetHorizon();
  Params.FramePos = 0;
  Params.ResetParameters();
  if (hasPreset_) {
    ApplyPictureOptions(preset_, Params);
    ShowValue(Control::SlowdownValue, Params.Slowdown);
  }
  ApplyMode();
  // "Folyamatos"'s click, whatever the button's state.
  player_->Play();
  Changed();
}

void PanelController::Release() {
  if (state_.closed) return;
  state_.closed = true;
  player_->Release();
  timer_.SetEnabled(false);
}

bool PanelController::Playing() const { return !state_.closed && timer_.Enabled(); }

PictureState PanelController::Described() const {
  PictureState s;
  s.Mode = Params.Mode;
  s.XNodes = Params.XNodes;
  s.YNodes = Params.YNodes;
  s.RingNodes = Params.RingNodes;
  s.Amplitude = Params.Amplitude;
  s.Frame = shown_.Frame;
  s.Playing = Playing();
  s.Modes = Params.Modes;
  s.Slowdown = Params.Slowdown;
  return s;
}

void PanelController::ShowFrame(const Raster& frame, int x, int y) {
  shown_ = Described();
  shown_.Frame = Params.FramePos;
  view_.ShowFrame(frame, x, y);
}

void PanelController::Tick() {
  if (!state_.closed) player_->Tick();
}

void PanelController::Handle(Control control, ControlEvent event) {
  if (state_.closed) return;
  const ControlRow& row = RowOf(control);
  switch (row.kind) {
    case ControlKind::PushButton:
      if (event != ControlEvent::Click) return;
      if (control == Control::PlayButton) {
        player_->Play();
        Changed();
      } else if (control == Control::StepButton) {
        player_->Step();
        Changed();
      } else {
        Release();
        view_.CloseView();
      }
      return;
    case ControlKind::RadioButton:
      if (event == ControlEvent::Click) ChooseShape(ShapeOf(control));
      return;
    case ControlKind::SpinButton:
      if (event != ControlEvent::Click) StepValue(control, event == ControlEvent::Up);
      return;
    case ControlKind::Caption:
    case ControlKind::Value: return;
  }
}

// ---------------------------------------------------------------- the panel

void PanelController::SetCaption(Control label, const std::string& text) {
  state_.caption[static_cast<int>(label)] = text;
  view_.SetCaption(label, text);
}

void PanelController::ShowValue(Control label, std::int32_t value) { SetCaption(label, std::to_string(value)); }

void PanelController::SetVisible(Control control, bool visible) {
  state_.visible[static_cast<int>(control)] = visible;
  view_.SetControlVisible(control, visible);
}

void PanelController::SetEnabled(Control control, bool enabled) {
  state_.enabled[static_cast<int>(control)] = enabled;
  view_.SetControlEnabled(control, enabled);
}

void PanelController::SetRanges() {
  const std::int32_t lines = Params.Mode == wmCircle ? 1 : kMaxNodes;
  auto set = [this](Control c, SpinRange r) { state_.range[static_cast<int>(c)] = r; };
  set(Control::SlowdownSpin, {kMinSlowdown, kMaxSlowdown, kSlowdownStep});
  set(Control::AmplitudeSpin, {kMinAmplitude, kMaxAmplitude, kAmplitudeStep});
  set(Control::RingNodesSpin, {0, kMaxNodes, 1});
  set(Control::XNodesSpin, {0, lines, 1});
  set(Control::YNodesSpin, {0, lines, 1});
}

void PanelController::Changed() { view_.PictureDescriptionChanged(); }

void PanelController::ApplyMode() {
  Params.ApplyShape();
  state_.checked = Params.Mode;
  SetRanges();
  view_.SetShapeChecked(Params.Mode);

  using C = Control;
  const bool membrane = Params.Mode != wmString;
  const bool circle = Params.Mode == wmCircle;
  if (membrane) {
    SetCaption(C::XNodesCaption, kXNodesLineCaption);
    SetCaption(C::YNodesCaption, kYNodesCaption);
    SetCaption(C::RingNodesCaption, kRingNodesCaption);
  } else {
    SetCaption(C::XNodesCaption, kXNodesPointCaption);
  }
  SetVisible(C::XNodesValue, true);
  SetVisible(C::YNodesCaption, membrane);
  SetVisible(C::YNodesValue, membrane);
  SetVisible(C::YNodesSpin, membrane);
  SetVisible(C::RingNodesCaption, circle);
  SetVisible(C::RingNodesValue, circle);
  SetVisible(C::RingNodesSpin, circle);

  ShowValue(C::AmplitudeValue, Params.Amplitude);
  ShowValue(C::RingNodesValue, Params.RingNodes);
  ShowValue(C::XNodesValue, Params.XNodes);
  ShowValue(C::YNodesValue, Params.YNodes);
  Changed();
}

void PanelController::ChooseShape(TWaveMode shape) {
  Params.SelectShape(shape);
  ApplyMode();
}

// A spin half: one step of its value, its label shows the new value. The
// slowdown changes the pace, not the picture, so it leaves the
// description alone; so does a step at the end of a range.
void PanelController::StepValue(Control spin, bool up) {
  const SpinRule& rule = *RuleOf(spin);
  const bool changed = (Params.*(up ? rule.up : rule.down))();
  ShowValue(RowOf(spin).valueLabel, Params.*rule.value);
  if (changed && spin != Control::SlowdownSpin) Changed();
}

// ---------------------------------------------------------------- direct keys

void PanelController::SetModes(ModeModel modes) {
  if (state_.closed) return;
  if (Params.SetModes(modes)) Changed();
}

bool PanelController::RunAction(KeyAction action) {
  if (state_.closed || action == KeyAction::None) return false;
  if (action == KeyAction::ToggleModes) {
    SetModes(Params.Modes == ModeModel::Exact ? ModeModel::Designed : ModeModel::Exact);
    return true;
  }
  for (const ControlRow& row : PanelControls()) {
    ControlEvent event;
    if (action == row.click) event = ControlEvent::Click;
    else if (action == row.up) event = ControlEvent::Up;
    else if (action == row.down) event = ControlEvent::Down;
    else continue;
    if (!Visible(row.role) || !Enabled(row.role)) return false;
    // A shape already chosen runs nothing: a click on a checked radio
    // button changes nothing.
    if (row.kind == ControlKind::RadioButton && Params.Mode == ShapeOf(row.role)) return true;
    Handle(row.role, event);
    return true;
  }
  return false;
}

}  // namespace quelmora
