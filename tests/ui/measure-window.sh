#!/usr/bin/env bash
# Measures the running program on an X server of its own (Xvfb):
#   - time from launch to the first frame painted,
#   - CPU used while replaying at the default slowdown, over a fixed window,
#     by the program and by the X server,
#   - peak resident memory (GNU time), the program ended by "Kilépés",
# once for each zoom asked for, one after the other on the same server.
# Usage: tests/ui/measure-window.sh BUILD_DIR[:BUILD_DIR...] [SECONDS] [ZOOM...]
#        (default 10 s, zoom 1; "measure-window.sh build 10 1 3" compares)
# With several build directories (separated by ':') or ROUNDS=n in the
# environment, the runs take turns, a round of every build at every zoom at
# a time, so that a loaded machine weighs on each alike; then the medians
# per build and zoom are printed, and each zoom's CPU as a ratio to zoom 1.
# Needs: xvfb, xauth, xdotool, time.
set -euo pipefail

usage() {
  echo "usage: $0 BUILD_DIR[:BUILD_DIR...] [SECONDS] [ZOOM...]" >&2
  exit 2
}
[ "${1:-}" = "" ] && usage
BUILDS=()
IFS=: read -r -a dirs <<<"$1"
for dir in "${dirs[@]}"; do
  [ -x "$dir/src/ui/quelmora" ] || { echo "$dir/src/ui/quelmora: not found" >&2; usage; }
  BUILDS+=("$(cd "$dir" && pwd)")
done
SECONDS_TO_MEASURE=${2:-10}
ZOOMS=("${@:3}")
[ ${#ZOOMS[@]} -eq 0 ] && ZOOMS=(1)
ROUNDS=${ROUNDS:-1}

if [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
  MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 3200x2400x24" "$0" "$@"
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkfifo "$WORK/err"
# xvfb-run started the server beside this script.
XPID=$(pgrep -P "$PPID" -x Xvfb || true)
[ -n "$XPID" ] || { echo "the X server's process not found" >&2; exit 1; }

unset QT_QPA_PLATFORM
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
measure() {
  local build=$1 zoom=$2
  local bin=$build/src/ui/quelmora
  start_ns=$(date +%s%N)
  QUELMORA_TRACE_FIRST_FRAME=1 /usr/bin/time -v -o "$WORK/time.txt" "$bin" -geometry +0+0 --zoom "$zoom" 2>"$WORK/err" &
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

  sleep 2  # the rendering pass is over well before this
  t0=$(ticks "$pid")
  x0=$(ticks "$XPID")
  sleep "$SECONDS_TO_MEASURE"
  t1=$(ticks "$pid")
  x1=$(ticks "$XPID")
  hz=$(getconf CLK_TCK)

  xdotool mousemove $((86 * zoom)) $((362 * zoom)) click 1  # "Kilépés"
  wait "$timepid" || true

  percent() { awk -v a="$1" -v b="$2" -v hz="$hz" -v s="$SECONDS_TO_MEASURE" 'BEGIN { printf "%.2f", 100 * (b - a) / hz / s }'; }
  cpu=$(percent "$t0" "$t1")
  xcpu=$(percent "$x0" "$x1")
  rss=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$WORK/time.txt")
  status=$(awk -F: '/Exit status/ { gsub(/ /, "", $2); print $2 }' "$WORK/time.txt")
  local name=""
  [ ${#BUILDS[@]} -gt 1 ] && name="$build "
  echo "${name}zoom $zoom: first frame painted: ${first_ms:-?} ms after launch"
  echo "${name}zoom $zoom: replay CPU at the default slowdown: ${cpu} % of one core over ${SECONDS_TO_MEASURE} s"
  echo "${name}zoom $zoom: X server CPU meanwhile: ${xcpu} % of one core"
  echo "${name}zoom $zoom: peak resident memory: $((rss / 1024)) MiB (${rss} KiB)"
  echo "${name}zoom $zoom: exit status after Kilépés: ${status}"
  echo "$build $zoom ${first_ms:-nan} $cpu $xcpu $rss" >>"$WORK/all"
  exec 3<&-
}

for _ in $(seq "$ROUNDS"); do
  for build in "${BUILDS[@]}"; do
    for zoom in "${ZOOMS[@]}"; do
      measure "$build" "$zoom"
    done
  done
done

[ "$ROUNDS" -gt 1 ] || [ ${#BUILDS[@]} -gt 1 ] || exit 0
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { awk -v b="$1" -v z="$2" -v c="$3" '$1 == b && $2 == z { print $c }' "$WORK/all" | median; }
echo "medians over $ROUNDS rounds (first frame ms, program CPU %, X server CPU %, peak MiB; CPU as a ratio to zoom ${ZOOMS[0]}):"
for build in "${BUILDS[@]}"; do
  base_cpu=$(column_of "$build" "${ZOOMS[0]}" 4)
  base_x=$(column_of "$build" "${ZOOMS[0]}" 5)
  for zoom in "${ZOOMS[@]}"; do
    awk -v b="$build" -v z="$zoom" -v f="$(column_of "$build" "$zoom" 3)" -v c="$(column_of "$build" "$zoom" 4)" \
      -v x="$(column_of "$build" "$zoom" 5)" -v m="$(column_of "$build" "$zoom" 6)" -v bc="$base_cpu" -v bx="$base_x" \
      'BEGIN { printf "%s zoom %d: first frame %6.0f ms  program %6.2f %% (%.2f x)  X server %6.2f %% (%.2f x)  peak %4.0f MiB\n",
               b, z, f, c, (bc > 0 ? c / bc : 0), x, (bx > 0 ? x / bx : 0), m / 1024 }'
  done
done
