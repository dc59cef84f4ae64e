#!/usr/bin/env bash
# Builds the web page: the Qt-free core and the page's bindings in
# WebAssembly (build-web, with Debian's Emscripten and
# cmake/emscripten.cmake), then one HTML file with everything inside
# (web/make-page.py). Prints the file's path.
#   scripts/build-web.sh            writes build-web/quelmora.html
#   scripts/build-web.sh --tests    also builds the core's tests for Node
#   scripts/build-web.sh --publish  also copies the page to docs/quelmora.html,
#                                   the file teachers download (scripts/test-web.sh
#                                   checks that it equals a fresh build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${QUELMORA_WEB_BUILD:-$ROOT/build-web}

# Emscripten's optimizer finds its Node modules here.
export NODE_PATH=/usr/share/nodejs
TARGETS=(--target quelmora_core)
PUBLISH=0
for arg in "$@"; do
  case $arg in
    --tests) TARGETS=() ;;
    --publish) PUBLISH=1 ;;
    *) echo "usage: scripts/build-web.sh [--tests] [--publish]" >&2; exit 2 ;;
  esac
done

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQUELMORA_FRAME_SPACE=sample --no-warn-unused-cli >/dev/null
cmake --build "$BUILD" -j"$(nproc)" "${TARGETS[@]}" >&2
# Debian's Python, with Debian's fonttools
/usr/bin/python3 "$ROOT/web/make-page.py" "$BUILD/web/quelmora_core.js" "$BUILD/quelmora.html"
if [ "$PUBLISH" -eq 1 ]; then
  cp "$BUILD/quelmora.html" "$ROOT/docs/quelmora.html"
  echo "$ROOT/docs/quelmora.html"
else
  echo "$BUILD/quelmora.html"
fi
