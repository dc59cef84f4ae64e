#!/usr/bin/env bash
# Installs what is missing, builds the program and starts the window.
# Options are passed on, e.g.: scripts/run.sh -geometry +300+200
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

scripts/setup.sh --run
# Only what running needs: no tests, benchmarks or web page (the test
# command configures the same tree with them again).
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUELMORA_BUILD_TESTS=OFF -DQUELMORA_BUILD_BENCH=OFF -DQUELMORA_WEB_PAGE=OFF >/dev/null
cmake --build "$ROOT/build" -j"$(nproc)" --target quelmora quelmora-export
exec "$ROOT/build/src/ui/quelmora" "$@"
