// The C functions the page's script calls (exported by name from the
// WebAssembly module; strings are UTF-8 in the module's memory). One session
// at a time: qw_start makes a fresh one, as a new window would.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <string>

#include "Frame.h"
#include "KeyActions.h"
#include "PanelControls.h"
#include "SharedOptions.h"
#include "Surface.h"
#include "Tone.h"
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

// Text as a JSON string.
std::string Json(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
      continue;
    }
    out += c;
  }
  return out + "\"";
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton: return "PushButton";
    case ControlKind::SpinButton: return "SpinButton";
    case ControlKind::RadioButton: return "RadioButton";
    case ControlKind::Caption: return "Caption";
    case ControlKind::Value: return "Value";
  }
  return "";
}

std::string Rect(const ControlRect& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height) + "]";
}

// The panel's declaration for the page, in one piece: every control's row
// (roles by name), the bevels, and the numbers of the enumerations the page
// passes back and forth.
std::string PanelTableJson() {
  std::string out = "{\"controls\":[";
  for (const ControlRow& row : PanelControls()) {
    if (row.role != Control::PlayButton) out += ",";
    out += "{\"name\":" + Json(row.name) + ",\"kind\":" + Json(KindName(row.kind)) + ",\"rect\":" + Rect(row.rect) +
           ",\"caption\":" + Json(row.caption) + ",\"tab\":" + std::to_string(row.tabPosition) +
           ",\"textLeft\":" + (row.textLeft ? "true" : "false") + ",\"spin\":" + std::to_string(static_cast<int>(row.spin)) +
           ",\"captionLabel\":" + std::to_string(static_cast<int>(row.captionLabel)) +
           ",\"valueLabel\":" + std::to_string(static_cast<int>(row.valueLabel)) +
           ",\"shape\":" + std::to_string(row.kind == ControlKind::RadioButton ? static_cast<int>(ShapeOf(row.role)) : -1) +
           "}";
  }
  out += "],\"bevels\":[";
  for (int i = 0; i < kBevelCount; ++i)
    out += std::string(i ? "," : "") + "{\"name\":" + Json(PanelBevels()[i].name) + ",\"rect\":" + Rect(PanelBevels()[i].rect) + "}";
  out += "],\"events\":{\"click\":" + std::to_string(static_cast<int>(ControlEvent::Click)) +
         ",\"up\":" + std::to_string(static_cast<int>(ControlEvent::Up)) +
         ",\"down\":" + std::to_string(static_cast<int>(ControlEvent::Down)) + "}";
  out += ",\"spinRepeat\":[" + std::to_string(kSpinFirstRepeatMs) + "," + std::to_string(kSpinRepeatMs) + "]";
  out += ",\"changes\":{\"panel\":" + std::to_string(web::kPanelChanged) + ",\"frame\":" + std::to_string(web::kFrameChanged) +
         ",\"description\":" + std::to_string(web::kDescriptionChanged) + ",\"closed\":" + std::to_string(web::kClosed) +
         ",\"rendered\":" + std::to_string(web::kFrameRendered) + "}";
  out += ",\"status\":{\"changes\":" + std::to_string(kStatusChanges) + ",\"frameSlot\":" + std::to_string(kStatusFrameSlot) +
         ",\"timerEnabled\":" + std::to_string(kStatusTimerEnabled) + ",\"timerInterval\":" +
         std::to_string(kStatusTimerInterval) + ",\"timerRestarts\":" + std::to_string(kStatusTimerRestarts) +
         ",\"count\":" + std::to_string(kStatusFields) + "}";
  // The key actions the page carries out itself.
  const std::pair<const char*, KeyAction> pageActions[] = {
      {"Help", KeyAction::Help},           {"ZoomIn", KeyAction::ZoomIn},
      {"ZoomOut", KeyAction::ZoomOut},     {"ZoomReset", KeyAction::ZoomReset},
      {"CopyPicture", KeyAction::CopyPicture}, {"SavePicture", KeyAction::SavePicture},
      {"Sound", KeyAction::Sound}};
  out += ",\"actions\":{";
  for (const auto& [name, action] : pageActions)
    out += std::string(action == KeyAction::Help ? "" : ",") + Json(name) + ":" + std::to_string(static_cast<int>(action));
  out += "}}";
  return out;
}

