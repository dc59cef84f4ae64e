// The C functions the page's script calls (exported by name from the
// WebAssembly module; strings are UTF-8 in the module's memory). One session
// at a time: qw_start makes a fresh one, as a new window would.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <string>

#include "Frame.h"
#include "HelpLegend.h"
#include "KeyActions.h"
#include "KeyboardWalk.h"
#include "MenuEntries.h"
#include "PanelControls.h"
#include "SharedOptions.h"
#include "SpinPress.h"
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

// A spin button's halves as the page draws them (every spin button has the
// designed size): each half's rectangle, its arrow's corner and the arrow's
// rows ('#' black, '.' the face).
std::string SpinHalvesJson() {
  const ControlRect& size = RowOf(Control::SlowdownSpin).rect;
  std::string out = "{";
  for (SpinHalf half : {SpinHalf::Up, SpinHalf::Down}) {
    const SpinRect r = SpinHalfRect(half, size.width, size.height);
    int x = 0, y = 0;
    SpinGlyphOrigin(half, size.width, size.height, x, y);
    std::string rows;
    for (int row = 0; row < kSpinGlyphHeight; ++row) {
      std::string line;
      for (int col = 0; col < kSpinGlyphWidth; ++col) line += SpinGlyphPixel(half, col, row) ? '#' : '.';
      rows += std::string(row ? "," : "") + Json(line);
    }
    out += std::string(half == SpinHalf::Up ? "\"up\"" : ",\"down\"") + ":{\"rect\":" +
           Rect({r.left, r.top, r.width, r.height}) + ",\"glyph\":[" + std::to_string(x) + "," + std::to_string(y) +
           "],\"rows\":[" + rows + "]}";
  }
  return out + "}";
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
  out += ",\"spinHalves\":" + SpinHalvesJson();
  out += ",\"changes\":{\"panel\":" + std::to_string(web::kPanelChanged) + ",\"frame\":" + std::to_string(web::kFrameChanged) +
         ",\"description\":" + std::to_string(web::kDescriptionChanged) + ",\"closed\":" + std::to_string(web::kClosed) +
         ",\"rendered\":" + std::to_string(web::kFrameRendered) + "}";
  out += ",\"status\":{\"changes\":" + std::to_string(kStatusChanges) + ",\"frameSlot\":" + std::to_string(kStatusFrameSlot) +
         ",\"timerEnabled\":" + std::to_string(kStatusTimerEnabled) + ",\"timerInterval\":" +
         std::to_string(kStatusTimerInterval) + ",\"count\":" + std::to_string(kStatusFields) + "}";
  // The key actions the page carries out itself.
  const std::pair<const char*, KeyAction> pageActions[] = {
      {"Help", KeyAction::Help},           {"ZoomIn", KeyAction::ZoomIn},
      {"ZoomOut", KeyAction::ZoomOut},     {"ZoomReset", KeyAction::ZoomReset},
      {"CopyPicture", KeyAction::CopyPicture}, {"SavePicture", KeyAction::SavePicture},
      {"Sound", KeyAction::Sound}};
  // The context menu: each entry's caption (Hungarian) and the key whose
  // action it runs.
  out += ",\"menu\":[";
  for (const MenuEntry& e : MenuEntries()) {
    const KeyRow* key = KeyOfEntry(e);
    out += std::string(&e == &MenuEntries().front() ? "" : ",") + "{\"caption\":" + Json(e.caption) +
           ",\"separator\":" + (e.separatorBefore ? "true" : "false") + ",\"keyName\":" + Json(key ? key->keyName : "") +
           ",\"key\":" + Json(key ? key->key : "") + ",\"shift\":" + (key && key->shift ? "1" : "0") +
           ",\"ctrl\":" + (key && key->ctrl ? "1" : "0") + "}";
  }
  out += "]";
  // The help's legend: its title and rows (Hungarian).
  out += ",\"legend\":{\"title\":" + Json(LegendTitle()) + ",\"rows\":[";
  for (const LegendRow& r : LegendRows())
    out += std::string(&r == &LegendRows().front() ? "" : ",") + "[" + Json(r.term) + "," + Json(r.meaning) + "]";
  out += "]}";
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
constexpr int kWordCount = 10;
std::string* WordField(DescriptionWords& words, int n) {
  std::string* fields[kWordCount] = {&words.stringShape, &words.circleShape, &words.rectangleShape,
                                     &words.stringNodes, &words.circleNodes, &words.rectangleNodes,
                                     &words.playing,     &words.stopped,     &words.format,
                                     &words.exactModes};
  return n >= 0 && n < kWordCount ? fields[n] : nullptr;
}

// Moments of the page's clock (ms) on the core's (ns).
std::int64_t PageNs(double ms) { return static_cast<std::int64_t>(std::llround(ms * 1e6)); }

// A spin button's press from the page.
bool IsSpin(int control) {
  return control >= 0 && control < kControlCount && PanelControls()[control].kind == ControlKind::SpinButton;
}
void Click(int control, SpinHalf half) {
  if (half != SpinHalf::None)
    g_session->Controller().Handle(static_cast<Control>(control),
                                   half == SpinHalf::Up ? ControlEvent::Up : ControlEvent::Down);
}

// The page's tone and its samples' buffer (qw_tone_render).
constexpr int kToneChunk = 8192;
ToneSynth g_tone;
std::int16_t g_toneSamples[kToneChunk];

}  // namespace

