// The web page's tests, in headless Chromium and Firefox ESR, on the
// plumbing of harness.mjs (its head lists the helpers).
//
//   node test_engines.mjs --list                    the groups, one "GROUP ENGINE" a line
//   node test_engines.mjs PAGE EXPORT ENGINE GROUP  runs a group's tests (ENGINE: chrome or firefox)
//
// tests/web/CMakeLists.txt registers one ctest test per group and engine
// (page.ENGINE.GROUP); scripts/test-web.sh runs them. A new test: an `async`
// method of a group in TESTS (a new group for a new subject).
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {
  EXECUTABLE, W, H, PAGE, ENGINE, readPng, exported, assert, assertEqual, samePixels, within, chromiumOnly,
  page, useTab, load, js, advance, state, text, checked, hidden, settle, click, press, ctrl, canvasRgb, stepTo,
  onScreen, rect, point, emulate, shot, spinPress, until, launch, runs, runTests, use,
} from "./harness.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));

// ---------------------------------------------------------------- the tables
// The designed layout (../../data/designed-layout.txt, which the window's
// layout test reads too): {id, where, box: [left, top, width, height]}.
const DESIGN = fs.readFileSync(path.join(HERE, "..", "..", "data", "designed-layout.txt"), "utf8").split("\n")
  .filter((l) => l.trim() && !l.startsWith("#"))
  .map((l) => { const [, id, where, ...n] = l.split(/\s+/).filter(Boolean); return {id, where, box: n.map(Number)}; });

// The page's address, the same picture for quelmora-export, the frame.
const FRAMES = [
  ["", [], 0],
  ["?ring-nodes=2&x-nodes=1", ["--ring-nodes", "2", "--x-nodes", "1"], 7],
  ["?shape=circle&y-nodes=1&ring-nodes=10&amplitude=500", ["--y-nodes", "1", "--ring-nodes", "10", "--amplitude", "500"], 8],
  ["?shape=string", ["--shape", "string"], 3],
  ["?shape=string&x-nodes=10&amplitude=1", ["--shape", "string", "--x-nodes", "10", "--amplitude", "1"], 15],
  ["?shape=string&x-nodes=2&amplitude=500", ["--shape", "string", "--x-nodes", "2", "--amplitude", "500"], 7],
  ["?shape=rectangle&x-nodes=1&y-nodes=2&amplitude=100",
    ["--shape", "rectangle", "--x-nodes", "1", "--y-nodes", "2", "--amplitude", "100"], 5],
  ["?shape=rectangle&x-nodes=10&y-nodes=10&amplitude=295",
    ["--shape", "rectangle", "--x-nodes", "10", "--y-nodes", "10", "--amplitude", "295"], 8],
  ["?shape=rectangle&amplitude=5", ["--shape", "rectangle", "--amplitude", "5"], 4],
  // English labels on the picture, as quelmora-export --lang en draws them
  ["?lang=en&shape=string&x-nodes=1", ["--lang", "en", "--shape", "string", "--x-nodes", "1"], 2],
  ["?lang=en&shape=rectangle&y-nodes=3", ["--lang", "en", "--shape", "rectangle", "--y-nodes", "3"], 9],
];

const PARAMETERS = "shape=, x-nodes=, y-nodes=, ring-nodes=, amplitude=, slowdown=, zoom=, lang=, modes=, sound=";
const notices = () => js(() => { const n = document.getElementById("notice"); return n.hidden ? [] : n.textContent.split("\n"); });

// The picture on screen, in device pixels, against the canvas blown up to
// zoom x zoom blocks; the first device pixel that differs is named.
async function picturePixelsAreBlocks(zoom, what) {
  const box = await onScreen("Picture");
  const got = await shot(box);
  assertEqual([got.width, got.height], [W * zoom, H * zoom], `${what}: the picture's size in device pixels`);
  const canvas = await canvasRgb(), want = Buffer.alloc(got.rgb.length), line = W * zoom * 3;
  for (let y = 0; y < H; ++y) {
    const row = want.subarray(y * zoom * line, (y * zoom + 1) * line);
    for (let x = 0; x < W * zoom; ++x) canvas.copy(row, 3 * x, 3 * (y * W + Math.floor(x / zoom)), 3 * (y * W + Math.floor(x / zoom)) + 3);
    for (let k = 1; k < zoom; ++k) row.copy(want, (y * zoom + k) * line);
  }
  samePixels(got.rgb, want, `${what}: device pixels against the canvas's ${zoom} x ${zoom} blocks`, W * zoom);
}

// Touch on an emulated phone (Chromium's DevTools protocol): one finger.
const devtools = new WeakMap();  // a DevTools session a tab
async function touch(type, at = null) {
  if (!devtools.has(page)) devtools.set(page, await page.createCDPSession());
  await devtools.get(page).send("Input.dispatchTouchEvent", {type, touchPoints: at ? [{x: at[0], y: at[1]}] : []});
  await settle();
}
async function tap(at) { await touch("touchStart", at); await touch("touchEnd"); }
const UPPER = [0.5, 5.5 / 25];  // the middle of a spin button's upper half, row 5
async function onAPhone() {
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
}

