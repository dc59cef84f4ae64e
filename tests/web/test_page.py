#!/usr/bin/python3
"""The web page in a real browser: Debian's headless Chromium driven through
chromedriver by Selenium.

usage: test_page.py PAGE_HTML EXPORT_TOOL [unittest options]

The page's clock is replaced, before the page loads, by a clock the test
advances (window.QuelmoraClock), so timer ticks and spin button repeats
happen exactly when the test says; one test runs on real time. Ends with a
line in ctest's format counting the tests.
"""
import base64
import os
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngread import read_png  # noqa: E402

PAGE = EXPORT = None
W, H = 309, 337

# A clock the test drives: timers fire in order of their time when the
# test advances it.
MANUAL_CLOCK = """
window.QuelmoraClock = (() => {
  let t = 0, next = 0;
  const queue = new Map();
  return {
    now: () => t,
    set: (fn, ms) => { const id = ++next; queue.set(id, {at: t + Math.max(0, ms), fn, id}); return id; },
    clear: (id) => { queue.delete(id); },
    advance(ms) {
      const end = t + ms;
      for (;;) {
        let first = null;
        for (const e of queue.values())
          if (e.at <= end && (!first || e.at < first.at || (e.at === first.at && e.id < first.id))) first = e;
        if (!first) break;
        queue.delete(first.id);
        t = first.at;
        first.fn();
      }
      t = end;
    },
  };
})();
"""

_driver = None


def driver():
    global _driver
    if _driver is None:
        o = webdriver.ChromeOptions()
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800",
                  "--force-device-scale-factor=1", "--disable-extensions", "--no-first-run"):
            o.add_argument(a)
        o.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        _driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
        _driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": 1000, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    return _driver


def load(query="", manual=True):
    d = driver()
    script = None
    if manual:
        script = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MANUAL_CLOCK})["identifier"]
    d.get("file://" + PAGE + query)
    if script:
        d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
    deadline = time.time() + 20
    while not d.execute_script("return !!(window.quelmora && quelmora.stats.bootDone !== null)"):
        if time.time() > deadline:
            raise AssertionError("the page did not start")
        time.sleep(0.02)
    return d


def js(script, *args):
    return driver().execute_script(script, *args)


def advance(ms):
    js("QuelmoraClock.advance(arguments[0])", ms)


def state():
    return js("return quelmora.state()")


def text(element_id):
    return js("return document.getElementById(arguments[0]).textContent", element_id)


def click(element_id):
    driver().find_element(By.ID, element_id).click()


def canvas_rgb():
    """The canvas's pixels as RGB bytes; fails when a pixel is not opaque."""
    b64 = js("""
      const d = document.getElementById('Picture').getContext('2d').getImageData(0, 0, 309, 337).data;
      let s = '';
      for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
      return btoa(s);""")
    rgba = base64.b64decode(b64)
    assert len(rgba) == W * H * 4
    assert all(a == 255 for a in rgba[3::4]), "a pixel of the canvas is not opaque"
    return bytes(b for i, b in enumerate(rgba) if i % 4 != 3)


_exports = {}


def exported(args, frame):
    """quelmora-export's frame as RGB bytes."""
    key = (tuple(args), frame)
    if key not in _exports:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "f.png")
            subprocess.run([EXPORT, *args, "--frame", str(frame), "--png", out], check=True)
            with open(out, "rb") as f:
                w, h, rgb = read_png(f.read())
        assert (w, h) == (W, H)
        _exports[key] = rgb
    return _exports[key]


def first_difference(a, b):
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3]:
            p = i // 3
            return "first differing pixel (%d, %d): page %s, export %s" % (p % W, p // W, tuple(a[i:i + 3]),
                                                                          tuple(b[i:i + 3]))
    return None


def step_to(frame):
    """Stops play (the first press draws nothing), then steps frames 0..frame."""
    click("Button2")
    for _ in range(frame + 1):
        click("Button2")


