#!/usr/bin/python3
"""The window as a blind student hears it: Orca, the screen reader, listens.

Starts Xvfb, openbox as the window manager, speech-dispatcher on a null
audio sink, Orca writing its debug log, and the program; then presses keys
with xdotool and reads Orca's log line by line for what it spoke ("SPEECH
OUTPUT: '...'"). Each step waits, with a generous deadline, for the words it
expects; nothing is timed. Run inside a D-Bus session of its own
(dbus-run-session). Exits with 77 (skipped) where Orca or the programs it
needs are not installed.

With --page, the web page instead, in Firefox ESR: the panel's controls
in focus mode, so that the letter keys reach the page, and its
announcements.

Usage: orca_test.py PATH-TO-QUELMORA
       orca_test.py --page PATH-TO-QUELMORA.HTML
"""
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

SKIP = 77
DEADLINE = 40  # seconds for each thing awaited; generous, for a loaded machine
FAILURES = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        FAILURES.append(what)


class SpokenLog:
    """Orca's debug log, read line by line as Orca writes it: what was
    spoken. Orca writes it to a terminal (a pseudo-terminal this opens),
    which makes Python flush every line; to a file, lines would wait in a
    buffer of some kilobytes. A thread drains the terminal into a copy on
    disk, kept for a failure."""

    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?[\[{]")

    def __init__(self, copy_path):
        self.master, slave = os.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)  # for Orca's --debug-file
        self.slave = slave
        self.copy = open(copy_path, "wb")
        self.lock = threading.Lock()
        self.spoken = []  # every utterance so far, in order
        self.read = 0  # how many of them a step has looked at
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            self.copy.write(data)
            self.copy.flush()
            lines = (pending + data).split(b"\n")
            pending = lines.pop()
            for line in lines:
                m = self.SPOKEN.search(line.decode("utf-8", "replace"))
                if m:
                    with self.lock:
                        self.spoken.append(m.group(1))

    def wait_for(self, matches, seconds=DEADLINE):
        """The first utterance not yet looked at that satisfies `matches`;
        None when none comes before the deadline."""
        end = time.time() + seconds
        while True:
            with self.lock:
                while self.read < len(self.spoken):
                    said = self.spoken[self.read]
                    self.read += 1
                    if matches(said):
                        return said
            if time.time() > end:
                return None
            time.sleep(0.05)

    def since(self, mark):
        with self.lock:
            return self.spoken[mark:]


def contains(text):
    return lambda said: text in said


def walk_page(page, start, step, log, home):
    """The page in Firefox: focus mode in the panel, and the keys' changes
    spoken."""
    profile = os.path.join(home, "firefox")
    os.makedirs(profile)
    # No first-run pages, no update or telemetry requests.
    with open(os.path.join(profile, "user.js"), "w") as f:
        for pref in ('"browser.startup.homepage_override.mstone", "ignore"', '"app.update.enabled", false',
                     '"datareporting.policy.dataSubmissionEnabled", false', '"toolkit.telemetry.enabled", false',
                     '"browser.aboutwelcome.enabled", false', '"trailhead.firstrun.didSeeAboutWelcome", true',
                     '"browser.shell.checkDefaultBrowser", false', '"startup.homepage_welcome_url", ""'):
            f.write("user_pref(%s);\n" % pref)
    start(["firefox-esr", "--no-remote", "--profile", profile, "file://" + page],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check(log.wait_for(contains("radio button"), seconds=90) is not None, "the page's focus is spoken")
    step("Tab", "Egy lépés push button", "Tab goes to Egy lépés")
    # Focus mode: the letters reach the page, which announces the picture.
    step("a", "Állóhullám, kör alakú membrán; x csomóvonal: 0, y csomóvonal: 0, körcsomók: 0; amplitudó: 55;",
         "A raises the amplitude")
    step("e", "megállítva", "E stops the animation")
    step("h", "Állóhullám, húr; csomópont: 0; amplitudó: 55;", "H chooses the string")
    step("s", "Lassítás: 30", "S slows down")
    check(not [s for s in log.since(0) if s.startswith("No more")],
          "no key was taken for browse mode's navigation (\"No more ...\")")


def main():
    page = sys.argv[2] if sys.argv[1] == "--page" else None
    binary = None if page else sys.argv[1]
    needed = ("orca", "openbox", "speech-dispatcher", "Xvfb", "xdotool") + (("firefox-esr",) if page else ())
    missing = [p for p in needed if not shutil.which(p)]
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        sys.exit(SKIP)

    # Orca names its process "orca" and will not start while another of the
    # same user runs: the window's, the page's and the sanitizer build's
    # runs of this test take turns.
    turn = open(os.path.join(tempfile.gettempdir(), "quelmora-orca-%d.lock" % os.getuid()), "w")
    fcntl.flock(turn, fcntl.LOCK_EX)

    home = tempfile.mkdtemp(prefix="quelmora-orca-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LANG="C.UTF-8", LANGUAGE="en", LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    for d in ("config/speech-dispatcher", "data", "cache", "run"):
        os.makedirs(os.path.join(home, d))
    os.chmod(os.path.join(home, "run"), 0o700)
    # espeak-ng speaks to libao's null driver: nothing reaches a sound card.
    with open(os.path.join(home, "config/speech-dispatcher/speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "libao"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultModule espeak-ng\n')
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")

    procs = []

    def start(args, **kw):
        p = subprocess.Popen(args, env=env, **kw)
        procs.append(p)
        return p

    xvfb = start(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                 stdout=subprocess.PIPE)
    env["DISPLAY"] = ":" + xvfb.stdout.readline().decode().strip()
    log = SpokenLog(os.path.join(home, "orca.log"))

    def key(k):
        subprocess.run(["xdotool", "key", "--delay", "50", k], env=env, check=True)

    def step(keys, expected, what):
        """Presses `keys` and waits for an utterance that contains
        `expected`; returns it (None when it did not come)."""
        for k in keys.split():
            key(k)
        said = log.wait_for(contains(expected))
        check(said is not None, "%s: Orca says %r" % (what, expected))
        return said

    prog = None
    try:
        start(["openbox"], stderr=subprocess.DEVNULL)
        start(["speech-dispatcher", "--run-single", "--timeout", "0"], stderr=subprocess.DEVNULL)
        # Orca refuses to start beside another Orca of the same user, which
        # it finds by the process name "orca"; started through the
        # interpreter, this one is not found by others (it may still find
        # one and say so in its output, shown on failure).
        orca_out = open(os.path.join(home, "orca.out"), "w")
        start(["/usr/bin/python3", shutil.which("orca"), "--debug-file", log.path], stdout=orca_out,
              stderr=subprocess.STDOUT)
        if log.wait_for(contains("Screen reader on")) is None:
            check(False, "Orca starts")
            with open(orca_out.name) as f:
                print(f.read())
            return
        if page:
            walk_page(os.path.abspath(page), start, step, log, home)
            return
        prog = start([binary, "-geometry", "+0+0"])
        # The window comes, the focus on the circle.
        check(log.wait_for(contains("radio button")) is not None, "the window's focus is spoken")

        # The picture's changes and steps, though the picture has no focus.
        step("a", "Állóhullám, kör alakú membrán; x csomóvonal: 0, y csomóvonal: 0, körcsomók: 0; amplitudó: 55;",
             "A raises the amplitude")
        stopped = step("e", "megállítva", "E stops the animation")
        stepped = step("e", "megállítva", "E steps one frame")

        def frame(said):
            m = re.search(r"(\d+)\. kép \(0–15\)", said or "")
            return int(m.group(1)) if m else None

        check(frame(stopped) is not None and frame(stepped) == (frame(stopped) + 1) % 16,
              "the step says the next frame: %r, then %r" % (stopped, stepped))
        step("h", "Állóhullám, húr; csomópont: 0; amplitudó: 55;", "H chooses the string")
        step("x", "csomópont: 1;", "X adds a nodal point")

        # A value without the focus that the picture does not show.
        step("s", "Lassítás: 30", "S slows down")
        step("shift+s", "Lassítás: 20", "Shift+S speeds up")

        # The save's result, as the banner shows it.
        said = step("ctrl+s", "Mentve: ~/quelmora-", "Ctrl+S saves")
        saved = [n for n in os.listdir(home) if n.startswith("quelmora-") and n.endswith(".png")]
        check(len(saved) == 1 and said is not None and saved[0] in said,
              "the file saved is the one spoken (%r, %r)" % (saved, said))

        # Flat review, line by line upwards from the focus: each spin line
        # once, as it shows; the picture with its description.
        mark = len(log.since(0))
        for _ in range(10):
            key("KP_Home")
            time.sleep(0.3)
        log.wait_for(contains("Quelmora"))  # the banner: the top line
        reviewed = log.since(mark)
        check("Amplitudó 55" in reviewed, "flat review reads the amplitude's line once: %r" % reviewed)
        check("Lassítás 20" in reviewed, "flat review reads the slowdown's line once: %r" % reviewed)
        check(any("Állóhullám, húr; csomópont: 1;" in r for r in reviewed),
              "flat review reads the picture's description: %r" % reviewed)

        # The context menu, by the keyboard: a menu, its first entry with its key.
        step("shift+F10", "Nagyítás\tCtrl+Plus", "Shift+F10 opens the menu on its first entry")
        step("Down", "Kicsinyítés\tCtrl+Minus", "Down reads the next entry")
        step("Escape", "radio button", "Escape closes the menu, back to the window")

        # The help, from its first row.
        step("F1", "table with", "F1 opens the help")
        check(log.wait_for(lambda s: True) == "H.", "the help's first row is read first: the key H")
        step("", "Húr választása", "the first row says what H does")
        step("Escape", "radio button", "Escape closes the help, back to the window")

        # Quitting, spoken before the window goes.
        step("Escape", "Kilépés", "Escape quits")
        try:
            code = prog.wait(DEADLINE)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "the program has ended, with status 0 (%r)" % code)
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.terminate()
        for p in reversed(procs):
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        if FAILURES or os.environ.get("QUELMORA_ORCA_TRANSCRIPT"):
            print("What Orca spoke:")
            for said in log.since(0):
                print("  " + said)
        if FAILURES:
            print("Orca's log and the program's files stay in " + home)
        else:
            shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    # A timeout's SIGTERM still ends every process started (the finally).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    main()
    if FAILURES:
        print("%d failed" % len(FAILURES))
        sys.exit(1)
    print("all passed")
