#!/usr/bin/env bash
# Installs what is missing, builds the program and starts the window.
# Options are passed on, e.g.: scripts/run.sh -geometry +300+200
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

scripts/setup.sh
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build" -j"$(nproc)" --target quelmora quelmora-export
exec "$ROOT/build/src/ui/quelmora" "$@"
