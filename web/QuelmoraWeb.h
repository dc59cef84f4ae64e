// The web page's side of the panel: a session holds the parameters, a timer
// whose state the page's script reads and runs, a view that records what
// changed (the panel, which of the player's 16 frames shows and, when it
// was rendered just now, its RGBA bytes for the canvas, the description,
// close), and the controller itself, whose state the script reads. The
// page's script forwards every event
// to it through the C functions of QuelmoraWeb.cpp and paints what it reads
// back; the panel's rules live only in PanelController.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Panel.h"
#include "SpinPress.h"
#include "TimerRhythm.h"
#include "PictureLanguage.h"

namespace quelmora::web {

// What has changed since the script last asked (Session::TakeChanges).
enum Change : std::uint32_t {
  kPanelChanged = 1,        // a caption, visibility, the checked shape, a button's state
  kFrameChanged = 2,        // a frame was shown
  kDescriptionChanged = 4,  // the description changed (not on replay ticks)
  kClosed = 8,              // "Kilépés": the controller is released
  kFrameRendered = 16,      // the frame shown was rendered now: Rgba() holds its new bytes
};

// Records what the page must repaint; what the panel shows is the
// controller's state (PanelController::State), read when the script asks.
class RecordingView : public IPanelView {
 public:
  // The player's parameters tell which of its frames a shown frame is.
  explicit RecordingView(const WaveParameters& params);
  void ShowFrame(const Raster& frame, int x, int y) override;
  void MoveToStartupPosition() override {}  // a page does not move
  void SetCaption(Control, const std::string&) override { changes_ |= kPanelChanged; }
  void SetControlVisible(Control, bool) override { changes_ |= kPanelChanged; }
  void SetControlEnabled(Control, bool) override { changes_ |= kPanelChanged; }
  void SetShapeChecked(TWaveMode) override { changes_ |= kPanelChanged; }
  void PictureDescriptionChanged() override { changes_ |= kDescriptionChanged; }
  void CloseView() override { changes_ |= kClosed; }

  // The player keeps its frames in slots 0..15: a frame rendered into slot k
  // is shown from there on replay until a change renders them again. The
  // view converts a frame to canvas bytes only when it was rendered; a
  // replayed frame is named by its slot alone, whose bytes the page keeps.
  // The slot of the frame last shown:
  int FrameSlot() const { return frameSlot_; }
  // The frame last rendered: width x height pixels, 4 bytes each (red,
  // green, blue, 255), rows top to bottom, as canvas ImageData takes them.
  const std::uint8_t* Rgba() const { return rgba_.get(); }
  int FrameX() const { return frameX_; }
  int FrameY() const { return frameY_; }
  std::uint32_t FramesShown() const { return framesShown_; }
  std::uint32_t TakeChanges();

 private:
  const WaveParameters& params_;
  // Written by the first rendered frame, untouched before: a fresh page's
  // memory costs a page fault at its first write.
  std::unique_ptr<std::uint8_t[]> rgba_;
  int frameSlot_ = 0;
  int frameX_ = 0, frameY_ = 0;
  std::uint32_t framesShown_ = 0;
  std::uint32_t changes_ = kPanelChanged;
};

// Raster words (0xFFRRGGBB) to RGBA bytes, exactly.
void RasterToRgba(const Raster& frame, std::uint8_t* out);

class Session {
 public:
  // The picture's labels in `language`.
  explicit Session(PictureLanguage language = PictureLanguage::Hungarian);
  ~Session();

  // Presets from the page's address, before Activate: one name and value
  // ("x-nodes", "2") at a time, judged by the core's options parser (the
  // same names, values and ranges as quelmora-export's options; every byte
  // counts, a NUL included). A refused value keeps its default; the other
  // values still apply. The page words its own notices.
  enum class PresetResult { Taken, UnknownName, BadValue };
  PresetResult AddPreset(const std::string& name, const std::string& value);
  // The option the last AddPreset named (when its name was known).
  PictureOption LastOption() const { return lastOption_; }
  // The circle's cap on the node counts, judged once all are read as the
  // exporter judges it; a count over the cap falls back to its default.
  // The options that fell back, x before y.
  std::vector<PictureOption> FinishPresets();
  bool HasPreset() const { return hasPreset_; }

  // The first activation: the defaults, the preset, the shape's panel, play.
  void Activate();

  PanelController& Controller() { return *controller_; }
  RecordingView& View() { return view_; }
  // The player's timer; the page keeps one wake-up armed where it says.
  TimerRhythm& Timer() { return timer_; }
  // The press of a spin button (by its control).
  SpinPress& Spin(Control c) { return spins_[static_cast<int>(c)]; }
  WaveParameters& Params() { return params_; }

  // The picture's description in the current words.
  std::string Description() const;
  void SetWords(const DescriptionWords& words) {
    words_ = words;
    words_.labels = language_;
  }
  // modes= of the address, before Activate: "designed" or "exact" as
  // --modes takes them; false (and the designed model kept) for anything
  // else.
  bool SetModes(const std::string& value);
  // The file name the window saves the frame on screen under
  // (quelmora-kor-x1-y0-r2-a50-f07.png).
  std::string PictureFileName() const;

 private:
  WaveParameters params_;  // before the view, which reads it
  TimerRhythm timer_{kFirstTickIntervalMs, true};
  RecordingView view_;
  std::unique_ptr<PanelController> controller_;
  PictureOptions preset_;
  bool hasPreset_ = false;
  PictureOption lastOption_ = PictureOption::Shape;
  DescriptionWords words_;
  SpinPress spins_[kControlCount];
  PictureLanguage language_;
};

}  // namespace quelmora::web