// ---------------------------------------------------------------- tests
const TESTS = {
  // The canvas against quelmora-export's frames, the saved picture, the player's ticks, stop, step and replay.
  pictures: {
    async canvas_pixels_equal_the_exported_frame() {
      for (const [query, args, frame] of FRAMES) {
        await within(`${query}, frame ${frame}`, async () => {
          await load(query);
          await stepTo(frame);
          assertEqual((await state()).frameShown, frame, "the frame shown");
          samePixels(await canvasRgb(), exported(args, frame), "the canvas");
        });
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

    // The exact modes (modes=exact, the key M): the exporter's exact frames.
    async canvas_pixels_equal_the_exported_exact_frame() {
      for (const [query, args, frame] of [
        ["?modes=exact&ring-nodes=1", ["--modes", "exact", "--ring-nodes", "1"], 5],
        ["?modes=exact&x-nodes=1&y-nodes=1&ring-nodes=2&slowdown=200",
          ["--modes", "exact", "--x-nodes", "1", "--y-nodes", "1", "--ring-nodes", "2", "--slowdown", "200"], 3],
        ["?modes=exact&lang=en&shape=string&x-nodes=2", ["--modes", "exact", "--lang", "en", "--shape", "string", "--x-nodes", "2"], 0],
        ["?modes=exact&shape=rectangle&x-nodes=1&amplitude=80",
          ["--modes", "exact", "--shape", "rectangle", "--x-nodes", "1", "--amplitude", "80"], 9]])
        await within(`${query}, frame ${frame}`, async () => {
          await load(query);
          await stepTo(frame);
          assertEqual((await state()).frameShown, frame, "the frame shown");
          samePixels(await canvasRgb(), exported(args, frame), "the canvas");
        });
    },

    // Each mode's frames at its true speed on the page's clock, never closer than 10 ms.
    async frames_come_at_each_modes_true_speed_on_the_pages_clock() {
      for (const [query, interval] of [["?modes=exact&shape=string&x-nodes=2&slowdown=200", 200 / 3],
        ["?modes=exact&ring-nodes=1&slowdown=100", 100 / 2.2954172674276938],
        ["?modes=exact&ring-nodes=1", 10],  // 8.71 ms: held at the shortest tick
        ["?ring-nodes=1&slowdown=30", 30]])  // the designed model: the slowdown
        await within(query, async () => {
          await load(query);
          const at = await js(() => {
            const at = [];
            let seen = quelmora.stats.framesShown;
            for (let ms = 1; ms <= 4000 && at.length < 40; ++ms) {
              QuelmoraClock.advance(1);
              if (quelmora.stats.framesShown !== seen) { seen = quelmora.stats.framesShown; at.push(ms); }
            }
            return at;
          });
          assertEqual(at.length, 40, "frames in 4 s");
          for (let i = 1; i < at.length; ++i) {
            assert(at[i] - at[i - 1] >= 10, `frame ${i}: ${at[i] - at[i - 1]} ms after the one before`);
            assert(Math.abs(at[i] - (at[0] + i * interval)) <= 1, `frame ${i} at ${at[i]} ms, expected ${at[0] + i * interval}`);
          }
        });
    },

    async the_key_m_switches_and_the_description_names_the_mode() {
      const name = () => js(() => document.getElementById("Picture").getAttribute("aria-label"));
      await load("?ring-nodes=1");
      assert(!(await name()).includes("pontos"), "exact at the start");
      await press("m");
      await stepTo(0);
      assert((await name()).includes("; pontos módusok: (0, 2) módus — f = 2,295 f₁, nem valós idejű"), await name());
      samePixels(await canvasRgb(), exported(["--modes", "exact", "--ring-nodes", "1"], 0), "the exact frame 0");
      await press("m");
      assert(!(await name()).includes("pontos"), "exact after the second M");
      await load("?modes=exact&lang=en&shape=rectangle&x-nodes=1&slowdown=50");
      assert((await name()).includes("; exact modes: (2, 1) mode — f = 1.581 f₁"), await name());
      await load("?modes=drum&x-nodes=1");
      assertEqual(await notices(), ["modes= értéke designed vagy exact lehet, nem 'drum'; az alapérték marad"], "the notices");
      assert(!(await name()).includes("pontos"), "exact after modes=drum");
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

    async start_up_draws_nothing_on_the_first_tick_then_renders_then_replays() {
      await load("?zoom=1");
      assertEqual((await state()).framesShown, 0, "frames shown at the start");
      assertEqual(await js(() => [document.getElementById("StepButton").disabled, document.getElementById("PlayButton").disabled]),
        [false, true], "Egy lépés and Folyamatos disabled");
      await advance(9);
      assertEqual((await state()).framesShown, 0, "frames shown after 9 ms");
      await advance(1);  // the first tick, 10 ms after creation: draws nothing
      let s = await state();
      assertEqual([s.framesShown, s.interval], [0, 20], "after the first tick");
      assert(await js(() => document.getElementById("Picture").getContext("2d").getImageData(0, 0, 309, 337).data.every((v) => v === 0)),
        "the first tick drew");
      for (let k = 0; k < 16; ++k) {
        await advance(19);
        assertEqual((await state()).framesShown, k, "a tick came early");
        await advance(1);
        s = await state();
        assertEqual([s.framesShown, s.frameShown, s.needsRender], [k + 1, k, Number(k < 15)], `tick ${k}`);
      }
      samePixels(await canvasRgb(), exported([], 15), "frame 15");
      await advance(20);  // replay: slot 0, the same picture as frame 15
      s = await state();
      assertEqual([s.frameShown, s.needsRender, s.framesShown], [0, 0, 17], "the first replay tick");
      samePixels(await canvasRgb(), exported([], 0), "replayed frame 0");
    },

    async stop_and_single_step() {
      await load("?zoom=1");
      await advance(10 + 20 * 3);  // frames 0..2
      assertEqual((await state()).frameShown, 2, "the frame shown");
      const shown = await canvasRgb();
      await click("StepButton");  // stops: nothing drawn, "Folyamatos" enabled again
      let s = await state();
      assertEqual([s.timerEnabled, s.frameShown, s.framesShown], [0, 2, 3], "stopped");
      assertEqual(await js(() => document.getElementById("PlayButton").disabled), false, "Folyamatos disabled");
      await advance(1000);
      assertEqual((await state()).framesShown, 3, "frames shown while stopped");
      samePixels(await canvasRgb(), shown, "the picture while stopped");
      await click("StepButton");  // one step: frame 3
      assertEqual((await state()).frameShown, 3, "the step");
      samePixels(await canvasRgb(), exported([], 3), "frame 3");
      // A change while stopped draws nothing until the next step, which
      // renders frame 0 of the new picture.
      await click("ShapeRectangle");
      assertEqual((await state()).framesShown, 4, "a change while stopped");
      await click("StepButton");
      assertEqual((await state()).frameShown, 0, "the step after the change");
      samePixels(await canvasRgb(), exported(["--shape", "rectangle"], 0), "the rectangle's frame 0");
      await click("PlayButton");  // play again: the first tick one interval after the press
      await advance(19);
      assertEqual((await state()).framesShown, 5, "a tick came early");
      await advance(1);
      assertEqual((await state()).frameShown, 1, "the first tick after Folyamatos");
    },

    async replay_and_steps_show_the_frames_of_the_picture_now_set() {
      // The page keeps the frames a pass renders and paints them again on
      // replay: the address, what was done, then the picture that sets
      // (quelmora-export's options). A full pass of that picture follows;
      // then replay ticks and steps must show its frames, none kept from before.
      const cases = [
        ["", "a new amplitude during replay",
          async () => { await advance(10 + 20 * 18); await spinPress("AmplitudeSpin", "up", 0); }, ["--amplitude", "55"]],
        ["", "a new shape during replay", async () => { await advance(10 + 20 * 18); await click("ShapeString"); },
          ["--shape", "string"]],
        ["", "a new shape half way through the first pass",
          async () => { await advance(10 + 20 * 6); await click("ShapeRectangle"); }, ["--shape", "rectangle"]],
        ["&ring-nodes=2", "a new node count, then quit and the restart with the address's picture", async () => {
          await advance(10 + 20 * 18); await spinPress("RingNodesSpin", "up", 0); await advance(20 * 18);
          await click("QuitButton"); await click("restart"); await advance(10);
        }, ["--ring-nodes", "2"]],
      ];
      for (const [query, what, act, args] of cases) {
        await within(what, async () => {
          await load("?zoom=1" + query);
          await act();
          await advance(20 * 16);  // the pass that renders the picture now set
          let first = null;
          for (const [n, how] of ["tick", "tick", "stop", "step", "step"].entries()) {
            if (how === "tick") await advance(20);
            else await click("StepButton");
            const s = await state();
            if (first === null) first = s.frameShown;
            assertEqual([s.needsRender, s.frameShown], [0, (first + n - (n >= 2)) % 16], `${how} ${n}`);
            samePixels(await canvasRgb(), exported(args, s.frameShown), `${how} ${n}`);
          }
        });
      }
    },

    async slowdown_applies_from_the_next_tick() {
      await load("?zoom=1");
      await advance(10 + 20);  // frame 0
      await spinPress("SlowdownSpin", "up", 0);  // 30 ms, assigned by the next tick
      await advance(20);
      assertEqual((await state()).frameShown, 1, "the tick after the press");
      await advance(29);
      assertEqual((await state()).frameShown, 1, "29 ms later");
      await advance(1);
      assertEqual((await state()).frameShown, 2, "30 ms later");
    },
  },

  // Every control at its place; the zoom, the device pixel ratios and the screens.
  layout_and_screens: {
    async every_control_at_its_place() {
      // The panel's inner area starts at (10, 26): Panel1 at (8, 24) with a
      // two-pixel border.
      await load("?zoom=1");
      assertEqual(await rect("Form1"), [0, 0, 517, 398], "Form1");
      for (const {id, where, box: [x, y, w, h]} of DESIGN) {
        if (where === "window") assertEqual(await rect(id), [x, y, w, h], id);
        if (where === "panel") assertEqual(await rect(id), [10 + x, 26 + y, w, h], id);
      }
    },

    async labels_start_at_their_place_and_grow_to_the_right() {
      // Left, top and height fixed, width from the text. The design's widths
      // are Arial's at 11 px with hinted whole-pixel advances; Liberation Sans
      // has Arial's advance widths, which the browser places unhinted, so a
      // word may come out up to 2 pixels wider. ("Körcsomók" loses the
      // design's ": " at the first activation: 54 pixels.)
      await load("?zoom=1");
      for (const {id, where, box: [x, y, w]} of DESIGN) {
        if (where !== "label") continue;
        const r = await rect(id), designed = id === "RingNodesCaption" ? 54 : w;
        assertEqual([r[0], r[1], r[3]], [10 + x, 26 + y, 14], id + "'s place and height");
        assert(Math.abs(r[2] - designed) <= 2, `${id}: width ${r[2]}, designed ${designed}`);
      }
      // The widest value, "500" at 136, widens to the right and ends before
      // the bevel's right edge at 159.
      await load("?zoom=1&amplitude=500");
      const r = await rect("AmplitudeValue");
      assertEqual(r.slice(0, 2), [146, 122], "500's place");
      assert(r[2] > 12 && r[0] + r[2] < 10 + 159, `500's width ${r[2]}`);
    },

    async the_look_of_window_panel_and_captions() {
      await load("?zoom=1");
      const colours = await js(() => {
        const c = (id, p) => getComputedStyle(document.getElementById(id))[p];
        return [c("Form1", "backgroundColor"), c("Panel1Client", "backgroundColor"), c("SlowdownCaption", "color"),
          c("SlowdownValue", "color"), c("SlowdownValue", "backgroundColor"), c("Panel2", "color"),
          c("SlowdownCaption", "fontSize"), c("Panel2", "fontSize"), c("Panel2", "fontWeight")];
      });
      assertEqual(colours, ["rgb(0, 0, 128)", "rgb(0, 0, 64)", "rgb(255, 255, 0)", "rgb(0, 0, 0)",
        "rgb(255, 255, 255)", "rgb(255, 255, 255)", "11px", "12px", "700"], "colours and fonts");
      // The embedded font is the one in use.
      assert(await js(() => document.fonts.check('11px "Quelmora Sans"') &&
        [...document.fonts].some((f) => f.family.includes("Quelmora Sans") && f.status === "loaded")),
      "the embedded font is not loaded");
    },

    async spin_glyphs_and_halves() {
      // Each 9 x 6 glyph is centred in its half: the upper half's rows 0..11
      // put it at (5, 3), the lower half's rows 11..24 at (5, 15). The up
      // triangle's tip is column 4 of row 1, its base columns 1..7 of row 4;
      // the down triangle is the same upside down. A pressed half has a grey
      // edge and its glyph one pixel right and down; the other half stays as
      // it was, and the release brings the raised look back.
      await load("?zoom=1");
      const black = [0, 0, 0], face = [212, 208, 200], white = [255, 255, 255], grey = [128, 128, 128];
      const raised = [[9, 4, black], [6, 7, black], [12, 7, black], [5, 7, face], [13, 7, face],
        [9, 19, black], [6, 16, black], [12, 16, black], [0, 0, white], [0, 11, white]];
      const upPressed = [[9, 4, face], [10, 5, black], [13, 8, black], [6, 7, face], [0, 0, grey],
        [9, 19, black], [6, 16, black], [0, 11, white]];
      const looks = async (pixels, what) => {
        const s = await shot(await onScreen("SlowdownSpin"));
        assertEqual([s.width, s.height], [20, 25], "the spin button's size");
        for (const [x, y, want] of pixels)
          assertEqual([...s.rgb.subarray(3 * (y * 20 + x), 3 * (y * 20 + x) + 3)], want, `${what}, pixel (${x}, ${y})`);
      };
      await looks(raised, "raised");
      const [x, y] = await point("SlowdownSpin", 0.5, 5.5 / 25);
      await page.mouse.move(x, y);
      await page.mouse.down();
      await settle();
      await looks(upPressed, "upper half pressed");
      await page.mouse.up();
      await settle();
      await looks(raised, "released");
    },

    async zoom_fits_the_window() {
      // In a 1200 x 900 window the largest whole zoom that fits is 2; the
      // window is centred, on whole pixels.
      await emulate(1200, 900, 1);
      await load("");
      assertEqual(await js(() => quelmora.scale), 2, "the zoom in 1200 x 900");
      assertEqual(await onScreen("Picture"), [(1200 - 1034) / 2 + 388, (900 - 796) / 2 + 72, 618, 674], "the picture's box");
      assertEqual(await js(() => getComputedStyle(document.getElementById("Picture")).imageRendering),
        "pixelated", "the picture's scaling");
      await emulate(1100, 700, 1);
      assertEqual(await js(() => quelmora.scale), 1, "the zoom in 1100 x 700");  // 700 < 2 x 398
      await emulate(1200, 900, 1);
      assertEqual(await js(() => quelmora.scale), 2, "the zoom in 1200 x 900 again");
      // The address's zoom, as large as fits.
      for (const [query, zoom] of [["?zoom=1", 1], ["?zoom=2", 2], ["?zoom=3", 2], ["?zoom=fit", 2]]) {
        await load(query);
        assertEqual(await js(() => quelmora.scale), zoom, query);
      }
      await emulate(1000, 800, 1);
      await load("?zoom=9");
      assert((await text("notice")).includes("zoom"), "no notice of zoom=9");
    },

    async every_picture_pixel_is_a_block_of_whole_device_pixels() {
      // A device pixel ratio (display scaling, browser zoom) in a window of
      // 1000 x 800 CSS pixels, and the largest whole zoom that fits there in
      // device pixels.
      for (const [ratio, fit] of [[1, 1], [1.25, 2], [1.5, 2], [1.75, 3], [2, 3], [2.5, 4], [3, 5]]) {
        for (const [query, zoom] of [["?", fit], ["?zoom=1&", 1]]) {
          await within(`ratio ${ratio}, zoom ${zoom}`, async () => {
            await emulate(1000, 800, ratio);
            await load(query + "shape=rectangle&x-nodes=3&y-nodes=2&amplitude=120");
            await stepTo(5);
            assertEqual(await js(() => [devicePixelRatio, quelmora.scale]), [ratio, zoom], "the ratio and the zoom");
            await picturePixelsAreBlocks(zoom, "the picture");
          });
        }
      }
    },

    async a_real_display_scaling_paints_whole_blocks() {
      // Started as on a laptop set to 125, 150 or 175 %: the browser's own
      // scale factor, not an emulated ratio (Chromium lays out in device
      // pixels then). A 1280 x 800 window, a picture stopped by Egy lépés, at
      // the zoom that fits and at zoom 1. (Firefox keeps whole sixtieths of
      // a CSS pixel per device pixel: 175 % is a ratio of 60 / 34.)
      for (const [scale, fit] of [[1.25, 2], [1.5, 2], [1.75, 3]]) {
        const scaled = await launch({scale}), tab = page;
        try {
          useTab(await scaled.newPage());
          for (const [query, zoom] of [["?", fit], ["?zoom=1&", 1]]) {
            await within(`scale factor ${scale}, zoom ${zoom}`, async () => {
              await load(query + "shape=rectangle&x-nodes=3&y-nodes=2&amplitude=120");
              await stepTo(5);
              const [ratio, shown] = await js(() => [devicePixelRatio, quelmora.scale]);
              assert(Math.abs(ratio - scale) < 0.02, `the ratio ${ratio}`);
              assertEqual(shown, zoom, "the zoom");
              await picturePixelsAreBlocks(zoom, "the picture");
            });
          }
        } finally {
          useTab(tab);
          await scaled.close();
        }
      }
    },

    async a_new_pixel_ratio_redraws_at_whole_device_pixels() {
      // Moved to a screen of another scaling, or the browser zoomed: the
      // same device pixels, another ratio and size in CSS pixels.
      await emulate(1200, 900, 1);
      await load("?zoom=2");
      for (const [width, height, ratio] of [[960, 720, 1.25], [600, 450, 2], [800, 600, 1.5], [1200, 900, 1]]) {
        await within(`ratio ${ratio}`, async () => {
          await emulate(width, height, ratio);
          assertEqual(await js(() => [quelmora.scale, quelmora.cssScale]), [2, 2 / ratio], "the zoom and the scale");
          assertEqual((await onScreen("Picture")).map((v) => Math.round(v * ratio * 1000) / 1000),
            [(1200 - 1034) / 2 + 388, (900 - 796) / 2 + 72, 618, 674], "the picture's box in device pixels");
        });
      }
    },

    async the_whole_window_shows_centred_on_every_screen() {
      // name, the browser window in CSS pixels, its ratio, a phone's viewport,
      // the zoom shown (0: scaled down to fit). A phone's viewport is
      // Chromium's emulation only.
      const screens = [
        ["phone, portrait", 390, 844, 3, true, 2],
        ["phone, landscape", 844, 390, 3, true, 2],
        ["phone at ratio 1, portrait", 390, 844, 1, true, 0],
        ["phone at ratio 1, landscape", 844, 390, 1, true, 0],
        ["laptop", 1366, 768, 1, false, 1],
        ["laptop at 125 %", 1093, 614, 1.25, false, 1],
        ["full HD projector", 1920, 1080, 1, false, 2],
        ["4K projector", 3840, 2160, 1, false, 5],
        ["4K at 200 %", 1920, 1080, 2, false, 5],
        ["a window smaller than the design", 480, 300, 1, false, 0],
      ];
      const controls = ["PlayButton", "StepButton", "QuitButton", "SlowdownSpin", "AmplitudeSpin", "RingNodesSpin", "XNodesSpin",
        "YNodesSpin", "ShapeCircle", "ShapeRectangle", "ShapeString", "Picture", "Panel2"];
      for (const [name, width, height, ratio, mobile, zoom] of screens) {
        if (mobile && ENGINE !== "chrome") continue;
        await within(name, async () => {
          await emulate(width, height, ratio, mobile);
          await load("?shape=circle&ring-nodes=1");
          const size = await js(() => [innerWidth, innerHeight, document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
          assertEqual(size.slice(0, 2), [width, height], "the viewport");
          assert(size[2] <= width && size[3] <= height, `overflows: ${size}`);
          assertEqual(await js(() => quelmora.scale), Math.max(zoom, 1), "the zoom");
          const [x, y, w, h] = await onScreen("Form1");
          if (zoom) assert(Math.abs(w * ratio - 517 * zoom) <= 0.01, `the window is ${w * ratio} device pixels wide`);
          else assert(Math.max(w / width, h / height) > 0.99, "not as large as fits");  // as large as fits
          assert(x >= 0 && y >= 0, `the window's corner at (${x}, ${y})`);
          // centred to a device pixel: the margins differ by less than two
          assert(Math.abs(x - (width - x - w)) * ratio < 2, "not centred across");
          assert(Math.abs(y - (height - y - h)) * ratio < 2, "not centred up and down");
          for (const id of controls) {
            const [cx, cy, cw, ch] = await onScreen(id);
            assert(await js((id, px, py) => { const e = document.elementFromPoint(px, py);
              return !!e && document.getElementById(id).contains(e); }, id, cx + cw / 2, cy + ch / 2), id + " is not visible where it is");
          }
          // Usable: the amplitude's upper half (row 5 of 25), a shape and
          // Egy lépés, clicked where they are shown.
          await page.mouse.click(...await point("AmplitudeSpin", ...UPPER));
          await settle();
          assertEqual(await text("AmplitudeValue"), "55", "the amplitude clicked");
          await page.mouse.click(...await point("ShapeRectangle", 0.5, 0.5));
          assert(await checked("ShapeRectangle"), "Téglalap clicked is not checked");
          await page.mouse.click(...await point("StepButton", 0.5, 0.5));
          assertEqual((await state()).timerEnabled, 0, "Egy lépés clicked");
        });
      }
    },
  },

  // Spin buttons, push buttons, shapes and keys with the mouse and the keyboard; touch on a phone.
  input: {
    async press_hold_and_drag() {
      // On the slowdown (steps of 10 from 20): the picture is left alone.
      const cases = [
        ["a short press clicks once", [[0, 50]], 30],
        ["a 1050 ms hold: repeats at 400..1000 ms and the release", [[0, 1050]], 100],
        ["a hold of 399 ms: no repeat yet", [[0, 399]], 30],
        ["dragged off at once and released off: nothing", [[40, 1050]], 20],
        // the repeat at 400, none while off (450..750), back on the press's
        // schedule at 800, 900 and 1000, and the release
        ["dragged off after 450 ms, back at 750 ms, released over it at 1000 ms",
          [[0, 450], [40, 300], [0, 250]], 20 + 10 * (1 + 3 + 1)],
      ];
      for (const [what, drag, value] of cases) {
        await within(what, async () => {
          await load("?zoom=1");
          await spinPress("SlowdownSpin", "up", 0, drag);
          assertEqual(await text("SlowdownValue"), String(value), "the slowdown");
        });
      }
      await load("?zoom=1");
      await spinPress("AmplitudeSpin", "down", 450);  // the lower half: two clicks down from 50
      assertEqual(await text("AmplitudeValue"), "40", "a hold of the lower half");
      await spinPress("AmplitudeSpin", "up", 0);
      assertEqual(await text("AmplitudeValue"), "45", "a press of the upper half");
    },

    async a_press_that_cannot_be_followed_stops_without_a_click() {
      // On the upper half of the amplitude's spin button, row 5.
      const interruptions = [
        // Another tab comes to the front while the button is held, and goes
        // again: the page is blurred and hidden meanwhile.
        ["another tab", async () => { const other = await page.browserContext().newPage(); await other.close(); await page.bringToFront(); }],
        // Hidden alone, without a blur.
        ["hidden", () => js(() => { Object.defineProperty(document, "hidden", {configurable: true, get: () => true});
          document.dispatchEvent(new Event("visibilitychange")); })],
        ["blurred", () => js(() => window.dispatchEvent(new FocusEvent("blur")))],
        // The pointer's capture is taken at the first move after the press;
        // its loss is told at the next pointer event.
        ["capture lost", async () => {
          await page.mouse.move(at[0] + 1, at[1]);
          await settle();
          assert(await js(() => document.getElementById("AmplitudeSpin").hasPointerCapture(window.pointerPressed)), "no capture");
          await js(() => document.getElementById("AmplitudeSpin").releasePointerCapture(window.pointerPressed));
          await page.mouse.move(at[0] + 2, at[1]);
          await settle();
        }],
      ];
      let at;
      for (const [what, interrupt] of interruptions) {
        await within(what, async () => {
          await load("?zoom=1");
          await js(() => addEventListener("pointerdown", (e) => { window.pointerPressed = e.pointerId; }, true));
          at = await point("AmplitudeSpin", 0.5, 5.5 / 25);
          await page.mouse.move(...at);
          await page.mouse.down();
          await settle();
          await advance(450);  // the repeat at 400 ms
          assertEqual(await text("AmplitudeValue"), "55", "held");
          await interrupt();
          await advance(2000);
          assertEqual(await text("AmplitudeValue"), "55", "the repeat ran on");
          await js(() => { delete document.hidden; });
          await page.mouse.up();
          await settle();
          assertEqual(await text("AmplitudeValue"), "55", "a cancelled press clicked at the release");
          // The next press works as ever.
          await page.mouse.down();
          await page.mouse.up();
          await settle();
          assertEqual(await text("AmplitudeValue"), "60", "the next press");
        });
      }
    },

    a_release_the_page_did_not_see_stops_the_press: chromiumOnly(
      "a mouse move with no button while the page holds a press needs DevTools' raw mouse events", async () => {
        await load("?zoom=1");
        const [x, y] = await point("AmplitudeSpin", 0.5, 5.5 / 25);
        const cdp = await page.createCDPSession();
        const mouse = async (type, button, buttons) => {
          await cdp.send("Input.dispatchMouseEvent", {type, x, y, button, buttons, clickCount: 1});
          await settle();
        };
        await mouse("mouseMoved", "none", 0);
        await mouse("mousePressed", "left", 1);
        await advance(450);
        assertEqual(await text("AmplitudeValue"), "55", "held");
        await mouse("mouseMoved", "none", 0);  // the button was let go where the page did not see it
        await advance(2000);
        assertEqual(await text("AmplitudeValue"), "55", "the repeat ran on");
        await mouse("mouseReleased", "left", 0);
        assertEqual(await text("AmplitudeValue"), "55", "a cancelled press clicked at the release");
        await mouse("mousePressed", "left", 1);
        await mouse("mouseReleased", "left", 0);
        assertEqual(await text("AmplitudeValue"), "60", "the next press");
      }),

    async row_11_belongs_to_the_lower_half() {
      await load("?zoom=1");
      // (Whole CSS pixels: WebDriver BiDi rounds a pointer's place to them.)
      const [x, y] = await onScreen("AmplitudeSpin");
      await page.mouse.click(x + 10, y + 11);
      assertEqual(await text("AmplitudeValue"), "45", "row 11: down");
      await page.mouse.click(x + 10, y + 10);
      assertEqual(await text("AmplitudeValue"), "50", "row 10: up");
    },

    async shapes_and_push_buttons() {
      await load("?zoom=1");
      await click("ShapeRectangle");
      assert(await checked("ShapeRectangle"), "Téglalap is not checked");
      assertEqual(await text("YNodesCaption"), "y csomóvonal", "the rectangle's y caption");
      await click("ShapeString");
      assertEqual(await text("XNodesCaption"), "x csomópont", "the string's x caption");
      await click("StepButton");  // stops
      assertEqual((await state()).timerEnabled, 0, "the timer after Egy lépés");
      await click("PlayButton");  // plays again
      assertEqual((await state()).timerEnabled, 1, "the timer after Folyamatos");
    },

    async direct_keys_run_the_same_handlers() {
      await load("?zoom=1");
      await press("t");
      assert(await checked("ShapeRectangle"), "T chose no rectangle");
      await press("x", "x", "y");
      assertEqual([await text("XNodesValue"), await text("YNodesValue")], ["2", "1"], "X, X, Y");
      await page.keyboard.down("Shift");
      await press("X");
      await page.keyboard.up("Shift");
      assertEqual(await text("XNodesValue"), "1", "Shift+X");
      await press("h", "r");  // R: hidden with the string, nothing
      assertEqual(await text("RingNodesValue"), "0", "R with the string");
      await press("a", "s");
      assertEqual([await text("AmplitudeValue"), await text("SlowdownValue")], ["55", "30"], "A, S");
      await press("e");
      assertEqual((await state()).timerEnabled, 0, "E stops");
      await press("e");
      assertEqual((await state()).framesShown, 1, "E steps");
      await press("f");
      assertEqual((await state()).timerEnabled, 1, "F plays");
    },

    async zoom_keys() {
      const zoom = () => js(() => quelmora.scale);
      await emulate(1200, 900, 1);  // up to 2 fits
      await load("?zoom=1");
      // [what is done, the zoom after it]
      const steps = [
        [() => ctrl("="), 2],  // Ctrl+Plus without Shift, as on a US keyboard
        [() => ctrl("="), 2],  // no further than fits
        // The chosen zoom survives resizes, as large as fits.
        [() => emulate(1100, 700, 1), 1],
        [() => emulate(1200, 900, 1), 2],
        [() => ctrl("-"), 1],
        [() => emulate(2000, 1200, 1), 1],
        [() => ctrl("="), 2],
        [() => ctrl("="), 3],
        [() => ctrl("0"), 1],
      ];
      for (const [n, [act, want]] of steps.entries()) {
        await act();
        assertEqual(await zoom(), want, `the zoom after step ${n + 1}`);
      }
    },

    async save_key_asks_for_the_download_of_the_frame_shown() {
      // Ctrl+S: the frame on screen under the window's name (the download
      // itself is refused here, so nothing is written).
      await load("?zoom=1");
      await advance(10 + 20 * 4);  // frames 0..3
      await ctrl("s");
      await until(() => document.getElementById("bannerText").textContent !== "Quelmora", "a message after Ctrl+S", 5000);
      // The page knows only that it asked the browser for the download.
      const asked = "Letöltés kérve: quelmora-kor-x0-y0-r0-a50-f03.png";
      assertEqual(await text("bannerText"), asked, "the banner");
      // The message stays four seconds of the page's clock, as in the window.
      await advance(3999);
      assertEqual(await text("bannerText"), asked, "the banner after 3999 ms");
      await advance(1);
      assertEqual(await text("bannerText"), "Quelmora", "the banner after 4 s");
    },

    async help_lists_every_key() {
      await load("?zoom=1");
      await press("F1");
      assert(await js(() => document.getElementById("help").open), "F1 shows no help");
      const rows = await js(() => [...document.querySelectorAll("#helpKeys tr")].map((r) => r.cells[0].textContent));
      assertEqual(rows.length, 25, "the help's rows");
      assert(["Shift+X", "Ctrl+S", "M", "Z"].every((k) => rows.includes(k)), "no Shift+X, Ctrl+S, M or Z in " + rows);
      await press("Escape");
      assert(!(await js(() => document.getElementById("help").open)), "Escape leaves the help open");
    },

    async arrow_keys_reach_every_control_in_tab_order() {
      await load("?zoom=1");
      const order = [];
      for (let k = 0; k < 11; ++k) {
        order.push(await js(() => document.activeElement.id || document.activeElement.parentElement.id));
        await press("ArrowRight");
      }
      assertEqual(order, ["ShapeCircle", "ShapeString", "AmplitudeSpin", "SlowdownSpin", "StepButton", "QuitButton",
        "RingNodesSpin", "YNodesSpin", "XNodesSpin", "ShapeRectangle", "ShapeCircle"], "the order");
      // On a spin button Up raises its value.
      await js(() => document.getElementById("SlowdownSpin").focus());
      await press("ArrowUp");
      assertEqual(await text("SlowdownValue"), "30", "Up on the slowdown");
    },

    async focus_starts_on_the_checked_shape_at_start_and_after_the_restart() {
      const focused = () => js(() => document.activeElement.tagName + " " + document.activeElement.parentElement.id);
      for (const [query, radio] of [["", "ShapeCircle"], ["&shape=string", "ShapeString"], ["&shape=rectangle&x-nodes=2", "ShapeRectangle"]]) {
        await within(query || "the default", async () => {
          await load("?zoom=1" + query);
          assertEqual(await focused(), "INPUT " + radio, "the focus at the start");
          await press(" ");  // Space on the focused shape keeps the preset
          assert(await checked(radio), "Space changed the shape");
          await press("k");  // another shape, then quit: the restart brings back the address's picture
          await click("QuitButton");
          await click("restart");
          assert(await checked(radio), radio + " is not checked after the restart");
          assertEqual(await focused(), "INPUT " + radio, "the focus after the restart");
        });
      }
    },

    async english() {
      await load("?lang=en&zoom=1");
      assertEqual(await Promise.all(["PlayButton", "StepButton", "QuitButton", "SlowdownCaption", "RingNodesCaption"].map(text)),
        ["Play", "Step", "Quit", "Slowdown", "Circular nodes"], "the captions");
      assertEqual(await js(() => document.getElementById("AmplitudeSpin").getAttribute("aria-label")), "Amplitude", "a spin's name");
      await advance(30);
      assert((await js(() => document.getElementById("Picture").getAttribute("aria-label"))).includes("Standing wave, circular membrane"),
        "the picture's name is not English");
      await press("F1");
      assert((await text("helpKeys")).includes("this list of keys"), "the help is not English");
    },

    // A phone's screen, touched: the browser makes pointer events and clicks
    // of the touches, as on a real phone (Chromium's phone emulation).
    a_tap_is_a_click: chromiumOnly("a phone's viewport and touch are Chromium's emulation only", async () => {
      await onAPhone();
      await load("");
      await tap(await point("AmplitudeSpin", ...UPPER));
      assertEqual(await text("AmplitudeValue"), "55", "a tap on the upper half");
      await tap(await point("AmplitudeSpin", 0.5, 18.5 / 25));
      assertEqual(await text("AmplitudeValue"), "50", "a tap on the lower half");
      await tap(await point("ShapeRectangle", 0.5, 0.5));
      assert(await checked("ShapeRectangle"), "a tap on Téglalap");
      await tap(await point("StepButton", 0.5, 0.5));
      assertEqual((await state()).timerEnabled, 0, "a tap on Egy lépés");
      await tap(await point("QuitButton", 0.5, 0.5));
      assert(!(await hidden("closed")), "a tap on Kilépés");
      await tap(await point("restart", 0.5, 0.5));
      assert(await hidden("closed"), "a tap on the restart");
    }),

    a_hold_repeats_and_sliding_off_cancels: chromiumOnly("a phone's viewport and touch are Chromium's emulation only", async () => {
      // On the slowdown (steps of 10 from 20), as with the mouse: the
      // finger's moves as [design pixels to the right, then ms held].
      const cases = [
        ["a short touch clicks once", [[0, 50]], 30],
        ["a 1050 ms hold: repeats at 400..1000 ms and the lift", [[0, 1050]], 100],
        ["slid off at once and lifted off: nothing", [[40, 1050]], 20],
        ["slid off after 450 ms, back at 750 ms, lifted over it at 1000 ms", [[0, 450], [40, 300], [0, 250]], 20 + 10 * (1 + 3 + 1)],
      ];
      await onAPhone();
      for (const [what, moves, value] of cases) {
        await within(what, async () => {
          await load("");
          const [x, y] = await point("SlowdownSpin", ...UPPER), s = await js(() => quelmora.cssScale);
          await touch("touchStart", [x, y]);
          for (const [off, ms] of moves) {
            await touch("touchMove", [x + off * s, y]);
            await advance(ms);
          }
          await touch("touchEnd");
          assertEqual(await text("SlowdownValue"), String(value), "the slowdown");
        });
      }
    }),

    a_double_tap_is_two_taps_and_does_not_zoom: chromiumOnly("a phone's viewport and touch are Chromium's emulation only", async () => {
      await onAPhone();
      await load("");
      const at = await point("SlowdownSpin", ...UPPER);
      await tap(at);
      await tap(at);
      assertEqual(await text("SlowdownValue"), "40", "two taps");
      await tap(await point("Picture", 0.5, 0.5));
      await tap(await point("Picture", 0.5, 0.5));
      assertEqual(await js(() => visualViewport.scale), 1, "the scale after a double tap");
      // Chromium does not zoom a page of the device's width on a double tap;
      // browsers that do (Safari) leave it to a page whose touch-action says
      // so, for the page and all inside it. The spin buttons take every
      // touch themselves.
      assertEqual(await js(() => [getComputedStyle(document.documentElement).touchAction,
        getComputedStyle(document.getElementById("SlowdownSpin")).touchAction]), ["manipulation", "none"], "touch-action");
    }),
  },

  // The address's presets and notices; quit and restart; roles and announcements; the page as a whole.
  page: {
    async presets_from_the_address() {
      // the address, the shape checked, labels as shown, the notice's part
      const cases = [
        ["?shape=rectangle&x-nodes=1&y-nodes=2&ring-nodes=0&amplitude=100&slowdown=50", "ShapeRectangle",
          {SlowdownValue: "50", AmplitudeValue: "100", XNodesValue: "1", YNodesValue: "2"}, null],
        ["?shape=string&x-nodes=3", "ShapeString", {XNodesValue: "3", XNodesCaption: "x csomópont"}, null],
        ["?shape=string&amplitude=7&x-nodes=4", "ShapeString", {AmplitudeValue: "50", XNodesValue: "4"},
          "amplitude= értéke 1 vagy 5 és 500 közötti, öttel osztható szám lehet, nem '7'; az alapérték marad"],
        ["?x-nodes=2&ring-nodes=3", "ShapeCircle", {XNodesValue: "0", RingNodesValue: "3"},
          "x-nodes= értéke körnél 0 vagy 1 lehet"],
        ["?shape=hexagon&slowdown=60", "ShapeCircle", {SlowdownValue: "60"}, "shape= értéke"],
        ["?colour=red&amplitude=80", "ShapeCircle", {AmplitudeValue: "80"}, "ismeretlen paraméter: 'colour'"],
        ["?lang=en&shape=string&x-nodes=1", "ShapeString", {PlayButton: "Play", XNodesCaption: "x nodes"}, null],
      ];
      for (const [query, radio, labels, refused] of cases) {
        await within(query, async () => {
          await load(query);
          assert(await checked(radio), radio + " is not checked");
          for (const [id, value] of Object.entries(labels)) assertEqual(await text(id), value, id);
          const shown = await notices();
          if (refused === null) assertEqual(shown, [], "the notices");
          else assert(shown.length === 1 && shown[0].includes(refused), `the notice ${JSON.stringify(shown)} names no ${refused}`);
        });
      }
    },

    async what_the_address_gets_wrong_is_named_and_keeps_its_default() {
      // the address, the shape checked, labels as shown, the notices in order
      const cases = [
        // A NUL byte is part of its value or name, not its end.
        ["?shape=string%00%3Cjunk%3E&x-nodes=3%00abc&amplitude=100%00-evil", "ShapeCircle",
          {XNodesValue: "0", AmplitudeValue: "50"},
          ["shape= értéke string, circle vagy rectangle lehet, nem 'string\\u{0}<junk>'; az alapérték marad",
            "x-nodes= értéke 0 és 10 közötti egész szám (körnél 0 vagy 1) lehet, nem '3\\u{0}abc'; az alapérték marad",
            "amplitude= értéke 1 vagy 5 és 500 közötti, öttel osztható szám lehet, nem '100\\u{0}-evil'; az alapérték marad"]],
        ["?shape%00xyz=rectangle", "ShapeCircle", {},
          ["ismeretlen paraméter: 'shape\\u{0}xyz'; a paraméterek: " + PARAMETERS]],
        // Repeated: named, and its default stays, whichever came first.
        ["?x-nodes=2&shape=rectangle&x-nodes=3&lang=en&lang=en&y-nodes=1", "ShapeRectangle",
          {XNodesValue: "0", YNodesValue: "1", PlayButton: "Folyamatos"},
          ["x-nodes= többször szerepel; egyszer adja meg, értéke 0 és 10 közötti egész szám (körnél 0 vagy 1) lehet; az alapérték marad",
            "lang= többször szerepel; egyszer adja meg, értéke hu, en, de, hr, ro, sk, sl, sr, sr@latin vagy uk " +
            "lehet; az alapérték marad"]],
        // Control and direction characters are shown as escapes, the quote
        // and the backslash escaped.
        ["?shape=%0Astring%E2%80%AEelgnatcer%09&ring-nodes=%27%5C", "ShapeCircle", {},
          ["shape= értéke string, circle vagy rectangle lehet, nem '\\u{A}string\\u{202E}elgnatcer\\u{9}'; az alapérték marad",
            "ring-nodes= értéke 0 és 10 közötti egész szám lehet, nem '\\'\\\\'; az alapérték marad"]],
        // The command line's spelling is no parameter of the address.
        ["?--shape=string&ring-nodes=1", "ShapeCircle", {RingNodesValue: "1"},
          ["ismeretlen paraméter: '--shape'; a paraméterek: " + PARAMETERS]],
        ["?zoom=fit&shape=string", "ShapeString", {}, []],
        ["?zoom=0&lang=fr", "ShapeCircle", {},
          ["zoom= értéke 1 és 6 közötti egész szám vagy fit lehet, nem '0'; az alapérték marad",
            "lang= értéke hu, en, de, hr, ro, sk, sl, sr, sr@latin vagy uk lehet, nem 'fr'; az alapérték marad"]],
        ["?lang=en&shape=hexagon&x-nodes=2", "ShapeCircle", {XNodesValue: "0", PlayButton: "Play"},
          ["shape= takes string, circle or rectangle, not 'hexagon'; its default is used",
            "x-nodes= takes 0 or 1 with the circle (0 to 10 with string or rectangle), not '2'; its default is used"]],
        ["?lang=en&colour=red&slowdown=60&slowdown=70", "ShapeCircle", {SlowdownValue: "20"},
          ["unknown parameter 'colour'; the parameters are " + PARAMETERS,
            "slowdown= is given more than once; give it once, with a multiple of 10 from 10 to 200 (milliseconds); its default is used"]],
      ];
      for (const [query, radio, labels, want] of cases) {
        await within(query, async () => {
          await load(query);
          assert(await checked(radio), radio + " is not checked");
          for (const [id, value] of Object.entries(labels)) assertEqual(await text(id), value, id);
          assertEqual(await notices(), want, "the notices");
        });
      }
    },

    async notices_are_bounded() {
      // A long value is quoted by its first 40 characters; the page does not widen.
      await load("?amplitude=" + "9".repeat(100000) + "&zoom=1");
      assertEqual(await notices(), ["amplitude= értéke 1 vagy 5 és 500 közötti, öttel osztható szám lehet, nem '" +
        "9".repeat(40) + "'…; az alapérték marad"], "a long value's notice");
      assert(await js(() => document.documentElement.scrollWidth <= innerWidth), "the page widens");
      // Many unknown parameters: five notices and the count of the rest.
      await load("?" + Array.from({length: 14000}, (_, i) => `p${i}=${i}`).join("&") + "&amplitude=80");
      const lines = await notices();
      assertEqual(lines.length, 6, "notices of 14,000 unknown parameters");
      assert(lines[0].startsWith("ismeretlen paraméter: 'p0'") && lines[4].startsWith("ismeretlen paraméter: 'p4'"),
        "the first five: " + lines.slice(0, 5));
      assertEqual(lines[5], "… és még 13995", "the count of the rest");
      assertEqual(await text("AmplitudeValue"), "80", "the amplitude after them");
      console.log(`  start with 14,000 unknown parameters: ${(await js(() => quelmora.stats.bootDone - quelmora.stats.coreAt)).toFixed(1)} ms ` +
        "from the core's arrival to the first frame's readiness");
    },

    async quit_stops_releases_and_offers_a_fresh_start() {
      await load("?zoom=1");
      await advance(10 + 20 * 20);
      await click("QuitButton");
      assert(!(await hidden("closed")), "no notice after Kilépés");
      assertEqual((await state()).timerEnabled, 0, "the timer after Kilépés");
      const shown = (await state()).framesShown;
      await advance(1000);
      assertEqual((await state()).framesShown, shown, "frames after Kilépés");
      await click("restart");
      assert(await hidden("closed"), "the notice stays after the restart");
      assertEqual((await state()).framesShown, 0, "frames shown after the restart");
      await advance(10);
      assertEqual((await state()).framesShown, 0, "the first tick after the restart drew");
      await advance(20);
      assertEqual((await state()).frameShown, 0, "the frame after the restart");
      await press("Escape");  // Escape quits too
      assert(!(await hidden("closed")), "no notice after Escape");
    },

    async after_quit_the_panel_is_inert_until_the_restart() {
      await load("?zoom=1");
      await advance(10 + 20 * 4);
      await click("QuitButton");
      const controls = () => js(() => ["PlayButton", "StepButton", "QuitButton", "ShapeCircle", "ShapeRectangle", "ShapeString",
        "SlowdownSpin", "AmplitudeSpin", "RingNodesSpin", "XNodesSpin", "YNodesSpin"].map((id) => {
        const e = document.getElementById(id), t = e.querySelector("input") || e;
        return [id, t.disabled === true || t.getAttribute("aria-disabled") === "true", (t.focus(), document.activeElement === t)];
      }));
      for (const [id, disabled, focusable] of await controls())
        assert(disabled && !focusable, `${id}: disabled ${disabled}, focusable ${focusable}`);
      const values = ["SlowdownValue", "AmplitudeValue", "RingNodesValue", "XNodesValue", "YNodesValue"];
      const labels = await Promise.all(values.map(text));
      for (const [id, fy] of [["ShapeRectangle", 0.5], ["AmplitudeSpin", 5.5 / 25], ["SlowdownSpin", 18.5 / 25]])
        await page.mouse.click(...await point(id, 0.5, fy));
      await advance(1000);
      assert(!(await checked("ShapeRectangle")) && await checked("ShapeCircle"), "a click changed the shape");
      assertEqual(await Promise.all(values.map(text)), labels, "the values after clicks");
      // No key reaches a control: Tab stays off the panel, T changes no shape.
      for (let k = 0; k < 4; ++k) {
        await press("Tab");
        assert(!(await js(() => document.getElementById("Panel1").contains(document.activeElement))), "Tab reached the panel");
      }
      await press("t");
      assert(await checked("ShapeCircle"), "T changed the shape");
      // Ctrl+S asks for no download and says why.
      await ctrl("s");
      assertEqual(await text("bannerText"), "A lejátszás leállt, nincs mit menteni", "the banner after Ctrl+S");
      await click("restart");
      for (const [id, disabled] of await controls())
        assertEqual(disabled, id === "PlayButton", id + " disabled after the restart");  // Folyamatos while playing
      assertEqual(await js(() => document.getElementById("AmplitudeSpin").tabIndex), -1, "the amplitude's tab index");
      await press("t");
      assert(await checked("ShapeRectangle"), "T after the restart");
    },

    async roles_names_values_and_announcements() {
      await load("?zoom=1");
      const spin = await js(() => { const e = document.getElementById("AmplitudeSpin");
        return ["role", "aria-label", "aria-valuenow", "aria-valuemin", "aria-valuemax"].map((a) => e.getAttribute(a)); });
      assertEqual(spin, ["spinbutton", "Amplitudó", "50", "1", "500"], "the amplitude's spin button");
      assertEqual(await js(() => document.getElementById("XNodesSpin").getAttribute("aria-valuemax")), "1", "x nodes' maximum");
      await advance(10 + 20 * 17);  // into replay
      const live = await text("announce");
      // Ticks that play the frames write nothing a screen reader reads:
      // neither the announcement nor the picture's name changes.
      await js(() => {
        window.written = [];
        const o = new MutationObserver((ms) => { for (const m of ms) written.push(m.attributeName || m.type); });
        o.observe(document.getElementById("Picture"), {attributes: true});
        o.observe(document.getElementById("announce"), {childList: true, characterData: true, subtree: true});
        window.observer = o;
      });
      await advance(20 * 5);
      assertEqual(await js(() => written.concat(observer.takeRecords().map((m) => m.type))), [],
        "replay ticks write to the picture or the announcement");
      assertEqual(await text("announce"), live, "the announcement");
      assertEqual(await js(() => document.getElementById("Picture").getAttribute("role")), "img", "the picture's role");
      // Stopped, and after a step, the name says which frame shows.
      const name = () => js(() => document.getElementById("Picture").getAttribute("aria-label"));
      await click("StepButton");
      const frame = (await state()).frameShown;
      assert((await name()).includes(`${frame}. kép (0–15); megállítva`), "the name when stopped: " + await name());
      assert((await text("announce")).includes("megállítva"), "the announcement when stopped");
      await click("StepButton");
      assertEqual((await state()).frameShown, (frame + 1) % 16, "the step");
      assert((await name()).includes(`${(frame + 1) % 16}. kép (0–15); megállítva`), "the name after a step: " + await name());
    },

    async file_page_makes_no_request_and_logs_no_message() {
      // Real time: the page plays; its first frame comes within a generous
      // deadline, however busy the machine. (Firefox reports no file://
      // loads as requests; Chromium does, and only the page's own may come.)
      const requests = [], messages = [];
      page.on("request", (r) => requests.push(r.url()));
      page.on("console", (m) => messages.push(m.type() + ": " + m.text()));
      page.on("pageerror", (e) => messages.push("error: " + e.message));
      await load("", false);
      await until(() => quelmora.stats.framesShown > 0, "no frame drawn");
      await js(() => console.warn("the test's own message"));  // messages are seen
      await settle();
      assertEqual(requests.filter((u) => !u.startsWith("data:") && !u.startsWith("file://" + PAGE)), [], "requests");
      assertEqual(messages, ["warn: the test's own message"], "console messages");
    },

    async an_engine_without_its_own_base64_decoder_runs_the_same_core() {
      const older = (await page.evaluateOnNewDocument("delete Uint8Array.fromBase64;")).identifier;
      try {
        await load("?zoom=1");
      } finally {
        await page.removeScriptToEvaluateOnNewDocument(older);
      }
      assert(!(await js(() => "fromBase64" in Uint8Array)), "the engine's decoder is still there");
      await advance(10 + 20 * 4);  // frames 0..3
      assertEqual((await state()).frameShown, 3, "the frame shown");
      samePixels(await canvasRgb(), exported([], 3), "frame 3");
    },

    async served_page_asks_for_nothing_else_and_logs_no_message() {
      // Served by a static server, on real time until frames are drawn.
      const server = http.createServer((req, res) => {
        if (req.url.split("?")[0] !== "/quelmora.html") { res.writeHead(404); res.end(); return; }
        res.writeHead(200, {"Content-Type": "text/html; charset=utf-8"});
        res.end(fs.readFileSync(PAGE));
      });
      await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
      const url = `http://127.0.0.1:${server.address().port}/quelmora.html?shape=string&lang=en`;
      const requests = [], messages = [];
      page.on("request", (r) => requests.push(r.url()));
      page.on("console", (m) => messages.push(m.type() + ": " + m.text()));
      page.on("pageerror", (e) => messages.push("error: " + e.message));
      try {
        await page.goto(url);
        await until(() => window.quelmora && quelmora.stats.framesShown > 2, "no frames drawn");
        await js(() => console.warn("the test's own message"));
        await settle();
      } finally {
        server.close();
      }
      assertEqual(await text("PlayButton"), "Play", "the address's language");
      assertEqual(requests.filter((u) => !u.startsWith("data:")), [url], "requests");
      assertEqual(messages, ["warn: the test's own message"], "console messages");
    },

    one_file_of_at_most_1_5_mb: chromiumOnly("it reads the file, with no browser: once is enough", async () => {
      const html = fs.readFileSync(PAGE, "utf8");
      assert(Buffer.byteLength(html) <= 1.5 * 1024 * 1024, `the page is ${Buffer.byteLength(html)} bytes`);
      for (const outside of ['src="http', "src='http", 'href="http', "url(http", "import(", '.wasm"'])
        assert(!html.includes(outside), "the page refers outside itself: " + outside);
    }),
  },
};


// ---------------------------------------------------------------- main
if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  if (process.argv[2] === "--list") {
    for (const [group, tests] of Object.entries(TESTS))
      for (const engine of Object.keys(EXECUTABLE))
        if (Object.values(tests).some((t) => runs(t, engine))) console.log(group, engine);
    process.exit(0);
  }
  const [page_, export_, engine, group] = process.argv.slice(2);
  if (!group || !EXECUTABLE[engine] || !TESTS[group]) {
    console.error("usage: node test_engines.mjs --list | PAGE EXPORT chrome|firefox GROUP");
    process.exit(2);
  }
  use(page_, export_, engine);
  process.exit(await runTests(TESTS[group]) === 0 ? 0 : 1);
}
