// The page in every language of translations/ (lang=CODE), in another
// browser engine as test_engines.mjs drives it: the picture's pixels are
// quelmora-export --lang CODE's at zoom 1 and 2, as the window shows them;
// each caption is the translation's and its text lies inside its designed
// cell (tests/data/designed-layout.txt) in every state of the panel, at zoom
// 1 and 2; the names a screen reader hears, the notices and the key help in
// the language.
//
// usage: node test_languages.mjs PAGE_HTML EXPORT_TOOL [firefox|chrome]
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {page, load, js, text, click, stepTo, readPng, exportedFile, assert, assertEqual, main} from "./harness.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.join(HERE, "..", "..", "..");

// ---------------------------------------------------------------- the translations
// {code: {context: {Hungarian source: translation}}} of translations/*.ts.
function unescape(s) {
  return s.replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&lt;/g, "<").replace(/&gt;/g, ">")
    .replace(/&amp;/g, "&");
}
const TRANSLATIONS = {};
for (const file of fs.readdirSync(path.join(ROOT, "translations")).sort()) {
  const m = file.match(/^quelmora_(.+)\.ts$/);
  if (!m) continue;
  const table = {};
  const ts = fs.readFileSync(path.join(ROOT, "translations", file), "utf8");
  for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const context = body.match(/<name>(.*?)<\/name>/)[1];
    for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = message.match(/<source>([\s\S]*?)<\/source>/);
      const translation = message.match(/<translation>([\s\S]*?)<\/translation>/);
      if (source && translation) (table[context] ||= {})[unescape(source[1])] = unescape(translation[1]);
    }
  }
  TRANSLATIONS[m[1]] = table;
}
// In the core's order: English, then the others by code.
const CODES = Object.keys(TRANSLATIONS).sort((a, b) => (a !== "en") - (b !== "en") || (a < b ? -1 : a > b));
const fill = (template, ...args) => template.replace(/%([1-9])/g, (m, d) => args[d - 1]);

// The designed layout: {page id: [where, left, top, width, height]}.
const DESIGN = {};
for (const line of fs.readFileSync(path.join(ROOT, "tests", "data", "designed-layout.txt"), "utf8").split("\n")) {
  if (!line.trim() || line.startsWith("#")) continue;
  const [, id, where, ...numbers] = line.trim().split(/\s+/);
  DESIGN[id] = [where, ...numbers.map(Number)];
}
// Each caption and the value it must not touch.
const CAPTIONS = {SlowdownCaption: "SlowdownValue", AmplitudeCaption: "AmplitudeValue",
                  XNodesCaption: "XNodesValue", YNodesCaption: "YNodesValue", RingNodesCaption: "RingNodesValue"};
const BUTTONS = ["PlayButton", "StepButton", "QuitButton"];
const SHAPES = ["ShapeString", "ShapeCircle", "ShapeRectangle"];

// ---------------------------------------------------------------- the page
// A PNG's size and RGB bytes, to compare.
function decodePng(png) {
  const p = readPng(Buffer.from(png));
  return Buffer.concat([Buffer.from(`${p.width} ${p.height} `), p.rgb]);
}
const exportedPng = (args) => exportedFile(args, "png", "f.png");

