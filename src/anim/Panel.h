// The control panel's rules, without any toolkit: what each spin half, radio
// button and push button does to the parameters, the captions, which
// controls show, and the player. The desktop window and the web page both
// forward their events here and show what they are told through IPanelView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KeyActions.h"
#include "PanelControls.h"
#include "PictureDescription.h"
#include "PictureOptions.h"
#include "Player.h"
#include "WaveParameters.h"

namespace quelmora {

// How long a message (a picture saved, a save that failed) stays in the
// banner before its caption returns, in milliseconds.
constexpr int kBannerMessageMs = 4000;

// What the panel shows, as the rules set it. The view shows each change it
// is told of; captions come in Hungarian, the language of the design, and
// the view translates them if it shows another language. Value labels get
// their digits. The controller keeps all of it (PanelController::State).
class IPanelView {
 public:
  virtual ~IPanelView() = default;
  // Copies the whole frame to the window with its top-left corner at (x, y).
  virtual void ShowFrame(const Raster& frame, int x, int y) = 0;
  virtual void SetCaption(Control label, const std::string& text) = 0;
  virtual void SetControlVisible(Control control, bool visible) = 0;
  // "Folyamatos" and "Egy lépés".
  virtual void SetControlEnabled(Control control, bool enabled) = 0;
  // Checks the radio button of `shape` and clears the other two.
  virtual void SetShapeChecked(TWaveMode shape) = 0;
  // Moves the window to the position its launcher asked for.
  virtual void MoveToStartupPosition() = 0;
  // The picture's description (DescribePicture) has changed: a new shape,
  // a changed value, a step, play started or stopped. Not on replay ticks.
  virtual void PictureDescriptionChanged() = 0;
  // "Kilépés": the view closes (the window) or stops and offers a restart
  // (the page). The controller has already released the player.
  virtual void CloseView() = 0;
};

// The values a spin button steps through: its least and greatest value and
// its step.
struct SpinRange {
  std::int32_t minimum, maximum, step;
};

// Everything the panel shows, as the rules last set it: what the view has
// been told, in one piece.
struct PanelState {
  std::string caption[kControlCount];  // Hungarian; digits for the values
  bool visible[kControlCount];
  bool enabled[kControlCount];  // the push buttons' as the player sets them; the rest enabled
  TWaveMode checked = wmCircle;
  SpinRange range[kControlCount];  // a spin button's, with the current shape; {0, 0, 0} for the rest
  bool closed = false;             // after "Kilépés" nothing runs any more
};
// The panel as designed, before the rules change it: every caption, every
// value at its default, "Egy lépés" disabled, the circle checked.
PanelState DesignedPanelState();

class PanelController : private IPlayerView {
 public:
  // The window's creation: the player with its sample buffer, work bitmap
  // and 16 frame slots; the circle; nothing shown yet. `params` is shared
  // with the view and outlives the controller. The picture's labels are in
  // `language`.
  PanelController(WaveParameters& params, ITimer& timer, IPanelView& view,
                  PictureLanguage language = PictureLanguage::Hungarian);
  ~PanelController();
  PanelController(const PanelController&) = delete;
  PanelController& operator=(const PanelController&) = delete;

  WaveParameters& Params;
  Player& ThePlayer() { return *player_; }
  const Player& ThePlayer() const { return *player_; }

  // The picture shown first instead of the defaults, applied by Activate
  // after the defaults. The options must have passed CheckPictureOptions.
  void SetPreset(const PictureOptions& preset);
  // The first activation: the defaults (and the preset), the shape's
  // panel, then play.
  void Activate();

  // One tick of the timer.
  void Tick();
  // What a control does: "Folyamatos" plays, "Egy lépés" stops or steps,
  // "Kilépés" releases the player and closes the view, a shape's radio
  // button chooses its shape (whatever is checked), a spin button's half
  // steps its value by one step (its label shows the new value). An event
  // a control does not take does nothing; so does every event after
  // "Kilépés". The control need not show: the view passes what its user did.
  void Handle(Control control, ControlEvent event);
  // Shows the panel of the current shape: checks its radio button, sets
  // the node captions and which spin buttons show, and every value label.
  void ApplyMode();

  // A panel action of the key table (shapes, values, play, step, quit):
  // does what the event of the control it stands for does (Handle);
  // nothing when its control is hidden or disabled. A shape already chosen
  // runs nothing (a click on a checked radio button changes nothing). False for the
  // actions the panel has no control for (help, zoom, copy, save) and for a
  // hidden or disabled control.
  bool RunAction(KeyAction action);
  // The designed model or the exact modes (ToggleModes runs this with the
  // other one): a change starts a new pass and is announced.
  void SetModes(ModeModel modes);

  // What the panel shows now.
  const PanelState& State() const { return state_; }
  bool Visible(Control c) const { return state_.visible[static_cast<int>(c)]; }
  bool Enabled(Control c) const { return state_.enabled[static_cast<int>(c)]; }
  // The range of a spin button's value with the current shape (the
  // circle's line counts stop at 1); {0, 0, 0} for a control that is no
  // spin button.
  SpinRange RangeOf(Control spin) const { return state_.range[static_cast<int>(spin)]; }
  bool Playing() const;
  bool Closed() const { return state_.closed; }
  // For the description: the current shape and values, the frame on
  // screen and play.
  PictureState Described() const;
  // The shape and values the frame on screen was drawn with.
  PictureState Shown() const { return shown_; }
  // Releases the player (the slots, the work bitmap, the sample buffer)
  // and stops the timer; events do nothing afterwards.
  void Release();

 private:
  void ShowValue(Control label, std::int32_t value);
  void SetCaption(Control label, const std::string& text);
  void SetVisible(Control control, bool visible);
  void SetEnabled(Control control, bool enabled);
  void SetRanges();
  void Changed();
  void ChooseShape(TWaveMode shape);
  // One step of a spin button's value: its label shows the new value, and
  // a changed picture is announced; a step that changes nothing announces
  // nothing.
  void StepValue(Control spin, bool up);
  // The player's view: notes what each frame shown was drawn with and the
  // buttons' states, and passes them on to the panel's view.
  void ShowFrame(const Raster& frame, int x, int y) override;
  void SetPlayEnabled(bool enabled) override { SetEnabled(Control::PlayButton, enabled); }
  void SetStepEnabled(bool enabled) override { SetEnabled(Control::StepButton, enabled); }
  bool PlayEnabled() const override { return Enabled(Control::PlayButton); }
  bool StepEnabled() const override { return Enabled(Control::StepButton); }
  void MoveToStartupPosition() override { view_.MoveToStartupPosition(); }

  ITimer& timer_;
  IPanelView& view_;
  PanelState state_;
  std::unique_ptr<Player> player_;
  bool hasPreset_ = false;
  PictureOptions preset_;
  PictureState shown_;
};

}  // namespace quelmora
