// Performance of the web page in headless Chromium, beside the native
// benchmark: the file's size, navigation to the first painted frame (a cold
// first load and warm loads), and the time of a rendering tick in
// WebAssembly (median and worst) per shape and amplitude, against BM_Frame.
//
// usage: node perf.mjs PAGE_HTML [BENCH]   (BENCH: build-release/bench/quelmora_bench)
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import * as t from "./harness.mjs";

const SETS = [[0, "string"], [1, "circle"], [2, "rectangle"]];
const median = (xs) => { const s = [...xs].sort((a, b) => a - b), m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };

async function firstFrameMs(page) {
  await t.load("?zoom=1", false);
  await page.waitForFunction(() => quelmora.stats.firstFrameAt !== null, {polling: 1, timeout: 60000});
  return t.js(() => quelmora.stats.firstFrameAt);
}

async function renderTimes(shape, amplitude, passes = 3) {
  const times = [];
  for (let p = 0; p < passes; ++p) {
    await t.load(`?zoom=1&shape=${shape}&amplitude=${amplitude}`);
    await t.advance(10);
    for (let k = 0; k < 16; ++k) await t.advance(20);
    const got = await t.js(() => quelmora.stats.renderMs);
    if (got.length !== 16) throw new Error("16 render times expected: " + got);
    times.push(...got);
  }
  return times;
}

// Sampling and drawing alone, per frame, as BM_Frame measures it: the
// median of 5 runs of 160 frames after a warm-up run.
async function frameTime(code, amplitude) {
  await t.js((c, a) => quelmora.frameTime(c, a, 32), code, amplitude);
  const runs = [];
  for (let k = 0; k < 5; ++k) runs.push(await t.js((c, a) => quelmora.frameTime(c, a, 160), code, amplitude));
  return median(runs);
}

function native(bench) {
  if (!bench || !fs.existsSync(bench)) return new Map();
  const out = execFileSync(bench, ["--benchmark_filter=^BM_Frame/", "--benchmark_format=json",
    "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"], {encoding: "utf8"});
  const result = new Map();
  for (const b of JSON.parse(out).benchmarks)
    if (b.aggregate_name === "median") {
      const [shape, amp] = b.run_name.split("/").slice(1, 3).map(Number);
      result.set(`${shape}/${amp}`, b.real_time / 1000);  // ms
    }
  return result;
}

const [pageFile, bench] = process.argv.slice(2);
if (!pageFile) { console.error("usage: node perf.mjs PAGE_HTML [BENCH]"); process.exit(2); }
const size = fs.statSync(pageFile).size;
console.log(`page: ${path.resolve(pageFile)}, ${size} bytes (${(size / 1048576).toFixed(2)} MB)`);
const page = await t.start(pageFile);
try {
  const cold = await firstFrameMs(page), warm = [];
  for (let k = 0; k < 5; ++k) warm.push(await firstFrameMs(page));
  console.log(`navigation to the first painted frame: cold ${cold.toFixed(0)} ms; warm median ${median(warm).toFixed(0)} ms, ` +
    `worst ${Math.max(...warm).toFixed(0)} ms`);
  const nat = native(bench);
  console.log("rendering tick: the tick that renders a frame, shows it and stores it (median, worst of 48)");
  console.log("frame: sampling and drawing alone, as BM_Frame (median of 5 x 160 frames)");
  const row = (...c) => console.log(c[0].padEnd(10) + " " + c.slice(1).map((v, i) => v.padStart([5, 11, 11, 10, 10, 6][i])).join("  "));
  row("shape", "ampl", "tick med", "tick worst", "wasm frame", "native", "ratio");
  for (const [code, shape] of SETS) {
    for (const amplitude of [50, 500]) {
      const ms = await renderTimes(shape, amplitude), frame = await frameTime(code, amplitude), n = nat.get(`${code}/${amplitude}`);
      row(shape, String(amplitude), median(ms).toFixed(2) + " ms", Math.max(...ms).toFixed(2) + " ms", frame.toFixed(3) + " ms",
        n ? n.toFixed(3) + " ms" : "-", n ? (frame / n).toFixed(1) + "x" : "-");
    }
  }
} finally {
  await t.stop();
}
