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
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "manual_clock.js"), encoding="utf-8") as _f:
    MANUAL_CLOCK = _f.read()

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
    click("StepButton")
    for _ in range(frame + 1):
        click("StepButton")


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
      const s = quelmora.cssScale;
      return [(r.left - f.left) / s, (r.top - f.top) / s, r.width / s, r.height / s];""", element_id)


def designed_layout():
    """The designed layout (tests/data/designed-layout.txt, which the window's
    layout test reads too): (page id, where, left, top, width, height)."""
    rows = []
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "designed-layout.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                _, page_id, where, *numbers = line.split()
                rows.append((page_id, where, *map(int, numbers)))
    return rows


class Layout(unittest.TestCase):
    # The panel's inner area starts at (10, 26): Panel1 at (8, 24) with a
    # two-pixel border.
    DESIGN = designed_layout()
    WINDOW = [("Form1", 0, 0, 517, 398)] + [(n, x, y, w, h) for n, where, x, y, w, h in DESIGN if where == "window"]
    PANEL = [(n, x, y, w, h) for n, where, x, y, w, h in DESIGN if where == "panel"]
    # Labels: left, top and height fixed, width from the text. The design's
    # widths are Arial's at 11 px with hinted whole-pixel advances;
    # Liberation Sans has Arial's advance widths, which the browser places
    # unhinted, so a word may come out up to 2 pixels wider. ("Körcsomók"
    # loses the design's ": " at the first activation: 54 pixels.)
    LABELS = [(n, x, y, 54 if n == "RingNodesCaption" else w) for n, where, x, y, w, h in DESIGN if where == "label"]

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
        r = rect("AmplitudeValue")
        self.assertEqual(r[:2], [146, 122])
        self.assertGreater(r[2], 12)
        self.assertLess(r[0] + r[2], 10 + 159)

    def test_the_look_of_window_panel_and_captions(self):
        colours = js("""
          const c = (id, p) => getComputedStyle(document.getElementById(id))[p];
          return [c('Form1', 'backgroundColor'), c('Panel1Client', 'backgroundColor'), c('SlowdownCaption', 'color'),
                  c('SlowdownValue', 'color'), c('SlowdownValue', 'backgroundColor'), c('Panel2', 'color'),
                  c('SlowdownCaption', 'fontSize'), c('Panel2', 'fontSize'), c('Panel2', 'fontWeight')];""")
        self.assertEqual(colours, ["rgb(0, 0, 128)", "rgb(0, 0, 64)", "rgb(255, 255, 0)", "rgb(0, 0, 0)",
                                   "rgb(255, 255, 255)", "rgb(255, 255, 255)", "11px", "12px", "700"])
        # The embedded font is the one in use.
        self.assertTrue(js("return document.fonts.check('11px \"Quelmora Sans\"') && "
                           "[...document.fonts].some(f => f.family.includes('Quelmora Sans') && f.status === 'loaded')"))

    def test_spin_glyphs_and_halves(self):
        # Each 9 x 6 glyph is centred in its half: the upper half's rows 0..11
        # put it at (5, 3), the lower half's rows 11..24 at (5, 15). The up
        # triangle's tip is column 4 of row 1, its base columns 1..7 of row
        # 4; the down triangle is the same upside down. A pressed half has a
        # grey edge and its glyph one pixel right and down; the other half
        # stays as it was, and the release brings the raised look back.
        d = driver()
        e = d.find_element(By.ID, "SlowdownSpin")

        def shown():
            w, h, rgb = read_png(e.screenshot_as_png)
            self.assertEqual((w, h), (20, 25))
            return lambda x, y: tuple(rgb[3 * (y * w + x):3 * (y * w + x) + 3])

        black, face, white, grey = (0, 0, 0), (212, 208, 200), (255, 255, 255), (128, 128, 128)
        raised = [((9, 4), black), ((6, 7), black), ((12, 7), black), ((5, 7), face), ((13, 7), face),
                  ((9, 19), black), ((6, 16), black), ((12, 16), black), ((0, 0), white), ((0, 11), white)]
        up_pressed = [((9, 4), face), ((10, 5), black), ((13, 8), black), ((6, 7), face), ((0, 0), grey),
                      ((9, 19), black), ((6, 16), black), ((0, 11), white)]
        at = shown()
        for (x, y), want in raised:
            self.assertEqual(at(x, y), want, "raised, pixel (%d, %d)" % (x, y))
        ActionChains(d, duration=0).move_to_element_with_offset(e, 0, -7).click_and_hold().perform()
        settle()
        at = shown()
        for (x, y), want in up_pressed:
            self.assertEqual(at(x, y), want, "upper half pressed, pixel (%d, %d)" % (x, y))
        ActionChains(d, duration=0).release().perform()
        settle()
        at = shown()
        for (x, y), want in raised:
            self.assertEqual(at(x, y), want, "released, pixel (%d, %d)" % (x, y))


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
                spin_press("SlowdownSpin", "up", hold, drag)
                self.assertEqual(text("SlowdownValue"), str(value))
        load("?zoom=1")
        spin_press("AmplitudeSpin", "down", 450)  # the lower half: two clicks down from 50
        self.assertEqual(text("AmplitudeValue"), "40")
        spin_press("AmplitudeSpin", "up", 0)
        self.assertEqual(text("AmplitudeValue"), "45")

    def test_a_press_that_cannot_be_followed_stops_without_a_click(self):
        d = driver()

        def mouse(kind, button, buttons):
            # On the upper half of the amplitude's spin button, row 5.
            r = js("const r = document.getElementById('AmplitudeSpin').getBoundingClientRect(); return [r.x, r.y]")
            d.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": r[0] + 10, "y": r[1] + 5,
                                                           "button": button, "buttons": buttons, "clickCount": 1})
            settle()

        def other_tab():
            # Another tab comes to the front while the button is held, and
            # goes again: the page is blurred and hidden meanwhile.
            page = d.current_window_handle
            d.switch_to.new_window("tab")
            d.close()
            d.switch_to.window(page)

        def hide():
            # Hidden alone, without a blur.
            js("""Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
                  document.dispatchEvent(new Event('visibilitychange'));""")

        def blur():
            js("window.dispatchEvent(new FocusEvent('blur'))")

        def move_with_no_button():
            # The button was let go where the page did not see it.
            mouse("mouseMoved", "none", 0)

        def lose_capture():
            mouse("mouseMoved", "left", 1)  # the capture is taken at the first move after the press
            self.assertTrue(js("return document.getElementById('AmplitudeSpin').hasPointerCapture(1)"))
            js("document.getElementById('AmplitudeSpin').releasePointerCapture(1)")
            mouse("mouseMoved", "left", 1)  # the loss is told at the next pointer event

        for what, interrupt in [("another tab", other_tab), ("hidden", hide), ("blurred", blur), ("a move with no button", move_with_no_button),
                                ("capture lost", lose_capture)]:
            with self.subTest(what):
                load("?zoom=1")
                mouse("mouseMoved", "none", 0)
                mouse("mousePressed", "left", 1)
                advance(450)  # the repeat at 400 ms
                self.assertEqual(text("AmplitudeValue"), "55")
                interrupt()
                advance(2000)
                self.assertEqual(text("AmplitudeValue"), "55", "the repeat ran on")
                js("delete document.hidden")
                mouse("mouseReleased", "left", 0)
                self.assertEqual(text("AmplitudeValue"), "55", "a cancelled press does not click at the release")
                # The next press works as ever.
                mouse("mousePressed", "left", 1)
                mouse("mouseReleased", "left", 0)
                self.assertEqual(text("AmplitudeValue"), "60")

    def test_row_11_belongs_to_the_lower_half(self):
        load("?zoom=1")
        d = driver()
        e = d.find_element(By.ID, "AmplitudeSpin")
        ActionChains(d, duration=0).move_to_element_with_offset(e, 0, -1).click_and_hold().release().perform()
        self.assertEqual(text("AmplitudeValue"), "45")  # row 11: down
        ActionChains(d, duration=0).move_to_element_with_offset(e, 0, -2).click_and_hold().release().perform()
        self.assertEqual(text("AmplitudeValue"), "50")  # row 10: up


class Player(unittest.TestCase):
    def test_start_up_draws_nothing_on_the_first_tick_then_renders_then_replays(self):
        load("?zoom=1")
        self.assertEqual(state()["framesShown"], 0)
        self.assertFalse(js("return document.getElementById('StepButton').disabled"))
        self.assertTrue(js("return document.getElementById('PlayButton').disabled"))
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
        click("StepButton")  # stops: nothing drawn, "Folyamatos" enabled again
        s = state()
        self.assertEqual((s["timerEnabled"], s["frameShown"], s["framesShown"]), (0, 2, 3))
        self.assertFalse(js("return document.getElementById('PlayButton').disabled"))
        advance(1000)
        self.assertEqual(state()["framesShown"], 3)
        self.assertTrue(canvas_rgb() == shown)
        click("StepButton")  # one step: frame 3
        self.assertEqual(state()["frameShown"], 3)
        self.assertTrue(canvas_rgb() == exported([], 3))
        # A change while stopped draws nothing until the next step, which
        # renders frame 0 of the new picture.
        click("ShapeRectangle")
        self.assertEqual(state()["framesShown"], 4)
        click("StepButton")
        self.assertEqual(state()["frameShown"], 0)
        self.assertTrue(canvas_rgb() == exported(["--shape", "rectangle"], 0))
        click("PlayButton")  # play again: the first tick one interval after the press
        advance(19)
        self.assertEqual(state()["framesShown"], 5)
        advance(1)
        self.assertEqual(state()["frameShown"], 1)

    # The page keeps the frames a pass renders and paints them again on
    # replay: the address, what was done, then the picture that sets
    # (quelmora-export's options). A full pass of that picture follows; then
    # replay ticks and steps must show its frames, none kept from before.
    REPLAY_CASES = [
        ("", "a new amplitude during replay",
         lambda: (advance(10 + 20 * 18), spin_press("AmplitudeSpin", "up", 0)), ["--amplitude", "55"]),
        ("", "a new shape during replay", lambda: (advance(10 + 20 * 18), click("ShapeString")),
         ["--shape", "string"]),
        ("", "a new shape half way through the first pass", lambda: (advance(10 + 20 * 6), click("ShapeRectangle")),
         ["--shape", "rectangle"]),
        ("&ring-nodes=2", "a new node count, then quit and the restart with the address's picture",
         lambda: (advance(10 + 20 * 18), spin_press("RingNodesSpin", "up", 0), advance(20 * 18), click("QuitButton"),
                  click("restart"), advance(10)), ["--ring-nodes", "2"]),
    ]

    def test_replay_and_steps_show_the_frames_of_the_picture_now_set(self):
        for query, what, act, args in self.REPLAY_CASES:
            with self.subTest(what):
                load("?zoom=1" + query)
                act()
                advance(20 * 16)  # the pass that renders the picture now set
                first = None
                for n, how in enumerate(["tick", "tick", "stop", "step", "step"]):
                    if how == "tick":
                        advance(20)
                    else:
                        click("StepButton")
                    s = state()
                    if first is None:
                        first = s["frameShown"]
                    self.assertEqual(s["needsRender"], 0, how)
                    self.assertEqual(s["frameShown"], (first + n - (n >= 2)) % 16, how)
                    got, want = canvas_rgb(), exported(args, s["frameShown"])
                    self.assertTrue(got == want, "%s %d: %s" % (how, n, first_difference(got, want)))

    def test_slowdown_applies_from_the_next_tick(self):
        load("?zoom=1")
        advance(10 + 20)  # frame 0
        spin_press("SlowdownSpin", "up", 0)  # 30 ms, assigned by the next tick
        advance(20)
        self.assertEqual(state()["frameShown"], 1)
        advance(29)
        self.assertEqual(state()["frameShown"], 1)
        advance(1)
        self.assertEqual(state()["frameShown"], 2)


class Presets(unittest.TestCase):
    # query, shape radio checked, labels 6..10 as shown, the notice's part
    CASES = [
        ("?shape=rectangle&x-nodes=1&y-nodes=2&ring-nodes=0&amplitude=100&slowdown=50", "ShapeRectangle",
         {"SlowdownValue": "50", "AmplitudeValue": "100", "XNodesValue": "1", "YNodesValue": "2"}, None),
        ("?shape=string&x-nodes=3", "ShapeString", {"XNodesValue": "3", "XNodesCaption": "x csomópont"}, None),
        ("?shape=string&amplitude=7&x-nodes=4", "ShapeString", {"AmplitudeValue": "50", "XNodesValue": "4"},
         "amplitude= értéke 1 vagy 5 és 500 közötti, öttel osztható szám lehet, nem '7'; az alapérték marad"),
        ("?x-nodes=2&ring-nodes=3", "ShapeCircle", {"XNodesValue": "0", "RingNodesValue": "3"},
         "x-nodes= értéke körnél 0 vagy 1 lehet"),
        ("?shape=hexagon&slowdown=60", "ShapeCircle", {"SlowdownValue": "60"}, "shape= értéke"),
        ("?colour=red&amplitude=80", "ShapeCircle", {"AmplitudeValue": "80"}, "ismeretlen paraméter: 'colour'"),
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


def notice_lines():
    return js("const n = document.getElementById('notice'); return n.hidden ? [] : n.textContent.split('\\n')")


class AddressNotices(unittest.TestCase):
    PARAMETERS = "shape=, x-nodes=, y-nodes=, ring-nodes=, amplitude=, slowdown=, zoom=, lang=, sound="

    def test_what_the_address_gets_wrong_is_named_and_keeps_its_default(self):
        # query, the checked shape, labels as shown, the notices in order
        cases = [
            # A NUL byte is part of its value or name, not its end.
            ("?shape=string%00%3Cjunk%3E&x-nodes=3%00abc&amplitude=100%00-evil", "ShapeCircle",
             {"XNodesValue": "0", "AmplitudeValue": "50"},
             ["shape= értéke string, circle vagy rectangle lehet, nem 'string\\u{0}<junk>'; az alapérték marad",
              "x-nodes= értéke 0 és 10 közötti egész szám (körnél 0 vagy 1) lehet, nem '3\\u{0}abc'; "
              "az alapérték marad",
              "amplitude= értéke 1 vagy 5 és 500 közötti, öttel osztható szám lehet, nem '100\\u{0}-evil'; "
              "az alapérték marad"]),
            ("?shape%00xyz=rectangle", "ShapeCircle", {},
             ["ismeretlen paraméter: 'shape\\u{0}xyz'; a paraméterek: " + self.PARAMETERS]),
            # Repeated: named, and its default stays, whichever came first.
            ("?x-nodes=2&shape=rectangle&x-nodes=3&lang=en&lang=en&y-nodes=1", "ShapeRectangle",
             {"XNodesValue": "0", "YNodesValue": "1", "PlayButton": "Folyamatos"},
             ["x-nodes= többször szerepel; egyszer adja meg, értéke 0 és 10 közötti egész szám (körnél 0 vagy 1) "
              "lehet; az alapérték marad",
              "lang= többször szerepel; egyszer adja meg, értéke hu vagy en lehet; az alapérték marad"]),
            # Control and direction characters are shown as escapes, the
            # quote and the backslash escaped.
            ("?shape=%0Astring%E2%80%AEelgnatcer%09&ring-nodes=%27%5C", "ShapeCircle", {},
             ["shape= értéke string, circle vagy rectangle lehet, nem '\\u{A}string\\u{202E}elgnatcer\\u{9}'; "
              "az alapérték marad",
              "ring-nodes= értéke 0 és 10 közötti egész szám lehet, nem '\\'\\\\'; az alapérték marad"]),
            # The command line's spelling is no parameter of the address.
            ("?--shape=string&ring-nodes=1", "ShapeCircle", {"RingNodesValue": "1"},
             ["ismeretlen paraméter: '--shape'; a paraméterek: " + self.PARAMETERS]),
            ("?zoom=fit&shape=string", "ShapeString", {}, []),
            ("?zoom=0&lang=de", "ShapeCircle", {},
             ["zoom= értéke 1 és 6 közötti egész szám vagy fit lehet, nem '0'; az alapérték marad",
              "lang= értéke hu vagy en lehet, nem 'de'; az alapérték marad"]),
            ("?lang=en&shape=hexagon&x-nodes=2", "ShapeCircle", {"XNodesValue": "0", "PlayButton": "Play"},
             ["shape= takes string, circle or rectangle, not 'hexagon'; its default is used",
              "x-nodes= takes 0 or 1 with the circle (0 to 10 with string or rectangle), not '2'; "
              "its default is used"]),
            ("?lang=en&colour=red&slowdown=60&slowdown=70", "ShapeCircle", {"SlowdownValue": "20"},
             ["unknown parameter 'colour'; the parameters are " + self.PARAMETERS,
              "slowdown= is given more than once; give it once, with a multiple of 10 from 10 to 200 "
              "(milliseconds); its default is used"]),
        ]
        for query, radio, labels, notices in cases:
            with self.subTest(query=query):
                load(query)
                self.assertTrue(js("return document.querySelector('#%s input').checked" % radio))
                for label, value in labels.items():
                    self.assertEqual(text(label), value, label)
                self.assertEqual(notice_lines(), notices)

    def test_notices_are_bounded(self):
        # A long value is quoted by its first 40 characters; the page does
        # not widen.
        load("?amplitude=" + "9" * 100000 + "&zoom=1")
        self.assertEqual(notice_lines(), ["amplitude= értéke 1 vagy 5 és 500 közötti, öttel osztható szám lehet, "
                                          "nem '" + "9" * 40 + "'…; az alapérték marad"])
        self.assertLessEqual(js("return document.documentElement.scrollWidth"), js("return innerWidth"))
        # Many unknown parameters: five notices and the count of the rest.
        load("?" + "&".join("p%d=%d" % (i, i) for i in range(14000)) + "&amplitude=80")
        lines = notice_lines()
        self.assertEqual(len(lines), 6)
        self.assertTrue(lines[0].startswith("ismeretlen paraméter: 'p0'"))
        self.assertTrue(lines[4].startswith("ismeretlen paraméter: 'p4'"))
        self.assertEqual(lines[5], "… és még 13995")
        self.assertEqual(text("AmplitudeValue"), "80")
        print("\n  start with 14,000 unknown parameters: %.1f ms from the core's arrival to the first frame's "
              "readiness" % js("return quelmora.stats.bootDone - quelmora.stats.coreAt"), file=sys.stderr)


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
            self.assertEqual(text("PlayButton"), "Play")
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
        # In a 1200 x 900 window the largest whole zoom that fits is 2; the
        # window is centred, on whole pixels.
        try:
            emulate(1200, 900, 1)
            load("")
            self.assertEqual(js("return quelmora.scale"), 2)
            self.assertEqual(rect_on_screen("Picture"), [(1200 - 1034) // 2 + 388, (900 - 796) // 2 + 72, 618, 674])
            self.assertEqual(js("return getComputedStyle(document.getElementById('Picture')).imageRendering"),
                             "pixelated")
            emulate(1100, 700, 1)
            self.assertEqual(js("return quelmora.scale"), 1)  # 700 < 2 x 398
            emulate(1200, 900, 1)
            self.assertEqual(js("return quelmora.scale"), 2)
            # The address's zoom, as large as fits.
            for query, zoom in (("?zoom=1", 1), ("?zoom=2", 2), ("?zoom=3", 2), ("?zoom=fit", 2)):
                with self.subTest(query=query):
                    load(query)
                    self.assertEqual(js("return quelmora.scale"), zoom)
        finally:
            emulate(1000, 800, 1)
        load("?zoom=9")
        self.assertIn("zoom", text("notice"))


def emulate(width, height, ratio, mobile=False):
    """The browser window's size in CSS pixels and its device pixel ratio;
    the page is told as by a real resize or a change of display scaling."""
    driver().execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                                    "deviceScaleFactor": ratio, "mobile": mobile})
    settle()


def rect_on_screen(element_id):
    """An element's box in the page's CSS pixels."""
    return js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
              "return [r.left, r.top, r.width, r.height]", element_id)


def picture_on_screen():
    """The picture as the screen shows it, in device pixels: (width,
    height, RGB bytes)."""
    x, y, w, h = rect_on_screen("Picture")
    shot = driver().execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "clip": {"x": x, "y": y, "width": w, "height": h, "scale": 1}})
    return read_png(base64.b64decode(shot["data"]))


def blown_up(rgb, n):
    """The picture with every pixel an n x n block, as rows of RGB bytes."""
    rows = []
    for y in range(H):
        row = rgb[y * W * 3:(y + 1) * W * 3]
        wide = b"".join(row[i:i + 3] * n for i in range(0, len(row), 3))
        rows.extend([wide] * n)
    return rows


class Screens(unittest.TestCase):
    def tearDown(self):
        emulate(1000, 800, 1)

    # A device pixel ratio (display scaling, browser zoom) in a window of
    # 1000 x 800 CSS pixels, and the largest whole zoom that fits there in
    # device pixels.
    RATIOS = [(1, 1), (1.25, 2), (1.5, 2), (1.75, 3), (2, 3), (2.5, 4), (3, 5)]

    def test_every_picture_pixel_is_a_block_of_whole_device_pixels(self):
        for ratio, fit in self.RATIOS:
            for query, zoom in (("?", fit), ("?zoom=1&", 1)):
                with self.subTest(ratio=ratio, zoom=zoom):
                    emulate(1000, 800, ratio)
                    load(query + "shape=rectangle&x-nodes=3&y-nodes=2&amplitude=120")
                    step_to(5)
                    self.assertEqual(js("return [devicePixelRatio, quelmora.scale]"), [ratio, zoom])
                    w, h, shot = picture_on_screen()
                    self.assertEqual((w, h), (W * zoom, H * zoom))
                    want = blown_up(canvas_rgb(), zoom)
                    for y, row in enumerate(want):
                        got = shot[y * w * 3:(y + 1) * w * 3]
                        if got != row:
                            x = next(i for i in range(0, len(row), 3) if got[i:i + 3] != row[i:i + 3]) // 3
                            self.fail("device pixel (%d, %d) is %s, its picture pixel (%d, %d) is %s" % (
                                x, y, tuple(got[x * 3:x * 3 + 3]), x // zoom, y // zoom, tuple(row[x * 3:x * 3 + 3])))

    def test_a_new_pixel_ratio_redraws_at_whole_device_pixels(self):
        # Moved to a screen of another scaling, or the browser zoomed: the
        # same device pixels, another ratio and size in CSS pixels.
        emulate(1200, 900, 1)
        load("?zoom=2")
        for width, height, ratio in ((960, 720, 1.25), (600, 450, 2), (800, 600, 1.5), (1200, 900, 1)):
            with self.subTest(ratio=ratio):
                emulate(width, height, ratio)
                self.assertEqual(js("return [quelmora.scale, quelmora.cssScale]"), [2, 2 / ratio])
                x, y, w, h = rect_on_screen("Picture")
                self.assertEqual([round(v * ratio, 3) for v in (x, y, w, h)],
                                 [(1200 - 1034) // 2 + 388, (900 - 796) // 2 + 72, 618, 674])

    # name, the browser window in CSS pixels, its ratio, a phone's viewport,
    # the zoom shown (0: scaled down to fit)
    VIEWPORTS = [
        ("phone, portrait", 390, 844, 3, True, 2),
        ("phone, landscape", 844, 390, 3, True, 2),
        ("phone at ratio 1, portrait", 390, 844, 1, True, 0),
        ("phone at ratio 1, landscape", 844, 390, 1, True, 0),
        ("laptop", 1366, 768, 1, False, 1),
        ("laptop at 125 %", 1093, 614, 1.25, False, 1),
        ("full HD projector", 1920, 1080, 1, False, 2),
        ("4K projector", 3840, 2160, 1, False, 5),
        ("4K at 200 %", 1920, 1080, 2, False, 5),
        ("a window smaller than the design", 480, 300, 1, False, 0),
    ]
    CONTROLS = ["PlayButton", "StepButton", "QuitButton", "SlowdownSpin", "AmplitudeSpin", "RingNodesSpin", "XNodesSpin",
                "YNodesSpin", "ShapeCircle", "ShapeRectangle", "ShapeString", "Picture", "Panel2"]

    def test_the_whole_window_shows_centred_on_every_screen(self):
        d = driver()

        def mouse_click(x, y):
            for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
                d.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                               "buttons": buttons, "clickCount": 1})
            settle()

        for name, width, height, ratio, mobile, zoom in self.VIEWPORTS:
            with self.subTest(name):
                emulate(width, height, ratio, mobile)
                load("?shape=circle&ring-nodes=1")
                page = js("return [innerWidth, innerHeight, document.documentElement.scrollWidth, "
                          "document.documentElement.scrollHeight]")
                self.assertEqual(page[:2], [width, height])
                self.assertLessEqual(page[2], width, "overflows to the right")
                self.assertLessEqual(page[3], height, "overflows downwards")
                self.assertEqual(js("return quelmora.scale"), max(zoom, 1))
                x, y, w, h = rect_on_screen("Form1")
                if zoom:
                    self.assertAlmostEqual(w * ratio, 517 * zoom, delta=0.01)
                else:  # as large as fits
                    self.assertGreater(max(w / width, h / height), 0.99)
                self.assertGreaterEqual(x, 0)
                self.assertGreaterEqual(y, 0)
                # centred to a device pixel: the margins differ by less than two
                self.assertLess(abs(x - (width - x - w)) * ratio, 2, "not centred across")
                self.assertLess(abs(y - (height - y - h)) * ratio, 2, "not centred up and down")
                for control in self.CONTROLS:
                    cx, cy, cw, ch = rect_on_screen(control)
                    hit = js("const e = document.elementFromPoint(arguments[1], arguments[2]);"
                             "return !!e && document.getElementById(arguments[0]).contains(e)",
                             control, cx + cw / 2, cy + ch / 2)
                    self.assertTrue(hit, control + " is not visible where it is")
                # Usable: the amplitude's upper half (row 5 of 25), a shape
                # and Egy lépés, clicked where they are shown.
                cx, cy, cw, ch = rect_on_screen("AmplitudeSpin")
                mouse_click(cx + cw / 2, cy + ch * 5.5 / 25)
                self.assertEqual(text("AmplitudeValue"), "55")
                cx, cy, cw, ch = rect_on_screen("ShapeRectangle")
                mouse_click(cx + cw / 2, cy + ch / 2)
                self.assertTrue(js("return document.querySelector('#ShapeRectangle input').checked"))
                cx, cy, cw, ch = rect_on_screen("StepButton")
                mouse_click(cx + cw / 2, cy + ch / 2)
                self.assertEqual(state()["timerEnabled"], 0)


def touch(kind, at=None):
    """One finger: touchStart, touchMove (at a point) or touchEnd."""
    points = [] if at is None else [{"x": at[0], "y": at[1]}]
    driver().execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
    settle()


def point(element_id, fx, fy):
    """A point of an element, its place given as fractions of its box."""
    x, y, w, h = rect_on_screen(element_id)
    return x + w * fx, y + h * fy


def tap(at):
    touch("touchStart", at)
    touch("touchEnd")


UPPER = (0.5, 5.5 / 25)  # the middle of a spin button's upper half, row 5


class Touch(unittest.TestCase):
    """A phone's screen, touched: the browser makes pointer events and
    clicks of the touches, as on a real phone."""

    def setUp(self):
        emulate(390, 844, 3, mobile=True)
        driver().execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def tearDown(self):
        driver().execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        emulate(1000, 800, 1)

    def test_a_tap_is_a_click(self):
        load("")
        tap(point("AmplitudeSpin", *UPPER))
        self.assertEqual(text("AmplitudeValue"), "55")
        tap(point("AmplitudeSpin", 0.5, 18.5 / 25))
        self.assertEqual(text("AmplitudeValue"), "50")
        tap(point("ShapeRectangle", 0.5, 0.5))
        self.assertTrue(js("return document.querySelector('#ShapeRectangle input').checked"))
        tap(point("StepButton", 0.5, 0.5))
        self.assertEqual(state()["timerEnabled"], 0)
        tap(point("QuitButton", 0.5, 0.5))
        self.assertFalse(js("return document.getElementById('closed').hidden"))
        tap(point("restart", 0.5, 0.5))
        self.assertTrue(js("return document.getElementById('closed').hidden"))

    def test_a_hold_repeats_and_sliding_off_cancels(self):
        # On the slowdown (steps of 10 from 20), as with the mouse: the
        # finger's moves as (design pixels to the right, then ms held).
        cases = [
            ("a short touch clicks once", [(0, 50)], 30),
            ("a 1050 ms hold: repeats at 400..1000 ms and the lift", [(0, 1050)], 100),
            ("slid off at once and lifted off: nothing", [(40, 1050)], 20),
            ("slid off after 450 ms, back at 750 ms, lifted over it at 1000 ms",
             [(0, 450), (40, 300), (0, 250)], 20 + 10 * (1 + 3 + 1)),
        ]
        for what, moves, value in cases:
            with self.subTest(what):
                load("")
                x, y = point("SlowdownSpin", *UPPER)
                touch("touchStart", (x, y))
                for off, ms in moves:
                    touch("touchMove", (x + off * js("return quelmora.cssScale"), y))
                    advance(ms)
                touch("touchEnd")
                self.assertEqual(text("SlowdownValue"), str(value))

    def test_a_double_tap_is_two_taps_and_does_not_zoom(self):
        load("")
        at = point("SlowdownSpin", *UPPER)
        for _ in range(2):
            tap(at)
        self.assertEqual(text("SlowdownValue"), "40")
        tap(point("Picture", 0.5, 0.5))
        tap(point("Picture", 0.5, 0.5))
        self.assertEqual(js("return visualViewport.scale"), 1)
        # Chromium does not zoom a page of the device's width on a double
        # tap; browsers that do (Safari) leave it to a page whose
        # touch-action says so, for the page and all inside it. The spin
        # buttons take every touch themselves.
        self.assertEqual(js("return [getComputedStyle(document.documentElement).touchAction, "
                            "getComputedStyle(document.getElementById('SlowdownSpin')).touchAction]"),
                         ["manipulation", "none"])


class KeysAndAccess(unittest.TestCase):
    def send(self, *keys):
        ActionChains(driver(), duration=0).send_keys(*keys).perform()

    def test_direct_keys_run_the_same_handlers(self):
        load("?zoom=1")
        self.send("t")
        self.assertTrue(js("return document.querySelector('#ShapeRectangle input').checked"))
        self.send("x", "x", "y")
        self.assertEqual((text("XNodesValue"), text("YNodesValue")), ("2", "1"))
        d = driver()
        ActionChains(d, duration=0).key_down(Keys.SHIFT).send_keys("x").key_up(Keys.SHIFT).perform()
        self.assertEqual(text("XNodesValue"), "1")
        self.send("h")
        self.send("r")  # hidden with the string: nothing
        self.assertEqual(text("RingNodesValue"), "0")
        self.send("a", "s")
        self.assertEqual((text("AmplitudeValue"), text("SlowdownValue")), ("55", "30"))
        self.send("e")  # stops
        self.assertEqual(state()["timerEnabled"], 0)
        self.send("e")  # steps
        self.assertEqual(state()["framesShown"], 1)
        self.send("f")
        self.assertEqual(state()["timerEnabled"], 1)

    def test_zoom_and_save_keys(self):
        d = driver()
        ctrl = lambda key: ActionChains(d, duration=0).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()
        zoom = lambda: js("return quelmora.scale")
        try:
            emulate(1200, 900, 1)  # up to 2 fits
            load("?zoom=1")
            ctrl("=")  # Ctrl+Plus without Shift, as on a US keyboard
            self.assertEqual(zoom(), 2)
            ctrl("=")  # no further than fits
            self.assertEqual(zoom(), 2)
            # The chosen zoom survives resizes, as large as fits.
            emulate(1100, 700, 1)
            self.assertEqual(zoom(), 1)
            emulate(1200, 900, 1)
            self.assertEqual(zoom(), 2)
            ctrl("-")
            self.assertEqual(zoom(), 1)
            emulate(2000, 1200, 1)
            self.assertEqual(zoom(), 1)
            ctrl("=")
            ctrl("=")
            self.assertEqual(zoom(), 3)
            ctrl("0")
            self.assertEqual(zoom(), 1)
        finally:
            emulate(1000, 800, 1)
        # Ctrl+S: the frame on screen under the window's name (the download
        # itself is refused here, so nothing is written).
        d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "deny"})
        advance(10 + 20 * 4)  # frames 0..3
        ctrl("s")
        deadline = time.time() + 5
        while text("bannerText") == "Quelmora" and time.time() < deadline:
            time.sleep(0.05)
        # The page knows only that it asked the browser for the download.
        self.assertEqual(text("bannerText"), "Letöltés kérve: quelmora-kor-x0-y0-r0-a50-f03.png")
        # The message stays four seconds of the page's clock, as in the window.
        advance(3999)
        self.assertEqual(text("bannerText"), "Letöltés kérve: quelmora-kor-x0-y0-r0-a50-f03.png")
        advance(1)
        self.assertEqual(text("bannerText"), "Quelmora")

    def test_help_lists_every_key(self):
        load("?zoom=1")
        self.send(Keys.F1)
        self.assertTrue(js("return document.getElementById('help').open"))
        rows = js("return [...document.querySelectorAll('#helpKeys tr')].map(r => r.cells[0].textContent)")
        self.assertEqual(len(rows), 24)
        self.assertIn("Shift+X", rows)
        self.assertIn("Ctrl+S", rows)
        self.assertIn("Z", rows)
        self.send(Keys.ESCAPE)
        self.assertFalse(js("return document.getElementById('help').open"))

    def test_quit_stops_releases_and_offers_a_fresh_start(self):
        load("?zoom=1")
        advance(10 + 20 * 20)
        click("QuitButton")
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

    def test_after_quit_the_panel_is_inert_until_the_restart(self):
        load("?zoom=1")
        d = driver()
        d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "deny"})
        advance(10 + 20 * 4)
        click("QuitButton")
        controls = """return ['PlayButton', 'StepButton', 'QuitButton', 'ShapeCircle', 'ShapeRectangle', 'ShapeString',
            'SlowdownSpin', 'AmplitudeSpin', 'RingNodesSpin', 'XNodesSpin', 'YNodesSpin'].map((id) => {
              const e = document.getElementById(id), t = e.querySelector('input') || e;
              return [id, t.disabled === true || t.getAttribute('aria-disabled') === 'true',
                      (t.focus(), document.activeElement === t)]; });"""
        for name, disabled, focusable in js(controls):
            with self.subTest(control=name):
                self.assertTrue(disabled, "not disabled")
                self.assertFalse(focusable, "still focusable")
        values = ("SlowdownValue", "AmplitudeValue", "RingNodesValue", "XNodesValue", "YNodesValue")
        labels = [text(name) for name in values]
        for target, dy in (("ShapeRectangle", 0), ("AmplitudeSpin", -7), ("SlowdownSpin", 6)):
            ActionChains(d, duration=0).move_to_element_with_offset(
                d.find_element(By.ID, target), 0, dy).click().perform()
        advance(1000)
        self.assertFalse(js("return document.querySelector('#ShapeRectangle input').checked"))
        self.assertTrue(js("return document.querySelector('#ShapeCircle input').checked"))
        self.assertEqual([text(name) for name in values], labels)
        # No key reaches a control: Tab stays off the panel, T changes no shape.
        for _ in range(4):
            self.send(Keys.TAB)
            self.assertFalse(js("return document.getElementById('Panel1').contains(document.activeElement)"))
        self.send("t")
        self.assertTrue(js("return document.querySelector('#ShapeCircle input').checked"))
        # Ctrl+S asks for no download and says why.
        ActionChains(d, duration=0).key_down(Keys.CONTROL).send_keys("s").key_up(Keys.CONTROL).perform()
        self.assertEqual(text("bannerText"), "A lejátszás leállt, nincs mit menteni")
        click("restart")
        for name, disabled, focusable in js(controls):
            with self.subTest(control=name, restarted=True):
                self.assertEqual(disabled, name == "PlayButton")  # Folyamatos while playing
        self.assertTrue(js("return document.getElementById('AmplitudeSpin').tabIndex") == -1)
        self.send("t")
        self.assertTrue(js("return document.querySelector('#ShapeRectangle input').checked"))

    def test_roles_names_values_and_announcements(self):
        load("?zoom=1")
        spin = js("""const e = document.getElementById('AmplitudeSpin');
          return [e.getAttribute('role'), e.getAttribute('aria-label'), e.getAttribute('aria-valuenow'),
                  e.getAttribute('aria-valuemin'), e.getAttribute('aria-valuemax')]""")
        self.assertEqual(spin, ["spinbutton", "Amplitudó", "50", "1", "500"])
        self.assertEqual(js("return document.getElementById('XNodesSpin').getAttribute('aria-valuemax')"), "1")
        advance(10 + 20 * 17)  # into replay
        live = js("return document.getElementById('announce').textContent")
        # Ticks that play the frames write nothing a screen reader reads:
        # neither the announcement nor the picture's name changes.
        js("""window.written = [];
          const o = new MutationObserver((ms) => { for (const m of ms) written.push(m.attributeName || m.type); });
          o.observe(document.getElementById('Picture'), {attributes: true});
          o.observe(document.getElementById('announce'), {childList: true, characterData: true, subtree: true});
          window.observer = o;""")
        advance(20 * 5)
        self.assertEqual(js("return written.concat(observer.takeRecords().map((m) => m.type))"), [],
                         "replay ticks write to the picture or the announcement")
        self.assertEqual(js("return document.getElementById('announce').textContent"), live)
        self.assertEqual(js("return document.getElementById('Picture').getAttribute('role')"), "img")
        # Stopped, and after a step, the name says which frame shows.
        picture_name = "return document.getElementById('Picture').getAttribute('aria-label')"
        click("StepButton")
        frame = state()["frameShown"]
        self.assertIn("%d. kép (0–15); megállítva" % frame, js(picture_name))
        self.assertIn("megállítva", js("return document.getElementById('announce').textContent"))
        click("StepButton")
        self.assertEqual(state()["frameShown"], (frame + 1) % 16)
        self.assertIn("%d. kép (0–15); megállítva" % ((frame + 1) % 16), js(picture_name))

    def test_focus_starts_on_the_checked_shape_at_start_and_after_the_restart(self):
        def focused():
            return js("const a = document.activeElement; return a.tagName + ' ' + a.parentElement.id")
        for query, radio in [("", "ShapeCircle"), ("&shape=string", "ShapeString"),
                             ("&shape=rectangle&x-nodes=2", "ShapeRectangle")]:
            with self.subTest(query=query):
                load("?zoom=1" + query)
                self.assertEqual(focused(), "INPUT " + radio)
                self.send(" ")  # Space on the focused shape keeps the preset
                self.assertTrue(js("return document.querySelector('#%s input').checked" % radio))
                self.send("k")  # another shape, then quit: the restart brings back the address's picture
                click("QuitButton")
                click("restart")
                self.assertTrue(js("return document.querySelector('#%s input').checked" % radio))
                self.assertEqual(focused(), "INPUT " + radio)

    def test_arrow_keys_reach_every_control_in_tab_order(self):
        load("?zoom=1")
        order = []
        for _ in range(11):
            order.append(js("const a = document.activeElement; return a.id || a.parentElement.id"))
            self.send(Keys.ARROW_RIGHT)
        self.assertEqual(order, ["ShapeCircle", "ShapeString", "AmplitudeSpin", "SlowdownSpin", "StepButton",
                                 "QuitButton", "RingNodesSpin", "YNodesSpin", "XNodesSpin", "ShapeRectangle",
                                 "ShapeCircle"])
        # On a spin button Up raises its value.
        js("document.getElementById('SlowdownSpin').focus()")
        self.send(Keys.ARROW_UP)
        self.assertEqual(text("SlowdownValue"), "30")

    def test_english(self):
        load("?lang=en&zoom=1")
        self.assertEqual([text("PlayButton"), text("StepButton"), text("QuitButton"), text("SlowdownCaption"), text("RingNodesCaption")],
                         ["Play", "Step", "Quit", "Slowdown", "Circular nodes"])
        self.assertEqual(js("return document.getElementById('AmplitudeSpin').getAttribute('aria-label')"),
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
    # A test with failing subtests is one failed test, however many failed.
    failed = len({getattr(t, "test_case", t).id() for t, _ in r.failures + r.errors})
    pct = 100 if total == 0 else int(100 * (total - failed) / total)
    print("%d%% tests passed, %d tests failed out of %d" % (pct, failed, total))
    sys.exit(0 if failed == 0 and total > 0 else 1)


if __name__ == "__main__":
    main()