// What the panel shows now, in one piece.
std::string PanelStateJson(const PanelState& s) {
  std::string captions, visible, enabled, ranges;
  for (int i = 0; i < kControlCount; ++i) {
    const char* sep = i ? "," : "";
    captions += sep + Json(s.caption[i]);
    visible += sep + std::string(s.visible[i] ? "true" : "false");
    enabled += sep + std::string(s.enabled[i] ? "true" : "false");
    ranges += sep + std::string("[") + std::to_string(s.range[i].minimum) + "," + std::to_string(s.range[i].maximum) + "]";
  }
  return "{\"captions\":[" + captions + "],\"visible\":[" + visible + "],\"enabled\":[" + enabled +
         "],\"ranges\":[" + ranges + "],\"checked\":" + std::to_string(static_cast<int>(s.checked)) + "}";
}

// The words of the description, by number in the order of DescriptionWords:
// the page reads the Hungarian ones and hands back their translation.
constexpr int kWordCount = 9;
std::string* WordField(DescriptionWords& words, int n) {
  std::string* fields[kWordCount] = {&words.stringShape, &words.circleShape, &words.rectangleShape,
                                     &words.stringNodes, &words.circleNodes, &words.rectangleNodes,
                                     &words.playing,     &words.stopped,     &words.format};
  return n >= 0 && n < kWordCount ? fields[n] : nullptr;
}

// The page's tone and its samples' buffer (qw_tone_render).
constexpr int kToneChunk = 8192;
ToneSynth g_tone;
std::int16_t g_toneSamples[kToneChunk];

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

EMSCRIPTEN_KEEPALIVE const char* qw_panel_table() {
  static const std::string table = PanelTableJson();
  return table.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* qw_panel_state() { return Hand(PanelStateJson(g_session->Controller().State())); }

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
// A tick of the timer, then the status: a tick is this one call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_tick() {
  g_session->Controller().Tick();
  return qw_status();
}
// What a user did to a control (its number in the table; ControlEvent),
// then the status.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_event(int control, int event) {
  if (control >= 0 && control < kControlCount && event >= 0 && event <= static_cast<int>(ControlEvent::Down))
    g_session->Controller().Handle(static_cast<Control>(control), static_cast<ControlEvent>(event));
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

// The page's sound: what the tone plays now (ToneTarget: the mode's pitch
// while `on` and playing, else 0), and the tone itself, made here so that
// the page plays the window's samples.
EMSCRIPTEN_KEEPALIVE double qw_sound_pitch(int on) {
  return ToneTarget(on != 0, g_session->Controller().Playing(), g_session->Params());
}
// The tone's next `count` samples (at most kToneChunk), 16-bit, after
// setting its pitch (Hz, 0 for silence).
EMSCRIPTEN_KEEPALIVE const std::int16_t* qw_tone_render(double hz, int count) {
  if (hz != g_tone.Pitch()) g_tone.SetPitch(hz);
  g_tone.Render(g_toneSamples, static_cast<std::size_t>(count < 0 ? 0 : count > kToneChunk ? kToneChunk : count));
  return g_toneSamples;
}
// 1 when the tone is silent and silence is asked for: nothing to play.
EMSCRIPTEN_KEEPALIVE int qw_tone_silent() { return g_tone.Silent() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int qw_key_count() { return static_cast<int>(KeyRows().size()); }
// field 0: the key's name, 1: Hungarian, 2: English
EMSCRIPTEN_KEEPALIVE const char* qw_key_text(int row, int field) {
  const KeyRow& r = KeyRows().at(static_cast<std::size_t>(row));
  return field == 0 ? r.keyName : field == 1 ? r.hungarian : r.english;
}

// The frame last rendered as canvas bytes (kFrameRendered).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qw_frame() { return g_session->View().Rgba(); }
EMSCRIPTEN_KEEPALIVE int qw_frame_width() { return kFrameWidth; }
EMSCRIPTEN_KEEPALIVE int qw_frame_height() { return kFrameHeight; }
// The frame on screen (0..15) and the frame the next step renders or shows.
EMSCRIPTEN_KEEPALIVE int qw_frame_shown() { return g_session->Controller().Shown().Frame; }
EMSCRIPTEN_KEEPALIVE int qw_frame_pos() { return g_session->Params().FramePos; }
EMSCRIPTEN_KEEPALIVE int qw_needs_render() { return g_session->Params().NeedsRender; }

EMSCRIPTEN_KEEPALIVE int qw_timer_enabled() { return g_session->Timer().Enabled(); }
EMSCRIPTEN_KEEPALIVE int qw_timer_interval() { return g_session->Timer().Interval(); }
EMSCRIPTEN_KEEPALIVE int qw_banner_ms() { return kBannerMessageMs; }
EMSCRIPTEN_KEEPALIVE int qw_max_zoom() { return kMaxZoom; }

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
