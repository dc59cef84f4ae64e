// The plumbing of the page's tests (test_engines.mjs, test_languages.mjs,
// test_sound.mjs, test_classroom.mjs) and tools (screenshot.mjs, perf.mjs,
// measure-page-cpu.mjs): headless Chromium or Firefox ESR driven by
// puppeteer-core (Chromium over its DevTools protocol, Firefox over WebDriver
// BiDi). The page's clock is the test's (../manual_clock.js): timers fire
// only when a test advances it, so every timing is exact.
//
// A suite is a table {name: async test}; runTests runs it in one browser,
// each test in a fresh browser context and tab of 1000 x 800 CSS pixels (or
// the suite's viewport) at a device pixel ratio of 1 (downloads refused).
// A test prints "NAME ... ok" or "NAME ... FAIL" and why; the run ends with
// a line in ctest's format counting the tests. A test runs in both engines
// unless wrapped as chromiumOnly("why", async () => ...). A table of cases
// with one loop rather than near-copies; `within(what, fn)` names the case
// a failure is in. The helpers, all on the current tab (`page`):
//   load(query = "", manual = true)   opens the page (?query), on the manual clock unless manual is false
//   js(fn, ...args)                    runs fn in the page, returns its (JSON) result
//   advance(ms)                        advances the page's clock: its timers fire in order
//   state()                            quelmora.state(): frameShown, framesShown, timerEnabled, ...
//   text(id), checked(id), hidden(id)  an element's text; a shape's radio button checked; hidden
//   click(id), stepTo(frame)           a mouse click on an element; Egy lépés until a frame shows
//   press(...keys), ctrl(key)          keys typed (puppeteer's names: "t", "F1", "Escape", "ArrowUp")
//   spinPress(id, half, ms, drag)      a mouse press on a spin button's "up" or "down" half, held ms
//   settle()                           waits two animation frames (pointer moves arrive with frames)
//   rect(id), onScreen(id)             an element's box in design pixels of the window; in CSS pixels
//   point(id, fx, fy)                  a point of an element's box, as fractions of it, in CSS pixels
//   emulate(width, height, ratio)      the viewport in CSS pixels and its device pixel ratio
//   until(fn, what)                    waits on real time for fn() in the page (a download, a server)
//   canvasRgb(), exported(args, frame) the canvas's pixels; quelmora-export's frame (RGB bytes)
//   exportedFile(args, option, name)   the file quelmora-export writes (--png, --sound, ...)
//   readPng(buffer), shot(box)         a PNG's {width, height, rgb}; a screenshot of a CSS box
//   assert, assertEqual, samePixels    checks; a failure names what differs
//   launch({scale}), useTab(tab)       another browser, at the browser's own display scaling; its tab
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const MANUAL_CLOCK = fs.readFileSync(path.join(HERE, "..", "manual_clock.js"), "utf8");
export const EXECUTABLE = {chrome: "/usr/bin/chromium", firefox: "/usr/bin/firefox-esr"};
export const W = 309, H = 337;  // the picture, in design pixels
export const VIEWPORT = {width: 1000, height: 800, deviceScaleFactor: 1};
export let PAGE, EXPORT, ENGINE;  // the page's file, quelmora-export, chrome or firefox
let viewport = VIEWPORT, extraArgs = [];

