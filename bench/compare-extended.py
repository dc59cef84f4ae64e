#!/usr/bin/env python3
"""The portable extended type against the x87 unit, one frame at a time.

Runs two builds of quelmora_bench in alternation (the normal build, which
uses the x87 unit, and one configured with -DQUELMORA_SOFT_EXTENDED=ON), a
few repetitions of BM_Frame per round, and prints for every shape and
amplitude the median CPU time of each build over all rounds and their ratio.
Alternating the two binaries spreads any load of the machine over both.

  bench/compare-extended.py build/bench/quelmora_bench build-soft/bench/quelmora_bench
  bench/compare-extended.py X87 SOFT --rounds 8 --repetitions 5 --filter 'BM_Frame/1/500$'

Nothing here is a test: it only measures and reports.
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile

SHAPES = {"0": "string", "1": "circle", "2": "rectangle"}


def run_once(binary, pattern, repetitions, min_time):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(
            [binary, "--benchmark_filter=" + pattern,
             "--benchmark_repetitions=%d" % repetitions,
             "--benchmark_min_time=%s" % min_time,
             "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        data = json.load(open(out.name))
    times = {}
    for b in data["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration":
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b.get("time_unit", "ns")]
        times.setdefault(b["run_name"], []).append(b["cpu_time"] * scale)
    return times


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("x87", help="quelmora_bench of the normal build")
    ap.add_argument("soft", help="quelmora_bench built with -DQUELMORA_SOFT_EXTENDED=ON")
    ap.add_argument("--rounds", type=int, default=6, help="alternations of the two binaries (default 6)")
    ap.add_argument("--repetitions", type=int, default=3, help="repetitions per round (default 3)")
    ap.add_argument("--min-time", default="0.2", help="seconds per repetition (default 0.2)")
    ap.add_argument("--filter", default="^BM_Frame/", help="benchmarks to run (default ^BM_Frame/)")
    args = ap.parse_args()

    samples = {"x87": {}, "soft": {}}
    for r in range(args.rounds):
        # Alternate which build goes first, so neither always follows the other.
        order = [("x87", args.x87), ("soft", args.soft)]
        if r % 2:
            order.reverse()
        for name, binary in order:
            for bench, times in run_once(binary, args.filter, args.repetitions, args.min_time).items():
                samples[name].setdefault(bench, []).extend(times)
        print("round %d of %d done" % (r + 1, args.rounds), file=sys.stderr)

    print("%-24s %12s %12s %7s   (CPU time, median of %d runs each)"
          % ("benchmark", "x87 us", "soft us", "soft/x87", args.rounds * args.repetitions))
    for bench in sorted(samples["x87"]):
        if bench not in samples["soft"]:
            continue
        hard = statistics.median(samples["x87"][bench])
        soft = statistics.median(samples["soft"][bench])
        parts = bench.split("/")
        label = bench
        if len(parts) == 3 and parts[1] in SHAPES:
            label = "%s %s/%s" % (parts[0], SHAPES[parts[1]], parts[2])
        print("%-24s %12.1f %12.1f %7.2f" % (label, hard, soft, soft / hard))


if __name__ == "__main__":
    main()
