#!/usr/bin/python3
"""What the web page costs in headless Chromium, side by side with a minimal
page that paints the same frames the same way, in one run:

- processor time while the page replays its 16 frames (at slowdown 10 by
  default): the renderer and GPU processes' user and system time read from
  /proc/<pid>/stat over a measuring window, in per cent of one core, for
  each page in interleaved rounds; the medians and their ratio to the
  minimal page's;
- the start: navigation to the script's start, the core's arrival, the end
  of the page's set-up and the first painted frame (the marks the page
  keeps in quelmora.stats), on the first load of a fresh browser (cold) and
  on later loads (warm), in rounds that alternate the pages' order; the
  medians over the rounds.

The minimal page is written by this script: a canvas of the frame's size
at the picture's place and zoom, the 16 frames of the picture (read from
the first page's canvas, stepped with the tests' manual clock) as
ImageData, one putImageData every slowdown milliseconds.

usage: measure-page-cpu.py [--rounds N] [--seconds S] [--slowdown MS] [--zoom N]
                           [--warm N] [--start-rounds N] PAGE_HTML [OTHER_PAGE_HTML ...]
Each page is named by its file in the report; the frames come from the
first. Nothing here is a test: the figures vary with the machine's load.
"""
import argparse
import base64
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_page as t  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")