class Frames(unittest.TestCase):
    # query of the page, the same picture for quelmora-export, frame
    CASES = [
        ("", [], 0),
        ("?ring-nodes=2&x-nodes=1", ["--ring-nodes", "2", "--x-nodes", "1"], 7),
        ("?shape=circle&y-nodes=1&ring-nodes=10&amplitude=500", ["--y-nodes", "1", "--ring-nodes", "10",
                                                                "--amplitude", "500"], 8),
        ("?shape=string", ["--shape", "string"], 3),
        ("?shape=string&x-nodes=10&amplitude=1", ["--shape", "string", "--x-nodes", "10", "--amplitude", "1"], 15),
        ("?shape=string&x-nodes=2&amplitude=500", ["--shape", "string", "--x-nodes", "2", "--amplitude", "500"], 7),
        ("?shape=rectangle&x-nodes=1&y-nodes=2&amplitude=100",
         ["--shape", "rectangle", "--x-nodes", "1", "--y-nodes", "2", "--amplitude", "100"], 5),
        ("?shape=rectangle&x-nodes=10&y-nodes=10&amplitude=295",
         ["--shape", "rectangle", "--x-nodes", "10", "--y-nodes", "10", "--amplitude", "295"], 8),
        ("?shape=rectangle&amplitude=5", ["--shape", "rectangle", "--amplitude", "5"], 4),
        # English labels on the picture, as quelmora-export --lang en draws them
        ("?lang=en&shape=string&x-nodes=1", ["--lang", "en", "--shape", "string", "--x-nodes", "1"], 2),
        ("?lang=en&shape=rectangle&y-nodes=3", ["--lang", "en", "--shape", "rectangle", "--y-nodes", "3"], 9),
    ]

    def test_canvas_pixels_equal_the_exported_frame(self):
        for query, args, frame in self.CASES:
            with self.subTest(query=query, frame=frame):
                load(query)
                step_to(frame)
                self.assertEqual(state()["frameShown"], frame)
                got, want = canvas_rgb(), exported(args, frame)
                self.assertTrue(got == want, first_difference(got, want))

    def test_saved_png_holds_the_exported_pixels_under_the_windows_name(self):
        load("?ring-nodes=2&x-nodes=1")
        step_to(7)
        self.assertEqual(js("return quelmora.pictureFileName()"), "quelmora-kor-x1-y0-r2-a50-f07.png")
        b64 = driver().execute_async_script("""
          const done = arguments[arguments.length - 1];
          quelmora.pictureBlob().then((b) => { const r = new FileReader();
            r.onload = () => done(r.result.split(',')[1]); r.readAsDataURL(b); });""")
        w, h, rgb = read_png(base64.b64decode(b64))
        self.assertEqual((w, h), (W, H))
        want = exported(["--ring-nodes", "2", "--x-nodes", "1"], 7)
        self.assertTrue(rgb == want, first_difference(rgb, want))


def rect(element_id):
    return js("""
      const f = document.getElementById('Form1').getBoundingClientRect();
      const r = document.getElementById(arguments[0]).getBoundingClientRect();
      const s = quelmora.scale;
      return [(r.left - f.left) / s, (r.top - f.top) / s, r.width / s, r.height / s];""", element_id)


