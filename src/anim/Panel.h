// The control panel's rules, without any toolkit: what each spin half, radio
// button and push button does to the parameters, the captions, which
// controls show, and the player. The desktop window and the web page both
// forward their events here and show what they are told through IPanelView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KeyActions.h"
#include "PictureOptions.h"
#include "Player.h"
#include "WaveParameters.h"

namespace quelmora {

// The panel's controls the rules change, by their names in the window.
enum class PanelItem : int {
  Button1,       // "Folyamatos"
  Button2,       // "Egy lépés"
  Button3,       // "Kilépés"
  SpinButton1,   // slowdown
  SpinButton2,   // amplitude
  SpinButton3,   // ring nodes
  SpinButton4,   // x nodes
  SpinButton5,   // y nodes
  RadioButton1,  // "Kör"
  RadioButton2,  // "Téglalap"
  RadioButton3,  // "Húr"
  Label1,        // "Lassítás"
  Label2,        // "Amplitudó"
  Label3,        // "Körcsomók"
  Label4,        // "x csomóvonal" / "x csomópont"
  Label5,        // "y csomóvonal"
  Label6,        // slowdown value
  Label7,        // amplitude value
  Label8,        // ring nodes value
  Label9,        // x nodes value
  Label10,       // y nodes value
};
constexpr int kPanelItemCount = static_cast<int>(PanelItem::Label10) + 1;

// How long a message (a picture saved, a save that failed) stays in the
// banner before its caption returns, in milliseconds.
constexpr int kBannerMessageMs = 4000;

// What the panel shows, as the rules set it. The view shows each change it
// is told of; captions come in Hungarian, the language of the design, and
// the view translates them if it shows another language. Value labels get
// their digits.
class IPanelView : public IPlayerView {
 public:
  virtual void SetCaption(PanelItem label, const std::string& text) = 0;
  virtual void SetItemVisible(PanelItem item, bool visible) = 0;
  // Checks the radio button of `shape` and clears the other two.
  virtual void SetShapeChecked(TWaveMode shape) = 0;
  // The picture's description (DescribePicture) has changed: a new shape,
  // a changed value, a step, play started or stopped. Not on replay ticks.
  virtual void PictureDescriptionChanged() = 0;
  // "Kilépés": the view closes (the window) or stops and offers a restart
  // (the page). The controller has already released the player.
  virtual void CloseView() = 0;
};

// What the picture shows, for its description.
struct PictureState {
  TWaveMode Mode = wmCircle;
  std::int32_t XNodes = 0, YNodes = 0, RingNodes = 0, Amplitude = 0;
  std::int32_t Frame = 0;  // the frame shown, 0..kLastFrame
  bool Playing = false;
};

// The words of a picture's description in one language. The format takes
// Qt-style markers: %1 shape, %2 node counts, %3 amplitude, %4 frame
// number counted from 1, %5 frame count, %6 playing or stopped, %7 the
// frame's number as the saved file's name and the exporter's --frame count
// it (0 to kLastFrame), %8 the last frame's number (kLastFrame). The node
// formats take %1, %2, %3 for x, y and ring nodes.
struct DescriptionWords {
  std::string stringShape, circleShape, rectangleShape;
  std::string stringNodes, circleNodes, rectangleNodes;
  std::string playing, stopped;
  std::string format;
};
// The Hungarian words (the window's source texts).
DescriptionWords HungarianDescriptionWords();
// Replaces %1..%9 in `format` by args[0..8] (a marker without an argument
// stays as it is).
std::string FillMarkers(const std::string& format, const std::string* args, int count);
std::string DescribePicture(const PictureState& state, const DescriptionWords& words);

// The name a saved picture of `state` gets, in both front ends:
// "quelmora-kor-x1-y0-r2-a50-f07.png" (the shape in Hungarian without
// accents, the node counts, the amplitude, the frame counted from 0 as the
// exporter's --frame counts it), with "-z2" before ".png" for a picture
// saved at a zoom above 1.
std::string PictureFileName(const PictureState& state, int zoom);

// The values a spin button steps through: its least and greatest value and
// its step.
struct SpinRange {
  std::int32_t minimum, maximum, step;
};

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

  // The handlers.
  void Timer1Timer();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void SpinButton2UpClick();
  void SpinButton2DownClick();
  void SpinButton3UpClick();
  void SpinButton3DownClick();
  void SpinButton4UpClick();
  void SpinButton4DownClick();
  void SpinButton5UpClick();
  void SpinButton5DownClick();
  // Shows the panel of the current shape: checks its radio button, sets
  // the node captions and which spin buttons show, and every value label.
  void ApplyMode();

  // A panel action of the key table (shapes, values, play, step, quit):
  // does what the click it stands for does, through the same handler;
  // nothing when its control is hidden or disabled. A shape already chosen
  // runs nothing (a click on a checked radio button changes nothing). False for the
  // actions the panel has no control for (help, zoom, copy, save) and for a
  // hidden or disabled control.
  bool RunAction(KeyAction action);

  // Whether the rules show an item now (the push buttons' enabled state is
  // the player's, asked from the view).
  bool ItemVisible(PanelItem item) const { return visible_[static_cast<int>(item)]; }
  // The range of a spin button's value with the current shape (the
  // circle's line counts stop at 1); {0, 0, 0} for an item that is no spin
  // button.
  SpinRange RangeOf(PanelItem spin) const;
  bool Playing() const;
  bool Closed() const { return closed_; }
  // For the description: the current shape and values, the frame on
  // screen and play.
  PictureState Described() const;
  // The shape and values the frame on screen was drawn with.
  PictureState Shown() const { return shown_; }
  // Releases the player (the slots, the work bitmap, the sample buffer)
  // and stops the timer; the handlers do nothing afterwards.
  void Release();

 private:
  void ShowValue(PanelItem label, std::int32_t value);
  void SetVisible(PanelItem item, bool visible);
  void Changed();
  // One step of a value: its label shows the new value, and a changed
  // picture is announced; a step that changes nothing announces nothing.
  void StepValue(bool (WaveParameters::*step)(), std::int32_t WaveParameters::*value, PanelItem label);
  // The player's view: notes what each frame shown was drawn with, then
  // passes everything on to the panel's view.
  void ShowFrame(const Raster& frame, int x, int y) override;
  void SetButton1Enabled(bool enabled) override { view_.SetButton1Enabled(enabled); }
  void SetButton2Enabled(bool enabled) override { view_.SetButton2Enabled(enabled); }
  bool Button1Enabled() const override { return view_.Button1Enabled(); }
  bool Button2Enabled() const override { return view_.Button2Enabled(); }
  void MoveToStartupPosition() override { view_.MoveToStartupPosition(); }

  ITimer& timer_;
  IPanelView& view_;
  std::unique_ptr<Player> player_;
  bool hasPreset_ = false;
  PictureOptions preset_;
  bool visible_[kPanelItemCount];
  PictureState shown_;
  bool closed_ = false;
};

}  // namespace quelmora
