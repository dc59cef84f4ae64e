// What the web page costs in headless Chromium, side by side with a minimal
// page that paints the same frames the same way, in one run:
//
// - processor time while the page replays its 16 frames (at slowdown 10 by
//   default): the renderer and GPU processes' user and system time read
//   from /proc/<pid>/stat over a measuring window, in per cent of one core,
//   for each page in interleaved rounds; the medians and their ratio to the
//   minimal page's;
// - the start: navigation to the script's start, the core's arrival, the end
//   of the page's set-up and the first painted frame (the marks the page
//   keeps in quelmora.stats), on the first load of a fresh browser (cold)
//   and on later loads (warm), in rounds that alternate the pages' order;
//   the medians over the rounds, and the first frame against a minimal
//   page's that paints one frame (the first) the same way.
//
// The minimal page is written by this script: a canvas of the frame's size
// at the picture's place and zoom, the 16 frames of the picture (read from
// the first page's canvas, stepped with the tests' manual clock) as
// ImageData, one putImageData every slowdown milliseconds. --rounds 0
// measures the start only.
//
// usage: node measure-page-cpu.mjs [--rounds N] [--seconds S] [--slowdown MS] [--zoom N]
//                                  [--warm N] [--start-rounds N] PAGE_HTML [OTHER_PAGE_HTML ...]
// Each page is named by its file in the report; the frames come from the
// first. Nothing here is a test: the figures vary with the machine's load.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {parseArgs} from "node:util";
import * as t from "./harness.mjs";

const TICKS = Number(execFileSync("getconf", ["CLK_TCK"], {encoding: "utf8"}));
const median = (xs) => { const s = [...xs].sort((a, b) => a - b), m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const minimal = ({left, top, slowdown, frames, transform}) => `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>minimal</title>
<style>
html, body { margin: 0; background: #1c1c1c; }
#stage { position: fixed; left: 0; top: 0; transform-origin: 0 0; }
canvas { position: absolute; left: ${left}px; top: ${top}px; image-rendering: pixelated; }
</style></head>
<body><div id="stage"><canvas id="Picture" width="${t.W}" height="${t.H}"></canvas></div>
<script>
// The same frames as the page, painted with putImageData every ${slowdown} ms.
const frames = ${JSON.stringify(frames)};
const ctx = document.getElementById("Picture").getContext("2d");
const images = frames.map((b64) => new ImageData(Uint8Array.fromBase64 ? new Uint8ClampedArray(Uint8Array.fromBase64(b64).buffer)
                                                   : Uint8ClampedArray.from(atob(b64), (c) => c.charCodeAt(0)), ${t.W}, ${t.H}));
document.getElementById("stage").style.transform = "${transform}";
let k = 0, due = performance.now();
window.framesPainted = 0;
function tick() {
  ctx.putImageData(images[k], 0, 0);
  if (window.firstFrameAt === undefined) window.firstFrameAt = performance.now();
  k = (k + 1) % images.length;
  ++window.framesPainted;
  due += ${slowdown};
  setTimeout(tick, Math.max(0, due - performance.now()));
}
tick();
</script></body></html>
`;

// Writes the minimal page with the frames of `pageFile`'s default picture,
// and to `outStart` the same page with its first frame only.
async function minimalPage(pageFile, slowdown, zoom, out, outStart) {
  t.usePage(pageFile);
  await t.load(`?zoom=${zoom}`);
  await t.advance(10);  // the first tick draws nothing
  const frames = [];
  for (let k = 0; k < 16; ++k) {
    await t.advance(20);
    frames.push(await t.js(() => {
      const c = document.getElementById("Picture"), d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let s = "";
      for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
      return btoa(s);
    }));
  }
  // The picture's place in the stage, in design pixels, and the stage's transform.
  const [left, top, transform] = await t.js(() => {
    const f = document.getElementById("Form1").getBoundingClientRect(), p = document.getElementById("Picture").getBoundingClientRect();
    return [(p.left - f.left) / quelmora.cssScale, (p.top - f.top) / quelmora.cssScale, document.getElementById("stage").style.transform];
  });
  fs.writeFileSync(out, minimal({left, top, slowdown, frames, transform}));
  fs.writeFileSync(outStart, minimal({left, top, slowdown, frames: frames.slice(0, 1), transform}));
}

// {pid: kind} of the browser's renderer and GPU processes.
function processes() {
  const root = t.browser.process().pid, parent = new Map(), kind = new Map();
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    let stat, cmd;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, "utf8");
      // Chromium rewrites its command line as one string
      cmd = fs.readFileSync(`/proc/${name}/cmdline`, "latin1").replaceAll("\0", " ").split(/\s+/);
    } catch {
      continue;
    }
    const pid = Number(name);
    parent.set(pid, Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    if (cmd.includes("--type=renderer")) kind.set(pid, "renderer");
    else if (cmd.includes("--type=gpu-process")) kind.set(pid, "gpu");
  }
  const underBrowser = (pid) => { for (; pid > 1; pid = parent.get(pid) || 0) if (pid === root) return true; return false; };
  return new Map([...kind].filter(([pid]) => underBrowser(pid)));
}

