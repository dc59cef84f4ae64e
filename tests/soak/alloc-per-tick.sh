#!/usr/bin/env bash
# Heap allocations per tick of the real program while it replays, for the
# whole process (Qt, X11 and our code), measured with heaptrack on an X
# server of its own. Two runs that differ only in how long the window
# replays (SHORT and LONG seconds after it appeared, default 5 and 15) are
# ended by a click on "Kilépés"; start-up and shutdown cancel out in the
# difference, which heaptrack_print also breaks down by call site.
#
# Usage: tests/soak/alloc-per-tick.sh BUILD_DIR [SHORT LONG]
# Needs: heaptrack, xvfb, xauth, xdotool. Prints the totals of both runs,
# the allocations per tick at the default slowdown (20 ms) and the call
# sites of the difference; the data files stay in BUILD_DIR/alloc-per-tick.
set -euo pipefail

if [ "${1:-}" = "" ] || [ ! -x "$1/src/ui/quelmora" ]; then
  echo "usage: $0 BUILD_DIR [SHORT LONG]" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
BIN=$BUILD/src/ui/quelmora
SHORT=${2:-5}
LONG=${3:-15}
OUT=$BUILD/alloc-per-tick
mkdir -p "$OUT"
rm -f "$OUT"/run-*

if [ -z "${ALLOC_UNDER_XVFB:-}" ]; then
  ALLOC_UNDER_XVFB=1 exec timeout 600 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

# One run: start under heaptrack, wait for the first frame on screen, let
# the window replay for $1 seconds, click "Kilépés" (the window is placed at
# 0,0).
run() {
  local seconds=$1 name=$OUT/run-$1
  rm -f "$OUT/err"
  mkfifo "$OUT/err"
  QUELMORA_TRACE_FIRST_FRAME=1 heaptrack -o "$name" "$BIN" -geometry +0+0 >"$name.log" 2>"$OUT/err" &
  local ht=$!
  exec 3<"$OUT/err"
  local seen=""
  while IFS= read -r -t 60 line <&3; do
    echo "$line" >>"$name.log"
    if [[ "$line" == *"first frame painted"* ]]; then
      seen=1
      break
    fi
  done
  cat <&3 >>"$name.log" &
  if [ -z "$seen" ]; then
    echo "no frame appeared; see $name.log" >&2
    kill "$ht" 2>/dev/null || true
    exit 1
  fi
  sleep "$seconds"
  xdotool mousemove 86 362 click 1  # "Kilépés"
  if ! timeout 120 tail --pid="$ht" -f /dev/null; then
    echo "the program did not end after Kilépés" >&2
    kill "$ht" 2>/dev/null || true
    exit 1
  fi
  wait "$ht"
  exec 3<&-
  rm -f "$OUT/err"
}

calls() {
  heaptrack_print -f "$1" 2>/dev/null | awk '/^calls to allocation functions:/ { print $5; exit }'
}

run "$SHORT"
run "$LONG"
short_file=$(ls "$OUT"/run-"$SHORT".*z*)
long_file=$(ls "$OUT"/run-"$LONG".*z*)
a=$(calls "$short_file")
b=$(calls "$long_file")
ticks=$(((LONG - SHORT) * 1000 / 20))
echo "allocations, ${SHORT} s of replay: $a"
echo "allocations, ${LONG} s of replay: $b"
awk -v a="$a" -v b="$b" -v t="$ticks" -v s="$((LONG - SHORT))" \
  'BEGIN { printf "difference: %d allocations in %d s, about %d ticks: %.2f per tick\n", b - a, s, t, (b - a) / t }'
heaptrack_print -f "$long_file" -d "$short_file" -p 0 -T 0 -a 1 -n 30 -s 3 >"$OUT/difference.txt" 2>/dev/null
echo
echo "where the difference comes from (per tick; the full backtraces are in $OUT/difference.txt):"
# Each allocating function with half an allocation per tick or more, then
# its callers that make that much.
awk -v t="$ticks" '
  /^[0-9]+ calls to allocation functions/ {
    n = $1; getline; show = n / t >= 0.5
    if (show) printf "%8.2f  %s\n", n / t, $0
    next
  }
  /^[0-9]+ calls with/ && show && $1 / t >= 0.5 { n = $1; getline; sub(/^ +/, ""); printf "%18.2f from %s\n", n / t, $0 }
' "$OUT/difference.txt"
