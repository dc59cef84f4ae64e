#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   scripts/test.sh           the whole suite: the web page built once (the
#                             core in WebAssembly and its tests), the normal
#                             build (its tests, the window under Xvfb, the
#                             Debian package with that page), the Qt-free core
#                             cross-built for arm64 and run under qemu, the
#                             web page's tests (under Node and in headless
#                             Chromium and Firefox ESR), then a second build with
#                             AddressSanitizer and UBSan and its tests
#   scripts/test.sh --quick   the normal build and its tests; those labelled
#                             "full" (the whole-space frame digests, the
#                             exhaustive comparisons, the long soak) run on
#                             a sample, memcheck not at all
# Every phase runs, whatever became of the ones before it (a phase whose
# build failed is reported as not run). The phases that need nothing of the
# normal build (the web build, arm64, the sanitizer build and its tests)
# run beside it, their output shown when they are done. Every phase prints
# its wall time; the last lines are a table of the phases, the failed tests
# each with its phase, and the count of tests passed and failed over all
# runs. The exit status is non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

QUICK=0
case "${1:-}" in
  --quick) QUICK=1 ;;
  "") ;;
  -h|--help)
    sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'
    exit 0 ;;
  *)
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 2 ;;
esac

JOBS=$(nproc)
LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT
# What every phase leaves, one line each, whichever side it ran on.
: >"$LOGS/phases"
: >"$LOGS/failures"
: >"$LOGS/counts"

# The sample of the long checks: every shape and node count at fewer
# amplitudes and frames, a tenth of the random operands, a shorter walk.
SAMPLE_ENV=(QUELMORA_FRAME_SPACE=sample QUELMORA_EXTENDED_SCALE=0.1 QUELMORA_SOAK_EVENTS=10000)

# phase NAME COMMAND...: runs one phase with its output also in a log;
# prints and records its wall time and processor time, its counts, and on
# failure the tests it names as failed (or the phase itself when it names
# none).
phase() {
  local name=$1
  shift
  local log=$LOGS/phase-${name//[^A-Za-z0-9]/_}.log
  echo "== $name"
  local start end status
  start=$(date +%s.%N)
  # In a subshell of its own, whose `times` counts the phase's processes
  # and nothing that runs beside it.
  (
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    times >"$log.times"
    exit "$status"
  )
  status=$?
  end=$(date +%s.%N)
  local seconds cpu
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }')
  # The second line: user and system time of the waited-for children.
  cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%.0f", t }' \
    "$log.times")
  printf '%-44s %5s s %6s s%s\n' "$name" "$seconds" "$cpu" \
    "$([ "$status" -eq 0 ] || echo '  FAILED')" >>"$LOGS/phases"
  echo "== $name: ${seconds} s, processor ${cpu} s"
  add_counts "$log"
  if [ "$status" -ne 0 ]; then
    failed_tests "$log" | sed "s/^/$name: /" >"$log.failed"
    [ -s "$log.failed" ] || echo "$name: the phase failed (its output is above)" >"$log.failed"
    cat "$log.failed" >>"$LOGS/failures"
  fi
  return "$status"
}

# not_run NAME WHY: records a phase that could not run.
not_run() {
  echo "== $1: not run: $2"
  printf '%-44s %7s %8s  FAILED\n' "$1" "-" "-" >>"$LOGS/phases"
  echo "$1: not run: $2" >>"$LOGS/failures"
}

SUMMARY='^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+'

# add_counts LOG: records the counts of every ctest summary line in LOG as
# "passed failed".
add_counts() {
  grep -E "$SUMMARY" "$1" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2 \1/' |
    awk '{ print $1 - $2, $2 }' >>"$LOGS/counts"
}

# failed_tests LOG: the failed tests a log names, one a line: ctest's list
# ("  12 - render.Foo (Failed)") and, for a binary that ran all its cases as
# one ctest test, GoogleTest's ("[  FAILED  ] Suite.Case").
failed_tests() {
  # ctest lists skipped and disabled tests the same way, as tests that did
  # not run: they are no failure.
  sed -nE -e '/^[[:space:]]*[0-9]+ - [^ ]+ \((Skipped|Disabled)\)$/d' \
          -e 's/^[[:space:]]*[0-9]+ - ([^ ]+) \((.*)\)$/\1 (\2)/p' \
          -e 's/^\[  FAILED  \] ([^ ,]+\.[^ ,]+)([ ,].*)?$/  case \1/p' "$1" | awk '!seen[$0]++'
}

# Build trees made here use Ninja (a tree made before keeps its generator):
# it starts the compilers sooner than make's recursive passes and keeps
# every core busy to the end.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

# The builds' debug information is line tables only (-g1): enough for every
# backtrace, a sanitizer's report and valgrind's, and a fifth less compile
# time than full debug information. It never changes the code generated.
LINE_TABLES_ONLY="-O2 -g1 -DNDEBUG"
export QUELMORA_CXX_FLAGS_RELWITHDEBINFO=$LINE_TABLES_ONLY

configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -DQUELMORA_WERROR=ON "$@" >/dev/null && cmake --build "$dir" -j"$JOBS"
}

# The web page and the core's WebAssembly tests, built once (the package
# takes this page, the web phase tests it), then the arm64 core, then the
# sanitizer build: none of them needs the normal build. The sanitizer build
# runs the exhaustive checks on their sample (they ran whole in the normal
# build) and has no page, package or benchmarks: only what runs under the
# sanitizers, optimized a little.
beside() {
  if command -v emcc >/dev/null; then
    if phase "web build" scripts/build-web.sh --tests; then
      echo ok >"$LOGS/web-built"
    else
      echo failed >"$LOGS/web-built"
    fi
  else
    echo "== web build: skipped: emcc is missing (scripts/setup.sh installs it)"
    echo missing >"$LOGS/web-built"
  fi
  phase "arm64 core under qemu" scripts/test-arm64.sh
  if phase "sanitizer build" configure_and_build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DQUELMORA_SANITIZE=ON -DQUELMORA_BUILD_BENCH=OFF; then
    phase "tests under AddressSanitizer and UBSan" env "${SAMPLE_ENV[@]}" \
      ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1" \
      LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
      UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      ctest --test-dir "$ROOT/build-asan" --output-on-failure -j"$JOBS"
  else
    not_run "tests under AddressSanitizer and UBSan" "the sanitizer build failed"
  fi
}

# web_built: waits for the web build beside; prints ok, failed or missing.
web_built() {
  while [ ! -s "$LOGS/web-built" ]; do sleep 2; done
  cat "$LOGS/web-built"
}

phase "set-up" scripts/setup.sh

BESIDE=
if [ "$QUICK" -eq 0 ]; then
  echo "== web build, arm64 and the sanitizer build run beside the normal build; their output follows it"
  beside >"$LOGS/beside.out" 2>&1 &
  BESIDE=$!
  # Both chains take about as long, so both run at the same priority.
fi

# The normal build leaves the page out: it is being built beside it. The
# package phase then names the page built there to the same tree, and a
# plain build (as anyone would run it) takes it before the package is made.
if phase "normal build" configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$LINE_TABLES_ONLY" -DQUELMORA_BUILD_TESTS=ON -DQUELMORA_BUILD_BENCH=ON \
    -DQUELMORA_WEB_PAGE=OFF -DQUELMORA_WEB_PAGE_FILE=; then
  if [ "$QUICK" -eq 0 ]; then
    phase "tests" ctest --test-dir "$ROOT/build" --output-on-failure -j"$JOBS"
    case $(web_built) in
      ok) phase "Debian package" sh -c 'cmake -S "$1" -B "$2" -DQUELMORA_WEB_PAGE=ON \
              -DQUELMORA_WEB_PAGE_FILE="$1/build-web/quelmora.html" >/dev/null &&
            cmake --build "$2" && scripts/check-package.sh "$2"' sh "$ROOT" "$ROOT/build" ;;
      failed) not_run "Debian package" "the web build failed (the package carries its page)" ;;
      *) phase "Debian package" scripts/check-package.sh "$ROOT/build" ;;
    esac
  else
    phase "tests" ctest --test-dir "$ROOT/build" --output-on-failure -j"$JOBS" -LE '^full$'
    phase "tests labelled full, on a sample" env "${SAMPLE_ENV[@]}" \
      ctest --test-dir "$ROOT/build" --output-on-failure -j"$JOBS" -L '^full$' -E '^soak\.memcheck$'
  fi
else
  not_run "tests" "the normal build failed"
  [ "$QUICK" -eq 1 ] || not_run "Debian package" "the normal build failed"
fi

if [ "$QUICK" -eq 0 ]; then
  case $(web_built) in
    missing) echo "== web: skipped: emcc is missing (scripts/setup.sh installs it)" ;;
    failed) not_run "web" "the web build failed" ;;
    ok)
      if [ -x "$ROOT/build/tools/quelmora-export" ]; then
        phase "web" scripts/test-web.sh --built "$ROOT/build/tools/quelmora-export"
      else
        not_run "web" "the normal build has no quelmora-export to compare the page with"
      fi ;;
  esac
  wait "$BESIDE"
  echo
  echo "== the phases run beside the normal build"
  cat "$LOGS/beside.out"
fi

echo
echo "== phases: wall time, processor time (user and system, all cores)"
cat "$LOGS/phases"
if [ -s "$LOGS/failures" ]; then
  echo "== failed"
  cat "$LOGS/failures"
fi
read -r PASSED FAILED < <(awk '{ p += $1; f += $2 } END { print p + 0, f + 0 }' "$LOGS/counts")
echo "tests: $PASSED passed, $FAILED failed"
[ ! -s "$LOGS/failures" ] && [ "$FAILED" -eq 0 ]
