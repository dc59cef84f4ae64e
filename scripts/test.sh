#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# normal build (tests, window under Xvfb, Debian package check), then the
# whole suite again in a second build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Ends with ctest's summary of the second run.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

scripts/setup.sh

JOBS=$(nproc)

echo "== normal build"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build" -j"$JOBS"
if [ -x "$ROOT/scripts/check-package.sh" ]; then
  echo "== Debian package"
  "$ROOT/scripts/check-package.sh" "$ROOT/build"
fi
echo "== tests"
ctest --test-dir "$ROOT/build" --output-on-failure -j"$JOBS"

echo "== sanitizer build"
cmake -S "$ROOT" -B "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUELMORA_SANITIZE=ON \
  -DQUELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$ROOT/build-asan" -j"$JOBS"
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$ROOT/build-asan" --output-on-failure -j"$JOBS"
