#!/usr/bin/env bash
# Cross-builds the Qt-free core for arm64 (build-arm64, with
# cmake/aarch64-linux-gnu.cmake) and runs its tests under qemu through
# ctest. Emulation is slow, so the long checks run a representative subset:
# QUELMORA_FRAME_SPACE=sample (every shape and node count, fewer amplitudes
# and frames) and QUELMORA_EXTENDED_SCALE=0.1 (a tenth of the random
# operands). Both can be overridden from the environment. Ends with ctest's
# summary.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

scripts/setup.sh

JOBS=$(nproc)
export QUELMORA_FRAME_SPACE="${QUELMORA_FRAME_SPACE:-sample}"
export QUELMORA_EXTENDED_SCALE="${QUELMORA_EXTENDED_SCALE:-0.1}"

echo "== arm64 cross build (core only)"
cmake -S "$ROOT" -B "$ROOT/build-arm64" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="${QUELMORA_CXX_FLAGS_RELWITHDEBINFO:--O2 -g -DNDEBUG}" \
  -DQUELMORA_FRAME_SPACE="$QUELMORA_FRAME_SPACE" --no-warn-unused-cli >/dev/null
cmake --build "$ROOT/build-arm64" -j"$JOBS"
file "$ROOT/build-arm64/tests/extended_tests" | grep -q "ARM aarch64" || {
  echo "build-arm64 does not hold arm64 binaries" >&2
  exit 1
}
echo "== core tests under qemu-aarch64"
ctest --test-dir "$ROOT/build-arm64" --output-on-failure -j"$JOBS"
