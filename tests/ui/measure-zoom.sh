#!/usr/bin/env bash
# Times the zoom changes of the running program on an X server of its own
# (Xvfb, 3200x2400): Ctrl+Plus from zoom 1 to 6, then Ctrl+Minus back to 1,
# ROUNDS times, each change as the program traces it (QUELMORA_TRACE_ZOOM:
# from the key until the X server holds the whole window at the new size).
# The keys come 0.7 s apart, as a teacher's would: long enough for the
# program to make the next larger zoom ready after each change
# (ZoomViews::kPrepareAfterMs), which is what a Ctrl+Plus then shows.
# With several build directories the rounds take turns between them on the
# same server, so that a loaded machine weighs on each alike.
# Prints each change, then per build and step the median, min and max.
# Usage: tests/ui/measure-zoom.sh ROUNDS BUILD_DIR [BUILD_DIR...]
# Needs: xvfb, xauth, xdotool.
set -euo pipefail

if [ "${1:-}" = "" ] || [ "${2:-}" = "" ]; then
  echo "usage: $0 ROUNDS BUILD_DIR [BUILD_DIR...]" >&2
  exit 2
fi
ROUNDS=$1
shift
BUILDS=()
for dir in "$@"; do
  [ -x "$dir/src/ui/quelmora" ] || { echo "$dir/src/ui/quelmora: not found" >&2; exit 2; }
  BUILDS+=("$(cd "$dir" && pwd)")
done

if [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
  MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 3200x2400x24" "$0" "$ROUNDS" "$@"
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
unset QT_QPA_PLATFORM

key() {
  xdotool search --onlyvisible --name '^Quelmora$' windowfocus --sync >/dev/null 2>&1 || true
  xdotool key "$1"
  sleep 0.7
}

one_round() {
  local build=$1 log=$WORK/err
  HOME=$WORK XDG_CONFIG_HOME=$WORK/config QUELMORA_TRACE_ZOOM=1 QUELMORA_TRACE_FIRST_FRAME=1 \
    "$build/src/ui/quelmora" -geometry +0+0 2>"$log" &
  local pid=$!
  for _ in $(seq 100); do grep -q "first frame painted" "$log" && break; sleep 0.1; done
  sleep 2
  for _ in 1 2 3 4 5; do key ctrl+plus; done
  for _ in 1 2 3 4 5; do key ctrl+minus; done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local from=1
  grep -o 'zoom [0-9]* in [0-9.]* ms' "$log" | while read -r _ to _ ms _; do
    echo "$build $from->$to $ms"
    from=$to
  done
}

for round in $(seq "$ROUNDS"); do
  for build in "${BUILDS[@]}"; do
    one_round "$build" | tee -a "$WORK/all"
  done
done

echo "per step (median, min, max in ms over $ROUNDS rounds):"
for build in "${BUILDS[@]}"; do
  for step in 1-\>2 2-\>3 3-\>4 4-\>5 5-\>6 6-\>5 5-\>4 4-\>3 3-\>2 2-\>1; do
    awk -v b="$build" -v s="$step" '$1 == b && $2 == s { print $3 }' "$WORK/all" | sort -n |
      awk -v b="$build" -v s="$step" '{ v[NR] = $1 } END {
        if (NR == 0) { printf "%s %s: none\n", b, s; exit }
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s %-5s median %7.1f  min %7.1f  max %7.1f\n", b, s, m, v[1], v[NR] }'
  done
done