class Layout(unittest.TestCase):
    # The panel's client area starts at (10, 26): Panel1 at (8, 24) with a
    # two-pixel border.
    PANEL = [
        ("Button1", 16, 16, 65, 25), ("Button2", 92, 16, 65, 25), ("Bevel1", 14, 48, 145, 73),
        ("SpinButton1", 24, 56, 20, 25), ("SpinButton2", 24, 88, 20, 25), ("Bevel2", 14, 128, 145, 49),
        ("RadioButton3", 74, 136, 75, 17), ("RadioButton1", 24, 152, 49, 17), ("RadioButton2", 74, 152, 75, 17),
        ("Bevel4", 14, 184, 145, 121), ("SpinButton4", 24, 192, 20, 25), ("SpinButton5", 24, 232, 20, 25),
        ("SpinButton3", 24, 272, 20, 25), ("Button3", 52, 324, 49, 25),
    ]
    WINDOW = [
        ("Form1", 0, 0, 517, 398), ("Panel1", 8, 24, 169, 360), ("Panel2", 8, 2, 505, 20),
        ("Bevel3", 184, 24, 329, 361), ("Picture", 194, 36, 309, 337),
    ]
    # Labels: left, top and height fixed, width from the text. The design's
    # widths are Arial's at 11 px with hinted whole-pixel advances;
    # Liberation Sans has Arial's advance widths, which the browser places
    # unhinted, so a word may come out up to 2 pixels wider. ("Körcsomók"
    # loses the design's ": " at the first activation.)
    LABELS = [
        ("Label1", 48, 64, 41), ("Label6", 136, 64, 12), ("Label2", 48, 96, 47), ("Label7", 136, 96, 12),
        ("Label4", 48, 200, 67), ("Label9", 144, 200, 6), ("Label5", 48, 240, 67), ("Label10", 144, 240, 6),
        ("Label3", 48, 280, 54), ("Label8", 144, 280, 6),
    ]

    def setUp(self):
        load("?zoom=1")

    def test_every_control_at_its_place(self):
        for name, x, y, w, h in self.WINDOW:
            with self.subTest(control=name):
                self.assertEqual(rect(name), [x, y, w, h])
        for name, x, y, w, h in self.PANEL:
            with self.subTest(control=name):
                self.assertEqual(rect(name), [10 + x, 26 + y, w, h])

    def test_labels_start_at_their_place_and_grow_to_the_right(self):
        for name, x, y, w in self.LABELS:
            with self.subTest(label=name):
                r = rect(name)
                self.assertEqual(r[:2], [10 + x, 26 + y])
                self.assertEqual(r[3], 14)
                self.assertLessEqual(abs(r[2] - w), 2, "width %s, designed %s" % (r[2], w))
        # The widest value, "500" at 136, widens to the right and ends before
        # the bevel's right edge at 159.
        load("?zoom=1&amplitude=500")
        r = rect("Label7")
        self.assertEqual(r[:2], [146, 122])
        self.assertGreater(r[2], 12)
        self.assertLess(r[0] + r[2], 10 + 159)

    def test_the_look_of_window_panel_and_captions(self):
        colours = js("""
          const c = (id, p) => getComputedStyle(document.getElementById(id))[p];
          return [c('Form1', 'backgroundColor'), c('Panel1Client', 'backgroundColor'), c('Label1', 'color'),
                  c('Label6', 'color'), c('Label6', 'backgroundColor'), c('Panel2', 'color'),
                  c('Label1', 'fontSize'), c('Panel2', 'fontSize'), c('Panel2', 'fontWeight')];""")
        self.assertEqual(colours, ["rgb(0, 0, 128)", "rgb(0, 0, 64)", "rgb(255, 255, 0)", "rgb(0, 0, 0)",
                                   "rgb(255, 255, 255)", "rgb(255, 255, 255)", "11px", "12px", "700"])
        # The embedded font is the one in use.
        self.assertTrue(js("return document.fonts.check('11px \"Quelmora Sans\"') && "
                           "[...document.fonts].some(f => f.family.includes('Quelmora Sans') && f.status === 'loaded')"))

    def test_spin_glyphs_and_halves(self):
        # Each 9 x 6 glyph is centred in its half: the upper half's rows 0..11
        # put it at (5, 3), the lower half's rows 11..24 at (5, 15). The up
        # triangle's tip is column 4 of row 1, its base columns 1..7 of row
        # 4; the down triangle is the same upside down.
        px = js("""
          const g = document.querySelector('#SpinButton1 canvas').getContext('2d');
          const at = (x, y) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3)).join(',');
          return [at(9, 4), at(6, 7), at(12, 7), at(5, 7), at(13, 7), at(9, 19), at(6, 16), at(12, 16)];""")
        self.assertEqual(px, ["0,0,0", "0,0,0", "0,0,0", "212,208,200", "212,208,200", "0,0,0", "0,0,0",
                              "0,0,0"])


def settle():
    """Waits two animation frames: the browser hands pointer moves to the
    page aligned with its frames."""
    driver().execute_async_script("""const done = arguments[arguments.length - 1];
      requestAnimationFrame(() => requestAnimationFrame(() => done()));""")


def spin_press(element_id, half, hold_ms, drag=None):
    """Presses a half of a spin button, advances the page's clock by
    hold_ms, optionally drags off (and back), and releases."""
    d = driver()
    e = d.find_element(By.ID, element_id)
    dy = -7 if half == "up" else 6  # from the centre (10, 12): row 5 or row 18
    a = ActionChains(d, duration=0)
    a.move_to_element_with_offset(e, 0, dy).click_and_hold().perform()
    settle()
    if drag is None:
        advance(hold_ms)
    else:
        for off, ms in drag:
            ActionChains(d, duration=0).move_to_element_with_offset(e, off, dy).perform()
            settle()
            advance(ms)
    ActionChains(d, duration=0).release().perform()
    settle()