extern "C" {

// language: the language of the picture's labels, as qw_language numbers it
// (0 Hungarian).
EMSCRIPTEN_KEEPALIVE void qw_start(int language) {
  g_session.reset();  // the old player's memory goes first
  g_session = std::make_unique<Session>(
      language > 0 && language < PictureLanguageCount() ? PictureLanguageAt(language) : PictureLanguage::Hungarian);
}

// The number of the language with this code ("hu", "de", "sr@latin", ...),
// or -1 when there is none.
EMSCRIPTEN_KEEPALIVE int qw_language(const char* code) {
  PictureLanguage language;
  return ParsePictureLanguage(code, language) ? static_cast<int>(language) : -1;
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
// modes= of the address: 0 taken, 2 a refused value (as qw_preset).
EMSCRIPTEN_KEEPALIVE int qw_modes(const char* value) { return g_session->SetModes(value) ? 0 : 2; }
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
  return g_status;
}
// The timer's wake-up came at `nowMs` of the page's clock: the tick, when
// one is due then, then the status.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_tick(double nowMs) {
  if (g_session->Timer().Due(PageNs(nowMs))) g_session->Controller().Tick();
  return qw_status();
}
// When the timer's next tick is due (ms of the page's clock), or -1 while
// none comes; a countdown the settings changed starts afresh at `nowMs`.
EMSCRIPTEN_KEEPALIVE double qw_timer_due_ms(double nowMs) {
  TimerRhythm& t = g_session->Timer();
  t.Sync(PageNs(nowMs));
  const std::int64_t due = t.DueNs();
  return due == TimerRhythm::kNoTick ? -1 : static_cast<double>(due) / 1e6;
}
// What a user did to a control (its number in the table; ControlEvent),
// then the status.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_event(int control, int event) {
  if (control >= 0 && control < kControlCount && event >= 0 && event <= static_cast<int>(ControlEvent::Down))
    g_session->Controller().Handle(static_cast<Control>(control), static_cast<ControlEvent>(event));
  return qw_status();
}

// A spin button's press, by the control's number; moments are the page's
// clock's milliseconds. Each returns what the core's SpinPress says: whether
// a press was taken, whether the button's look changed, or (release and
// the repeat's wake-up) the status after the click they gave, if any.
// The half under a point of the button (-1 none, 0 up, 1 down).
EMSCRIPTEN_KEEPALIVE int qw_spin_half_at(int control, int x, int y) {
  if (!IsSpin(control)) return -1;
  const ControlRect& r = PanelControls()[control].rect;
  return static_cast<int>(SpinHalfAt(r.width, r.height, x, y));
}
EMSCRIPTEN_KEEPALIVE int qw_spin_press(int control, int half, double nowMs) {
  if (!IsSpin(control) || half < 0 || half > 1) return 0;
  return g_session->Spin(static_cast<Control>(control)).Press(static_cast<SpinHalf>(half), PageNs(nowMs));
}
EMSCRIPTEN_KEEPALIVE int qw_spin_move(int control, int over, double nowMs) {
  return IsSpin(control) && g_session->Spin(static_cast<Control>(control)).Move(over != 0, PageNs(nowMs));
}
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_spin_release(int control, int over) {
  if (IsSpin(control)) Click(control, g_session->Spin(static_cast<Control>(control)).Release(over != 0));
  return qw_status();
}
EMSCRIPTEN_KEEPALIVE int qw_spin_cancel(int control) {
  return IsSpin(control) && g_session->Spin(static_cast<Control>(control)).Cancel();
}
EMSCRIPTEN_KEEPALIVE const std::int32_t* qw_spin_due(int control, double nowMs) {
  if (IsSpin(control)) Click(control, g_session->Spin(static_cast<Control>(control)).Due(PageNs(nowMs)));
  return qw_status();
}
// When the press's next repeat is due (ms), or -1 while none is.
EMSCRIPTEN_KEEPALIVE double qw_spin_due_ms(int control) {
  if (!IsSpin(control)) return -1;
  const std::int64_t due = g_session->Spin(static_cast<Control>(control)).DueNs();
  return due == SpinPress::kNoRepeat ? -1 : static_cast<double>(due) / 1e6;
}
// The half drawn pressed (-1 none).
EMSCRIPTEN_KEEPALIVE int qw_spin_shown(int control) {
  return IsSpin(control) ? static_cast<int>(g_session->Spin(static_cast<Control>(control)).ShownDown()) : -1;
}

// The keyboard walk from a control (its number) by a key (WalkKey: 0 Tab,
// 1 Shift+Tab, 2 Left, 3 Right, 4 Up, 5 Down): the control the focus goes
// to; -1 when the key is not the walk's there, -2 when nothing else can
// take the focus.
EMSCRIPTEN_KEEPALIVE int qw_walk(int control, int key) {
  if (control < 0 || control >= kControlCount || key < 0 || key > static_cast<int>(WalkKey::Down)) return -1;
  const Walk w = WalkFocus(static_cast<Control>(control), static_cast<WalkKey>(key), g_session->Controller().State());
  return !w.walks ? -1 : !w.moves ? -2 : static_cast<int>(w.to);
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
// The largest zoom at which the stage (width x height) fits the area, all in
// device pixels; 0 when not even zoom 1 does.
EMSCRIPTEN_KEEPALIVE int qw_fit_zoom(int width, int height, int availableWidth, int availableHeight) {
  return LargestZoomThatFits(width, height, availableWidth, availableHeight);
}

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
