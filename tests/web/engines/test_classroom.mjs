// The page as screen readers and accessibility checkers take it: axe-core
// (WCAG 2.1 A and AA, and its best practices) finds nothing in any shape,
// language or state of the page; the panel is an application region, so
// that a screen reader passes the letter keys to it; one main landmark
// holds the window and the banner is its level-one heading. Runs the page
// in headless Firefox ESR or Chromium through puppeteer-core, on the
// test's clock (../manual_clock.js).
//
// usage: node test_classroom.mjs PAGE_HTML EXPORT_TOOL [firefox|chrome]
import fs from "node:fs";
import {createRequire} from "node:module";
import {ENGINE, page, load, js, assert, assertEqual, main} from "./harness.mjs";

const AXE = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
// WCAG 2.1 A and AA, the best practices, and WCAG 2.2's target size.
const AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];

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
  STATES.push({name: `the menu open${lang ? ", English" : ""}`, query: q, then: async () => {
    await page.click("#Picture", {button: "right"});
  }});
  STATES.push({name: `after quitting${lang ? ", English" : ""}`, query: q, then: async () => {
    await click("#QuitButton");
    await page.waitForFunction(() => !document.getElementById("closed").hidden, {timeout: 5000});
  }});
}

const SHAPES = [["ShapeString", 0], ["ShapeCircle", 1], ["ShapeRectangle", 2]];

