#!/usr/bin/env bash
# Builds the web page: the Qt-free core and the page's bindings in
# WebAssembly (build-web, with Debian's Emscripten and
# cmake/emscripten.cmake), then one HTML file with everything inside
# (web/make-page.py). Prints the file's path.
#   scripts/build-web.sh            writes build-web/quelmora.html
#   scripts/build-web.sh --tests    also builds the core's tests for Node
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${QUELMORA_WEB_BUILD:-$ROOT/build-web}

# Emscripten's optimizer finds its Node modules here.
export NODE_PATH=/usr/share/nodejs
TARGETS=(--target quelmora_core)
[ "${1:-}" = "--tests" ] && TARGETS=()

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQUELMORA_FRAME_SPACE=sample --no-warn-unused-cli >/dev/null
cmake --build "$BUILD" -j"$(nproc)" "${TARGETS[@]}" >&2
# Debian's Python, with Debian's fonttools
/usr/bin/python3 "$ROOT/web/make-page.py" "$BUILD/web/quelmora_core.js" "$BUILD/quelmora.html"
echo "$BUILD/quelmora.html"
