#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   scripts/test.sh           the whole suite: the normal build (tests, the
#                             window under Xvfb, the Debian package check),
#                             the Qt-free core cross-built for arm64 and run
#                             under qemu, the web page (the core in
#                             WebAssembly under Node, the page in headless
#                             Chromium), then everything again in a second
#                             build with AddressSanitizer and UBSan
#   scripts/test.sh --quick   the normal build and its tests only
# Every phase prints its wall time; the last lines are a table of the phases
# and the count of tests passed and failed over all runs.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

QUICK=0
case "${1:-}" in
  --quick) QUICK=1 ;;
  "") ;;
  -h|--help)
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
    exit 0 ;;
  *)
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 2 ;;
esac

JOBS=$(nproc)
LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT

PHASES=()
PASSED=0
FAILED=0
STATUS=0

# phase NAME COMMAND...: runs one phase, prints and records its wall time.
phase() {
  local name=$1
  shift
  echo "== $name"
  local start end status=0
  start=$(date +%s.%N)
  "$@" || status=$?
  end=$(date +%s.%N)
  local seconds
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }')
  PHASES+=("$(printf '%-44s %5s s%s' "$name" "$seconds" "$([ "$status" -eq 0 ] || echo '  FAILED')")")
  echo "== $name: ${seconds} s"
  return "$status"
}

SUMMARY='^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+'

# add_line LINE: adds the counts of one ctest-style summary line.
add_line() {
  local failed total
  failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$1")
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$1")
  PASSED=$((PASSED + total - failed))
  FAILED=$((FAILED + failed))
}

# add_counts LOG: adds the counts of the last ctest summary in LOG.
add_counts() {
  local line
  line=$(grep -E "$SUMMARY" "$1" | tail -n 1 || true)
  [ -n "$line" ] || return 0
  add_line "$line"
}

# run_ctest BUILD_DIR: the whole suite of one build.
run_ctest() {
  local log=$LOGS/ctest-$(basename "$1").log status=0
  ctest --test-dir "$1" --output-on-failure -j"$JOBS" 2>&1 | tee "$log" || status=$?
  add_counts "$log"
  return "$status"
}

# The Qt-free core cross-built for arm64, its tests under emulation; the
# script ends with ctest's summary.
run_arm64() {
  local log=$LOGS/arm64.log status=0
  "$ROOT/scripts/test-arm64.sh" 2>&1 | tee "$log" || status=$?
  add_counts "$log"
  return "$status"
}

# The web page: the WebAssembly core's tests under Node and the page in
# Chromium, each ending with its own summary; both count.
run_web() {
  local log=$LOGS/web.log status=0 line
  "$ROOT/scripts/test-web.sh" "$ROOT/build/tools/quelmora-export" 2>&1 | tee "$log" || status=$?
  while IFS= read -r line; do add_line "$line"; done < <(grep -E "$SUMMARY" "$log" || true)
  return "$status"
}

finish() {
  echo
  echo "== phases"
  printf '%s\n' "${PHASES[@]}"
  echo "tests: $PASSED passed, $FAILED failed"
}

configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -DQUELMORA_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
}

normal() {
  phase "normal build" configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    if [ "$QUICK" -eq 0 ]; then
      phase "Debian package" "$ROOT/scripts/check-package.sh" "$ROOT/build"
    fi &&
    phase "tests" run_ctest "$ROOT/build"
}

sanitized() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # The exhaustive comparisons ran in the normal build; here a representative
  # sample of them (every shape and node count, fewer amplitudes and random
  # operands) keeps the slower instrumented run short.
  export QUELMORA_FRAME_SPACE=sample QUELMORA_EXTENDED_SCALE=0.1
  phase "sanitizer build" configure_and_build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug \
      -DQUELMORA_SANITIZE=ON -DQUELMORA_BUILD_BENCH=OFF &&
    phase "tests under AddressSanitizer and UBSan" run_ctest "$ROOT/build-asan"
}

phase "set-up" scripts/setup.sh || STATUS=$?
if [ "$STATUS" -eq 0 ]; then
  normal || STATUS=$?
fi
if [ "$STATUS" -eq 0 ] && [ "$QUICK" -eq 0 ]; then
  phase "arm64 core under qemu" run_arm64 || STATUS=$?
fi
if [ "$STATUS" -eq 0 ] && [ "$QUICK" -eq 0 ]; then
  phase "web" run_web || STATUS=$?
fi
if [ "$STATUS" -eq 0 ] && [ "$QUICK" -eq 0 ]; then
  sanitized || STATUS=$?
fi
finish
exit "$STATUS"
