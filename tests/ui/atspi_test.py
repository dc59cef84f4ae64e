#!/usr/bin/python3
"""The window as a screen reader sees it, through AT-SPI on a real X server.

Run inside a D-Bus session of its own (dbus-run-session), which starts the
accessibility bus (at-spi-bus-launcher) on demand. Starts Xvfb and the
program with Qt's accessibility on, then checks each control's role, name
and value, the spin buttons' actions, what the picture says after a step,
and that the picture announces changes of its parameters and steps but not
the replay's ticks. Then the same window in every translation
(translations/quelmora_CODE.ts, --lang CODE): every control's name is the
translation's, and so are the picture's description and the spin buttons'
actions.

Usage: atspi_test.py PATH-TO-QUELMORA [CODE]
(with CODE: only that translation, on the display DISPLAY names)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import xml.etree.ElementTree as ET

import pyatspi
from gi.repository import GLib

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")

FAILURES = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        FAILURES.append(what)


def find_app(name, seconds=60):  # a busy machine starts the program slowly
    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def value(obj):
    try:
        return obj.queryValue().currentValue
    except NotImplementedError:
        return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


class Events:
    """Counts AT-SPI events of one type coming from the program."""

    def __init__(self, kind):
        self.seen = []
        self.kind = kind
        pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        self.seen.append(event)

    def pump(self, seconds):
        end = time.time() + seconds
        ctx = GLib.MainContext.default()
        while time.time() < end:
            while ctx.iteration(False):
                pass
            time.sleep(0.01)

    def take(self, seconds=0.5):
        self.pump(seconds)
        got, self.seen = self.seen, []
        return got

    def wait(self, cond, seconds=20):
        """Pumps the events until cond() holds or a generous deadline
        passes; returns whether it held. The events seen stay in seen."""
        end = time.time() + seconds
        ctx = GLib.MainContext.default()
        while True:
            while ctx.iteration(False):
                pass
            if cond():
                return True
            if time.time() > end:
                return False
            time.sleep(0.01)

    def settle(self, quiet=0.5, seconds=20):
        """Pumps until no event came for `quiet` seconds; forgets them."""
        end = time.time() + seconds
        while time.time() < end:
            before = len(self.seen)
            self.pump(quiet)
            if len(self.seen) == before:
                break
        self.seen = []


def translation(code):
    """{(context, Hungarian source): translation} of translations/quelmora_CODE.ts."""
    table = {}
    for context in ET.parse(os.path.join(TRANSLATIONS, "quelmora_%s.ts" % code)).getroot().iter("context"):
        for m in context.iter("message"):
            table[(context.findtext("name"), m.findtext("source"))] = m.findtext("translation")
    return table


def check_language(binary, env, code):
    """The window in one translation: each control's role and name."""
    tr = translation(code)
    ui = lambda text: tr[("TForm1", text)].strip()  # the design's padding is no part of a name
    prog = subprocess.Popen([binary, "-geometry", "+0+0", "--lang", code], env=env)
    try:
        app = find_app("quelmora")
        check(app is not None, "%s: the program is on the accessibility bus" % code)
        if app is None:
            return
        panel = ui("Beállítások")
        deadline = time.time() + 20
        objs = list(walk(app))
        while not [o for o in objs if o.getRoleName() == "panel" and o.name == panel] and time.time() < deadline:
            time.sleep(0.1)
            objs = list(walk(app))
        names = {(o.getRoleName(), o.name) for o in objs}
        table = [("push button", ui("Folyamatos")), ("push button", ui("Egy lépés")), ("push button", ui("Kilépés")),
                 ("radio button", ui("Húr")), ("radio button", ui("Kör")), ("radio button", ui("Téglalap           ")),
                 ("spin button", ui("Lassítás")), ("spin button", ui("Amplitudó")),
                 ("spin button", ui("x csomóvonal")), ("spin button", ui("y csomóvonal")),
                 ("spin button", ui("Körcsomók")), ("label", ui("Lassítás")), ("label", ui("Lassítás") + ": 20"),
                 ("image", tr[("Picture", "Kép")]), ("panel", panel)]
        for role, name in table:
            check((role, name) in names, "%s: %s %r exists" % (code, role, name))
        hungarian = {"Folyamatos", "Egy lépés", "Kilépés", "Lassítás", "Amplitudó", "Kép", "Beállítások", "Téglalap"}
        check(not [n for _, n in names if n in hungarian], "%s: no Hungarian name" % code)
        picture = [o for o in objs if o.getRoleName() == "image"]
        standing = tr[("Picture", "Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6")].split(",")[0]
        deadline = time.time() + 10
        while picture and not picture[0].description and time.time() < deadline:
            time.sleep(0.1)
        check(picture and picture[0].description.startswith(standing + ", " + tr[("Picture", "kör alakú membrán")]),
              "%s: the picture says %r" % (code, picture[0].description if picture else None))
        spin = [o for o in objs if o.getRoleName() == "spin button" and o.name == ui("Amplitudó")]
        actions = spin[0].queryAction() if spin else None
        got = [actions.getName(i) for i in range(2)] if actions else []
        check(got == [tr[("TSpinButton", "fel")], tr[("TSpinButton", "le")]],
              "%s: the spin button's actions are %r" % (code, got))
    finally:
        prog.kill()
        prog.wait()


