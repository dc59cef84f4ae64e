#!/usr/bin/python3
"""Performance of the web page in headless Chromium, beside the native
benchmark: the file's size, navigation to the first painted frame (a cold
first load and warm loads), and the time of a rendering tick in WebAssembly
(median and worst) per shape and amplitude, against BM_Frame.

usage: perf.py PAGE_HTML [BENCH]   (BENCH: build-release/bench/quelmora_bench)
"""
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_page as t  # noqa: E402

SETS = [(0, "string"), (1, "circle"), (2, "rectangle")]


def first_frame_ms():
    t.load("?zoom=1", manual=False)
    d = t.driver()
    while d.execute_script("return quelmora.stats.firstFrameAt") is None:
        pass
    return d.execute_script("return quelmora.stats.firstFrameAt")


def render_times(shape, amplitude, passes=3):
    times = []
    for _ in range(passes):
        t.load("?zoom=1&shape=%s&amplitude=%d" % (shape, amplitude))
        t.advance(10)
        for _ in range(16):
            t.advance(20)
        got = t.js("return quelmora.stats.renderMs")
        assert len(got) == 16, got
        times += got
    return times


def frame_time(code, amplitude):
    """Sampling and drawing alone, per frame, as BM_Frame measures it: the
    median of 5 runs of 160 frames after a warm-up run."""
    t.js("quelmora.frameTime(arguments[0], arguments[1], 32)", code, amplitude)
    return statistics.median(t.js("return quelmora.frameTime(arguments[0], arguments[1], 160)", code, amplitude)
                             for _ in range(5))


def native(bench):
    if not bench or not os.path.exists(bench):
        return {}
    out = subprocess.run([bench, "--benchmark_filter=^BM_Frame/", "--benchmark_format=json",
                          "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            shape, amp = b["run_name"].split("/")[1:3]
            result[(int(shape), int(amp))] = b["real_time"] / 1000.0  # ms
    return result


def main():
    page = os.path.abspath(sys.argv[1])
    bench = sys.argv[2] if len(sys.argv) > 2 else None
    t.PAGE = page
    print("page: %s, %d bytes (%.2f MB)" % (page, os.path.getsize(page), os.path.getsize(page) / 1048576))
    cold = first_frame_ms()
    warm = [first_frame_ms() for _ in range(5)]
    print("navigation to the first painted frame: cold %.0f ms; warm median %.0f ms, worst %.0f ms"
          % (cold, statistics.median(warm), max(warm)))
    nat = native(bench)
    print("rendering tick: the tick that renders a frame, shows it and stores it (median, worst of 48)")
    print("frame: sampling and drawing alone, as BM_Frame (median of 5 x 160 frames)")
    print("%-10s %5s  %11s %11s  %10s  %10s  %6s" % ("shape", "ampl", "tick med", "tick worst", "wasm frame",
                                                   "native", "ratio"))
    for code, shape in SETS:
        for amplitude in (50, 500):
            ms = render_times(shape, amplitude)
            frame = frame_time(code, amplitude)
            n = nat.get((code, amplitude))
            print("%-10s %5d  %8.2f ms %8.2f ms  %7.3f ms  %10s  %6s" % (
                shape, amplitude, statistics.median(ms), max(ms), frame, "%.3f ms" % n if n else "-",
                "%.1fx" % (frame / n) if n else "-"))
    t.driver().quit()


if __name__ == "__main__":
    main()
