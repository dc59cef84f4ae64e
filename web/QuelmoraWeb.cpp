#include "QuelmoraWeb.h"

#include <algorithm>

#include "SharedOptions.h"

namespace quelmora::web {

void RasterToRgba(const Raster& frame, std::uint8_t* out) {
  const std::size_t n = static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(frame.height());
  const std::uint32_t* in = frame.bits();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t w = in[i];
    out[4 * i] = static_cast<std::uint8_t>(w >> 16);
    out[4 * i + 1] = static_cast<std::uint8_t>(w >> 8);
    out[4 * i + 2] = static_cast<std::uint8_t>(w);
    out[4 * i + 3] = 255;
  }
}

RecordingView::RecordingView(const WaveParameters& params)
    : params_(params), rgba_(new std::uint8_t[static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 4]) {}

// The player shows frame FramePos: rendered now while NeedsRender (and
// stored in that slot), else replayed from the slot, which the last pass
// rendered since the last change.
void RecordingView::ShowFrame(const Raster& frame, int x, int y) {
  frameSlot_ = params_.FramePos;
  if (params_.NeedsRender) {
    RasterToRgba(frame, rgba_.get());
    changes_ |= kFrameRendered;
  }
  frameX_ = x;
  frameY_ = y;
  ++framesShown_;
  changes_ |= kFrameChanged;
}

std::uint32_t RecordingView::TakeChanges() {
  const std::uint32_t c = changes_;
  changes_ = 0;
  return c;
}

Session::Session(PictureLanguage language)
    : view_(params_),
      controller_(std::make_unique<PanelController>(params_, timer_, view_, language)),
      words_(HungarianDescriptionWords()),
      language_(language) {
  words_.labels = language;
}

bool Session::SetModes(const std::string& value) {
  ModeModel modes = ModeModel::Designed;
  if (!ParseModeModel(value, modes)) return false;
  params_.SetModes(modes);
  return true;
}

Session::~Session() = default;

Session::PresetResult Session::AddPreset(const std::string& name, const std::string& value) {
  const PictureOptionInfo* option = FindPictureOption("--" + name);
  if (!option) return PresetResult::UnknownName;
  lastOption_ = option->id;
  hasPreset_ = true;
  std::string message;  // the command line's wording; the page words its own
  return SetPictureOption(*option, value, preset_, message) ? PresetResult::Taken : PresetResult::BadValue;
}

std::vector<PictureOption> Session::FinishPresets() {
  std::vector<PictureOption> capped;
  std::string message;
  // A count over the circle's cap falls back to its default, then the
  // other count is judged.
  while (!CheckPictureOptions(preset_, message)) {
    const PictureOptions defaults;
    if (preset_.XNodes > 1) {
      preset_.XNodes = defaults.XNodes;
      preset_.XNodesText.clear();
      capped.push_back(PictureOption::XNodes);
    } else {
      preset_.YNodes = defaults.YNodes;
      preset_.YNodesText.clear();
      capped.push_back(PictureOption::YNodes);
    }
  }
  if (hasPreset_) controller_->SetPreset(preset_);
  return capped;
}

void Session::Activate() { controller_->Activate(); }

std::string Session::Description() const { return DescribePicture(controller_->Described(), words_); }

// The page saves the frame at its own size, whatever the zoom.
std::string Session::PictureFileName() const { return quelmora::PictureFileName(controller_->Shown(), 1); }

}  // namespace quelmora::web