const TESTS = {
  // Each shape's input is a target of 24 x 24 CSS pixels or more round its
  // designed circle, meeting no other target; a press inside it but
  // outside the circle and the caption still chooses the shape.
  async shapeTargetsAreLargeApartAndWork() {
    for (const query of ["", "?lang=en", "?zoom=2"]) {
      await load(query);
      const boxes = await js((ids) => ids.map((id) => {
        const box = (e) => { const r = e.getBoundingClientRect(); return {x: r.x, y: r.y, w: r.width, h: r.height}; };
        const label = document.getElementById(id);
        return {id, input: box(label.querySelector("input")), mark: box(label.querySelector(".mark")), label: box(label),
          scale: label.getBoundingClientRect().height / label.offsetHeight};
      }), SHAPES.map(([id]) => id));
      const targets = await js(() => [...document.querySelectorAll("#Panel1 button, #Panel1 input, #Panel1 [role=spinbutton]")]
        .map((e) => { const r = e.getBoundingClientRect(); return {id: e.id || e.closest("label").id, x: r.x, y: r.y, w: r.width, h: r.height}; }));
      const meet = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      for (const b of boxes) {
        const {input, mark, scale} = b;
        assert(input.w >= 24 * scale && input.h >= 24 * scale, `${b.id} (${query}): the target is ${input.w / scale} x ${input.h / scale}`);
        assert(mark.x >= input.x && mark.y >= input.y && mark.x + mark.w <= input.x + input.w && mark.y + mark.h <= input.y + input.h,
          `${b.id} (${query}): the target covers the circle`);
        for (const t of targets) assert(t.id === b.id || !meet(input, t), `${b.id} (${query}): the target meets ${t.id}'s`);
      }
      for (const [id, shape] of SHAPES) {
        // A shape other than this one first, so that the press has something to change.
        await click(`#${SHAPES[(shape + 1) % 3][0]} input`);
        const {input, mark, label} = boxes.find((b) => b.id === id);
        // A corner of the target outside the circle and the caption.
        const corners = [[input.x + 1, input.y + 1], [input.x + input.w - 1, input.y + 1], [input.x + 1, input.y + input.h - 1],
          [input.x + input.w - 1, input.y + input.h - 1]];
        const inside = (r, [x, y]) => x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        const corner = corners.find((p) => !inside(mark, p) && !inside(label, p));
        assert(corner, `${id} (${query}): the target reaches beyond the circle and the caption`);
        await page.mouse.click(...corner);
        assertEqual(await js((id) => document.querySelector(`#${id} input`).checked, id), true, `${id} (${query}) pressed beside its circle`);
      }
    }
  },

  // A screen reader reads the panel as it shows: line by line from the
  // top, each line from the left; Tab keeps the keyboard's order.
  async thePanelIsReadInTheScreensOrderAndTabKeepsTheKeyboards() {
    for (const query of ["?shape=string", "?shape=circle", "?lang=en&shape=rectangle"]) {
      await load(query);
      const screen = await js(() => {
        const shown = [...document.getElementById("Panel1Client").children]
          .filter((e) => !e.classList.contains("bevel") && e.style.display !== "none")
          .map((e) => ({e, r: e.getBoundingClientRect()}));
        // Lines: a control whose middle lies within an earlier one's height is on its line.
        shown.sort((a, b) => a.r.top - b.r.top);
        const lines = [];
        for (const s of shown) {
          const line = lines.find((l) => l.some((o) => s.r.top + s.r.height / 2 > o.r.top && s.r.top + s.r.height / 2 < o.r.bottom));
          if (line) line.push(s); else lines.push([s]);
        }
        return lines.flatMap((l) => l.sort((a, b) => a.r.left - b.r.left)).map(({e}) => e.id);
      });
      let read;
      if (ENGINE === "chrome") {
        // What the browser gives a screen reader: the accessibility tree.
        const tree = await page.accessibility.snapshot({interestingOnly: false});
        const order = [];
        const walk = (n) => { order.push(n); for (const c of n.children || []) walk(c); };
        walk(tree);
        const ids = await Promise.all(order.map(async (n) => {
          const h = await n.elementHandle?.();
          return h ? h.evaluate((e) => e.id || (e.closest && e.closest("label") ? e.closest("label").id : "")) : "";
        }));
        read = ids.filter((id, i) => screen.includes(id) && ids.indexOf(id) === i);
      } else {
        read = (await js(() => document.getElementById("Panel1Client").getAttribute("aria-owns"))).split(" ")
          .filter((id) => screen.includes(id));
      }
      assertEqual(read, screen, `the reading order (${query})`);
    }
    await load();
    await click("#StepButton");  // stops: "Folyamatos" takes the keyboard again
    const tabbed = [];
    await page.focus("#ShapeCircle input");
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press("Tab");
      tabbed.push(await js(() => { const e = document.activeElement; return e.id || (e.closest("label") || e).tagName; }));
    }
    assertEqual(tabbed, ["StepButton", "PlayButton", "QuitButton"], "Tab from the circle");
  },

  // The context menu: closed it shows nothing; a right-click on the
  // picture or the panel, or Shift+F10, opens it on its first entry; its
  // entries are the core's in the page's language with their keys; each
  // runs what its key runs; Escape closes it and quits nothing.
  async theMenuOpensReadsAndRuns() {
    const captions = {
      "": [["Nagyítás", "Ctrl+Plus"], ["Kicsinyítés", "Ctrl+Minus"], ["Eredeti méret", "Ctrl+0"],
        ["A kép másolása", "Ctrl+C"], ["A kép mentése", "Ctrl+S"], ["Pontos módusok", "M"], ["Hang", "Z"],
        ["Súgó", "F1"], ["Kilépés", "Ctrl+Q"]],
      "?lang=en": [["Zoom in", "Ctrl+Plus"], ["Zoom out", "Ctrl+Minus"], ["Original size", "Ctrl+0"],
        ["Copy the picture", "Ctrl+C"], ["Save the picture", "Ctrl+S"], ["Exact modes", "M"], ["Sound", "Z"],
        ["Help", "F1"], ["Quit", "Ctrl+Q"]],
    };
    const menu = () => js(() => {
      const m = document.getElementById("menu");
      return {open: !m.hidden, role: m.getAttribute("role"),
        items: [...m.querySelectorAll("[role=menuitem]")].map((i) => [...i.children].map((c) => c.textContent)),
        focused: m.contains(document.activeElement) ? document.activeElement.firstChild.textContent : null};
    });
    for (const [query, items] of Object.entries(captions)) {
      await load(query);
      assertEqual((await menu()).open, false, `closed at first (${query})`);
      const openers = [
        ["a right-click on the picture", () => page.click("#Picture", {button: "right"})],
        ["a right-click on a caption", () => page.click("#AmplitudeCaption", {button: "right"})],
        ["Shift+F10", async () => {
          await page.focus("#ShapeCircle input");
          await page.keyboard.down("Shift"); await page.keyboard.press("F10"); await page.keyboard.up("Shift");
        }],
      ];
      for (const [how, open] of openers) {
        await open();
        assertEqual(await menu(), {open: true, role: "menu", items, focused: items[0][0]}, `the menu by ${how} (${query})`);
        await page.keyboard.press("ArrowDown");
        assertEqual((await menu()).focused, items[1][0], `Down in the menu (${query})`);
        await page.keyboard.press("Escape");
        assertEqual((await menu()).open, false, `Escape closes the menu (${query})`);
        assertEqual(await js(() => document.getElementById("closed").hidden), true, `Escape in the menu quits nothing (${query})`);
      }
    }
    // The help's entry opens the help; the quit's entry quits.
    await load();
    await page.click("#Picture", {button: "right"});
    const item = async (fromEnd) => (await page.$$("#menu [role=menuitem]")).at(-fromEnd);
    await (await item(2)).click();
    assertEqual(await js(() => document.getElementById("help").open), true, "the help's entry opens the help");
    await page.keyboard.press("Escape");
    await page.click("#Picture", {button: "right"});
    await (await item(1)).click();
    assertEqual(await js(() => !document.getElementById("closed").hidden), true, "the quit's entry quits");
  },

  // F1's help: below the keys, the legend the window's help shows, in the
  // page's language.
  async theHelpHoldsTheLegend() {
    const want = {
      "": ["Jelmagyarázat", ["Piros", "a nyugalmi sík fölött"], ["Lassítás", "szünet két képkocka között, ms-ban: a nagyobb lassabb"],
        ["Amplitudó", "a legnagyobb kitérés, a modell egységeiben"]],
      "?lang=en": ["Legend", ["Red", "above the rest plane"], ["Slowdown", "the pause between two frames, in ms: larger is slower"],
        ["Amplitude", "the peak displacement, in the model's units"]],
    };
    for (const [query, [title, ...rows]] of Object.entries(want)) {
      await load(query);
      await page.keyboard.press("F1");
      const got = await js(() => ({title: document.getElementById("legendTitle").textContent,
        rows: [...document.querySelectorAll("#helpLegend tr")].map((tr) => [...tr.cells].map((c) => c.textContent)),
        keys: document.querySelectorAll("#helpKeys tr").length}));
      assertEqual(got.title, title, `the legend's title (${query})`);
      for (const row of rows) assert(got.rows.some((r) => JSON.stringify(r) === JSON.stringify(row)), `the legend (${query}) holds ${row}: ${JSON.stringify(got.rows)}`);
      assert(got.keys > 0, "the keys stay above it");
    }
  },

  // A key that steps the slowdown, which the picture does not show, is
  // announced as the value's label reads, unless its spin button has the
  // focus (the screen reader reads a focused value itself); a key that
  // changes the picture announces the picture.
  async theSlowdownsKeysAreAnnouncedBesideTheFocus() {
    for (const [query, said30, said20] of [["", "Lassítás: 30", "Lassítás: 20"], ["?lang=en", "Slowdown: 30", "Slowdown: 20"]]) {
      await load(query);
      const announced = () => js(() => document.getElementById("announce").textContent);
      await page.focus("#ShapeCircle input");
      await page.keyboard.press("s");
      assertEqual(await announced(), said30, `S (${query})`);
      await page.keyboard.down("Shift"); await page.keyboard.press("S"); await page.keyboard.up("Shift");
      assertEqual(await announced(), said20, `Shift+S (${query})`);
      await page.keyboard.press("a");
      assert((await announced()).includes(query ? "amplitude: 55" : "amplitudó: 55"), `A announces the picture (${query}): ${await announced()}`);
      await page.focus("#SlowdownSpin");
      await page.keyboard.press("s");
      assert(!(await announced()).includes(": 30"), `S with the slowdown focused (${query}): ${await announced()}`);
    }
  },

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

  // An application region, whose controls are a toolbar: Orca 43 stays in
  // browse mode in an application but takes a toolbar in focus mode.
  async thePanelIsAnApplicationNamedInThePagesLanguage() {
    for (const [query, name] of [["", "Beállítások"], ["?lang=en", "Settings"]]) {
      await load(query);
      const panel = await js(() => {
        const p = document.getElementById("Panel1");
        return {role: p.getAttribute("role"), name: p.getAttribute("aria-label"),
          controlsIn: document.getElementById("Panel1Client").getAttribute("role"),
          controls: ["SlowdownSpin", "AmplitudeSpin", "XNodesSpin", "ShapeCircle", "PlayButton", "StepButton", "QuitButton"]
            .every((id) => p.contains(document.getElementById(id)))};
      });
      assertEqual(panel, {role: "application", name, controlsIn: "toolbar", controls: true}, `the panel (${query || "Hungarian"})`);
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

await main(TESTS);