// ---------------------------------------------------------------- PNG
// 8-bit greyscale, RGB or RGBA, not interlaced: what quelmora-export and
// the browsers write. Returns {width, height, rgb}.
export function readPng(data) {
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

// The file quelmora-export writes with its options and `--OPTION FILE`
// (png, gif, sound), read back.
export function exportedFile(args, option, name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quelmora-"));
  try {
    const out = path.join(dir, name);
    execFileSync(EXPORT, [...args, "--" + option, out]);
    return fs.readFileSync(out);
  } finally {
    fs.rmSync(dir, {recursive: true});
  }
}

// quelmora-export's frame of the picture its options describe, as RGB bytes.
const exports_ = new Map();
export function exported(args, frame) {
  const key = JSON.stringify([args, frame]);
  if (!exports_.has(key)) {
    const png = readPng(exportedFile([...args, "--frame", String(frame)], "png", "f.png"));
    assertEqual([png.width, png.height], [W, H], "the exported frame's size");
    exports_.set(key, png.rgb);
  }
  return exports_.get(key);
}

// ---------------------------------------------------------------- checks
export class Failure extends Error {}
export function assert(ok, what) { if (!ok) throw new Failure(what); }
export function assertEqual(got, want, what) {
  const g = JSON.stringify(got), w = JSON.stringify(want);
  assert(g === w, `${what}: ${g}, expected ${w}`);
}
// RGB bytes of a picture `width` pixels wide.
export function samePixels(got, want, what, width = W) {
  assert(got.length === want.length, `${what}: ${got.length} bytes, expected ${want.length}`);
  if (got.equals(want)) return;
  let i = 0;
  while (got[i] === want[i]) ++i;
  const p = Math.floor(i / 3), at = (b) => `(${b.subarray(3 * p, 3 * p + 3).join(", ")})`;
  throw new Failure(`${what}: first differing pixel (${p % width}, ${Math.floor(p / width)}): ${at(got)}, expected ${at(want)}`);
}
// Runs one case of a table; a failure inside names the case.
export async function within(what, fn) {
  try {
    await fn();
  } catch (e) {
    if (e instanceof Failure) throw new Failure(`${what}: ${e.message}`);
    throw e;
  }
}
export function chromiumOnly(why, fn) { return Object.assign(fn, {engines: ["chrome"], why}); }

// ---------------------------------------------------------------- the page
export let browser, page;
// Another tab for the helpers (a test's own browser); returns the one before.
export function useTab(tab) { const before = page; page = tab; return before; }
const clockScripts = new WeakMap();  // a tab's manual clock, to be taken out for real time

// Opens a fresh tab in a context of its own (nothing kept from the test before).
export async function freshTab() {
  const context = await browser.createBrowserContext({downloadBehavior: {policy: "deny"}});
  page = await context.newPage();
  await page.setViewport(viewport);
  return context;
}

export async function load(query = "", manual = true) {
  if (clockScripts.has(page)) await page.removeScriptToEvaluateOnNewDocument(clockScripts.get(page));
  clockScripts.delete(page);
  if (manual) clockScripts.set(page, (await page.evaluateOnNewDocument(MANUAL_CLOCK)).identifier);
  await page.goto("file://" + PAGE + query);
  await page.waitForFunction("window.quelmora && quelmora.stats.bootDone !== null", {timeout: 20000});
}
export const js = (fn, ...args) => page.evaluate(fn, ...args);
export const advance = (ms) => js((ms) => QuelmoraClock.advance(ms), ms);
export const state = () => js(() => quelmora.state());
export const text = (id) => js((id) => document.getElementById(id).textContent, id);
export const checked = (id) => js((id) => document.querySelector(`#${id} input`).checked, id);
export const hidden = (id) => js((id) => document.getElementById(id).hidden, id);
export const settle = () => js(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
export async function click(id) { await (await page.$("#" + id)).click(); }
export async function press(...keys) { for (const k of keys) await page.keyboard.press(k); }
export async function ctrl(key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

// The canvas's pixels as RGB bytes; fails when a pixel is not opaque.
export async function canvasRgb() {
  const rgba = Buffer.from(await js(() => {
    const c = document.getElementById("Picture"), d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
    return btoa(s);
  }), "base64");
  assertEqual(rgba.length, W * H * 4, "the canvas's size in bytes");
  const rgb = Buffer.alloc(W * H * 3);
  for (let i = 0, o = 0; i < rgba.length; i += 4) {
    assert(rgba[i + 3] === 255, "a pixel of the canvas is not opaque");
    rgb[o++] = rgba[i]; rgb[o++] = rgba[i + 1]; rgb[o++] = rgba[i + 2];
  }
  return rgb;
}

// Stops play (the first press draws nothing), then steps frames 0..frame.
export async function stepTo(frame) {
  for (let k = 0; k < frame + 2; ++k) await click("StepButton");
}

// An element's box in CSS pixels of the page: [left, top, width, height].
export const onScreen = (id) => js((id) => { const r = document.getElementById(id).getBoundingClientRect();
  return [r.left, r.top, r.width, r.height]; }, id);
// An element's box in design pixels, from the window's corner.
export const rect = (id) => js((id) => {
  const f = document.getElementById("Form1").getBoundingClientRect(), r = document.getElementById(id).getBoundingClientRect();
  const s = quelmora.cssScale;
  return [(r.left - f.left) / s, (r.top - f.top) / s, r.width / s, r.height / s];
}, id);
// A point of an element, its place given as fractions of its box.
export async function point(id, fx, fy) {
  const [x, y, w, h] = await onScreen(id);
  return [x + w * fx, y + h * fy];
}

// The viewport's size in CSS pixels and its device pixel ratio, as a
// resize or a new display scaling tells the page (Chromium: `mobile`, a
// phone's viewport).
export async function emulate(width, height, ratio, mobile = false) {
  await page.setViewport({width, height, deviceScaleFactor: ratio, isMobile: mobile});
  await settle();
}

// A screenshot of a box in CSS pixels, in device pixels: {width, height,
// rgb}. The engines round a clip's edges each their own way, so the shot is
// of a larger box whose edges are whole CSS and whole device pixels alike
// (multiples of m CSS pixels), cut to the box's device pixels.
export async function shot(box) {
  const r = await js(() => devicePixelRatio);
  let m = 1;
  while (m < 64 && Math.abs(m * r - Math.round(m * r)) > 1e-6) ++m;
  const [vw, vh] = await js(() => [innerWidth, innerHeight]);
  const x0 = Math.floor(box[0] / m) * m, y0 = Math.floor(box[1] / m) * m;
  const clip = m < 64 ? {x: x0, y: y0, width: Math.min(Math.ceil((box[0] + box[2] - x0) / m) * m, vw - x0),
    height: Math.min(Math.ceil((box[1] + box[3] - y0) / m) * m, vh - y0)} : {x: 0, y: 0, width: vw, height: vh};
  const all = readPng(Buffer.from(await page.screenshot({clip, captureBeyondViewport: false})));
  const [x, y, width, height] = [box[0] - clip.x, box[1] - clip.y, box[2], box[3]].map((v) => Math.round(v * r));
  assert(x + width <= all.width && y + height <= all.height, `the shot of ${clip.width} x ${clip.height} is ${all.width} x ${all.height} device pixels`);
  const rgb = Buffer.alloc(width * height * 3);
  for (let row = 0; row < height; ++row)
    all.rgb.copy(rgb, row * width * 3, ((y + row) * all.width + x) * 3, ((y + row) * all.width + x + width) * 3);
  return {width, height, rgb};
}

// A mouse press on a half ("up" or "down") of a spin button (20 x 25 design
// pixels: the upper half's row 5, the lower half's row 18), held `ms` of
// the page's clock; or moved as `drag` says, [design pixels to the right,
// then ms held] each; then released.
export async function spinPress(id, half, ms, drag = [[0, ms]]) {
  const [x, y, w] = await onScreen(id), s = w / 20, row = (half === "up" ? 5.5 : 18.5) * s;
  await page.mouse.move(x + 10 * s, y + row);
  await page.mouse.down();
  await settle();
  for (const [off, held] of drag) {
    await page.mouse.move(x + (10 + off) * s, y + row);
    await settle();
    await advance(held);
  }
  await page.mouse.up();
  await settle();
}

// Waits for a condition in the page on real time (for what the page does
// without its clock: downloads, a server's answer, a start on real time).
export async function until(fn, what, ms = 20000) {
  try {
    await page.waitForFunction(fn, {timeout: ms, polling: 20});
  } catch {
    throw new Failure(`${what}: not within ${ms / 1000} s`);
  }
}

// ---------------------------------------------------------------- running
export const runs = (test, engine) => !test.engines || test.engines.includes(engine);

// A browser of the engine: 1000 x 800 CSS pixels at a ratio of 1, or, with
// `scale`, a window of 1280 x 800 at the browser's own scale factor.
export async function launch({scale = null} = {}) {
  const chrome = ENGINE === "chrome";
  return puppeteer.launch({
    browser: ENGINE, executablePath: EXECUTABLE[ENGINE], headless: true, defaultViewport: scale ? null : VIEWPORT,
    args: chrome ? ["--no-sandbox", `--force-device-scale-factor=${scale || 1}`, ...(scale ? ["--window-size=1280,800"] : []),
      ...extraArgs] : scale ? ["--width=1280", "--height=800"] : [],
    extraPrefsFirefox: scale ? {"layout.css.devPixelsPerPx": String(scale)} : {},
  });
}

// Runs a suite's tests in the engine, then `after()` (a measurement, not a
// test) in a fresh tab, and prints the count; returns the number failed, or
// 1 when none ran. `chromeArgs` go to Chromium besides its own.
export async function runTests(tests, {width = VIEWPORT.width, height = VIEWPORT.height, chromeArgs = [], after} = {}) {
  let passed = 0, failed = 0;
  viewport = {...VIEWPORT, width, height};
  extraArgs = chromeArgs;
  browser = await launch();
  try {
    console.log(`${ENGINE}: ${await browser.version()}`);
    for (const [name, test] of Object.entries(tests)) {
      if (!runs(test, ENGINE)) continue;
      const context = await freshTab(), began = performance.now();
      const took = () => `(${((performance.now() - began) / 1000).toFixed(1)} s)`;
      try {
        await test();
        ++passed;
        console.log(`${name} ... ok ${took()}`);
      } catch (e) {
        ++failed;
        console.log(`${name} ... FAIL ${took()}\n  ${e instanceof Failure ? e.message : e.stack}`);
      } finally {
        await context.close();
      }
    }
    if (after) {
      const context = await freshTab();
      try { await after(); } finally { await context.close(); }
    }
  } finally {
    await browser.close();
  }
  const total = passed + failed;
  console.log(`${total ? Math.floor(100 * passed / total) : 100}% tests passed, ${failed} tests failed out of ${total}`);
  return total > 0 ? failed : 1;
}

export function use(page_, export_, engine) {
  [PAGE, EXPORT, ENGINE] = [page_ && path.resolve(page_), export_ && path.resolve(export_), engine];
}

// A suite of its own file, from the command line: node FILE PAGE EXPORT [ENGINE]
// (ENGINE: firefox, the default, or chrome); exits 0 when every test passed.
export async function main(tests, options) {
  const [page_, export_, engine = "firefox"] = process.argv.slice(2);
  if (!export_ || !EXECUTABLE[engine]) {
    console.error(`usage: node ${path.basename(process.argv[1])} PAGE_HTML EXPORT_TOOL [firefox|chrome]`);
    process.exit(2);
  }
  use(page_, export_, engine);
  process.exit(await runTests(tests, options) === 0 ? 0 : 1);
}

// For tools that drive the page with these helpers (screenshot.mjs,
// perf.mjs, measure-page-cpu.mjs): a browser of the engine and a fresh tab
// for the page PAGE_HTML; returns the tab. stop() closes the browser.
export async function start(page_, engine = "chrome") {
  use(page_, null, engine);
  browser = await launch();
  await freshTab();
  return page;
}
export async function stop() { await browser.close(); }
// Another page file for the same helpers (the tab stays).
export function usePage(page_) { PAGE = path.resolve(page_); }
