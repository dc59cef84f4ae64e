#!/usr/bin/env bash
# The web page's tests: the Qt-free core and the page's bindings built for
# WebAssembly (scripts/build-web.sh) with their tests run under Node through
# ctest, then the page in headless Chromium (tests/web/test_page.py, driven
# by chromedriver through Selenium; its frames are compared with
# quelmora-export's from the normal build). Node runs WebAssembly far slower
# than native code, so the long checks run a representative subset: the
# frame digests of every string, the circle with one x node line and the
# rectangle with one (all their y and circular nodes, amplitudes 1, 50, 295
# and 500, all frames), and a tenth of the random operands. First it checks
# that the page teachers download (docs/quelmora.html) is byte for byte the
# page just built, and last it runs the page's main tests again in Firefox
# ESR (tests/web/engines). Prints one ctest-style summary per part. Skips,
# saying so, without emcc or Chromium.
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

for tool in emcc chromium chromedriver; do
  if ! command -v "$tool" >/dev/null; then
    echo "web: skipped: $tool is missing (scripts/setup.sh installs it)"
    exit 0
  fi
done
[ -x "$EXPORT" ] || { echo "web: $EXPORT is missing: build the normal build first" >&2; exit 1; }

if [ "$BUILT" -eq 1 ]; then
  PAGE=$ROOT/build-web/quelmora.html
  [ -f "$PAGE" ] || { echo "web: $PAGE is missing: run scripts/build-web.sh --tests first" >&2; exit 1; }
else
  PAGE=$("$ROOT/scripts/build-web.sh" --tests)
fi

export QUELMORA_FRAME_SPACE=sample QUELMORA_EXTENDED_SCALE="${QUELMORA_EXTENDED_SCALE:-0.1}"
status=0
echo "== the page to download, docs/quelmora.html, against this build"
if cmp "$PAGE" "$ROOT/docs/quelmora.html"; then
  echo "100% tests passed, 0 tests failed out of 1"
else
  echo "FAIL: docs/quelmora.html (not this build's page: run scripts/build-web.sh --publish and commit it)"
  echo "0% tests passed, 1 tests failed out of 1"
  status=1
fi
echo "== WebAssembly core and bindings under Node"
ctest --test-dir "$ROOT/build-web" --output-on-failure -j"$(nproc)" \
  -E 'FrameDigests\.MatchRelease100/(circle_x0|rectangle_x([02-9]|10))$' || status=$?
echo "== the page in headless Chromium"
/usr/bin/python3 "$ROOT/tests/web/test_page.py" "$PAGE" "$EXPORT" || status=$?
echo "== the page in headless Firefox ESR (puppeteer-core over WebDriver BiDi)"
ENGINES=$ROOT/tests/web/engines
if ! command -v firefox-esr >/dev/null || ! command -v npm >/dev/null; then
  echo "web: Firefox part skipped: firefox-esr or npm is missing (scripts/setup.sh installs them)"
else
  # puppeteer-core as its lock file pins it, installed again when the lock changes
  if [ "$ENGINES/package-lock.json" -nt "$ENGINES/node_modules/.package-lock.json" ]; then
    (cd "$ENGINES" && npm ci --no-audit --no-fund >/dev/null) || status=$?
  fi
  node "$ENGINES/test_engines.mjs" "$PAGE" "$EXPORT" firefox || status=$?
  echo "== the page's sound in headless Firefox ESR and Chromium (OfflineAudioContext)"
  node "$ENGINES/test_sound.mjs" "$PAGE" "$EXPORT" firefox || status=$?
  node "$ENGINES/test_sound.mjs" "$PAGE" "$EXPORT" chrome || status=$?
fi
exit "$status"
