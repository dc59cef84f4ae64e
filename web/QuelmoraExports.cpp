// The C functions the page's script calls (exported by name from the
// WebAssembly module; strings are UTF-8 in the module's memory). One session
// at a time: qw_start makes a fresh one, as a new window would.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "Frame.h"
#include "KeyActions.h"
#include "Surface.h"
#include "QuelmoraWeb.h"

using namespace quelmora;
using quelmora::web::Session;

namespace {

std::unique_ptr<Session> g_session;
std::string g_text;   // the string last handed out
std::string g_input;  // bytes the script hands in, with their length

// The status words (qw_status), by number, in the order the page's script
// reads them.
enum StatusField {
  kStatusChanges,        // quelmora::web::Change bits
  kStatusFrameSlot,      // the player's slot of the frame shown (RecordingView::FrameSlot)
  kStatusTimerEnabled,
  kStatusTimerInterval,
  kStatusTimerRestarts,
  kStatusFields
};
std::int32_t g_status[kStatusFields];

const char* Hand(std::string text) {
  g_text = std::move(text);
  return g_text.c_str();
}

// The handlers by number, in the order the page's script names them.
using Handler = void (PanelController::*)();
const Handler kHandlers[] = {
    &PanelController::Timer1Timer,          // 0
    &PanelController::Button1Click,         // 1
    &PanelController::Button2Click,         // 2
    &PanelController::Button3Click,         // 3
    &PanelController::RadioButton1Click,    // 4
    &PanelController::RadioButton2Click,    // 5
    &PanelController::RadioButton3Click,    // 6
    &PanelController::SpinButton1UpClick,   // 7
    &PanelController::SpinButton1DownClick, // 8
    &PanelController::SpinButton2UpClick,   // 9
    &PanelController::SpinButton2DownClick, // 10
    &PanelController::SpinButton3UpClick,   // 11
    &PanelController::SpinButton3DownClick, // 12
    &PanelController::SpinButton4UpClick,   // 13
    &PanelController::SpinButton4DownClick, // 14
    &PanelController::SpinButton5UpClick,   // 15
    &PanelController::SpinButton5DownClick, // 16
};

// The words of the description, by number in the order of DescriptionWords:
// the page reads the Hungarian ones and hands back their translation.
constexpr int kWordCount = 9;
std::string* WordField(DescriptionWords& words, int n) {
  std::string* fields[kWordCount] = {&words.stringShape, &words.circleShape, &words.rectangleShape,
                                     &words.stringNodes, &words.circleNodes, &words.rectangleNodes,
                                     &words.playing,     &words.stopped,     &words.format};
  return n >= 0 && n < kWordCount ? fields[n] : nullptr;
}

}  // namespace

extern "C" {

// language: 0 Hungarian, 1 English (the picture's labels).
EMSCRIPTEN_KEEPALIVE void qw_start(int language) {
  g_session.reset();  // the old player's memory goes first
  g_session = std::make_unique<Session>(language == 1 ? PictureLanguage::English : PictureLanguage::Hungarian);
}

// Room for `size` bytes that the script writes before the call that reads
// them: strings cross with their length, so a NUL byte is a byte like any
// other.
EMSCRIPTEN_KEEPALIVE char* qw_input(int size) {
  g_input.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  return g_input.data();
}

// A preset of the address: its name in the first nameLength bytes of the
// input, its value in the valueLength bytes after them. 0 taken, 1 an
// unknown name, 2 a refused value (the option in qw_preset_option()).
EMSCRIPTEN_KEEPALIVE int qw_preset(int nameLength, int valueLength) {
  if (nameLength < 0 || valueLength < 0 ||
      static_cast<std::size_t>(nameLength) + static_cast<std::size_t>(valueLength) > g_input.size())
    return 1;
  const std::string name = g_input.substr(0, static_cast<std::size_t>(nameLength));
  const std::string value = g_input.substr(static_cast<std::size_t>(nameLength), static_cast<std::size_t>(valueLength));
  return static_cast<int>(g_session->AddPreset(name, value));
}
EMSCRIPTEN_KEEPALIVE int qw_preset_option() { return static_cast<int>(g_session->LastOption()); }

// The options the circle's cap sent back to their defaults: bit 1 << option.
EMSCRIPTEN_KEEPALIVE int qw_finish_presets() {
  int capped = 0;
  for (PictureOption o : g_session->FinishPresets()) capped |= 1 << static_cast<int>(o);
  return capped;
}
// The picture options as the command line names them ("--shape, --x-nodes, ...").
EMSCRIPTEN_KEEPALIVE const char* qw_option_list() { return PictureOptionList(); }
EMSCRIPTEN_KEEPALIVE void qw_activate() { g_session->Activate(); }

EMSCRIPTEN_KEEPALIVE void qw_handler(int id) {
  if (id < 0 || id >= static_cast<int>(sizeof kHandlers / sizeof kHandlers[0])) return;
  PanelController& c = g_session->Controller();
  if (c.Closed()) return;  // nothing runs after "Kilépés"
  (c.*kHandlers[id])();
}

// What changed since the script last asked, and what the script follows on
// every tick, in one read: the address of kStatusFields 32-bit words.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_status() {
  auto& v = g_session->View();
  const auto& t = g_session->Timer();
  g_status[kStatusChanges] = static_cast<std::int32_t>(v.TakeChanges());
  g_status[kStatusFrameSlot] = v.FrameSlot();
  g_status[kStatusTimerEnabled] = t.Enabled();
  g_status[kStatusTimerInterval] = t.Interval();
  g_status[kStatusTimerRestarts] = static_cast<std::int32_t>(t.Restarts());
  return g_status;
}
// A handler, then the status: a tick is this one call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_run(int id) {
  qw_handler(id);
  return qw_status();
}

