#!/bin/sh
# Writes src/wave/BesselZeros.generated.h from scripts/bessel-zeros.c (needs
# libmpfr-dev, which scripts/setup.sh installs). The test of the zeros
# computes them again with MPFR and compares.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cc -O2 -std=c11 -o "$tmp/bessel-zeros" "$here/scripts/bessel-zeros.c" -lmpfr -lgmp
"$tmp/bessel-zeros" > "$tmp/out.h"
mv "$tmp/out.h" "$here/src/wave/BesselZeros.generated.h"
echo "wrote src/wave/BesselZeros.generated.h"