// Where each caption's text is, in the panel's inner area in design pixels:
// the text's own box (a range over its characters, from the first to the
// last of its text: a radio button's input, a larger target, is no text),
// and its element's.
function captionBoxes() {
  return js((ids) => {
    const client = document.getElementById("Panel1Client").getBoundingClientRect();
    const s = quelmora.cssScale;
    const box = (r) => [(r.left - client.left) / s, (r.top - client.top) / s, (r.right - client.left) / s,
                        (r.bottom - client.top) / s];
    const out = {};
    for (const id of ids) {
      const e = document.getElementById(id);
      const range = document.createRange();
      const texts = [];
      for (const walk = document.createTreeWalker(e, NodeFilter.SHOW_TEXT); walk.nextNode();)
        if (walk.currentNode.data.trim() !== "") texts.push(walk.currentNode);
      if (texts.length) {
        range.setStart(texts[0], 0);
        range.setEnd(texts.at(-1), texts.at(-1).length);
      } else {
        range.selectNodeContents(e);
      }
      out[id] = {text: e.textContent, ink: box(range.getBoundingClientRect()), element: box(e.getBoundingClientRect()),
                 shown: e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden"};
    }
    return out;
  }, [...Object.keys(CAPTIONS), ...Object.values(CAPTIONS), ...BUTTONS, ...SHAPES]);
}

// ---------------------------------------------------------------- tests
const TESTS = {
  async the_picture_is_the_exported_frame_at_zoom_1_and_2() {
    for (const code of CODES) {
      for (const [query, args, frame] of [
        ["&shape=string&x-nodes=1", ["--shape", "string", "--x-nodes", "1"], 5],
        ["&shape=rectangle&y-nodes=2&amplitude=300", ["--shape", "rectangle", "--y-nodes", "2", "--amplitude", "300"], 12],
      ]) {
        for (const zoom of [1, 2]) {
          const what = `lang=${code}${query}&zoom=${zoom}, frame ${frame}`;
          await load(`?lang=${code}&zoom=${zoom}${query}`);
          await stepTo(frame);
          assertEqual((await js(() => quelmora.state())).frameShown, frame, what + ": the frame shown");
          const r = await js(() => { const b = document.getElementById("Picture").getBoundingClientRect();
            return {x: b.x, y: b.y, width: b.width, height: b.height}; });
          const shot = await decodePng(await page.screenshot({clip: r}));
          const want = await decodePng(exportedPng(["--lang", code, "--zoom", String(zoom), ...args,
                                                    "--frame", String(frame)]));
          assert(shot.equals(want), what + ": the picture on screen is not quelmora-export's");
        }
      }
    }
  },

  async captions_are_translated_and_inside_their_cells_in_every_state_at_zoom_1_and_2() {
    for (const zoom of [1, 2]) {
      for (const shape of ["circle", "string", "rectangle"]) {
        await load(`?zoom=${zoom}&shape=${shape}`);
        const hungarian = await captionBoxes();
        for (const code of CODES) {
          const what = `lang=${code}&zoom=${zoom}&shape=${shape}`;
          await load(`?lang=${code}&zoom=${zoom}&shape=${shape}`);
          const got = await captionBoxes();
          const tr = TRANSLATIONS[code].TForm1;
          for (const id of [...Object.keys(CAPTIONS), ...BUTTONS, ...SHAPES]) {
            const want = tr[hungarian[id].text] ?? tr[hungarian[id].text + "           "] ?? tr[hungarian[id].text + ": "];
            assert(want !== undefined, `${what}: ${id}'s Hungarian ${JSON.stringify(hungarian[id].text)} has no translation`);
            assert(got[id].text === want || got[id].text === want.trim(),
                   `${what}: ${id} says ${JSON.stringify(got[id].text)}, not ${JSON.stringify(want)}`);
            if (!got[id].shown) continue;
            const [, left, top, width, height] = DESIGN[id];
            const [x0, y0, x1, y1] = got[id].ink;
            if (id in CAPTIONS) {
              // From its designed place to before its value, never onto it.
              const value = got[CAPTIONS[id]].element;
              assert(Math.abs(got[id].element[0] - left) < 0.01 && Math.abs(got[id].element[1] - top) < 0.01,
                     `${what}: ${id} is not at its designed place`);
              assert(x1 <= value[0] - 1, `${what}: ${id} ends at ${x1}, touching its value at ${value[0]}`);
            } else {
              // Inside its control, a button's border kept clear.
              const inset = BUTTONS.includes(id) ? 2 : 0;
              assert(x0 >= left + inset - 0.01 && x1 <= left + width - inset + 0.01 && y0 >= top - 0.01
                     && y1 <= top + height + 0.01,
                     `${what}: ${id}'s text [${[x0, y0, x1, y1]}] leaves its cell [${[left, top, width, height]}]`);
            }
          }
        }
      }
    }
  },

  async screen_reader_notices_and_key_help_speak_the_language() {
    for (const code of CODES) {
      const t = TRANSLATIONS[code];
      await load(`?lang=${code}&zoom=1&shape=hexagon`);
      assertEqual(await js(() => document.documentElement.lang), code.replace("@latin", "-Latn"), code + ": lang");
      assertEqual(await text("notice"), fill(t.Page["%1 értéke %2 lehet, nem %3; az alapérték marad"], "shape=",
                                            t.Page["string, circle vagy rectangle"], "'hexagon'"), code + ": notice");
      assertEqual(await js(() => document.getElementById("AmplitudeSpin").getAttribute("aria-label")),
                  t.TForm1["Amplitudó"], code + ": the amplitude's name");
      await js(() => QuelmoraClock.advance(30));
      const said = await js(() => document.getElementById("Picture").getAttribute("aria-label"));
      const standing = t.Picture["Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6"].split(",")[0];
      assert(said.startsWith(standing + ", " + t.Picture["kör alakú membrán"]), `${code}: the picture says ${said}`);
      await page.keyboard.press("F1");
      const help = await js(() => [...document.querySelectorAll("#helpKeys tr")].map((r) => r.cells[1].textContent));
      assert(help.length > 0 && help.every((h) => Object.values(t.Keys).includes(h)),
             `${code}: the key help ${JSON.stringify(help)}`);
      assertEqual(await text("helpTitle"), t.TForm1["Quelmora: billentyűk"], code + ": the help's title");
    }
    // A code that is no translation: the Hungarian page names every one.
    await load("?lang=fr&zoom=1");
    assertEqual(await text("notice"), `lang= értéke hu, ${CODES.slice(0, -1).join(", ")} vagy ${CODES.at(-1)} ` +
                "lehet, nem 'fr'; az alapérték marad", "an unknown language");
  },
};

// ---------------------------------------------------------------- main
await main(TESTS, {width: 1200, height: 900});
