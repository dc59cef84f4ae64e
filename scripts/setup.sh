#!/usr/bin/env bash
# Installs, with Debian's package manager, whatever the build and the tests
# need and the machine does not have yet. Safe to run again: it installs
# nothing when everything is present.
set -euo pipefail

PACKAGES=(
  # build
  cmake make ninja-build g++ pkg-config dpkg-dev file
  qt6-base-dev libgif-dev libpng-dev
  # the window's sound: PulseAudio's simple API (PipeWire serves it too)
  libpulse-dev
  # translations: lupdate and lrelease, and their CMake functions
  qt6-l10n-tools qt6-tools-dev
  # the font of every label and control
  fonts-liberation2
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev
  xvfb xauth x11-utils x11-xserver-utils xdotool xclip imagemagick time
  # the window through AT-SPI: a session bus, the accessibility bus, Python's client
  dbus-daemon at-spi2-core python3-pyatspi python3-gi
  valgrind heaptrack
  # the window's sound recorded from a server of the test's own, on a null sink
  pulseaudio pulseaudio-utils
  # packaging: icon rendering at build time, and the package checks
  qt6-svg-dev
  lintian desktop-file-utils appstream man-db devscripts
  # arm64 cross build of the Qt-free core, its tests run under emulation
  # (scripts/test-arm64.sh); the target's libraries come from multiarch
  g++-aarch64-linux-gnu qemu-user-static
  libgtest-dev:arm64 libmpfr-dev:arm64
  # the web page (scripts/build-web.sh, scripts/test-web.sh): the core in
  # WebAssembly, its tests under Node, the font subset, the page in headless
  # Chromium through chromedriver and Selenium
  emscripten nodejs fonttools python3-fonttools
  chromium chromium-driver python3-selenium
  # the page's tests in a second engine (tests/web/engines: puppeteer-core
  # from npm, pinned by its package-lock.json)
  firefox-esr
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

# The arm64 packages above need arm64 as a foreign architecture.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $SUDO dpkg --add-architecture arm64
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
