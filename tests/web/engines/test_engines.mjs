// The web page's main tests in another browser engine: Firefox ESR (or
// Chromium) driven by puppeteer-core over WebDriver BiDi, with no separate
// driver. The frames against quelmora-export's, the saved picture, the
// controls, the keys, the presets from the address, and no request and no
// console message of its own. The page's clock is the test's (../manual_clock.js) but
// in the last test, which runs on real time until the first frame.
//
// usage: node test_engines.mjs PAGE_HTML EXPORT_TOOL [firefox|chrome]
// Ends with a line in ctest's format counting the tests.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const [PAGE, EXPORT] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const ENGINE = process.argv[4] || "firefox";
const EXECUTABLE = {firefox: "/usr/bin/firefox-esr", chrome: "/usr/bin/chromium"}[ENGINE];
const MANUAL_CLOCK = fs.readFileSync(path.join(HERE, "..", "manual_clock.js"), "utf8");
const W = 309, H = 337;

// ---------------------------------------------------------------- PNG
// 8-bit greyscale, RGB or RGBA, not interlaced: what quelmora-export and
// the browsers write. Returns {width, height, rgb}.
function readPng(data) {
  let pos = 8, width, height, depth, type, interlace;
  const idat = [];
  while (pos < data.length) {
    const len = data.readUInt32BE(pos), kind = data.toString("latin1", pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + len);
    pos += 12 + len;
    if (kind === "IHDR") {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      depth = body[8]; type = body[9]; interlace = body[12];
    } else if (kind === "IDAT") idat.push(body);
    else if (kind === "IEND") break;
  }
  const channels = {0: 1, 2: 3, 6: 4}[type];
  if (depth !== 8 || interlace !== 0 || !channels) throw new Error("unsupported PNG");
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride);
  for (let y = 0, i = 0; y < height; ++y) {
    const f = raw[i];
    const line = Buffer.from(raw.subarray(i + 1, i + 1 + stride));
    i += 1 + stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0, b = prev[x], c = x >= channels ? prev[x - channels] : 0;
      let p = 0;
      if (f === 1) p = a;
      else if (f === 2) p = b;
      else if (f === 3) p = (a + b) >> 1;
      else if (f === 4) {
        const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = (line[x] + p) & 255;
    }
    for (let x = 0; x < width; ++x)
      for (let k = 0; k < 3; ++k) rgb[(y * width + x) * 3 + k] = line[x * channels + (channels === 1 ? 0 : k)];
    prev = line;
  }
  return {width, height, rgb};
}

const exports_ = new Map();
function exported(args, frame) {
  const key = JSON.stringify([args, frame]);
  if (!exports_.has(key)) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quelmora-"));
    const out = path.join(dir, "f.png");
    execFileSync(EXPORT, [...args, "--frame", String(frame), "--png", out]);
    const png = readPng(fs.readFileSync(out));
    fs.rmSync(dir, {recursive: true});
    assertEqual([png.width, png.height], [W, H], "the exported frame's size");
    exports_.set(key, png.rgb);
  }
  return exports_.get(key);
}

// ---------------------------------------------------------------- checks
class Failure extends Error {}
function assert(ok, what) { if (!ok) throw new Failure(what); }
function assertEqual(got, want, what) {
  const g = JSON.stringify(got), w = JSON.stringify(want);
  assert(g === w, `${what}: ${g}, expected ${w}`);
}
function samePixels(got, want, what) {
  if (got.equals(want)) return;
  let i = 0;
  while (got[i] === want[i]) ++i;
  const p = Math.floor(i / 3);
  throw new Failure(`${what}: first differing pixel (${p % W}, ${Math.floor(p / W)})`);
}

// ---------------------------------------------------------------- the page
let browser, page, clockScript = null;

async function load(query = "", manual = true) {
  if (clockScript) await page.removeScriptToEvaluateOnNewDocument(clockScript);
  clockScript = manual ? (await page.evaluateOnNewDocument(MANUAL_CLOCK)).identifier : null;
  await page.goto("file://" + PAGE + query);
  await page.waitForFunction("window.quelmora && quelmora.stats.bootDone !== null", {timeout: 20000});
}
const js = (fn, ...args) => page.evaluate(fn, ...args);
const advance = (ms) => js((ms) => QuelmoraClock.advance(ms), ms);
const state = () => js(() => quelmora.state());
const text = (id) => js((id) => document.getElementById(id).textContent, id);
const checked = (id) => js((id) => document.querySelector(`#${id} input`).checked, id);
const click = async (id) => (await page.$("#" + id)).click();

async function canvasRgb() {
  const rgba = Buffer.from(await js(() => {
    const d = document.getElementById("Picture").getContext("2d").getImageData(0, 0, 309, 337).data;
    let s = "";
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
    return btoa(s);
  }), "base64");
  const rgb = Buffer.alloc(W * H * 3);
  for (let i = 0, o = 0; i < rgba.length; i += 4) {
    assert(rgba[i + 3] === 255, "a pixel of the canvas is not opaque");
    rgb[o++] = rgba[i]; rgb[o++] = rgba[i + 1]; rgb[o++] = rgba[i + 2];
  }
  return rgb;
}