class SpinButtons(unittest.TestCase):
    def test_press_hold_and_drag(self):
        # On the slowdown (steps of 10 from 20): the picture is left alone.
        cases = [
            ("a short press clicks once", None, 50, 30),
            ("a 1050 ms hold: repeats at 400..1000 ms and the release", None, 1050, 100),
            ("a hold of 399 ms: no repeat yet", None, 399, 30),
            ("dragged off at once and released off: nothing", [(40, 1050)], 0, 20),
            # the repeat at 400, none while off (450..750), back on the press's
            # schedule at 800, 900 and 1000, and the release
            ("dragged off after 450 ms, back at 750 ms, released over it at 1000 ms",
             [(0, 450), (40, 300), (0, 250)], 0, 20 + 10 * (1 + 3 + 1)),
        ]
        for what, drag, hold, value in cases:
            with self.subTest(what):
                load("?zoom=1")
                spin_press("SpinButton1", "up", hold, drag)
                self.assertEqual(text("Label6"), str(value))
        load("?zoom=1")
        spin_press("SpinButton2", "down", 450)  # the lower half: two clicks down from 50
        self.assertEqual(text("Label7"), "40")
        spin_press("SpinButton2", "up", 0)
        self.assertEqual(text("Label7"), "45")

    def test_row_11_belongs_to_the_lower_half(self):
        load("?zoom=1")
        d = driver()
        e = d.find_element(By.ID, "SpinButton2")
        ActionChains(d, duration=0).move_to_element_with_offset(e, 0, -1).click_and_hold().release().perform()
        self.assertEqual(text("Label7"), "45")  # row 11: down
        ActionChains(d, duration=0).move_to_element_with_offset(e, 0, -2).click_and_hold().release().perform()
        self.assertEqual(text("Label7"), "50")  # row 10: up


class Player(unittest.TestCase):
    def test_start_up_draws_nothing_on_the_first_tick_then_renders_then_replays(self):
        load("?zoom=1")
        self.assertEqual(state()["framesShown"], 0)
        self.assertFalse(js("return document.getElementById('Button2').disabled"))
        self.assertTrue(js("return document.getElementById('Button1').disabled"))
        advance(9)
        self.assertEqual(state()["framesShown"], 0)
        advance(1)  # the first tick, 10 ms after creation: draws nothing
        s = state()
        self.assertEqual((s["framesShown"], s["interval"]), (0, 20))
        self.assertTrue(js("return document.getElementById('Picture').getContext('2d')"
                           ".getImageData(0,0,309,337).data.every(v => v === 0)"))
        for k in range(16):
            advance(19)
            self.assertEqual(state()["framesShown"], k, "a tick came early")
            advance(1)
            s = state()
            self.assertEqual((s["framesShown"], s["frameShown"], s["needsRender"]), (k + 1, k, int(k < 15)))
        frame15 = canvas_rgb()
        self.assertTrue(frame15 == exported([], 15))
        advance(20)  # replay: slot 0, the same picture as frame 15
        s = state()
        self.assertEqual((s["frameShown"], s["needsRender"], s["framesShown"]), (0, 0, 17))
        self.assertTrue(canvas_rgb() == exported([], 0))

    def test_stop_and_single_step(self):
        load("?zoom=1")
        advance(10 + 20 * 3)  # frames 0..2
        self.assertEqual(state()["frameShown"], 2)
        shown = canvas_rgb()
        click("Button2")  # stops: nothing drawn, "Folyamatos" enabled again
        s = state()
        self.assertEqual((s["timerEnabled"], s["frameShown"], s["framesShown"]), (0, 2, 3))
        self.assertFalse(js("return document.getElementById('Button1').disabled"))
        advance(1000)
        self.assertEqual(state()["framesShown"], 3)
        self.assertTrue(canvas_rgb() == shown)
        click("Button2")  # one step: frame 3
        self.assertEqual(state()["frameShown"], 3)
        self.assertTrue(canvas_rgb() == exported([], 3))
        # A change while stopped draws nothing until the next step, which
        # renders frame 0 of the new picture.
        click("RadioButton2")
        self.assertEqual(state()["framesShown"], 4)
        click("Button2")
        self.assertEqual(state()["frameShown"], 0)
        self.assertTrue(canvas_rgb() == exported(["--shape", "rectangle"], 0))
        click("Button1")  # play again: the first tick one interval after the press
        advance(19)
        self.assertEqual(state()["framesShown"], 5)
        advance(1)
        self.assertEqual(state()["frameShown"], 1)

    def test_slowdown_applies_from_the_next_tick(self):
        load("?zoom=1")
        advance(10 + 20)  # frame 0
        spin_press("SpinButton1", "up", 0)  # 30 ms, assigned by the next tick
        advance(20)
        self.assertEqual(state()["frameShown"], 1)
        advance(29)
        self.assertEqual(state()["frameShown"], 1)
        advance(1)
        self.assertEqual(state()["frameShown"], 2)


