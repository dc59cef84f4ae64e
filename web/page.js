// The page's script. It forwards every event to the core (the panel's
// rules, the player and the pictures live in the WebAssembly module), runs
// the timer and the spin buttons' press and repeat timing, and paints what
// the core says. Nothing here decides what a click does to the picture.
(function () {
"use strict";

// ---------------------------------------------------------------- clock
// Real time by default. A test can install its own clock before the page
// loads (window.QuelmoraClock with now, set and clear).
const clock = window.QuelmoraClock || {
  now: () => performance.now(),
  set: (fn, ms) => setTimeout(fn, ms),
  clear: (id) => clearTimeout(id),
};

// ---------------------------------------------------------------- language
// The address's parameters, each name with the number of times it is given.
const params = new URLSearchParams(location.search);
const given = new Map();
for (const [name] of params) given.set(name, (given.get(name) || 0) + 1);
// A parameter's value when the address gives it exactly once, else null (a
// repeated parameter keeps its default and is named in a notice).
function once(name) { return given.get(name) === 1 ? params.get(name) : null; }
// Every translation, by language code (translations/*.ts); Hungarian is
// the language of the page's texts.
const translations = window.QuelmoraTranslations || {};
const LANGUAGES = ["hu", ...Object.keys(translations)];
const language = LANGUAGES.includes(once("lang")) ? once("lang") : "hu";
const table = translations[language] || {};
// A text in the page's language: the Hungarian one or its translation (the
// page's own texts under the context "Page").
function tr(context, text) {
  const t = table[context] && table[context][text];
  return t === undefined ? text : t;
}
// A translated text with %1, %2, ... filled in one pass (a value that
// contains "%2" or "$&" stays as it is).
function fill(template, ...args) { return template.replace(/%([1-9])/g, (m, d) => args[d - 1]); }
document.documentElement.lang = language.replace("@latin", "-Latn");  // sr@latin: sr-Latn

// ---------------------------------------------------------------- the core
let M = null;  // the module
let core = null;
let closed = false;  // after "Kilépés", until the restart
// The panel's declaration and the numbers the core speaks in, read from
// the core once it has loaded: the controls by role (TABLE.controls, in the
// core's order), the keyboard's order of their names, the events a control
// takes, what changed, the key actions the page carries out itself.
let TABLE = null, ORDER = [], EVENT = {}, CHANGE = {}, ACTION = {}, STATUS = {};
let STATE = null;  // what the panel shows, as the core last said
const index = {};  // a control's name -> its number in the table

function bind(m) {
  const c = (name, ret, args) => m.cwrap(name, ret, args);
  return {
    start: c("qw_start", null, ["number"]),
    input: c("qw_input", "number", ["number"]),
    preset: c("qw_preset", "number", ["number", "number"]),
    presetOption: c("qw_preset_option", "number", []),
    finishPresets: c("qw_finish_presets", "number", []),
    optionList: c("qw_option_list", "string", []),
    activate: c("qw_activate", null, []),
    modes: c("qw_modes", "number", ["string"]),
    panelTable: c("qw_panel_table", "string", []),
    panelState: c("qw_panel_state", "string", []),
    // Called on every tick or event: the exports themselves, without
    // cwrap's conversions; each returns the address of the status words.
    tick: m._qw_tick,
    timerDueMs: c("qw_timer_due_ms", "number", ["number"]),
    event: m._qw_event,
    status: m._qw_status,
    spinHalfAt: c("qw_spin_half_at", "number", ["number", "number", "number"]),
    spinPress: c("qw_spin_press", "number", ["number", "number", "number"]),
    spinMove: c("qw_spin_move", "number", ["number", "number", "number"]),
    spinRelease: m._qw_spin_release,
    spinCancel: c("qw_spin_cancel", "number", ["number"]),
    spinDue: m._qw_spin_due,
    spinDueMs: c("qw_spin_due_ms", "number", ["number"]),
    spinShown: c("qw_spin_shown", "number", ["number"]),
    walk: c("qw_walk", "number", ["number", "number"]),
    key: c("qw_key", "number", ["string", "number", "number"]),
    keyCount: c("qw_key_count", "number", []),
    keyText: c("qw_key_text", "string", ["number", "number"]),
    language: c("qw_language", "number", ["string"]),
    frame: c("qw_frame", "number", []),
    frameWidth: c("qw_frame_width", "number", []),
    frameHeight: c("qw_frame_height", "number", []),
    frameShown: c("qw_frame_shown", "number", []),
    framePos: c("qw_frame_pos", "number", []),
    needsRender: c("qw_needs_render", "number", []),
    timerEnabled: c("qw_timer_enabled", "number", []),
    timerInterval: c("qw_timer_interval", "number", []),
    bannerMs: c("qw_banner_ms", "number", []),
    maxZoom: c("qw_max_zoom", "number", []),
    fitZoom: c("qw_fit_zoom", "number", ["number", "number", "number", "number"]),
    wordCount: c("qw_word_count", "number", []),
    word: c("qw_word", "string", ["number"]),
    setWord: c("qw_set_word", null, ["number", "string"]),
    description: c("qw_description", "string", []),
    fileName: c("qw_file_name", "string", []),
    soundPitch: c("qw_sound_pitch", "number", ["number"]),
    toneRender: m._qw_tone_render,
    toneSilent: m._qw_tone_silent,
  };
}

// ---------------------------------------------------------------- elements
const $ = (id) => document.getElementById(id);
const el = {};  // the panel's elements by role, made from the core's table (buildPanel)
const picture = $("Picture");
const ctx = picture.getContext("2d");
// The player's 16 frames as the canvas takes them, by the core's slot:
// filled when the core renders a frame, painted as they are on replay.
const images = [];
let frameWidth = 0, frameHeight = 0;  // the core's
const announce = $("announce");
let announced = 0;  // how many descriptions have been announced
const stats = {scriptAt: performance.now(), coreAt: null, firstFrameAt: null, renderMs: [], ticks: 0,
  framesShown: 0, bootDone: null};

// ---------------------------------------------------------------- painting
// The radio button of the checked shape.
function checkedRadio() { return TABLE.controls.find((row) => row.shape === STATE.checked).name; }

function paintPanel() {
  STATE = JSON.parse(core.panelState());
  TABLE.controls.forEach((row, i) => {
    const e = el[row.name];
    if (row.kind === "Caption" || row.kind === "Value") {
      // Value labels carry digits; captions are translated.
      const t = row.kind === "Value" ? STATE.captions[i] : tr("TForm1", STATE.captions[i]);
      if (e.textContent !== t) e.textContent = t;
    }
    e.style.display = STATE.visible[i] ? "" : "none";
    // After "Kilépés" every control is inert until the restart: disabled for
    // the mouse, the keyboard and screen readers alike.
    if (row.kind === "PushButton") e.disabled = closed || !STATE.enabled[i];
    if (row.kind === "RadioButton") {
      const input = e.querySelector("input");
      input.checked = row.shape === STATE.checked;
      input.disabled = closed;
    }
  });
  for (const row of TABLE.controls) {
    if (row.kind !== "SpinButton") continue;
    const e = el[row.name];
    const i = index[row.name];
    if (closed) { e.removeAttribute("tabindex"); e.setAttribute("aria-disabled", "true"); }
    else { e.setAttribute("tabindex", "-1"); e.removeAttribute("aria-disabled"); }
    e.setAttribute("aria-valuenow", el[TABLE.controls[row.valueLabel].name].textContent);
    e.setAttribute("aria-valuemin", STATE.ranges[i][0]);
    e.setAttribute("aria-valuemax", STATE.ranges[i][1]);
    e.setAttribute("aria-label", el[TABLE.controls[row.captionLabel].name].textContent.trim());
  }
}

function paintFrame(slot, rendered) {
  let image = images[slot];
  if (rendered) {
    if (!image) image = images[slot] = ctx.createImageData(frameWidth, frameHeight);
    const ptr = core.frame();
    image.data.set(M.HEAPU8.subarray(ptr, ptr + image.data.length));
  }
  ctx.putImageData(image, 0, 0);
  stats.framesShown++;
  if (stats.firstFrameAt === null) stats.firstFrameAt = performance.now();
}

// The core's status words as last read (qw_status, qw_tick, qw_event).
let status = null;  // made once the core has said how many words there are
function readStatus(ptr) {
  const heap = M.HEAP32;  // made anew when the module's memory grows
  for (let i = 0; i < status.length; ++i) status[i] = heap[(ptr >> 2) + i];
}

// Shows what the core changed: the status `ptr` points to, or read now.
function refresh(ptr) {
  readStatus(ptr === undefined ? core.status() : ptr);
  show();
}

// Shows what the status last read says changed. The description is
// written where it changes (a step, a stop, a new value or shape), not on
// the ticks that play the frames: the picture's name says which frame
// shows once the user stops or steps.
function show() {
  const c = status[STATUS.changes];
  if (c & CHANGE.panel) paintPanel();
  if (c & CHANGE.frame) paintFrame(status[STATUS.frameSlot], (c & CHANGE.rendered) !== 0);
  if (c & CHANGE.description) {
    const text = core.description();
    picture.setAttribute("aria-label", text);
    announce.textContent = text;
    ++announced;
  }
  if (c & CHANGE.closed) showClosed();
  syncTimer();
  updateSound();
}

// What a user did to a control: "click", "up" or "down".
function send(name, event) {
  if (!core) return;
  refresh(core.event(index[name], EVENT[event]));
}

// ---------------------------------------------------------------- Timer1
// The window's timer: when its ticks come is the core's (TimerRhythm); the
// page keeps one wake-up armed where the core says the next tick is due.
const timer = {handle: null, deadline: -1};

function cancelTimer() {
  if (timer.handle !== null) clock.clear(timer.handle);
  timer.handle = null;
  timer.deadline = -1;
}

function syncTimer() {
  if (!core) return;
  const due = core.timerDueMs(clock.now());
  if (due < 0) { cancelTimer(); return; }
  if (timer.handle !== null && due === timer.deadline) return;
  cancelTimer();
  timer.deadline = due;
  timer.handle = clock.set(onTick, Math.max(0, due - clock.now()));
}

function onTick() {
  timer.handle = null;
  timer.deadline = -1;
  const t0 = performance.now();
  const ptr = core.tick(clock.now());
  const took = performance.now() - t0;
  stats.ticks++;
  readStatus(ptr);
  // The time of each tick that rendered a frame (not the first tick, not replay).
  if (status[STATUS.changes] & CHANGE.rendered) stats.renderMs.push(took);
  show();  // arms the next wake-up
}

// ---------------------------------------------------------------- spin buttons
// What a press does over time (the click at the release over the pressed
// half, the repeats counted from the press, a drag off and back) and where
// the halves and their arrows lie are the core's (TABLE.spinHalves): the
// element feeds it the pointer and the clock and shows what it says.
const FACE = "#d4d0c8", HI = "#fff", SHADOW = "#808080", DARK = "#404040";
const HALVES = ["up", "down"];  // the core's half numbers 0 and 1
function edge(g, x, y, w, h, tl, br) {
  g.fillStyle = tl; g.fillRect(x, y, w - 1, 1); g.fillRect(x, y, 1, h - 1);
  g.fillStyle = br; g.fillRect(x, y + h - 1, w, 1); g.fillRect(x + w - 1, y, 1, h);
}
// The button with `pressed` ("up", "down" or null) shown pressed.
function drawSpin(g, pressed) {
  for (const half of HALVES) {
    const {rect: [x, y, w, h], glyph: [gx, gy], rows} = TABLE.spinHalves[half];
    const down = pressed === half;
    g.fillStyle = FACE; g.fillRect(x, y, w, h);
    if (down) edge(g, x, y, w, h, SHADOW, SHADOW);
    else { edge(g, x, y, w, h, HI, DARK); edge(g, x + 1, y + 1, w - 2, h - 2, FACE, SHADOW); }
    const ox = gx + (down ? 1 : 0), oy = gy + (down ? 1 : 0);
    g.fillStyle = "#000";
    rows.forEach((line, row) => {
      for (let col = 0; col < line.length; ++col) if (line[col] === "#") g.fillRect(ox + col, oy + row, 1, 1);
    });
  }
}
// The button's three looks, drawn once as images (CSS values): a spin button
// shows one as its background and changes it on a press and a release, so
// that it is no canvas of its own for the compositor to update.
const SPIN_LOOKS = new Map();
function makeSpinLooks(width, height) {
  const c = document.createElement("canvas");
  c.width = width;
  c.height = height;
  const g = c.getContext("2d");
  for (const pressed of [null, ...HALVES]) {
    drawSpin(g, pressed);
    SPIN_LOOKS.set(pressed, 'url("' + c.toDataURL("image/png") + '")');
  }
}
function paintSpin(s) {
  const shown = core.spinShown(s.control);
  const look = SPIN_LOOKS.get(shown < 0 ? null : HALVES[shown]);
  if (s.look !== look) s.el.style.backgroundImage = s.look = look;
}
const spins = {};
// The repeat's wake-up, at the moment the core says, or none.
function armRepeat(s) {
  if (s.repeat !== null) clock.clear(s.repeat);
  s.repeat = null;
  const due = core.spinDueMs(s.control);
  if (due >= 0) s.repeat = clock.set(() => repeatDue(s), Math.max(0, due - clock.now()));
}
function repeatDue(s) {
  s.repeat = null;
  const ptr = core.spinDue(s.control, clock.now());
  armRepeat(s);  // counted from the press, before the click is shown
  refresh(ptr);
}
function localPoint(s, e) {
  const r = s.el.getBoundingClientRect();
  return [Math.floor((e.clientX - r.left) / cssScale), Math.floor((e.clientY - r.top) / cssScale)];
}
function setUpSpin(name) {
  const e = el[name];
  const s = {name, control: index[name], el: e, look: null, pressed: -1, repeat: null, pointer: null, cancel: null};
  spins[name] = s;
  paintSpin(s);
  const over = (ev) => core.spinHalfAt(s.control, ...localPoint(s, ev)) === s.pressed;
  const end = () => {
    document.removeEventListener("pointermove", move, true);
    document.removeEventListener("pointerup", up, true);
    document.removeEventListener("pointercancel", cancel, true);
    s.pressed = -1;
    if (s.pointer !== null && e.hasPointerCapture(s.pointer)) e.releasePointerCapture(s.pointer);
    s.pointer = null;
    armRepeat(s);
    paintSpin(s);
  };
  // While a half is pressed the whole document follows the pointer, so a
  // drag off the button and back is seen wherever the pointer goes.
  const move = (ev) => {
    if (s.pressed < 0) return;
    if ((ev.buttons & 1) === 0) { cancel(); return; }  // the release was not seen
    if (!core.spinMove(s.control, over(ev), clock.now())) return;
    armRepeat(s);
    paintSpin(s);
  };
  const up = (ev) => {
    if (s.pressed < 0 || ev.button !== 0) return;
    const ptr = core.spinRelease(s.control, over(ev));
    end();
    refresh(ptr);
  };
  const cancel = () => {
    if (s.pressed < 0) return;
    core.spinCancel(s.control);
    end();
  };
  // A press that can no longer be followed ends without a click: the
  // pointer's capture is lost, or the page is hidden or loses the focus
  // (another tab or window may see the release).
  s.cancel = cancel;
  e.addEventListener("lostpointercapture", s.cancel);
  e.addEventListener("pointerdown", (ev) => {
    if (ev.button !== 0 || s.pressed >= 0 || closed) return;
    const half = core.spinHalfAt(s.control, ...localPoint(s, ev));
    if (half < 0 || !core.spinPress(s.control, half, clock.now())) return;
    ev.preventDefault();
    s.pressed = half;
    document.addEventListener("pointermove", move, true);
    document.addEventListener("pointerup", up, true);
    document.addEventListener("pointercancel", cancel, true);
    e.setPointerCapture(ev.pointerId);
    s.pointer = ev.pointerId;
    armRepeat(s);
    paintSpin(s);
  });
  e.addEventListener("keydown", (ev) => {
    if (ev.ctrlKey || ev.altKey || ev.metaKey || closed) return;
    if (ev.key === "ArrowUp" || ev.key === " ") { send(name, "up"); ev.preventDefault(); ev.stopPropagation(); }
    else if (ev.key === "ArrowDown") { send(name, "down"); ev.preventDefault(); ev.stopPropagation(); }
  });
}

function cancelSpinPresses() { for (const s of Object.values(spins)) s.cancel(); }
document.addEventListener("visibilitychange", () => { if (document.hidden) cancelSpinPresses(); });
addEventListener("blur", (ev) => { if (ev.target === window) cancelSpinPresses(); });

// ---------------------------------------------------------------- the panel's elements
// Made from the core's table: the bevels, then the labels, then the controls
// that take input in the keyboard's order (the document's order is the
// order a screen reader and Tab follow), each at its place in the panel's
// inner area, with its designed caption in the page's language.
function buildPanel() {
  const client = $("Panel1Client");
  const at = (e, [left, top, width], withWidth) => {
    e.style.left = left + "px";
    e.style.top = top + "px";
    if (withWidth) e.style.width = width + "px";
  };
  for (const bevel of TABLE.bevels) {
    const e = document.createElement("div");
    e.className = "bevel";
    e.id = bevel.name;
    const [left, top, width, height] = bevel.rect;
    e.style.cssText = "left:" + left + "px;top:" + top + "px;width:" + width + "px;height:" + height + "px";
    client.appendChild(e);
  }
  const make = (row) => {
    let e;
    switch (row.kind) {
      case "Caption":
      case "Value":
        e = document.createElement("span");
        e.className = row.kind === "Caption" ? "caption" : "value";
        e.textContent = row.kind === "Caption" ? tr("TForm1", row.caption) : "";
        at(e, row.rect, false);
        break;
      case "SpinButton":
        e = document.createElement("div");
        e.className = "spin";
        e.setAttribute("role", "spinbutton");
        e.tabIndex = -1;
        at(e, row.rect, false);
        break;
      case "RadioButton": {
        e = document.createElement("label");
        e.className = row.textLeft ? "radio left" : "radio";
        const input = Object.assign(document.createElement("input"), {type: "radio", name: "shape", value: row.shape});
        const text = document.createElement("span");
        text.textContent = tr("TForm1", row.caption);
        // The designed circle is a mark of its own; the input round it is
        // the larger, invisible target (placeShapeTargets).
        const mark = Object.assign(document.createElement("i"), {className: "mark"});
        mark.setAttribute("aria-hidden", "true");
        if (row.textLeft) e.append(text, input, mark); else e.append(input, mark, text);
        // A click on an unchecked shape checks it, then its handler runs; a
        // click on the checked one changes nothing.
        input.addEventListener("change", (ev) => { if (ev.target.checked) send(row.name, "click"); });
        at(e, row.rect, true);
        break;
      }
      case "PushButton":
        e = document.createElement("button");
        e.type = "button";
        e.textContent = tr("TForm1", row.caption);
        e.addEventListener("click", () => send(row.name, "click"));
        at(e, row.rect, true);
        break;
    }
    e.id = row.name;
    el[row.name] = e;
    client.appendChild(e);
  };
  TABLE.controls.forEach((row, i) => { index[row.name] = i; });
  for (const row of TABLE.controls) if (row.tab < 0) make(row);
  ORDER = TABLE.controls.filter((row) => row.tab >= 0).sort((a, b) => a.tab - b.tab).map((row) => row.name);
  for (const name of ORDER) make(TABLE.controls[index[name]]);
  const spinRows = TABLE.controls.filter((row) => row.kind === "SpinButton");
  makeSpinLooks(spinRows[0].rect[2], spinRows[0].rect[3]);
  for (const row of spinRows) setUpSpin(row.name);
  placeShapeTargets();
  readInScreenOrder(client);
}

// Screen readers read the panel as it shows, line by line from the top and
// each line from the left ("Lassítás 20" after its spin button), while Tab
// keeps the keyboard's order of the document: the accessibility tree takes
// its order from aria-owns.
function readInScreenOrder(client) {
  const shown = TABLE.controls.map((row) => el[row.name])
    .sort((a, b) => a.offsetTop - b.offsetTop || a.offsetLeft - b.offsetLeft);
  client.setAttribute("aria-owns", shown.map((e) => e.id).join(" "));
}

// The smallest target a finger or an unsteady hand is given, in CSS pixels
// each way (WCAG's minimum target size).
const MIN_TARGET = 24;

// Each shape's input: a square of MIN_TARGET round the centre of its
// designed circle, which it leaves as it is (the input draws nothing).
// Where two circles lie closer than that, their squares meet halfway
// between them, each moved away from the other along the axis on which
// the circles lie further apart; each still covers its whole circle.
function placeShapeTargets() {
  const boxes = TABLE.controls.filter((row) => row.kind === "RadioButton").map((row) => {
    const label = el[row.name], mark = label.querySelector(".mark");
    const cx = label.offsetLeft + mark.offsetLeft + mark.offsetWidth / 2;
    const cy = label.offsetTop + mark.offsetTop + mark.offsetHeight / 2;
    return {label, cx, cy, x: cx - MIN_TARGET / 2, y: cy - MIN_TARGET / 2};
  });
  for (const a of boxes) {
    for (const b of boxes) {
      if (a === b) continue;
      const apart = [Math.abs(a.cx - b.cx), Math.abs(a.cy - b.cy)];
      if (apart[0] >= MIN_TARGET || apart[1] >= MIN_TARGET) continue;  // the squares do not meet
      if (apart[1] >= apart[0]) a.y = a.cy < b.cy ? (a.cy + b.cy) / 2 - MIN_TARGET : (a.cy + b.cy) / 2;
      else a.x = a.cx < b.cx ? (a.cx + b.cx) / 2 - MIN_TARGET : (a.cx + b.cx) / 2;
    }
  }
  for (const {label, x, y} of boxes) {
    const input = label.querySelector("input");
    Object.assign(input.style, {left: x - label.offsetLeft + "px", top: y - label.offsetTop + "px",
      width: MIN_TARGET + "px", height: MIN_TARGET + "px"});
  }
}

// The panel's focus order (tab order): arrows reach every control.
function focusTarget(name) { return el[name].tagName === "LABEL" ? el[name].querySelector("input") : el[name]; }
// The arrow keys walk the panel as the core says (Tab is the browser's own,
// over the same stops: the buttons and the checked shape).
const WALK_KEYS = {ArrowLeft: 2, ArrowRight: 3, ArrowUp: 4, ArrowDown: 5};
// True when the key was the walk's (the focus moved, or nothing else could
// take it); false when the control keeps the key (a spin button's Up and Down).
function walk(from, key) {
  const to = core.walk(index[from], WALK_KEYS[key]);
  if (to === -1) return false;
  if (to >= 0) focusTarget(TABLE.controls[to].name).focus();
  return true;
}
// The keyboard focus starts on the checked shape (a preset may have
// checked another than the circle), as the window's does.
function focusCheckedShape() { focusTarget(checkedRadio()).focus({preventScroll: true}); }
function controlOf(node) {
  for (const name of ORDER) if (el[name] === node || el[name].contains(node)) return name;
  return null;
}

// ---------------------------------------------------------------- keys
function keyName(ev) {
  if (ev.key.length === 1 && /[a-z0-9]/i.test(ev.key)) return ev.key.toUpperCase();
  if (ev.code && /^Key[A-Z]$/.test(ev.code)) return ev.code.slice(3);
  if (ev.code && /^Digit[0-9]$/.test(ev.code)) return ev.code.slice(5);
  if (ev.code === "NumpadAdd") return "Plus";
  if (ev.code === "NumpadSubtract") return "Minus";
  return ev.key;  // Escape, F1, "+", "=", "-": the core says what they stand for
}
document.addEventListener("keydown", (ev) => {
  document.body.classList.add("kbd");
  if (helpDialog.open) {
    if (ev.key === "F1" || ev.key === "Escape") { ev.preventDefault(); helpDialog.close(); }
    return;
  }
  if (!menu.hidden) return;  // the menu's own keys
  if (!core) return;
  const name = controlOf(document.activeElement);
  if (name && ev.key in WALK_KEYS && !ev.ctrlKey && !ev.altKey && !ev.shiftKey && walk(name, ev.key)) {
    ev.preventDefault();
    return;
  }
  if (ev.altKey || ev.metaKey) return;
  if (ev.key === "F10" && ev.shiftKey && !ev.ctrlKey) { ev.preventDefault(); openMenu(null); return; }
  runKey(keyName(ev), ev.shiftKey ? 1 : 0, ev.ctrlKey ? 1 : 0, ev);
});

// Runs what a key of the key table runs (the core's panel actions, or the
// page's own); `ev` is the key's event, or the menu's click.
function runKey(key, shift, ctrl, ev) {
  const spins = TABLE.controls.filter((row) => row.kind === "SpinButton");
  const value = (row) => el[TABLE.controls[row.valueLabel].name].textContent;
  const before = spins.map(value), described = announced;
  const action = core.key(key, shift, ctrl);
  if (action < 0) return;
  refresh();
  // A value the picture does not show (the slowdown), stepped by its key
  // while its spin button has no focus, is announced as its label reads
  // ("Lassítás: 30"); with the focus, the screen reader reads it itself.
  if (announced === described) {
    spins.forEach((row, i) => {
      if (value(row) !== before[i] && document.activeElement !== el[row.name])
        announce.textContent = el[row.name].getAttribute("aria-label") + ": " + value(row);
    });
  }
  switch (action) {
    case ACTION.Help: ev.preventDefault(); showHelp(); return;
    case ACTION.ZoomIn: ev.preventDefault(); zoomBy(1); return;
    case ACTION.ZoomOut: ev.preventDefault(); zoomBy(-1); return;
    case ACTION.ZoomReset: ev.preventDefault(); zoomBy(0); return;
    case ACTION.SavePicture: ev.preventDefault(); savePicture(); return;
    case ACTION.CopyPicture: copyPicture(ev); return;
    case ACTION.Sound: ev.preventDefault(); toggleSound(); return;
    default: ev.preventDefault();
  }
}

// ---------------------------------------------------------------- the menu
// The context menu: the core's table of entries (TABLE.menu) in the page's
// language, each with its key; a right-click, the Menu key, Shift+F10 or a
// long press (the browser's contextmenu event) opens it over the window.
// Arrows move, Enter or Space chooses, Escape or a click elsewhere closes.
const menu = $("menu");
let menuReturn = null;  // the element that had the focus before
function buildMenu() {
  for (const entry of TABLE.menu) {
    if (entry.separator && menu.firstChild) menu.appendChild(document.createElement("div")).setAttribute("role", "separator");
    const item = document.createElement("div");
    item.setAttribute("role", "menuitem");
    item.tabIndex = -1;
    const caption = document.createElement("span");
    caption.textContent = tr("Menu", entry.caption);
    item.appendChild(caption);
    if (entry.keyName) {
      const key = Object.assign(document.createElement("span"), {className: "key", textContent: entry.keyName});
      item.appendChild(key);
      item.setAttribute("aria-keyshortcuts", entry.keyName.replace("Plus", "+").replace("Minus", "-"));
    }
    item.addEventListener("click", (ev) => { closeMenu(); runKey(entry.key, entry.shift, entry.ctrl, ev); });
    menu.appendChild(item);
  }
}
function menuItems() { return [...menu.querySelectorAll("[role=menuitem]")]; }
// Opens the menu at the stage's point (x, y), or under the focused control.
function openMenu(at) {
  if (!core || closed || helpDialog.open) return;
  menuReturn = document.activeElement;
  const stageBox = stage.getBoundingClientRect();
  let x, y;
  if (at) [x, y] = [(at.clientX - stageBox.left) / cssScale, (at.clientY - stageBox.top) / cssScale];
  else {
    const r = (menuReturn && menuReturn !== document.body ? menuReturn : $("Picture")).getBoundingClientRect();
    [x, y] = [(r.left - stageBox.left) / cssScale, (r.bottom - stageBox.top) / cssScale];
  }
  menu.hidden = false;
  // Within the window.
  x = Math.max(0, Math.min(x, $("Form1").offsetWidth - menu.offsetWidth));
  y = Math.max(0, Math.min(y, $("Form1").offsetHeight - menu.offsetHeight));
  menu.style.left = x + "px";
  menu.style.top = y + "px";
  menuItems()[0].focus({preventScroll: true});
}
function closeMenu() {
  if (menu.hidden) return;
  menu.hidden = true;
  if (menuReturn && menuReturn.focus) menuReturn.focus({preventScroll: true});
  menuReturn = null;
}
$("Form1").addEventListener("contextmenu", (ev) => {
  ev.preventDefault();
  openMenu(ev.clientX || ev.clientY ? ev : null);
});
menu.addEventListener("keydown", (ev) => {
  const items = menuItems(), i = items.indexOf(document.activeElement);
  const go = (k) => items[(k + items.length) % items.length].focus({preventScroll: true});
  if (ev.key === "ArrowDown") go(i + 1);
  else if (ev.key === "ArrowUp") go(i - 1);
  else if (ev.key === "Home") go(0);
  else if (ev.key === "End") go(items.length - 1);
  else if (ev.key === "Enter" || ev.key === " ") { if (i >= 0) items[i].click(); }
  else if (ev.key === "Escape" || ev.key === "Tab") closeMenu();
  else return;
  ev.preventDefault();
  ev.stopPropagation();
});
document.addEventListener("pointerdown", (ev) => { if (!menu.contains(ev.target)) closeMenu(); });

// ---------------------------------------------------------------- help
const helpDialog = $("help");
function showHelp() {
  const rows = $("helpKeys");
  rows.textContent = "";
  for (let i = 0; i < core.keyCount(); ++i) {
    const tr_ = document.createElement("tr");
    for (const text of [core.keyText(i, 0), tr("Keys", core.keyText(i, 1))]) {
      const td = document.createElement("td");
      td.textContent = text;
      tr_.appendChild(td);
    }
    rows.appendChild(tr_);
  }
  // The legend, from the core's table, as the window's help shows it.
  const legend = $("helpLegend");
  legend.textContent = "";
  for (const row of TABLE.legend.rows) {
    const tr_ = document.createElement("tr");
    for (const text of row) tr_.appendChild(document.createElement("td")).textContent = tr("Help", text);
    legend.appendChild(tr_);
  }
  $("legendTitle").textContent = tr("Help", TABLE.legend.title);
  $("helpTitle").textContent = tr("TForm1", "Quelmora: billentyűk");
  helpDialog.showModal();
}
$("helpClose").addEventListener("click", () => helpDialog.close());

// ---------------------------------------------------------------- the picture as a file
let bannerTimer = null;
function showInBanner(text) {
  $("bannerText").textContent = text;
  if (bannerTimer !== null) clock.clear(bannerTimer);
  bannerTimer = clock.set(() => { bannerTimer = null; $("bannerText").textContent = "Quelmora"; }, core.bannerMs());
}
// The frame on screen as a PNG: the canvas's own pixels, lossless.
function pictureBlob() {
  return new Promise((resolve) => picture.toBlob(resolve, "image/png"));
}
// The page only asks the browser for a download under the file name it
// offers; whether and where the file is saved, the browser decides.
function savePicture() {
  if (!core) return;
  if (closed) { showInBanner(tr("Page", "A lejátszás leállt, nincs mit menteni")); return; }
  if (stats.framesShown === 0) return;
  const name = core.fileName();
  pictureBlob().then((blob) => {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    showInBanner(fill(tr("Page", "Letöltés kérve: %1"), name));
  });
}
function copyPicture(ev) {
  // Where the browser allows writing an image to the clipboard; elsewhere
  // the key is left to the browser.
  if (!navigator.clipboard || !window.ClipboardItem || stats.framesShown === 0 || closed) return;
  ev.preventDefault();
  navigator.clipboard.write([new ClipboardItem({"image/png": pictureBlob()})])
    .then(() => showInBanner(tr("Page", "A kép a vágólapon")),
          () => showInBanner(tr("Page", "A böngésző nem engedte a másolást")));
}

// ---------------------------------------------------------------- zoom
// The window is drawn in the screen's own pixels: at zoom N every pixel of
// the design is an N x N block of device pixels, whatever the browser's
// pixel ratio (display scaling of 125 % or 150 %, the browser's zoom), so
// the stage's CSS scale is N / devicePixelRatio and its corner lies on a
// device pixel. Without a zoom in the address (or with zoom=fit) N is the
// largest that fits the browser window; a zoom from the address or the keys
// is kept through resizes and shown as large as fits. Where even N = 1 does
// not fit (a phone, a small window) the whole window is scaled down to fit,
// smoothly; only there are the pixels not the design's (a saved picture
// still is exact). The stage is centred in the browser window.
let MAX_ZOOM = 1;       // the largest zoom, from the core
const stage = $("stage");
let scale = 1;         // N, the zoom shown
let chosen = null;     // the zoom asked for; null: the largest that fits
let cssScale = 1;      // the stage's CSS scale
// The zoom of the address, once the core has said how large it may be.
function readZoom() {
  const z = once("zoom");
  if (/^[1-9][0-9]?$/.test(z) && Number(z) <= MAX_ZOOM) chosen = Number(z);
}
// The stage's size in design pixels: the window and the notice under it.
function stageSize() {
  const notice = $("notice");
  return [517, 398 + (notice.hidden ? 0 : notice.offsetHeight + 8)];
}
// The largest whole zoom that fits the browser window (0 when not even 1),
// as the core chooses it, in device pixels.
function fitZoom() {
  const [w, h] = stageSize();
  const r = devicePixelRatio;
  return core.fitZoom(w, h, Math.floor(innerWidth * r), Math.floor(innerHeight * r));
}
function layout() {
  if (!core) return;  // the core sets the stage's scale
  const [w, h] = stageSize();
  const r = devicePixelRatio;
  const fit = fitZoom();
  scale = Math.max(1, chosen === null ? fit : Math.min(chosen, fit));
  const shrunk = fit < 1;
  // Shrunk: the stage's size in whole device pixels, within the window.
  cssScale = shrunk ? Math.floor(Math.min(innerWidth * r / w, innerHeight * r / h) * 4096) / 4096 / r : scale / r;
  // Centred, the corner on a device pixel (sizes in device pixels: whole
  // numbers but where shrunk; the small term absorbs rounding of N / r * r).
  const dw = shrunk ? w * cssScale * r : w * scale, dh = shrunk ? h * cssScale * r : h * scale;
  const left = Math.max(0, Math.floor((innerWidth * r - dw) / 2 + 1e-6)) / r;
  const top = Math.max(0, Math.floor((innerHeight * r - dh) / 2 + 1e-6)) / r;
  stage.style.transform = "translate(" + left + "px, " + top + "px) scale(" + cssScale + ")";
  stage.classList.toggle("shrunk", shrunk);
  // At a real display scaling (not an emulated one) the browsers round every
  // box's place and size to whole device pixels before the stage's scale
  // applies: the picture's 309 x 337 at a ratio of 1.5 would come out
  // 464 x 506 and be painted stretched or a device pixel off, its blocks
  // uneven. So the picture is laid out K times larger, K the least that
  // makes its size whole device pixels, at the stage's corner, and shrunk by
  // K and moved into place by its own transform, which is not rounded
  // (page.css).
  let k = 1;
  while (k < 64 && Math.abs(k * r - Math.round(k * r)) > 1e-4) ++k;
  stage.style.setProperty("--picture-layout", Math.abs(k * r - Math.round(k * r)) > 1e-4 ? 1 : k);
}
// Ctrl+Plus up to what fits, Ctrl+Minus down to 1, Ctrl+0: 1.
function zoomBy(step) {
  chosen = step === 0 ? 1 : Math.max(1, Math.min(scale + step, fitZoom()));
  layout();
}
addEventListener("resize", layout);
// A new pixel ratio (the browser's zoom, another monitor) need not resize
// the browser window: a media query on the ratio tells.
let ratioQuery = null;
function watchRatio() {
  if (ratioQuery) ratioQuery.removeEventListener("change", onRatio);
  ratioQuery = matchMedia("(resolution: " + devicePixelRatio + "dppx)");
  ratioQuery.addEventListener("change", onRatio);
}
function onRatio() { watchRatio(); layout(); }
watchRatio();

// ---------------------------------------------------------------- sound
// The mode's tone (Z, or sound=on in the address), off by default. The
// core makes the samples, the window's bit for bit, and says what plays
// (qw_sound_pitch: the mode's pitch while the sound is on and the animation
// plays, else silence, which the tone fades into); the page hands them to
// Web Audio in buffers of SOUND_CHUNK samples started back to back, the
// next few of them scheduled ahead of what plays: SOUND_AHEAD at first, one
// more after each time the timer came too late and the sound ran dry, up to
// SOUND_AHEAD_MOST (what a change of mode waits, at most, before it is
// heard). The AudioContext is made inside the first click or key press once
// the sound is asked for, as browsers require. Without Web Audio, or when it does not start (no
// device), the banner says so once and the page goes on in silence.
const SOUND_RATE = 44100, SOUND_CHUNK = 1024, SOUND_AHEAD = 5, SOUND_AHEAD_MOST = 8, SOUND_PUMP_MS = 10;
const SOUND_START_MS = 1000;
const sound = {on: once("sound") === "on", ctx: null, frame: 0, timer: null, failed: false, ahead: SOUND_AHEAD};
stats.soundUnderruns = 0;
stats.soundStartMs = null;
function soundPitch() { return core && !closed ? core.soundPitch(sound.on ? 1 : 0) : 0; }
// The tone's next SOUND_CHUNK samples at `hz`, started on `context` at `frame`.
function soundChunk(context, hz, frame) {
  const at = core.toneRender(hz, SOUND_CHUNK) >> 1;
  const pcm = M.HEAP16.subarray(at, at + SOUND_CHUNK);
  const buffer = context.createBuffer(1, SOUND_CHUNK, SOUND_RATE);
  const data = buffer.getChannelData(0);
  for (let i = 0; i < SOUND_CHUNK; ++i) data[i] = pcm[i] / 32768;
  const source = context.createBufferSource();
  source.buffer = buffer;
  source.connect(context.destination);
  source.start(frame / SOUND_RATE);
}
function soundFailed(reason) {
  if (sound.failed) return;
  sound.failed = true;
  showInBanner(fill(tr("TForm1", "Nincs hang (%1); a program hang nélkül fut tovább"), reason));
}
// Made inside a click or key press: the browser lets it start there.
function soundGesture() {
  if (!sound.on || sound.ctx || sound.failed) return;
  try {
    sound.ctx = new AudioContext({sampleRate: SOUND_RATE});
  } catch (e) {
    soundFailed(String(e && e.name || e));
    return;
  }
  const c = sound.ctx;
  clock.set(() => { if (c.state !== "running") soundFailed("Web Audio: " + c.state); }, SOUND_START_MS);
  updateSound();
}
addEventListener("pointerdown", soundGesture, true);
addEventListener("keydown", soundGesture, true);
function pumpSound() {
  sound.timer = null;
  const c = sound.ctx;
  if (!c || !core) return;
  const hz = soundPitch();
  const now = Math.ceil(c.currentTime * SOUND_RATE);
  if (sound.frame <= now) {  // a start, or it ran dry
    if (sound.frame > 0) {  // ran dry while playing
      stats.soundUnderruns++;
      sound.ahead = Math.min(sound.ahead + 1, SOUND_AHEAD_MOST);
    }
    sound.frame = now + SOUND_CHUNK / 2;
    // From now to the first sample's leaving the device, as the context
    // tells it (the base and output latencies are 0 where it cannot).
    stats.soundStartMs = 1000 * ((sound.frame / SOUND_RATE - c.currentTime) + (c.baseLatency || 0) +
                                 (c.outputLatency || 0));
  }
  while (sound.frame < now + sound.ahead * SOUND_CHUNK) {
    soundChunk(c, hz, sound.frame);
    sound.frame += SOUND_CHUNK;
  }
  if (hz > 0 || !core.toneSilent()) sound.timer = clock.set(pumpSound, SOUND_PUMP_MS);
  else sound.frame = 0;  // silent: the next start is a start, not an underrun
}
function updateSound() {
  if (sound.ctx && sound.timer === null && soundPitch() > 0) pumpSound();
}
function toggleSound() {
  sound.on = !sound.on;
  showInBanner(tr("TForm1", sound.on ? "Hang: be" : "Hang: ki"));
  soundGesture();
  updateSound();
}
// The tone as the page plays it, rendered offline: `seconds` of what the
// pitch now asked for gives, through the same buffers. For tests.
function soundOffline(seconds) {
  const n = Math.round(seconds * SOUND_RATE / SOUND_CHUNK) * SOUND_CHUNK;
  const c = new OfflineAudioContext(1, n, SOUND_RATE);
  const hz = soundPitch();
  for (let frame = 0; frame < n; frame += SOUND_CHUNK) soundChunk(c, hz, frame);
  return c.startRendering().then((b) => Array.from(b.getChannelData(0), (v) => Math.round(v * 32768)));
}

// ---------------------------------------------------------------- the address
// The picture's parameters are the options of quelmora-export and the
// window without their dashes (shape=, x-nodes=, ...), judged by the core's
// options parser; zoom=, lang= and sound= are the page's. A value given wrong, an
// unknown name or a name given more than once is named in a notice, in the
// page's language, and keeps its default; the rest still applies.
const PAGE_NAMES = ["zoom", "lang", "modes", "sound"];
const NOTICES_SHOWN = 5;  // at most; then "... and N more"
const QUOTED_CHARS = 40;  // at most, of a name or value
// What each parameter takes, in the notices.
const TAKES = {
  "shape": "string, circle vagy rectangle",
  "x-nodes": "0 és 10 közötti egész szám (körnél 0 vagy 1)",
  "y-nodes": "0 és 10 közötti egész szám (körnél 0 vagy 1)",
  "ring-nodes": "0 és 10 közötti egész szám",
  "amplitude": "1 vagy 5 és 500 közötti, öttel osztható szám",
  "slowdown": "10 és 200 közötti, tízzel osztható szám (ezredmásodperc)",
  "zoom": "1 és %1 közötti egész szám vagy fit",  // %1: the largest zoom
  "lang": "%2",  // %2: the languages' codes
  "modes": "designed vagy exact",
  "sound": "on vagy off",
};
// What a parameter takes, in the page's language.
function takes(name) {
  const codes = fill(tr("Page", "%1 vagy %2"), LANGUAGES.slice(0, -1).join(", "), LANGUAGES[LANGUAGES.length - 1]);
  return fill(tr("Page", TAKES[name]), MAX_ZOOM, codes);
}
// Text from the address as a notice quotes it: at most QUOTED_CHARS
// characters; control, format and direction characters (a newline, NUL,
// U+202E, ...) written as escapes such as \u{202E}, and the quote and the
// backslash escaped, so that a notice stays one line that reads as typed.
const INVISIBLE = /[\p{Cc}\p{Cf}\p{Cs}\p{Co}\p{Cn}\p{Zl}\p{Zp}]/u;
function quote(text) {
  let out = "", n = 0;
  for (const c of text) {
    if (n++ === QUOTED_CHARS) return "'" + out + "'…";
    if (INVISIBLE.test(c)) out += "\\u{" + c.codePointAt(0).toString(16).toUpperCase() + "}";
    else out += c === "\\" || c === "'" ? "\\" + c : c;
  }
  return "'" + out + "'";
}
// A name and value cross into the core as UTF-8 bytes with their lengths.
const utf8 = new TextEncoder();
function presetToCore(name, value) {
  const n = utf8.encode(name), v = utf8.encode(value);
  const at = core.input(n.length + v.length);
  M.HEAPU8.set(n, at);
  M.HEAPU8.set(v, at + n.length);
  return core.preset(n.length, v.length);
}
// Reads the address into the fresh session; returns the notices to show.
function readAddress() {
  const notices = [];
  let more = 0;
  const note = (compose) => { if (notices.length < NOTICES_SHOWN) notices.push(compose()); else ++more; };
  const pictureNames = core.optionList().split(", ").map((o) => o.replace(/^--/, ""));
  const known = new Set([...pictureNames, ...PAGE_NAMES]);
  const listed = () => [...pictureNames, ...PAGE_NAMES].map((n) => n + "=").join(", ");
  const bad = (name, value) => () => fill(tr("Page", "%1 értéke %2 lehet, nem %3; az alapérték marad"), name + "=",
                                          takes(name), quote(value));
  const optionName = {};  // the core's option number -> the parameter's name
  for (const [name, times] of given) {
    if (!known.has(name)) {
      note(() => fill(tr("Page", "ismeretlen paraméter: %1; a paraméterek: %2"), quote(name), listed()));
    } else if (times > 1) {
      note(() => fill(tr("Page", "%1 többször szerepel; egyszer adja meg, értéke %2 lehet; az alapérték marad"),
                      name + "=", takes(name)));
    } else if (name === "zoom") {
      if (chosen === null && params.get(name) !== "fit") note(bad(name, params.get(name)));
    } else if (name === "lang") {
      if (!LANGUAGES.includes(params.get(name))) note(bad(name, params.get(name)));
    } else if (name === "modes") {
      if (core.modes(params.get(name)) !== 0) note(bad(name, params.get(name)));
    } else if (name === "sound") {
      if (!["on", "off"].includes(params.get(name))) note(bad(name, params.get(name)));
    } else {
      if (presetToCore(name, params.get(name)) !== 0) note(bad(name, params.get(name)));
      optionName[core.presetOption()] = name;
    }
  }
  // The circle's cap on the node counts, judged once all are read.
  const capped = core.finishPresets();
  for (const [option, name] of Object.entries(optionName)) {
    if (capped & (1 << option))
      note(() => fill(tr("Page", "%1 értéke körnél 0 vagy 1 lehet (string és rectangle alakzatnál 0 és 10 " +
                                 "között), nem %2; az alapérték marad"), name + "=", quote(params.get(name))));
  }
  if (more) notices.push(fill(tr("Page", "… és még %1"), more));
  return notices;
}

// ---------------------------------------------------------------- start and stop
// A fresh controller, as a new window: presets, then the first activation.
function startSession() {
  core.start(core.language(language));  // the picture's labels in the page's language
  for (let i = 0; i < core.wordCount(); ++i) core.setWord(i, tr("Picture", core.word(i)));
  const notices = readAddress();
  stats.framesShown = 0;
  closed = false;
  $("closed").hidden = true;
  picture.hidden = false;
  ctx.clearRect(0, 0, frameWidth, frameHeight);
  cancelTimer();
  core.activate();
  refresh();
  return notices;
}

function showClosed() {
  closed = true;
  cancelTimer();
  cancelSpinPresses();
  paintPanel();
  picture.hidden = true;
  $("closedText").textContent = tr("Page",
      "A lejátszás leállt, a képek memóriája felszabadult. (Egy böngészőlapot a program nem zárhat be.)");
  $("restart").textContent = tr("Page", "Újraindítás");
  $("closed").hidden = false;
  $("restart").focus();
}
$("restart").addEventListener("click", () => { startSession(); focusCheckedShape(); });

function boot(m) {
  stats.coreAt = performance.now();
  M = m;
  core = bind(m);
  MAX_ZOOM = core.maxZoom();
  readZoom();
  TABLE = JSON.parse(core.panelTable());
  EVENT = TABLE.events;
  CHANGE = TABLE.changes;
  ACTION = TABLE.actions;
  STATUS = TABLE.status;
  status = new Int32Array(STATUS.count);
  buildPanel();
  buildMenu();
  picture.setAttribute("aria-roledescription", tr("Picture", "Kép"));
  $("Panel1").setAttribute("aria-label", tr("TForm1", "Beállítások"));
  frameWidth = core.frameWidth();
  frameHeight = core.frameHeight();
  const notices = startSession();
  if (notices.length) {
    $("notice").textContent = notices.join("\n");
    $("notice").hidden = false;
  }
  layout();
  focusCheckedShape();
  stats.bootDone = performance.now();
}

// For tests and the curious: the page's state, read-only.
window.quelmora = {
  stats,
  get scale() { return scale; },
  get cssScale() { return cssScale; },
  pictureFileName: () => core.fileName(),
  // Milliseconds per frame to sample and draw `count` frames of a shape's
  // default picture, as the native benchmark BM_Frame does.
  frameTime: (shape, amplitude, count) => {
    const t0 = performance.now();
    M.ccall("qw_render_frames", "number", ["number", "number", "number"], [shape, amplitude, count]);
    return (performance.now() - t0) / count;
  },
  pictureBlob,
  soundOffline,
  get sound() { return {on: sound.on, context: sound.ctx ? sound.ctx.state : null, failed: sound.failed,
    pitch: soundPitch(), underruns: stats.soundUnderruns, startMs: stats.soundStartMs, ahead: sound.ahead}; },
  state: () => ({frameShown: core.frameShown(), framePos: core.framePos(), needsRender: core.needsRender(),
    timerEnabled: core.timerEnabled(), interval: core.timerInterval(), framesShown: stats.framesShown}),
};

window.QuelmoraReady.then(boot);
})();
