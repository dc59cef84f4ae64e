#!/usr/bin/env bash
# Installs, with Debian's package manager, whatever the build and the tests
# need and the machine does not have yet. Safe to run again: it installs
# nothing when everything is present.
#   scripts/setup.sh         everything: building, running and every test
#   scripts/setup.sh --run   only what building and running the window and
#                            the exporter need (scripts/run.sh): no browser,
#                            Emscripten, emulator or cross tool chain
set -euo pipefail

TIER=all
case "${1:-}" in
  --run) TIER=run ;;
  "") ;;
  *) echo "usage: scripts/setup.sh [--run]" >&2; exit 2 ;;
esac

# Building and running the window and the exporter.
RUN_PACKAGES=(
  cmake make ninja-build g++ pkg-config
  qt6-base-dev libgif-dev libpng-dev libxcb1-dev
  # the window's sound: PulseAudio's simple API (PipeWire serves it too)
  libpulse-dev
  # translations: lupdate and lrelease, and their CMake functions
  qt6-l10n-tools qt6-tools-dev
  # the font of every label and control, and fontconfig's headers (the
  # window sets fontconfig up itself)
  fonts-liberation2 libfontconfig-dev
  # the icons, rendered from their drawing at build time
  qt6-svg-dev
)

# Everything else the tests, the package and the web page need.
TEST_PACKAGES=(
  dpkg-dev file
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev
  xvfb xauth x11-utils x11-xserver-utils xdotool xclip imagemagick time
  # the window through AT-SPI: a session bus, the accessibility bus, Python's client
  dbus-daemon at-spi2-core python3-pyatspi python3-gi
  # the window as a screen reader speaks it: Orca under a window manager,
  # speech-dispatcher with espeak-ng on libao's null driver
  orca openbox speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins libao4
  valgrind heaptrack
  # the file writer on exFAT and FAT images through FUSE: file systems
  # without hard links or permissions
  dosfstools exfatprogs exfat-fuse fusefat
  # the window's sound recorded from a server of the test's own, on a null sink
  pulseaudio pulseaudio-utils
  # packaging: the package checks
  lintian desktop-file-utils appstream man-db devscripts
  # arm64 cross build of the Qt-free core, its tests run under emulation
  # (scripts/test-arm64.sh); the target's libraries come from multiarch
  g++-aarch64-linux-gnu qemu-user-static
  libgtest-dev:arm64 libmpfr-dev:arm64
  # the web page (scripts/build-web.sh, scripts/test-web.sh): the core in
  # WebAssembly, its tests under Node, the font subset, the page in headless
  # Chromium and Firefox ESR (tests/web/engines: puppeteer-core from npm,
  # pinned by its package-lock.json)
  emscripten nodejs fonttools python3-fonttools
  chromium firefox-esr
)

# npm, for the page tests' client (npm ci in tests/web/engines): Debian's
# package where no npm comes with the Node.js installed (some builds of
# Node.js carry their own).
if ! command -v npm >/dev/null; then
  PACKAGES+=(npm)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

PACKAGES=("${RUN_PACKAGES[@]}")
if [ "$TIER" = all ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
  # The arm64 packages above need arm64 as a foreign architecture.
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $SUDO dpkg --add-architecture arm64
  fi
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null
