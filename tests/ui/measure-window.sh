#!/usr/bin/env bash
# Measures the running program on an X server of its own (Xvfb):
#   - time from launch to the first frame painted,
#   - CPU used while replaying at the default slowdown, over a fixed window,
#   - peak resident memory (GNU time), the program ended by "Kilépés",
# once for each zoom asked for, one after the other on the same server.
# Usage: tests/ui/measure-window.sh BUILD_DIR [SECONDS] [ZOOM...]
#        (default 10 s, zoom 1; "measure-window.sh build 10 1 3" compares)
# Needs: xvfb, xauth, xdotool, time.
set -euo pipefail

if [ "${1:-}" = "" ] || [ ! -x "$1/src/ui/quelmora" ]; then
  echo "usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
BIN=$(cd "$1" && pwd)/src/ui/quelmora
SECONDS_TO_MEASURE=${2:-10}
ZOOMS=("${@:3}")
[ ${#ZOOMS[@]} -eq 0 ] && ZOOMS=(1)

if [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
  MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 3200x2400x24" "$0" "$@"
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkfifo "$WORK/err"

unset QT_QPA_PLATFORM
measure() {
  local zoom=$1
  start_ns=$(date +%s%N)
  QUELMORA_TRACE_FIRST_FRAME=1 /usr/bin/time -v -o "$WORK/time.txt" "$BIN" -geometry +0+0 --zoom "$zoom" 2>"$WORK/err" &
  timepid=$!
  exec 3<"$WORK/err"
  first_ms=""
  while IFS= read -r -t 10 line <&3; do
    if [[ "$line" == *"first frame painted"* ]]; then
      first_ms=$((($(date +%s%N) - start_ns) / 1000000))
      break
    fi
  done
  cat <&3 >/dev/null &

  pid=$(pgrep -P "$timepid" -x quelmora)
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

  sleep 2  # the rendering pass is over well before this
  t0=$(ticks)
  sleep "$SECONDS_TO_MEASURE"
  t1=$(ticks)
  hz=$(getconf CLK_TCK)

  xdotool mousemove $((86 * zoom)) $((362 * zoom)) click 1  # "Kilépés"
  wait "$timepid" || true

  cpu=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$SECONDS_TO_MEASURE" 'BEGIN { printf "%.2f", 100 * (b - a) / hz / s }')
  rss=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$WORK/time.txt")
  status=$(awk -F: '/Exit status/ { gsub(/ /, "", $2); print $2 }' "$WORK/time.txt")
  echo "zoom $zoom: first frame painted: ${first_ms:-?} ms after launch"
  echo "zoom $zoom: replay CPU at the default slowdown: ${cpu} % of one core over ${SECONDS_TO_MEASURE} s"
  echo "zoom $zoom: peak resident memory: $((rss / 1024)) MiB (${rss} KiB)"
  echo "zoom $zoom: exit status after Kilépés: ${status}"
  exec 3<&-
}

for zoom in "${ZOOMS[@]}"; do
  measure "$zoom"
done