function cpuTicks(pid) {
  try {
    const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(")").pop().trim().split(" ");
    return Number(fields[11]) + Number(fields[12]);  // utime, stime
  } catch {
    return null;
  }
}

// Per cent of one core the renderer and GPU processes used over the next
// `seconds` seconds: {renderer, gpu}.
async function cpuShare(seconds) {
  const procs = processes(), before = new Map([...procs.keys()].map((pid) => [pid, cpuTicks(pid)]));
  const t0 = performance.now();
  await sleep(seconds * 1000);
  const after = new Map([...procs.keys()].map((pid) => [pid, cpuTicks(pid)])), wall = (performance.now() - t0) / 1000;
  const share = {renderer: 0, gpu: 0};
  for (const [pid, k] of procs)
    if (before.get(pid) !== null && after.get(pid) !== null) share[k] += 100 * (after.get(pid) - before.get(pid)) / TICKS / wall;
  return share;
}

// Polls a condition in the page until it holds; fails after the deadline.
const waitFor = (page, fn) => page.waitForFunction(fn, {polling: 20, timeout: 60000});

// Loads a page and returns once it replays: past the first pass and one loop
// of the 16 frames (the minimal page: two loops).
async function replay(page, file, isMinimal, slowdown, zoom) {
  if (isMinimal) {
    await page.goto("file://" + file);
    await waitFor(page, () => window.framesPainted >= 32);
  } else {
    t.usePage(file);
    await t.load(`?zoom=${zoom}&slowdown=${slowdown}`, false);
    await waitFor(page, () => quelmora.state().needsRender === 0 && quelmora.state().framesShown >= 32);
  }
}

// The page's start, in ms from navigation.
async function startMarks(page) {
  await waitFor(page, () => quelmora.stats.firstFrameAt !== null);
  return t.js(() => {
    const s = quelmora.stats, core = performance.getEntriesByName("quelmora-core")[0];
    return {head: core ? core.startTime : null, script: s.scriptAt, core: s.coreAt, setUp: s.bootDone, firstFrame: s.firstFrameAt};
  });
}

// The minimal page's first frame, in ms from navigation.
async function minimalStartMarks(page, file) {
  await page.goto("file://" + file);
  await waitFor(page, () => window.firstFrameAt !== undefined);
  return {firstFrame: await page.evaluate(() => window.firstFrameAt)};
}

// Cold (a fresh browser's first load) and the `warm` loads after it.
async function startTimes(file, warm, isMinimal) {
  const page = await t.start(file);
  const one = async () => {
    if (isMinimal) return minimalStartMarks(page, file);
    await t.load("?zoom=1", false);
    return startMarks(page);
  };
  try {
    const cold = await one(), runs = [];
    for (let k = 0; k < warm; ++k) runs.push(await one());
    return [cold, runs];
  } finally {
    await t.stop();
  }
}

// Each mark's median over `runs`, and the set-up's and the first frame's
// from the script's start.
function medians(runs) {
  const m = {};
  for (const k of Object.keys(runs[0])) m[k] = median(runs.map((r) => r[k] || 0));
  if ("script" in m) {
    m.own = median(runs.map((r) => r.setUp - r.script));
    m.toFrame = median(runs.map((r) => r.firstFrame - r.script));
  }
  return m;
}

const {values: a, positionals} = parseArgs({allowPositionals: true, options: {
  rounds: {type: "string", default: "5"}, seconds: {type: "string", default: "30"}, slowdown: {type: "string", default: "10"},
  zoom: {type: "string", default: "1"}, warm: {type: "string", default: "7"}, "start-rounds": {type: "string", default: "3"}}});