class Presets(unittest.TestCase):
    # query, shape radio checked, labels 6..10 as shown, the notice's part
    CASES = [
        ("?shape=rectangle&x-nodes=1&y-nodes=2&ring-nodes=0&amplitude=100&slowdown=50", "RadioButton2",
         {"Label6": "50", "Label7": "100", "Label9": "1", "Label10": "2"}, None),
        ("?shape=string&x-nodes=3", "RadioButton3", {"Label9": "3", "Label4": "x csomópont"}, None),
        ("?shape=string&amplitude=7&x-nodes=4", "RadioButton3", {"Label7": "50", "Label9": "4"}, "--amplitude"),
        ("?x-nodes=2&ring-nodes=3", "RadioButton1", {"Label9": "0", "Label8": "3"},
         "--x-nodes takes 0 or 1 with the circle"),
        ("?shape=hexagon&slowdown=60", "RadioButton1", {"Label6": "60"}, "--shape"),
        ("?colour=red&amplitude=80", "RadioButton1", {"Label7": "80"}, "colour"),
    ]

    def test_presets_from_the_address(self):
        for query, radio, labels, refused in self.CASES:
            with self.subTest(query=query):
                load(query)
                self.assertTrue(js("return document.querySelector('#%s input').checked" % radio))
                for label, value in labels.items():
                    self.assertEqual(text(label), value, label)
                notice = js("const n = document.getElementById('notice'); return n.hidden ? null : n.textContent")
                if refused is None:
                    self.assertIsNone(notice)
                else:
                    self.assertIsNotNone(notice)
                    self.assertIn(refused, notice)
                    self.assertEqual(len(notice.splitlines()), 1)


