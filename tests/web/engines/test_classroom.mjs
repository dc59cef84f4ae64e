// The page as screen readers and accessibility checkers take it: axe-core
// (WCAG 2.1 A and AA, and its best practices) finds nothing in any shape,
// language or state of the page; the panel is an application region, so
// that a screen reader passes the letter keys to it; one main landmark
// holds the window and the banner is its level-one heading. Runs the page
// in headless Firefox ESR or Chromium through puppeteer-core, on the
// test's clock (../manual_clock.js).
//
// usage: node test_classroom.mjs PAGE_HTML [firefox|chrome]
// Ends with a line in ctest's format counting the tests.
import fs from "node:fs";
import path from "node:path";
import {createRequire} from "node:module";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const PAGE = path.resolve(process.argv[2]);
const ENGINE = process.argv[3] || "firefox";
const EXECUTABLE = {firefox: "/usr/bin/firefox-esr", chrome: "/usr/bin/chromium"}[ENGINE];
const MANUAL_CLOCK = fs.readFileSync(path.join(HERE, "..", "manual_clock.js"), "utf8");
const AXE = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"];

class Failure extends Error {}
function assert(ok, what) { if (!ok) throw new Failure(what); }
function assertEqual(got, want, what) {
  const g = JSON.stringify(got), w = JSON.stringify(want);
  assert(g === w, `${what}: ${g}, expected ${w}`);
}

let browser, page, clockScript = null;

async function load(query = "") {
  if (clockScript) await page.removeScriptToEvaluateOnNewDocument(clockScript);
  clockScript = (await page.evaluateOnNewDocument(MANUAL_CLOCK)).identifier;
  await page.goto("file://" + PAGE + query);
  await page.waitForFunction("window.quelmora && quelmora.stats.bootDone !== null", {timeout: 20000});
}
const js = (fn, ...args) => page.evaluate(fn, ...args);
const click = async (selector) => (await page.$(selector)).click();

// axe-core's violations on the page as it is now, one line each.
async function violations() {
  if (!(await js(() => typeof window.axe !== "undefined"))) await js(AXE);
  return js(async (tags) => {
    const r = await axe.run(document, {runOnly: {type: "tag", values: tags}});
    return r.violations.map((v) => `${v.id} (${v.help}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  }, AXE_TAGS);
}

// The states a teacher or a student meets: each shape in each language,
// the keyboard in use, the key help open, the page after "Kilépés".
const STATES = [];
for (const lang of ["", "lang=en"]) {
  for (const shape of ["circle", "string", "rectangle"]) {
    STATES.push({name: `${shape}${lang ? ", English" : ""}`, query: "?" + [`shape=${shape}`, lang].filter(Boolean).join("&")});
  }
  const q = lang ? "?" + lang : "";
  STATES.push({name: `keyboard in use${lang ? ", English" : ""}`, query: q, then: async () => {
    await page.keyboard.press("Tab");
  }});
  STATES.push({name: `the key help open${lang ? ", English" : ""}`, query: q, then: async () => {
    await page.keyboard.press("F1");
    await page.waitForFunction(() => document.getElementById("help").open, {timeout: 5000});
  }});
  STATES.push({name: `after quitting${lang ? ", English" : ""}`, query: q, then: async () => {
    await click("#QuitButton");
    await page.waitForFunction(() => !document.getElementById("closed").hidden, {timeout: 5000});
  }});
}

const TESTS = {
  async axeFindsNoViolationInAnyState() {
    const found = [];
    for (const s of STATES) {
      await load(s.query);
      await page.focus("body");
      if (s.then) await s.then();
      for (const v of await violations()) found.push(`${s.name}: ${v}`);
    }
    assert(found.length === 0, "axe-core's violations:\n    " + found.join("\n    "));
  },

  async thePanelIsAnApplicationNamedInThePagesLanguage() {
    for (const [query, name] of [["", "Beállítások"], ["?lang=en", "Settings"]]) {
      await load(query);
      const panel = await js(() => {
        const p = document.getElementById("Panel1");
        return {role: p.getAttribute("role"), name: p.getAttribute("aria-label"),
          controls: ["SlowdownSpin", "AmplitudeSpin", "XNodesSpin", "ShapeCircle", "PlayButton", "StepButton", "QuitButton"]
            .every((id) => p.contains(document.getElementById(id)))};
      });
      assertEqual(panel, {role: "application", name, controls: true}, `the panel (${query || "Hungarian"})`);
    }
  },

  async oneMainLandmarkHoldsTheWindowAndTheBannerIsItsHeading() {
    await load();
    const got = await js(() => {
      const mains = [...document.querySelectorAll("main, [role=main]")];
      const h1 = [...document.querySelectorAll("h1")].filter((h) => !h.closest("dialog"));
      return {mains: mains.length, window: mains.length === 1 && mains[0].contains(document.getElementById("Form1")),
        headings: h1.map((h) => h.textContent), inBanner: h1.length === 1 && h1[0].parentElement.id === "Panel2"};
    });
    assertEqual(got, {mains: 1, window: true, headings: ["Quelmora"], inBanner: true}, "the landmarks and the heading");
  },
};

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