if (positionals.length === 0) {
  console.error("usage: node measure-page-cpu.mjs [--rounds N] [--seconds S] [--slowdown MS] [--zoom N] [--warm N] " +
    "[--start-rounds N] PAGE_HTML [OTHER_PAGE_HTML ...]");
  process.exit(2);
}
const [rounds, seconds, slowdown, zoom, warm, startRounds] =
  ["rounds", "seconds", "slowdown", "zoom", "warm", "start-rounds"].map((k) => Number(a[k]));
const pages = positionals.map((p) => path.resolve(p));
const names = new Map(pages.map((p) => [p, path.relative(process.cwd(), p)]));
const num = (v, w = 7) => v.toFixed(0).padStart(w);

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "quelmora-"));
const minimalFile = path.join(tmp, "minimal-page.html"), minimalStart = path.join(tmp, "minimal-start.html");
await t.start(pages[0]);
try {
  await minimalPage(pages[0], slowdown, zoom, minimalFile, minimalStart);
} finally {
  await t.stop();
}
names.set(minimalStart, "minimal page (one frame)");
const starting = [...pages.map((p) => [p, false]), [minimalStart, true]];
const colds = new Map(starting.map(([p]) => [p, []])), warms = new Map(starting.map(([p]) => [p, []]));
for (let r = 0; r < startRounds; ++r) {
  for (const [p, isMinimal] of r % 2 === 0 ? starting : [...starting].reverse()) {
    const [cold, runs] = await startTimes(p, warm, isMinimal);
    colds.get(p).push(cold);
    warms.get(p).push(...runs);
  }
}
console.log(`start, ms from navigation (cold: a fresh browser's first load, ${startRounds} rounds; warm: ${warm} loads after each); medians`);
console.log("page".padEnd(40) + " " + ["", "head", "script", "core", "set-up", "frame"].map((h, i) => h.padStart(i ? 7 : 5)).join(" ") +
  "  script to set-up, to frame");
const startBase = {cold: medians(colds.get(minimalStart)).firstFrame, warm: medians(warms.get(minimalStart)).firstFrame};
for (const p of pages)
  for (const [which, m] of [["cold", medians(colds.get(p))], ["warm", medians(warms.get(p))]])
    console.log(names.get(p).padEnd(40) + " " + which.padStart(5) + " " + [m.head, m.script, m.core, m.setUp, m.firstFrame].map((v) => num(v)).join(" ") +
      "  " + num(m.own) + " " + num(m.toFrame) + `  frame ${m.firstFrame - startBase[which] >= 0 ? "+" : ""}${(m.firstFrame - startBase[which]).toFixed(0)} ms on the minimal page's`);
for (const which of ["cold", "warm"])
  console.log(names.get(minimalStart).padEnd(40) + " " + which.padStart(5) + " " + num(startBase[which], 39));
if (rounds === 0) {
  fs.rmSync(tmp, {recursive: true});
  process.exit(0);
}

const got = new Map();
const page = await t.start(pages[0]);
try {
  const runs = [...pages.map((p) => [p, false]), [minimalFile, true]];
  names.set(minimalFile, "minimal page (putImageData)");
  for (const [p] of runs) got.set(p, []);
  for (let r = 0; r < rounds; ++r) {
    for (const [p, isMinimal] of r % 2 === 0 ? runs : [...runs].reverse()) {  // alternating: no page always goes first
      await replay(page, p, isMinimal, slowdown, zoom);
      const s = await cpuShare(seconds);
      got.get(p).push(s);
      console.log(`round ${r + 1}: ${names.get(p).padEnd(40)} renderer ${s.renderer.toFixed(1).padStart(5)} %, GPU ${s.gpu.toFixed(1).padStart(5)} %`);
    }
  }
} finally {
  await t.stop();
  fs.rmSync(tmp, {recursive: true});
}
console.log(`\nreplay at slowdown ${slowdown}, zoom ${zoom}: per cent of one core, medians of ${rounds} rounds of ${seconds} s`);
const base = median(got.get(minimalFile).map((s) => s.renderer + s.gpu));
for (const [p, shares] of got) {
  const total = median(shares.map((s) => s.renderer + s.gpu));
  console.log(`${names.get(p).padEnd(40)} total ${total.toFixed(1).padStart(5)} % (renderer ${median(shares.map((s) => s.renderer)).toFixed(1).padStart(5)} %, ` +
    `GPU ${median(shares.map((s) => s.gpu)).toFixed(1).padStart(5)} %)  ${base ? (total / base).toFixed(2) : "nan"} x the minimal page`);
}
