#!/usr/bin/env bash
# Times the window's start side by side with a minimal Qt program that shows
# one image of the window's size (bench/MinimalWindow.cpp), on an X server
# of its own (Xvfb): from launch until the program says it painted its first
# frame (QUELMORA_TRACE_FIRST_FRAME), and the processor time its threads had
# used by then (/proc/PID/task/*/schedstat). The programs take turns, ROUNDS
# rounds of each, so that a loaded machine weighs on each alike; then the
# medians and their ratios to the minimal program's.
# Usage: tests/ui/measure-start.sh ROUNDS BUILD_DIR [BUILD_DIR...]
#        (the minimal program is taken from the first build directory)
# Needs: xvfb, xauth.
set -euo pipefail

if [ "${1:-}" = "" ] || [ "${2:-}" = "" ]; then
  echo "usage: $0 ROUNDS BUILD_DIR [BUILD_DIR...]" >&2
  exit 2
fi
ROUNDS=$1
shift
PROGRAMS=()
for dir in "$@"; do
  [ -x "$dir/src/ui/quelmora" ] || { echo "$dir/src/ui/quelmora: not found" >&2; exit 2; }
  PROGRAMS+=("$(cd "$dir" && pwd)/src/ui/quelmora")
done
MINIMAL=$(cd "$1" && pwd)/bench/quelmora_minimal_window
[ -x "$MINIMAL" ] || { echo "$MINIMAL: not found (build with QUELMORA_BUILD_BENCH)" >&2; exit 2; }
PROGRAMS+=("$MINIMAL")

if [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
  MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 3200x2400x24" "$0" "$ROUNDS" "$@"
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
unset QT_QPA_PLATFORM

one_start() {
  local bin=$1 start_ns first_ms="" cpu_ms="" line pid
  mkfifo "$WORK/err"
  start_ns=$(date +%s%N)
  HOME=$WORK XDG_CONFIG_HOME=$WORK/config QUELMORA_TRACE_FIRST_FRAME=1 "$bin" -geometry +0+0 2>"$WORK/err" &
  pid=$!
  exec 3<"$WORK/err"
  while IFS= read -r -t 20 line <&3; do
    if [[ "$line" == *"first frame painted"* ]]; then
      first_ms=$((($(date +%s%N) - start_ns) / 1000000))
      # Run time of every thread, in ns (finer than the clock ticks of stat).
      cpu_ms=$(cat /proc/"$pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.1f", ns / 1e6 }')
      break
    fi
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exec 3<&-
  rm -f "$WORK/err"
  echo "$bin ${first_ms:-nan} ${cpu_ms:-nan}"
}

for round in $(seq "$ROUNDS"); do
  # Alternating order, so that no program always goes first.
  if [ $((round % 2)) -eq 1 ]; then order=("${PROGRAMS[@]}"); else order=(); for ((i = ${#PROGRAMS[@]} - 1; i >= 0; --i)); do order+=("${PROGRAMS[i]}"); done; fi
  for bin in "${order[@]}"; do one_start "$bin" | tee -a "$WORK/all"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { awk -v b="$1" -v c="$2" '$1 == b { print $c }' "$WORK/all" | median; }
base_first=$(column_of "$MINIMAL" 2)
base_cpu=$(column_of "$MINIMAL" 3)
echo "medians over $ROUNDS rounds: launch to first frame, CPU by then; ratio to the minimal program"
for bin in "${PROGRAMS[@]}"; do
  awk -v b="$bin" -v f="$(column_of "$bin" 2)" -v c="$(column_of "$bin" 3)" -v bf="$base_first" -v bc="$base_cpu" \
    'BEGIN { printf "%s: first frame %5.0f ms (%.2f x, %+.0f ms)  CPU %5.0f ms (%.2f x)\n", b, f, f / bf, f - bf, c, c / bc }'
done