def main():
    binary = sys.argv[1]
    # Large enough for zoom 2 and 3.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1600x1250x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE)
    display = ":" + xvfb.stdout.readline().decode().strip()
    home = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"))
    env.pop("QT_QPA_PLATFORM", None)
    prog = subprocess.Popen([binary, "-geometry", "+0+0"], env=env)

    def key(k):
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quelmora$", "windowfocus", "--sync",
                        "key", k], env=env, check=True)

    try:
        app = find_app("quelmora")
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        # The tree is complete once its last control is there.
        deadline = time.time() + 20
        objs = list(walk(app))
        while not [o for o in objs if o.getRoleName() == "panel" and o.name == "Beállítások"] \
                and time.time() < deadline:
            time.sleep(0.1)
            objs = list(walk(app))

        def by(role, name):
            return [o for o in objs if o.getRoleName() == role and o.name == name]

        # Role, name, value of every control at the start (circle, playing).
        table = [
            ("push button", "Folyamatos", None),
            ("push button", "Egy lépés", None),
            ("push button", "Kilépés", None),
            ("radio button", "Húr", None),
            ("radio button", "Kör", None),
            ("radio button", "Téglalap", None),
            ("spin button", "Lassítás", 20.0),
            ("spin button", "Amplitudó", 50.0),
            ("spin button", "x csomóvonal", 0.0),
            ("spin button", "y csomóvonal", 0.0),
            ("spin button", "Körcsomók", 0.0),
            ("label", "Lassítás", None),
            ("label", "Amplitudó", None),
            ("label", "Körcsomók", None),
            ("label", "Lassítás: 20", None),
            ("label", "Amplitudó: 50", None),
            ("heading", "Quelmora", None),
            ("image", "Kép", None),
            ("panel", "Beállítások", None),
        ]
        for role, name, val in table:
            found = by(role, name)
            check(len(found) >= 1, "%s %r exists" % (role, name))
            if found and val is not None:
                check(value(found[0]) == val, "%s %r has value %r (got %r)" % (role, name, val, value(found[0])))
        check(not [o for o in objs if o.getRoleName() in ("push button", "radio button", "spin button", "label",
                                                            "image", "heading") and not o.name],
              "no control without a name")
        check(not [o for o in objs if o.name != o.name.strip()], "no name with padding blanks")

        # With the circle the x and y line counts stop at 1.
        for name in ("x csomóvonal", "y csomóvonal"):
            found = by("spin button", name)
            top = found[0].queryValue().maximumValue if found else None
            check(top == 1.0, "%s reports a maximum of 1 with the circle (%r)" % (name, top))

        # Each caption label names its spin button.
        spin = by("spin button", "Lassítás")[0]
        labelled = [t for r in spin.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                    for t in (r.getTarget(i) for i in range(r.getNTargets()))]
        check(sorted(t.name for t in labelled) == ["Lassítás", "Lassítás: 20"],
              "Lassítás is labelled by its caption and value (%r)" % [t.name for t in labelled])

        # The arrow keys reach it, so a screen reader may say so.
        check(spin.getState().contains(pyatspi.STATE_FOCUSABLE), "the spin button is focusable")

        # The halves as actions: "fel" steps the slowdown up.
        action = spin.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(names[:2] == ["fel", "le"], "spin button actions fel, le first (%r)" % names)
        picture = by("image", "Kép")[0]
        described = Events("object:property-change:accessible-description")
        action.doAction(names.index("fel"))
        described.wait(lambda: value(spin) == 30.0)
        check(value(spin) == 30.0, "fel on Lassítás gives 30 (%r)" % value(spin))
        check(by("label", "Lassítás: 30") != [], "the value label reads Lassítás: 30")

        # Playing: the ticks of the replay announce nothing (once what the
        # step above said has come).
        described.settle()
        described.pump(1.0)
        check(len(described.take(0.3)) == 0, "no announcement while the replay ticks")

        # "E" stops play, "E" again steps one frame. Each waits, with a
        # generous deadline, for the picture to say so and for an event.
        def frame(description):
            m = re.search(r"(\d+)\. kép \(0–15\)", description)
            return int(m.group(1)) if m else None

        key("e")
        described.wait(lambda: described.seen and picture.description.endswith("megállítva"))
        check(len(described.seen) >= 1, "stopping is announced")
        first = picture.description
        described.settle()
        key("e")
        described.wait(lambda: described.seen and frame(picture.description) != frame(first))
        check(len(described.seen) >= 1, "a step is announced")
        second = picture.description
        check(frame(first) is not None and frame(second) == (frame(first) + 1) % 16,
              "a step shows the next frame: %r then %r" % (first, second))
        check(second.startswith("Állóhullám, kör alakú membrán; x csomóvonal: 0, y csomóvonal: 0, körcsomók: 0;"
                                " amplitudó: 50;") and second.endswith("megállítva"),
              "the picture says what it shows: %r" % second)

        # Keys change the parameters: announced, and the values follow.
        amplitude = by("spin button", "Amplitudó")[0]
        described.settle()
        key("a")
        described.wait(lambda: described.seen and value(amplitude) == 55.0)
        check(len(described.seen) >= 1, "an amplitude step is announced")
        check(value(amplitude) == 55.0, "A steps the amplitude to 55")
        described.settle()
        key("h")
        described.wait(lambda: described.seen and picture.description.startswith("Állóhullám, húr;"))
        check(len(described.seen) >= 1, "a change of shape is announced")
        check(picture.description.startswith("Állóhullám, húr; csomópont: 0; amplitudó: 55;"),
              "the string is described: %r" % picture.description)
        # Shift+X at 0 changes nothing: followed by X (0 to 1), it must bring
        # no more announcements than one real change, Shift+X from 1 to 0.
        def count_until_quiet():
            before = -1
            while len(described.seen) != before:
                before = len(described.seen)
                described.pump(0.5)
            return len(described.seen)

        described.settle()
        key("shift+x")
        key("x")
        described.wait(lambda: "csomópont: 1;" in picture.description)
        after_nothing_and_one = count_until_quiet()
        described.settle()
        key("shift+x")
        described.wait(lambda: "csomópont: 0;" in picture.description)
        after_one = count_until_quiet()
        check(after_one >= 1 and after_nothing_and_one == after_one,
              "Shift+X at 0 changes nothing and announces nothing (%d announcements with it, %d for one change)"
              % (after_nothing_and_one, after_one))
        ys = [o for o in walk(app) if o.getRoleName() == "spin button" and o.name == "y csomóvonal"]
        check(ys and not showing(ys[0]), "the y spin button is not showing with the string")
        xs = [o for o in walk(app) if o.getRoleName() == "spin button" and o.name == "x csomópont"]
        check(len(xs) == 1, "the x spin button takes the string's caption")

        # Ctrl+S: the heading says where the picture went, and a screen
        # reader is told at once.
        heading = by("heading", "Quelmora")[0]
        renamed = Events("object:property-change:accessible-name")
        renamed.take(0.3)
        key("ctrl+s")
        got = renamed.take(3.0)
        saved = [n for n in os.listdir(home) if n.startswith("quelmora-") and n.endswith(".png")]
        check(len(saved) == 1, "Ctrl+S wrote one picture into the home folder (%r)" % os.listdir(home))
        check(any(e.source.getRoleName() == "heading" for e in got), "the save is announced on the heading")
        check(saved and heading.name == "Mentve: ~/" + saved[0], "the heading names folder and file: %r" % heading.name)

        # The program's windows as a screen reader lists them: only the one
        # on the screen, a frame named as the window, at zoom 1 and at zoom
        # 2, each time once the next zoom's view is made ready beside it
        # (hidden); the key help while it is shown.
        def windows():
            return sorted((w.getRoleName(), w.name) for w in app if w is not None)

        def sizes():
            tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True, text=True).stdout
            return re.findall(r"^\s+0x[0-9a-f]+ (\"Quelmora\"|\(has no name\)).*\s(\d+x\d+)\+", tree, re.M)

        def wait_for(cond, seconds=20):
            end = time.time() + seconds
            while not cond() and time.time() < end:
                time.sleep(0.1)
            return cond()

        def typed(k):
            """Focus first, then the key through the keyboard (XTEST), not
            sent to a window that a zoom change replaces."""
            subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quelmora$", "windowfocus", "--sync"],
                           env=env, check=True)
            subprocess.run(["xdotool", "key", k], env=env, check=True)

        for zoom, keys, shown, prepared in ((1, None, "517x398", "1034x796"), (2, "ctrl+plus", "1034x796", "1551x1194")):
            if keys:
                typed(keys)
            ready = wait_for(lambda: ('"Quelmora"', shown) in sizes() and ("(has no name)", prepared) in sizes())
            check(ready, "zoom %d: the window of %s shown, the one of %s made ready (%r)" % (zoom, shown, prepared, sizes()))
            check(windows() == [("frame", "Quelmora")], "zoom %d: the window alone is listed, a frame (%r)"
                  % (zoom, windows()))
        check([o for o in walk(app) if o.getRoleName() == "push button" and o.name == "Kilépés"] != [],
              "zoom 2: the controls are under the window")
        typed("F1")
        check(wait_for(lambda: windows() == [("dialog", "Quelmora: billentyűk"), ("frame", "Quelmora")]),
              "the key help is listed while it is shown (%r)" % windows())
        subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
        check(wait_for(lambda: windows() == [("frame", "Quelmora")]), "the key help leaves the list (%r)" % windows())
    finally:
        prog.kill()
        prog.wait()
    try:
        # Each language in a process of its own, on the same display and bus
        # (the listeners above stay with this one).
        for name in sorted(os.listdir(TRANSLATIONS)):
            m = re.fullmatch(r"quelmora_(.+)\.ts", name)
            if m:
                r = subprocess.run([sys.executable, os.path.abspath(__file__), binary, m.group(1)],
                                   env=dict(os.environ, DISPLAY=display))
                check(r.returncode == 0, "%s: every name in the language (status %d)" % (m.group(1), r.returncode))
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) == 3:
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_QPA_PLATFORM", None)
        check_language(sys.argv[1], environment, sys.argv[2])
    else:
        main()
    print("%d failed" % len(FAILURES) if FAILURES else "all passed", flush=True)
    # Straight out: the accessibility bindings may crash while the
    # interpreter tears them down, after every check has run.
    sys.stderr.flush()
    os._exit(1 if FAILURES else 0)
