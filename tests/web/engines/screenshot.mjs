// A screenshot of the web page in headless Chromium, stopped on a given
// frame of the first pass: the window area (517 x 398 at zoom 1), or, with
// SCREEN (WIDTHxHEIGHT@RATIO, an "m" after it for a phone), the whole
// browser window of that size in CSS pixels at that device pixel ratio, in
// device pixels, at the zoom the page chooses there.
//
// usage: node screenshot.mjs PAGE_HTML OUT_PNG [FRAME] [QUERY] [SCREEN]
import fs from "node:fs";
import * as t from "./harness.mjs";

const [pageFile, out, frameArg = "0", query = "", screenArg] = process.argv.slice(2);
const screen = screenArg === undefined ? null : /^(\d+)x(\d+)@([\d.]+)(m?)$/.exec(screenArg);
if (!out || screen === undefined || (screenArg !== undefined && !screen)) {
  console.error("usage: node screenshot.mjs PAGE_HTML OUT_PNG [FRAME] [QUERY] [SCREEN]\n" +
    "  SCREEN is WIDTHxHEIGHT@RATIO, e.g. 1000x800@1.25 or 390x844@3m");
  process.exit(2);
}
const page = await t.start(pageFile);
try {
  if (screen) {
    await t.emulate(Number(screen[1]), Number(screen[2]), Number(screen[3]), screen[4] === "m");
    await t.load("?" + query);
  } else {
    await t.load("?zoom=1" + (query ? "&" + query : ""));
  }
  await t.advance(10 + 20 * (Number(frameArg) + 1));  // the first tick, then frames 0..FRAME
  await t.click("StepButton");  // stop: the frame stays
  fs.writeFileSync(out, screen ? await page.screenshot() : await (await page.$("#Form1")).screenshot());
} finally {
  await t.stop();
}
