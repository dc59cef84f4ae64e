#include "Panel.h"

#include <algorithm>
#include <cstdio>

namespace quelmora {

DescriptionWords HungarianDescriptionWords() {
  DescriptionWords w;
  w.stringShape = "húr";
  w.circleShape = "kör alakú membrán";
  w.rectangleShape = "téglalap alakú membrán";
  w.stringNodes = "csomópont: %1";
  w.circleNodes = "x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3";
  w.rectangleNodes = "x csomóvonal: %1, y csomóvonal: %2";
  w.playing = "folyamatos lejátszás";
  w.stopped = "megállítva";
  w.format = "Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6";
  return w;
}

std::string FillMarkers(const std::string& format, const std::string* args, int count) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const int n = format[i + 1] - '1';
      if (n < count) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string DescribePicture(const PictureState& s, const DescriptionWords& w) {
  const std::string counts[3] = {std::to_string(s.XNodes), std::to_string(s.YNodes), std::to_string(s.RingNodes)};
  std::string shape, nodes;
  switch (s.Mode) {
    case wmString:
      shape = w.stringShape;
      nodes = FillMarkers(w.stringNodes, counts, 1);
      break;
    case wmCircle:
      shape = w.circleShape;
      nodes = FillMarkers(w.circleNodes, counts, 3);
      break;
    case wmRectangle:
      shape = w.rectangleShape;
      nodes = FillMarkers(w.rectangleNodes, counts, 2);
      break;
  }
  const std::string args[8] = {shape,
                               nodes,
                               std::to_string(s.Amplitude),
                               std::to_string(s.Frame + 1),
                               std::to_string(kFrameCount),
                               s.Playing ? w.playing : w.stopped,
                               std::to_string(s.Frame),
                               std::to_string(kLastFrame)};
  return FillMarkers(w.format, args, 8);
}

std::string PictureFileName(const PictureState& s, int zoom) {
  static const char* const kShape[] = {"hur", "kor", "teglalap"};
  char frame[8];
  std::snprintf(frame, sizeof frame, "%02d", static_cast<int>(s.Frame));
  std::string name = std::string("quelmora-") + kShape[static_cast<int>(s.Mode)] + "-x" + std::to_string(s.XNodes) +
                     "-y" + std::to_string(s.YNodes) + "-r" + std::to_string(s.RingNodes) + "-a" +
                     std::to_string(s.Amplitude) + "-f" + frame;
  if (zoom > 1) name += "-z" + std::to_string(zoom);
  return name + ".png";
}

PanelController::PanelController(WaveParameters& params, ITimer& timer, IPanelView& view, PictureLanguage language)
    : Params(params), timer_(timer), view_(view) {
  std::fill(std::begin(visible_), std::end(visible_), true);
  player_ = std::make_unique<Player>(Params, timer_, static_cast<IPlayerView&>(*this), language);
}

PanelController::~PanelController() = default;

void PanelController::SetPreset(const PictureOptions& preset) {
  preset_ = preset;
  hasPreset_ = true;
}

void PanelController::Activate() {
  if (closed_ || player_->Released()) return;
  player_->Renderer().ResetHorizon();
  Params.FramePos = 0;
  Params.ResetParameters();
  if (hasPreset_) {
    ApplyPictureOptions(preset_, Params);
    ShowValue(PanelItem::Label6, Params.Slowdown);
  }
  ApplyMode();
  Button1Click();  // the button's click, whatever its state
}

void PanelController::Release() {
  if (closed_) return;
  closed_ = true;
  player_->Release();
  timer_.SetEnabled(false);
}

bool PanelController::Playing() const { return !closed_ && timer_.Enabled(); }

PictureState PanelController::Described() const {
  PictureState s;
  s.Mode = Params.Mode;
  s.XNodes = Params.XNodes;
  s.YNodes = Params.YNodes;
  s.RingNodes = Params.RingNodes;
  s.Amplitude = Params.Amplitude;
  s.Frame = shown_.Frame;
  s.Playing = Playing();
  return s;
}

void PanelController::ShowFrame(const Raster& frame, int x, int y) {
  shown_ = Described();
  shown_.Frame = Params.FramePos;
  view_.ShowFrame(frame, x, y);
}

// ---------------------------------------------------------------- the player

void PanelController::Timer1Timer() { player_->Timer1Timer(); }

void PanelController::Button1Click() {
  player_->Button1Click();
  view_.PictureDescriptionChanged();
}

void PanelController::Button2Click() {
  player_->Button2Click();
  view_.PictureDescriptionChanged();
}

void PanelController::Button3Click() {
  Release();
  view_.CloseView();
}

// ---------------------------------------------------------------- the panel

void PanelController::ShowValue(PanelItem label, std::int32_t value) { view_.SetCaption(label, std::to_string(value)); }

void PanelController::SetVisible(PanelItem item, bool visible) {
  visible_[static_cast<int>(item)] = visible;
  view_.SetItemVisible(item, visible);
}

void PanelController::Changed() { view_.PictureDescriptionChanged(); }

void PanelController::ApplyMode() {
  Params.ApplyShape();
  view_.SetShapeChecked(Params.Mode);

  using P = PanelItem;
  const bool membrane = Params.Mode != wmString;
  const bool circle = Params.Mode == wmCircle;
  if (membrane) {
    view_.SetCaption(P::Label4, "x csomóvonal");
    view_.SetCaption(P::Label5, "y csomóvonal");
    view_.SetCaption(P::Label3, "Körcsomók");
  } else {
    view_.SetCaption(P::Label4, "x csomópont");
  }
  SetVisible(P::Label9, true);
  SetVisible(P::Label5, membrane);
  SetVisible(P::Label10, membrane);
  SetVisible(P::SpinButton5, membrane);
  SetVisible(P::Label3, circle);
  SetVisible(P::Label8, circle);
  SetVisible(P::SpinButton3, circle);

  ShowValue(P::Label7, Params.Amplitude);
  ShowValue(P::Label8, Params.RingNodes);
  ShowValue(P::Label9, Params.XNodes);
  ShowValue(P::Label10, Params.YNodes);
  Changed();
}

void PanelController::RadioButton1Click() {
  Params.SelectShape(wmCircle);
  ApplyMode();
}

void PanelController::RadioButton2Click() {
  Params.SelectShape(wmRectangle);
  ApplyMode();
}

void PanelController::RadioButton3Click() {
  Params.SelectShape(wmString);
  ApplyMode();
}

// A spin half: one step of its value, its label shows the new value. The
// slowdown changes the pace, not the picture, so it leaves the
// description alone; so does a step at the end of a range.
void PanelController::StepValue(bool (WaveParameters::*step)(), std::int32_t WaveParameters::*value, PanelItem label) {
  const bool changed = (Params.*step)();
  ShowValue(label, Params.*value);
  if (changed && label != PanelItem::Label6) Changed();
}

SpinRange PanelController::RangeOf(PanelItem spin) const {
  using P = PanelItem;
  const std::int32_t lines = Params.Mode == wmCircle ? 1 : kMaxNodes;
  switch (spin) {
    case P::SpinButton1: return {kMinSlowdown, kMaxSlowdown, kSlowdownStep};
    case P::SpinButton2: return {kMinAmplitude, kMaxAmplitude, kAmplitudeStep};
    case P::SpinButton3: return {0, kMaxNodes, 1};
    case P::SpinButton4:
    case P::SpinButton5: return {0, lines, 1};
    default: return {0, 0, 0};
  }
}

void PanelController::SpinButton4UpClick() { StepValue(&WaveParameters::XNodesUp, &WaveParameters::XNodes, PanelItem::Label9); }
void PanelController::SpinButton4DownClick() { StepValue(&WaveParameters::XNodesDown, &WaveParameters::XNodes, PanelItem::Label9); }
void PanelController::SpinButton5UpClick() { StepValue(&WaveParameters::YNodesUp, &WaveParameters::YNodes, PanelItem::Label10); }
void PanelController::SpinButton5DownClick() { StepValue(&WaveParameters::YNodesDown, &WaveParameters::YNodes, PanelItem::Label10); }
void PanelController::SpinButton3UpClick() { StepValue(&WaveParameters::RingNodesUp, &WaveParameters::RingNodes, PanelItem::Label8); }
void PanelController::SpinButton3DownClick() { StepValue(&WaveParameters::RingNodesDown, &WaveParameters::RingNodes, PanelItem::Label8); }
void PanelController::SpinButton2UpClick() { StepValue(&WaveParameters::AmplitudeUp, &WaveParameters::Amplitude, PanelItem::Label7); }
void PanelController::SpinButton2DownClick() { StepValue(&WaveParameters::AmplitudeDown, &WaveParameters::Amplitude, PanelItem::Label7); }
void PanelController::SpinButton1UpClick() { StepValue(&WaveParameters::SlowdownUp, &WaveParameters::Slowdown, PanelItem::Label6); }
void PanelController::SpinButton1DownClick() { StepValue(&WaveParameters::SlowdownDown, &WaveParameters::Slowdown, PanelItem::Label6); }

// ---------------------------------------------------------------- direct keys

bool PanelController::RunAction(KeyAction action) {
  if (closed_) return false;
  using P = PanelItem;
  auto choose = [this](TWaveMode shape, void (PanelController::*handler)()) {
    if (Params.Mode != shape) (this->*handler)();
    return true;
  };
  auto step = [this](P spin, void (PanelController::*handler)()) {
    if (!ItemVisible(spin)) return false;
    (this->*handler)();
    return true;
  };
  switch (action) {
    case KeyAction::ShapeString: return choose(wmString, &PanelController::RadioButton3Click);
    case KeyAction::ShapeCircle: return choose(wmCircle, &PanelController::RadioButton1Click);
    case KeyAction::ShapeRectangle: return choose(wmRectangle, &PanelController::RadioButton2Click);
    case KeyAction::XNodesUp: return step(P::SpinButton4, &PanelController::SpinButton4UpClick);
    case KeyAction::XNodesDown: return step(P::SpinButton4, &PanelController::SpinButton4DownClick);
    case KeyAction::YNodesUp: return step(P::SpinButton5, &PanelController::SpinButton5UpClick);
    case KeyAction::YNodesDown: return step(P::SpinButton5, &PanelController::SpinButton5DownClick);
    case KeyAction::RingNodesUp: return step(P::SpinButton3, &PanelController::SpinButton3UpClick);
    case KeyAction::RingNodesDown: return step(P::SpinButton3, &PanelController::SpinButton3DownClick);
    case KeyAction::AmplitudeUp: return step(P::SpinButton2, &PanelController::SpinButton2UpClick);
    case KeyAction::AmplitudeDown: return step(P::SpinButton2, &PanelController::SpinButton2DownClick);
    case KeyAction::SlowdownUp: return step(P::SpinButton1, &PanelController::SpinButton1UpClick);
    case KeyAction::SlowdownDown: return step(P::SpinButton1, &PanelController::SpinButton1DownClick);
    case KeyAction::Play:
      if (!view_.Button1Enabled()) return false;
      Button1Click();
      return true;
    case KeyAction::Step:
      if (!view_.Button2Enabled()) return false;
      Button2Click();
      return true;
    case KeyAction::Quit: Button3Click(); return true;
    case KeyAction::Help:
    case KeyAction::ZoomIn:
    case KeyAction::ZoomOut:
    case KeyAction::ZoomReset:
    case KeyAction::CopyPicture:
    case KeyAction::SavePicture: return false;
  }
  return false;
}

}  // namespace quelmora
