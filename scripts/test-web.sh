#!/usr/bin/env bash
# The web page's tests: the Qt-free core and the page's bindings built for
# WebAssembly (scripts/build-web.sh) with their tests run under Node through
# ctest, then the page in headless Chromium and Firefox ESR
# (tests/web/engines/test_engines.mjs, driven by puppeteer-core; its frames
# are compared with quelmora-export's from the normal build), registered
# with ctest by tests/web/CMakeLists.txt together with the check that the
# page teachers download (docs/quelmora.html) is byte for byte the page
# just built. Node runs WebAssembly far slower than native code, so the
# long checks run a representative subset: the frame digests of every
# string, the circle with one x node line and the rectangle with one (all
# their y and circular nodes, amplitudes 1, 50, 295 and 500, all frames),
# and a tenth of the random operands. Skips, saying so, without emcc, Node,
# npm, Chromium or Firefox ESR.
#   scripts/test-web.sh [--built] [EXPORT_TOOL]
# EXPORT_TOOL defaults to build/tools/quelmora-export. --built takes
# build-web as scripts/build-web.sh --tests left it (the test command builds
# it once, before the package that carries the page).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILT=0
if [ "${1:-}" = "--built" ]; then
  BUILT=1
  shift
fi
EXPORT=${1:-$ROOT/build/tools/quelmora-export}

for tool in emcc node npm chromium firefox-esr; do
  if ! command -v "$tool" >/dev/null; then
    echo "web: skipped: $tool is missing (scripts/setup.sh installs it)"
    exit 0
  fi
done
[ -x "$EXPORT" ] || { echo "web: $EXPORT is missing: build the normal build first" >&2; exit 1; }
EXPORT=$(realpath "$EXPORT")

if [ "$BUILT" -eq 1 ]; then
  PAGE=$ROOT/build-web/quelmora.html
  [ -f "$PAGE" ] || { echo "web: $PAGE is missing: run scripts/build-web.sh --tests first" >&2; exit 1; }
else
  PAGE=$("$ROOT/scripts/build-web.sh" --tests)
fi

export QUELMORA_FRAME_SPACE=sample QUELMORA_EXTENDED_SCALE="${QUELMORA_EXTENDED_SCALE:-0.1}"
status=0
echo "== WebAssembly core and bindings under Node"
ctest --test-dir "$ROOT/build-web" --output-on-failure -j"$(nproc)" \
  -E 'FrameDigests\.MatchRelease100/(circle_x0|rectangle_x([02-9]|10))$' || status=$?
echo "== the page in headless Chromium and Firefox ESR, and the page to download"
ENGINES=$ROOT/tests/web/engines
# puppeteer-core as its lock file pins it, installed again when the lock changes
if [ "$ENGINES/package-lock.json" -nt "$ENGINES/node_modules/.package-lock.json" ]; then
  (cd "$ENGINES" && npm ci --no-audit --no-fund >/dev/null)
fi
cmake -S "$ROOT/tests/web" -B "$ROOT/build-web/page-tests" -DPAGE="$PAGE" -DEXPORT="$EXPORT" \
  -DPUBLISHED="$ROOT/docs/quelmora.html" >/dev/null
ctest --test-dir "$ROOT/build-web/page-tests" --output-on-failure -j"$(nproc)" || status=$?
exit "$status"