class PageAsAWhole(unittest.TestCase):
    def test_file_page_makes_no_request_and_logs_no_error(self):
        d = driver()
        d.get_log("performance")
        d.get_log("browser")
        load("", manual=False)
        # Real time: the page plays; its first frame comes within a generous
        # deadline, however busy the machine.
        deadline = time.time() + 20
        while state()["framesShown"] == 0 and time.time() < deadline:
            time.sleep(0.05)
        self.assertGreater(state()["framesShown"], 0)
        import json
        requests = []
        for entry in d.get_log("performance"):
            m = json.loads(entry["message"])["message"]
            if m["method"] == "Network.requestWillBeSent":
                url = m["params"]["request"]["url"]
                if not url.startswith("file://" + PAGE) and not url.startswith("data:"):
                    requests.append(url)
        self.assertEqual(requests, [])
        errors = [e for e in d.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(errors, [])

    def test_served_by_a_static_server_it_runs_and_asks_for_nothing_else(self):
        import functools
        import http.server
        import json
        import threading
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=os.path.dirname(PAGE))
        handler.log_message = lambda *a: None
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            d = driver()
            d.get_log("performance")
            url = "http://127.0.0.1:%d/%s" % (server.server_address[1], os.path.basename(PAGE))
            d.get(url + "?shape=string&lang=en")
            deadline = time.time() + 20
            while not d.execute_script("return !!(window.quelmora && quelmora.stats.framesShown > 0)"):
                self.assertLess(time.time(), deadline, "no frame drawn")
                time.sleep(0.05)
            self.assertEqual(text("Button1"), "Play")
            requests = []
            for entry in d.get_log("performance"):
                m = json.loads(entry["message"])["message"]
                if m["method"] == "Network.requestWillBeSent":
                    requests.append(m["params"]["request"]["url"])
            self.assertEqual([u for u in requests if not u.startswith("data:")], [url + "?shape=string&lang=en"])
        finally:
            server.shutdown()
            server.server_close()

    def test_one_file_of_at_most_1_5_mb(self):
        size = os.path.getsize(PAGE)
        self.assertLessEqual(size, 1.5 * 1024 * 1024)
        with open(PAGE, encoding="utf-8") as f:
            html = f.read()
        for outside in ('src="http', "src='http", 'href="http', "url(http", "import(", ".wasm\""):
            self.assertNotIn(outside, html)

    def test_zoom(self):
        load("?zoom=2")
        self.assertEqual(js("return quelmora.scale"), 2)
        self.assertEqual(js("const r = document.getElementById('Picture').getBoundingClientRect();"
                            "return [r.left, r.top, r.width, r.height]"), [388, 72, 618, 674])
        self.assertEqual(js("return getComputedStyle(document.getElementById('Picture')).imageRendering"),
                         "pixelated")
        d = driver()
        metrics = {"deviceScaleFactor": 1, "mobile": False}
        try:
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", dict(metrics, width=1200, height=900))
            load("")  # the largest whole factor that fits: 2
            self.assertEqual(js("return quelmora.scale"), 2)
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", dict(metrics, width=1100, height=700))
            settle()
            self.assertEqual(js("return quelmora.scale"), 1)  # 700 < 2 x 398
        finally:
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", dict(metrics, width=1000, height=800))
        load("?zoom=9")
        self.assertIn("zoom", text("notice"))