// Stops play (the first press draws nothing), then steps frames 0..frame.
async function stepTo(frame) {
  for (let k = 0; k < frame + 2; ++k) await click("StepButton");
}

// A press on a half of a spin button held for `ms` of the page's clock.
async function spinPress(id, half, ms) {
  const r = await js((id) => { const b = document.getElementById(id).getBoundingClientRect();
    return [b.x, b.y, b.width / 20]; }, id);
  await page.mouse.move(r[0] + 10 * r[2], r[1] + (half === "up" ? 5.5 : 18.5) * r[2]);
  await page.mouse.down();
  await advance(ms);
  await page.mouse.up();
}

// ---------------------------------------------------------------- tests
const FRAMES = [
  ["", [], 0],
  ["?ring-nodes=2&x-nodes=1", ["--ring-nodes", "2", "--x-nodes", "1"], 7],
  ["?shape=circle&y-nodes=1&ring-nodes=10&amplitude=500", ["--y-nodes", "1", "--ring-nodes", "10", "--amplitude", "500"], 8],
  ["?shape=string&x-nodes=2&amplitude=500", ["--shape", "string", "--x-nodes", "2", "--amplitude", "500"], 7],
  ["?shape=rectangle&x-nodes=10&y-nodes=10&amplitude=295",
    ["--shape", "rectangle", "--x-nodes", "10", "--y-nodes", "10", "--amplitude", "295"], 8],
  ["?lang=en&shape=rectangle&y-nodes=3", ["--lang", "en", "--shape", "rectangle", "--y-nodes", "3"], 9],
];