MINIMAL = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>minimal</title>
<style>
html, body { margin: 0; background: #1c1c1c; }
#stage { position: fixed; left: 0; top: 0; transform-origin: 0 0; }
canvas { position: absolute; left: %(left)dpx; top: %(top)dpx; image-rendering: pixelated; }
</style></head>
<body><div id="stage"><canvas id="Picture" width="%(width)d" height="%(height)d"></canvas></div>
<script>
// The same frames as the page, painted with putImageData every %(slowdown)d ms.
const frames = %(frames)s;
const width = %(width)d, height = %(height)d;
const ctx = document.getElementById("Picture").getContext("2d");
const images = frames.map((b64) => {
  const bytes = Uint8ClampedArray.from(atob(b64), (c) => c.charCodeAt(0));
  return new ImageData(bytes, width, height);
});
document.getElementById("stage").style.transform = "%(transform)s";
let k = 0, due = performance.now();
window.framesPainted = 0;
function tick() {
  ctx.putImageData(images[k], 0, 0);
  k = (k + 1) %% images.length;
  ++window.framesPainted;
  due += %(slowdown)d;
  setTimeout(tick, Math.max(0, due - performance.now()));
}
tick();
</script></body></html>
"""


def minimal_page(page, slowdown, zoom, out):
    """Writes the minimal page with the frames of `page`'s default picture."""
    t.PAGE = page
    t.load("?zoom=%d" % zoom)
    t.advance(10)  # the first tick draws nothing
    frames = []
    for _ in range(16):
        t.advance(20)
        frames.append(t.js("""
          const d = document.getElementById('Picture').getContext('2d')
              .getImageData(0, 0, arguments[0], arguments[1]).data;
          let s = '';
          for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
          return btoa(s);""", t.W, t.H))
    place = t.js("""
      const f = document.getElementById('Form1').getBoundingClientRect();
      const p = document.getElementById('Picture').getBoundingClientRect();
      return [(p.left - f.left) / quelmora.cssScale, (p.top - f.top) / quelmora.cssScale,
              document.getElementById('stage').style.transform];""")
    with open(out, "w", encoding="utf-8") as f:
        f.write(MINIMAL % {"left": place[0], "top": place[1], "width": t.W, "height": t.H, "slowdown": slowdown,
                           "frames": "[" + ",".join('"%s"' % b for b in frames) + "]", "transform": place[2]})


def processes():
    """{pid: kind} of the browser's renderer and GPU processes."""
    root = t.driver().service.process.pid
    parent, kind = {}, {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                stat = f.read()
            with open("/proc/%s/cmdline" % name, "rb") as f:
                # Chromium rewrites its command line as one string
                cmd = f.read().replace(b"\0", b" ").split()
        except OSError:
            continue
        pid = int(name)
        parent[pid] = int(stat[stat.rindex(")") + 2:].split()[1])
        for arg in cmd:
            if arg == b"--type=renderer":
                kind[pid] = "renderer"
            elif arg == b"--type=gpu-process":
                kind[pid] = "gpu"

    def under_driver(pid):
        while pid > 1:
            if pid == root:
                return True
            pid = parent.get(pid, 0)
        return False
    return {pid: k for pid, k in kind.items() if under_driver(pid)}


def cpu_ticks(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime
    except OSError:
        return None


def cpu_share(seconds):
    """Per cent of one core the renderer and GPU processes used over the
    next `seconds` seconds: {"renderer": %, "gpu": %}."""
    procs = processes()
    before = {pid: cpu_ticks(pid) for pid in procs}
    t0 = time.monotonic()
    time.sleep(seconds)
    after = {pid: cpu_ticks(pid) for pid in procs}
    wall = time.monotonic() - t0
    share = {"renderer": 0.0, "gpu": 0.0}
    for pid, k in procs.items():
        if before[pid] is not None and after[pid] is not None:
            share[k] += 100.0 * (after[pid] - before[pid]) / TICKS / wall
    return share


def wait_for(condition, deadline_s=60):
    """Polls a script's condition until it holds; fails after the deadline."""
    d = t.driver()
    end = time.monotonic() + deadline_s
    while not d.execute_script("return " + condition):
        if time.monotonic() > end:
            raise RuntimeError("still not true after %d s: %s" % (deadline_s, condition))
        time.sleep(0.02)


def replay(url, is_minimal, slowdown, zoom):
    """Loads a page and returns once it replays: past the first pass and one
    loop of the 16 frames (the minimal page: two loops)."""
    d = t.driver()
    if is_minimal:
        d.get("file://" + url)
        wait_for("window.framesPainted >= 32")
    else:
        t.PAGE = url
        t.load("?zoom=%d&slowdown=%d" % (zoom, slowdown), manual=False)
        wait_for("quelmora.state().needsRender === 0 && quelmora.state().framesShown >= 32")


def start_marks():
    """The page's start, in ms from navigation."""
    d = t.driver()
    wait_for("quelmora.stats.firstFrameAt !== null")
    return d.execute_script("""
      const s = quelmora.stats, core = performance.getEntriesByName('quelmora-core')[0];
      return {head: core ? core.startTime : null, script: s.scriptAt, core: s.coreAt, setUp: s.bootDone,
              firstFrame: s.firstFrameAt};""")


def start_times(page, warm):
    """Cold (a fresh browser's first load) and the `warm` loads after it."""
    t.PAGE = page
    if t._driver is not None:
        t._driver.quit()
        t._driver = None
    t.load("?zoom=1", manual=False)
    cold = start_marks()
    runs = []
    for _ in range(warm):
        t.load("?zoom=1", manual=False)
        runs.append(start_marks())
    return cold, runs


def medians(runs):
    """Each mark's median over `runs`, and the set-up's and the first
    frame's from the script's start."""
    m = {k: statistics.median(r[k] or 0 for r in runs) for k in runs[0]}
    m["own"] = statistics.median(r["setUp"] - r["script"] for r in runs)
    m["toFrame"] = statistics.median(r["firstFrame"] - r["script"] for r in runs)
    return m


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--seconds", type=float, default=30)
    ap.add_argument("--slowdown", type=int, default=10)
    ap.add_argument("--zoom", type=int, default=1)
    ap.add_argument("--warm", type=int, default=7)
    ap.add_argument("--start-rounds", type=int, default=3)
    ap.add_argument("pages", nargs="+")
    a = ap.parse_args()
    pages = [os.path.abspath(p) for p in a.pages]
    names = {p: os.path.relpath(p) for p in pages}

    colds, warms = {p: [] for p in pages}, {p: [] for p in pages}
    for r in range(a.start_rounds):
        for p in pages if r % 2 == 0 else pages[::-1]:
            cold, warm = start_times(p, a.warm)
            colds[p].append(cold)
            warms[p] += warm
    print("start, ms from navigation (cold: a fresh browser's first load, %d rounds; warm: %d loads after "
          "each); medians" % (a.start_rounds, a.warm))
    print("%-40s %5s %7s %7s %7s %7s %7s  %s" % ("page", "", "head", "script", "core", "set-up", "frame",
                                                 "script to set-up, to frame"))
    for p in pages:
        for which, m in (("cold", medians(colds[p])), ("warm", medians(warms[p]))):
            print("%-40s %5s %7.0f %7.0f %7.0f %7.0f %7.0f  %7.0f %7.0f" % (
                names[p], which, m["head"], m["script"], m["core"], m["setUp"], m["firstFrame"], m["own"],
                m["toFrame"]))
    sys.stdout.flush()

    with tempfile.TemporaryDirectory() as tmp:
        minimal = os.path.join(tmp, "minimal-page.html")
        minimal_page(pages[0], a.slowdown, a.zoom, minimal)
        runs = [(p, False) for p in pages] + [(minimal, True)]
        names[minimal] = "minimal page (putImageData)"
        got = {p: [] for p, _ in runs}
        for r in range(a.rounds):
            order = runs if r % 2 == 0 else runs[::-1]  # alternating, so that no page always goes first
            for p, is_minimal in order:
                replay(p, is_minimal, a.slowdown, a.zoom)
                got[p].append(cpu_share(a.seconds))
                s = got[p][-1]
                print("round %d: %-40s renderer %5.1f %%, GPU %5.1f %%" % (r + 1, names[p], s["renderer"],
                                                                       s["gpu"]), flush=True)
    t.driver().quit()

    print("\nreplay at slowdown %d, zoom %d: per cent of one core, medians of %d rounds of %g s"
          % (a.slowdown, a.zoom, a.rounds, a.seconds))
    base = statistics.median(s["renderer"] + s["gpu"] for s in got[minimal])
    for p, _ in runs:
        total = statistics.median(s["renderer"] + s["gpu"] for s in got[p])
        print("%-40s total %5.1f %% (renderer %5.1f %%, GPU %5.1f %%)  %4.2f x the minimal page" % (
            names[p], total, statistics.median(s["renderer"] for s in got[p]),
            statistics.median(s["gpu"] for s in got[p]), total / base if base else float("nan")))


if __name__ == "__main__":
    main()