class KeysAndAccess(unittest.TestCase):
    def send(self, *keys):
        ActionChains(driver(), duration=0).send_keys(*keys).perform()

    def test_direct_keys_run_the_same_handlers(self):
        load("?zoom=1")
        self.send("t")
        self.assertTrue(js("return document.querySelector('#RadioButton2 input').checked"))
        self.send("x", "x", "y")
        self.assertEqual((text("Label9"), text("Label10")), ("2", "1"))
        d = driver()
        ActionChains(d, duration=0).key_down(Keys.SHIFT).send_keys("x").key_up(Keys.SHIFT).perform()
        self.assertEqual(text("Label9"), "1")
        self.send("h")
        self.send("r")  # hidden with the string: nothing
        self.assertEqual(text("Label8"), "0")
        self.send("a", "s")
        self.assertEqual((text("Label7"), text("Label6")), ("55", "30"))
        self.send("e")  # stops
        self.assertEqual(state()["timerEnabled"], 0)
        self.send("e")  # steps
        self.assertEqual(state()["framesShown"], 1)
        self.send("f")
        self.assertEqual(state()["timerEnabled"], 1)

    def test_zoom_and_save_keys(self):
        load("?zoom=1")
        d = driver()
        ctrl = lambda key: ActionChains(d, duration=0).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()
        ctrl("=")  # Ctrl+Plus without Shift, as on a US keyboard
        self.assertEqual(js("return quelmora.scale"), 2)
        ctrl("-")
        self.assertEqual(js("return quelmora.scale"), 1)
        ctrl("=")
        ctrl("0")
        self.assertEqual(js("return quelmora.scale"), 1)
        # Ctrl+S: the frame on screen under the window's name (the download
        # itself is refused here, so nothing is written).
        d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "deny"})
        advance(10 + 20 * 4)  # frames 0..3
        ctrl("s")
        deadline = time.time() + 5
        while text("bannerText") == "Quelmora" and time.time() < deadline:
            time.sleep(0.05)
        self.assertEqual(text("bannerText"), "Mentve: quelmora-kor-x0-y0-r0-a50-f03.png")

    def test_help_lists_every_key(self):
        load("?zoom=1")
        self.send(Keys.F1)
        self.assertTrue(js("return document.getElementById('help').open"))
        rows = js("return [...document.querySelectorAll('#helpKeys tr')].map(r => r.cells[0].textContent)")
        self.assertEqual(len(rows), 23)
        self.assertIn("Shift+X", rows)
        self.assertIn("Ctrl+S", rows)
        self.send(Keys.ESCAPE)
        self.assertFalse(js("return document.getElementById('help').open"))

    def test_quit_stops_releases_and_offers_a_fresh_start(self):
        load("?zoom=1")
        advance(10 + 20 * 20)
        click("Button3")
        self.assertFalse(js("return document.getElementById('closed').hidden"))
        self.assertEqual(state()["timerEnabled"], 0)
        shown = state()["framesShown"]
        advance(1000)
        self.assertEqual(state()["framesShown"], shown)
        click("restart")
        self.assertTrue(js("return document.getElementById('closed').hidden"))
        self.assertEqual(state()["framesShown"], 0)
        advance(10)
        self.assertEqual(state()["framesShown"], 0)  # the first tick again draws nothing
        advance(20)
        self.assertEqual(state()["frameShown"], 0)
        self.send(Keys.ESCAPE)  # Escape quits too
        self.assertFalse(js("return document.getElementById('closed').hidden"))

    def test_roles_names_values_and_announcements(self):
        load("?zoom=1")
        spin = js("""const e = document.getElementById('SpinButton2');
          return [e.getAttribute('role'), e.getAttribute('aria-label'), e.getAttribute('aria-valuenow'),
                  e.getAttribute('aria-valuemin'), e.getAttribute('aria-valuemax')]""")
        self.assertEqual(spin, ["spinbutton", "Amplitudó", "50", "1", "500"])
        self.assertEqual(js("return document.getElementById('SpinButton4').getAttribute('aria-valuemax')"), "1")
        advance(10 + 20 * 17)  # into replay
        live = js("return document.getElementById('announce').textContent")
        advance(20 * 5)
        self.assertEqual(js("return document.getElementById('announce').textContent"), live,
                         "replay ticks are not announced")
        label = js("return document.getElementById('Picture').getAttribute('aria-label')")
        self.assertIn("kép a 16-ból", label)
        self.assertEqual(js("return document.getElementById('Picture').getAttribute('role')"), "img")
        click("Button2")
        click("Button2")
        self.assertIn("megállítva", js("return document.getElementById('announce').textContent"))

    def test_arrow_keys_reach_every_control_in_tab_order(self):
        load("?zoom=1")
        order = []
        for _ in range(11):
            order.append(js("const a = document.activeElement; return a.id || a.parentElement.id"))
            self.send(Keys.ARROW_RIGHT)
        self.assertEqual(order, ["RadioButton1", "RadioButton3", "SpinButton2", "SpinButton1", "Button2",
                                 "Button3", "SpinButton3", "SpinButton5", "SpinButton4", "RadioButton2",
                                 "RadioButton1"])
        # On a spin button Up raises its value.
        js("document.getElementById('SpinButton1').focus()")
        self.send(Keys.ARROW_UP)
        self.assertEqual(text("Label6"), "30")

    def test_english(self):
        load("?lang=en&zoom=1")
        self.assertEqual([text("Button1"), text("Button2"), text("Button3"), text("Label1"), text("Label3")],
                         ["Play", "Step", "Quit", "Slowdown", "Circles"])
        self.assertEqual(js("return document.getElementById('SpinButton2').getAttribute('aria-label')"),
                         "Amplitude")
        advance(30)
        self.assertIn("Standing wave, circular membrane",
                      js("return document.getElementById('Picture').getAttribute('aria-label')"))
        self.send(Keys.F1)
        self.assertIn("this list of keys", js("return document.getElementById('helpKeys').textContent"))


def main():
    global PAGE, EXPORT
    PAGE, EXPORT = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    argv = [sys.argv[0]] + sys.argv[3:]
    prog = unittest.main(argv=argv, exit=False, verbosity=2)
    if _driver is not None:
        _driver.quit()
    r = prog.result
    total = r.testsRun
    failed = len(r.failures) + len(r.errors)
    pct = 100 if total == 0 else int(100 * (total - failed) / total)
    print("%d%% tests passed, %d tests failed out of %d" % (pct, failed, total))
    sys.exit(0 if failed == 0 and total > 0 else 1)


if __name__ == "__main__":
    main()