// A key of the key table: the action's number (KeyAction), -1 when the key
// is not in the table. Panel actions run here (when their control shows and
// is enabled); help, zoom, copy and save are the page's.
EMSCRIPTEN_KEEPALIVE int qw_key(const char* key, int shift, int ctrl) {
  const KeyRow* row = FindKeyRow(key, shift != 0, ctrl != 0);
  if (!row) return -1;
  g_session->Controller().RunAction(row->action);
  return static_cast<int>(row->action);
}

EMSCRIPTEN_KEEPALIVE int qw_key_count() { return static_cast<int>(KeyRows().size()); }
// field 0: the key's name, 1: Hungarian, 2: English
EMSCRIPTEN_KEEPALIVE const char* qw_key_text(int row, int field) {
  const KeyRow& r = KeyRows().at(static_cast<std::size_t>(row));
  return field == 0 ? r.keyName : field == 1 ? r.hungarian : r.english;
}

EMSCRIPTEN_KEEPALIVE const char* qw_caption(int item) {
  return g_session->View().Caption(static_cast<PanelItem>(item)).c_str();
}
EMSCRIPTEN_KEEPALIVE int qw_visible(int item) { return g_session->View().Visible(static_cast<PanelItem>(item)); }
EMSCRIPTEN_KEEPALIVE int qw_checked() { return static_cast<int>(g_session->View().Checked()); }
EMSCRIPTEN_KEEPALIVE int qw_button_enabled(int n) {
  return n == 1 ? g_session->View().Button1Enabled() : g_session->View().Button2Enabled();
}

// The frame last rendered as canvas bytes (kFrameRendered).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qw_frame() { return g_session->View().Rgba(); }
EMSCRIPTEN_KEEPALIVE int qw_frame_x() { return g_session->View().FrameX(); }
EMSCRIPTEN_KEEPALIVE int qw_frame_y() { return g_session->View().FrameY(); }
EMSCRIPTEN_KEEPALIVE int qw_frame_width() { return kFrameWidth; }
EMSCRIPTEN_KEEPALIVE int qw_frame_height() { return kFrameHeight; }
// The frame on screen (0..15) and the frame the next step renders or shows.
EMSCRIPTEN_KEEPALIVE int qw_frame_shown() { return g_session->Controller().Shown().Frame; }
EMSCRIPTEN_KEEPALIVE int qw_frame_pos() { return g_session->Params().FramePos; }
EMSCRIPTEN_KEEPALIVE int qw_needs_render() { return g_session->Params().NeedsRender; }

EMSCRIPTEN_KEEPALIVE int qw_timer_enabled() { return g_session->Timer().Enabled(); }
EMSCRIPTEN_KEEPALIVE int qw_timer_interval() { return g_session->Timer().Interval(); }
EMSCRIPTEN_KEEPALIVE int qw_banner_ms() { return kBannerMessageMs; }

// The words of the description, by number (WordField): the page reads the
// Hungarian ones and hands back their translation.
EMSCRIPTEN_KEEPALIVE int qw_word_count() { return kWordCount; }
EMSCRIPTEN_KEEPALIVE const char* qw_word(int n) {
  static DescriptionWords hungarian = HungarianDescriptionWords();
  const std::string* field = WordField(hungarian, n);
  return field != nullptr ? field->c_str() : "";
}
EMSCRIPTEN_KEEPALIVE void qw_set_word(int n, const char* text) {
  static DescriptionWords words = HungarianDescriptionWords();
  std::string* field = WordField(words, n);
  if (field == nullptr) return;
  *field = text;
  g_session->SetWords(words);
}
EMSCRIPTEN_KEEPALIVE const char* qw_description() { return Hand(g_session->Description()); }
EMSCRIPTEN_KEEPALIVE const char* qw_file_name() { return Hand(g_session->PictureFileName()); }

}  // extern "C"

extern "C" {

// The range of a spin button's value for assistive technology: which 0 is
// the least, 1 the greatest (the circle's node counts stop at 1).
EMSCRIPTEN_KEEPALIVE int qw_spin_range(int item, int which) {
  using P = PanelItem;
  const bool circle = g_session->Params().Mode == wmCircle;
  switch (static_cast<P>(item)) {
    case P::SpinButton1: return which ? kMaxSlowdown : kMinSlowdown;
    case P::SpinButton2: return which ? kMaxAmplitude : kMinAmplitude;
    case P::SpinButton3: return which ? kMaxNodes : 0;
    case P::SpinButton4:
    case P::SpinButton5: return which ? (circle ? 1 : kMaxNodes) : 0;
    default: return 0;
  }
}

}  // extern "C"

extern "C" {

// For the page's performance figures: samples and draws `count` frames of
// the default picture of a shape at an amplitude, frame k = 0, 1, ... in
// turn, exactly as the native benchmark BM_Frame does. Returns the last
// frame's first pixel, so that nothing is optimised away.
EMSCRIPTEN_KEEPALIVE unsigned qw_render_frames(int shape, int amplitude, int count) {
  WaveParameters p;
  p.ResetParameters();
  p.SelectShape(static_cast<TWaveMode>(shape));
  p.ApplyShape();
  p.Amplitude = amplitude;
  FrameRenderer r(p);
  for (int i = 0, k = 0; i < count; ++i, k = (k + 1) % kFrameCount) {
    r.ComputeSurface(PhaseFactor(k, kLastFrame, p.Amplitude));
    r.DrawFrame();
  }
  return r.WorkBitmap.bits()[0];
}

}  // extern "C"