const TESTS = {
  async canvas_pixels_equal_the_exported_frame() {
    for (const [query, args, frame] of FRAMES) {
      await load(query);
      await stepTo(frame);
      assertEqual((await state()).frameShown, frame, query + ": the frame shown");
      samePixels(await canvasRgb(), exported(args, frame), query + ", frame " + frame);
    }
  },

  // The player's timer ticks on multiples of its interval; a page busy for
  // several intervals gets the late tick once, and the next keeps the rhythm.
  async late_ticks_are_not_made_up() {
    await load();
    const ticks = () => js(() => quelmora.stats.ticks);
    await advance(200);  // past the start: the slowdown's interval, 20 ms
    let n = await ticks();
    while ((await ticks()) === n) await advance(1);  // just after a tick, at T
    n = await ticks();
    await advance(19);
    assertEqual(await ticks(), n, "before T + 20");
    await advance(1);
    assertEqual(await ticks(), n + 1, "at T + 20");
    await js(() => QuelmoraClock.stall(55));  // busy until T + 75
    await advance(0);
    assertEqual(await ticks(), n + 2, "the tick due at T + 40 comes once, late");
    await advance(4);
    assertEqual(await ticks(), n + 2, "none made up before T + 80");
    await advance(1);
    assertEqual(await ticks(), n + 3, "the next on the rhythm, at T + 80");
  },

  async saved_png_holds_the_exported_pixels_under_the_windows_name() {
    await load("?ring-nodes=2&x-nodes=1");
    await stepTo(7);
    assertEqual(await js(() => quelmora.pictureFileName()), "quelmora-kor-x1-y0-r2-a50-f07.png", "the name");
    const png = readPng(Buffer.from(await js(async () => {
      const b = new Uint8Array(await (await quelmora.pictureBlob()).arrayBuffer());
      let s = "";
      for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
      return btoa(s);
    }), "base64"));
    assertEqual([png.width, png.height], [W, H], "the saved picture's size");
    samePixels(png.rgb, exported(["--ring-nodes", "2", "--x-nodes", "1"], 7), "the saved picture");
  },

  async spin_buttons_shapes_and_push_buttons() {
    // On the slowdown, steps of 10 from 20: a short press, a hold of 399 ms
    // (no repeat yet), a hold of 1050 ms (repeats at 400..1000 and the
    // release); on the amplitude a press of the lower half.
    for (const [ms, value] of [[50, 30], [399, 30], [1050, 100]]) {
      await load("?zoom=1");
      await spinPress("SlowdownSpin", "up", ms);
      assertEqual(await text("SlowdownValue"), String(value), `a press of ${ms} ms`);
    }
    await spinPress("AmplitudeSpin", "down", 0);
    assertEqual(await text("AmplitudeValue"), "45", "the amplitude's lower half");
    await click("ShapeRectangle");
    assert(await checked("ShapeRectangle"), "Téglalap is not checked");
    assertEqual(await text("YNodesCaption"), "y csomóvonal", "the rectangle's y caption");
    await click("ShapeString");
    assertEqual(await text("XNodesCaption"), "x csomópont", "the string's x caption");
    await click("StepButton");  // stops
    assertEqual((await state()).timerEnabled, 0, "the timer after Egy lépés");
    await click("PlayButton");  // plays again
    assertEqual((await state()).timerEnabled, 1, "the timer after Folyamatos");
    await click("QuitButton");  // Kilépés: the notice and a fresh start
    assert(!(await js(() => document.getElementById("closed").hidden)), "no notice after Kilépés");
    await click("restart");
    assertEqual((await state()).framesShown, 0, "frames shown after the restart");
  },

  async direct_keys_run_the_same_handlers() {
    await load("?zoom=1");
    const type = async (...keys) => { for (const k of keys) await page.keyboard.press(k); };
    await type("t");
    assert(await checked("ShapeRectangle"), "T chose no rectangle");
    await type("x", "x", "y");
    assertEqual([await text("XNodesValue"), await text("YNodesValue")], ["2", "1"], "X, X, Y");
    await page.keyboard.down("Shift");
    await type("X");
    await page.keyboard.up("Shift");
    assertEqual(await text("XNodesValue"), "1", "Shift+X");
    await type("h", "r");  // R: hidden with the string, nothing
    assertEqual(await text("RingNodesValue"), "0", "R with the string");
    await type("a", "s");
    assertEqual([await text("AmplitudeValue"), await text("SlowdownValue")], ["55", "30"], "A, S");
    await type("e");
    assertEqual((await state()).timerEnabled, 0, "E stops");
    await type("e");
    assertEqual((await state()).framesShown, 1, "E steps");
    await type("F1");
    assert(await js(() => document.getElementById("help").open), "F1 shows no help");
    await type("Escape");
    assert(!(await js(() => document.getElementById("help").open)), "Escape leaves the help open");
  },

  async presets_from_the_address() {
    await load("?shape=rectangle&x-nodes=1&y-nodes=2&amplitude=100&slowdown=50");
    assert(await checked("ShapeRectangle"), "the rectangle is not checked");
    assertEqual(await Promise.all(["SlowdownValue", "AmplitudeValue", "XNodesValue", "YNodesValue"].map(text)), ["50", "100", "1", "2"],
      "the preset values");
    await load("?shape=string&amplitude=7&x-nodes=4");
    assertEqual([await text("AmplitudeValue"), await text("XNodesValue")], ["50", "4"], "a wrong amplitude keeps its default");
    assertEqual(await text("notice"),
      "amplitude= értéke 1 vagy 5 és 500 közötti, öttel osztható szám lehet, nem '7'; az alapérték marad",
      "the notice");
    await load("?lang=en&shape=string&x-nodes=1");
    assertEqual([await text("PlayButton"), await text("XNodesCaption")], ["Play", "x nodes"], "English captions");
  },

  async served_page_asks_for_nothing_else_and_logs_no_message() {
    // Served by a static server (file:// loads are not reported as
    // requests), on real time until frames are drawn.
    const server = http.createServer((req, res) => {
      if (req.url.split("?")[0] !== "/quelmora.html") { res.writeHead(404); res.end(); return; }
      res.writeHead(200, {"Content-Type": "text/html; charset=utf-8"});
      res.end(fs.readFileSync(PAGE));
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const url = `http://127.0.0.1:${server.address().port}/quelmora.html?shape=string`;
    const requests = [], messages = [];
    const onRequest = (r) => requests.push(r.url());
    const onConsole = (m) => messages.push(m.type() + ": " + m.text());
    const onError = (e) => messages.push("error: " + e.message);
    page.on("request", onRequest);
    page.on("console", onConsole);
    page.on("pageerror", onError);
    try {
      if (clockScript) await page.removeScriptToEvaluateOnNewDocument(clockScript);
      clockScript = null;
      await page.goto(url);
      await page.waitForFunction("window.quelmora && quelmora.stats.framesShown > 2", {timeout: 20000});
      await js(() => console.warn("the test's own message"));  // messages are seen
      await page.waitForFunction(() => true);
    } finally {
      page.off("request", onRequest);
      page.off("console", onConsole);
      page.off("pageerror", onError);
      server.close();
    }
    assertEqual(requests.filter((u) => !u.startsWith("data:")), [url], "requests");
    assertEqual(messages, ["warn: the test's own message"], "console messages");
  },
};

// ---------------------------------------------------------------- main
let passed = 0, failed = 0;
browser = await puppeteer.launch({
  browser: ENGINE, executablePath: EXECUTABLE, headless: true,
  args: ENGINE === "chrome" ? ["--no-sandbox", "--force-device-scale-factor=1"] : [],
  defaultViewport: {width: 1000, height: 800, deviceScaleFactor: 1},
});
try {
  page = await browser.newPage();
  console.log(`${ENGINE}: ${await browser.version()}`);
  for (const [name, test] of Object.entries(TESTS)) {
    try {
      await test();
      ++passed;
      console.log(`${name} ... ok`);
    } catch (e) {
      ++failed;
      console.log(`${name} ... FAIL\n  ${e instanceof Failure ? e.message : e.stack}`);
    }
  }
} finally {
  await browser.close();
}
const total = passed + failed;
console.log(`${total ? Math.floor(100 * passed / total) : 100}% tests passed, ${failed} tests failed out of ${total}`);
process.exit(failed === 0 && total > 0 ? 0 : 1);
