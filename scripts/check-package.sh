#!/usr/bin/env bash
# Builds the Debian package from an already built tree and checks it:
#   scripts/check-package.sh BUILD_DIR
# - lintian finds no errors;
# - the desktop entry and the AppStream metadata shipped in the package pass
#   desktop-file-validate and appstreamcli;
# - the package holds every file a desktop installation needs, the icons
#   have the sizes their folders promise and are not empty, and it depends
#   on the font and on the libraries dpkg-shlibdeps found;
# - the packaged programs run without a display, report the package's
#   version and quelmora-export writes a frame and links no Qt; every
#   option their --help lists is documented in their manual page, which man
#   formats without warnings.
# Prints a few summary lines on success; names every failed check and exits
# non-zero otherwise.
set -uo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 BUILD_DIR  (a configured and built tree)" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
if [ ! -f "$BUILD/CPackConfig.cmake" ]; then
  echo "check-package: $BUILD has no CPackConfig.cmake; configure it with cmake first" >&2
  exit 2
fi

for tool in cpack lintian desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps file man gzip convert objdump; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "check-package: '$tool' is missing; run scripts/setup.sh" >&2
    exit 2
  fi
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- build the package ------------------------------------------------------------
rm -f "$BUILD"/quelmora_*.deb
if ! (cd "$BUILD" && cpack -G DEB) >"$WORK/cpack.log" 2>&1; then
  cat "$WORK/cpack.log" >&2
  echo "FAIL: cpack could not build the package (log above)" >&2
  exit 1
fi
debs=("$BUILD"/quelmora_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  cat "$WORK/cpack.log" >&2
  echo "FAIL: expected exactly one quelmora_*.deb in $BUILD after cpack" >&2
  exit 1
fi
DEB=${debs[0]}
VERSION=$(dpkg-deb -f "$DEB" Version)
DEPENDS=$(dpkg-deb -f "$DEB" Depends)

# --- lintian ------------------------------------------------------------------------
# Errors fail the check; warnings are listed by tag. The note about running
# as root is not about the package.
lintian --fail-on error "$DEB" >"$WORK/lintian.log" 2>&1
lintian_status=$?
grep -v 'running with root privileges' "$WORK/lintian.log" >"$WORK/lintian.tags" || true
lintian_errors=$(grep -c '^E: ' "$WORK/lintian.tags" || true)
lintian_warnings=$(grep -c '^W: ' "$WORK/lintian.tags" || true)
if [ "$lintian_status" -ne 0 ] || [ "$lintian_errors" -ne 0 ]; then
  cat "$WORK/lintian.tags" >&2
  fail "lintian reports $lintian_errors error(s) (exit status $lintian_status)"
fi

# --- contents ------------------------------------------------------------------------
dpkg-deb -c "$DEB" | awk '{ print $NF }' | sed 's|^\./||' >"$WORK/contents"
expected=(
  usr/bin/quelmora
  usr/bin/quelmora-export
  usr/share/applications/quelmora.desktop
  usr/share/icons/hicolor/scalable/apps/quelmora.svg
  usr/share/metainfo/org.quelmora.quelmora.metainfo.xml
  usr/share/man/man1/quelmora.1.gz
  usr/share/man/man1/quelmora-export.1.gz
  usr/share/doc/quelmora/copyright
  usr/share/doc/quelmora/changelog.gz
)
# Every translation, compiled.
for ts in "$(dirname "$0")"/../translations/quelmora_*.ts; do
  name=$(basename "$ts" .ts)
  expected+=("usr/share/quelmora/translations/$name.qm")
done
ICON_SIZES=(16 32 48 64 128 256)
for size in "${ICON_SIZES[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/quelmora.png")
done
# The web page, where the build made it (it needs Emscripten): one file,
# at most 1.5 MB, with the core inside and no address outside it.
if [ -f "$BUILD/web-page/quelmora.html" ]; then
  expected+=(usr/share/quelmora/web/quelmora.html)
fi
for path in "${expected[@]}"; do
  grep -qxF "$path" "$WORK/contents" || fail "the package lacks /$path"
done
if grep -qxF usr/share/quelmora/web/quelmora.html "$WORK/contents"; then
  dpkg-deb -x "$DEB" "$WORK/web"
  page=$WORK/web/usr/share/quelmora/web/quelmora.html
  size=$(stat -c %s "$page")
  [ "$size" -le 1572864 ] || fail "the web page has $size bytes, more than 1.5 MB"
  grep -q 'QuelmoraCore' "$page" || fail "the web page lacks the WebAssembly core"
  grep -q 'SIL OPEN FONT LICENSE' "$page" || fail "the web page lacks its font's licence"
  ! grep -qE '(src|href)="https?:' "$page" || fail "the web page refers to an address outside it"
  grep -q 'OFL-1.1' "$WORK/web/usr/share/doc/quelmora/copyright" || fail "the copyright file lacks the font's licence"
fi

for dep in fonts-liberation2 libqt6core6 libqt6gui6 libpulse0; do
  [[ ", $DEPENDS," == *", $dep "* || ", $DEPENDS," == *", $dep,"* ]] ||
    fail "Depends lacks $dep (it reads: $DEPENDS)"
done

# --- the files as shipped --------------------------------------------------------------
ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT"

desktop=$ROOT/usr/share/applications/quelmora.desktop
if [ -f "$desktop" ]; then
  # Hints (several main categories) are not errors.
  if ! desktop-file-validate --no-hints "$desktop" >"$WORK/desktop.log" 2>&1 ||
     [ -s "$WORK/desktop.log" ]; then
    cat "$WORK/desktop.log" >&2
    fail "desktop-file-validate rejects quelmora.desktop"
  fi
fi

metainfo=$ROOT/usr/share/metainfo/org.quelmora.quelmora.metainfo.xml
if [ -f "$metainfo" ]; then
  if ! appstreamcli validate --no-net --pedantic "$metainfo" >"$WORK/appstream.log" 2>&1; then
    cat "$WORK/appstream.log" >&2
    fail "appstreamcli rejects the metainfo"
  fi
  grep -q "<release version=\"$VERSION\"" "$metainfo" ||
    fail "the metainfo has no release entry for version $VERSION"
fi

for size in "${ICON_SIZES[@]}"; do
  png=$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/quelmora.png
  [ -f "$png" ] || continue
  file -b "$png" | grep -q "^PNG image data, $size x $size," ||
    fail "icon ${size}x${size} is not a ${size}x${size} PNG: $(file -b "$png")"
  # The drawing covers most of its square: an icon that came out empty or
  # nearly transparent was not rendered from the SVG.
  coverage=$(convert "$png" -alpha extract -format '%[fx:mean]' info: 2>/dev/null || echo 0)
  awk -v c="$coverage" 'BEGIN { exit !(c > 0.5) }' ||
    fail "icon ${size}x${size} is almost empty (mean opacity $coverage)"
done

# --- the programs and their manual pages ---------------------------------------------
# Options a program's --help lists: words that start with - or -- after a
# blank, a comma, a bar or a bracket.
help_options() {
  grep -oE '(^|[][ ,|])--?[a-zA-Z][a-zA-Z0-9-]*' | sed -E 's/^[][ ,|]//' | sort -u
}

for program in quelmora quelmora-export; do
  exe=$ROOT/usr/bin/$program
  page=$ROOT/usr/share/man/man1/$program.1.gz
  [ -x "$exe" ] || continue

  # Both must answer --help and --version without a display.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --version 2>&1)
  [ "$out" = "$program $VERSION" ] ||
    fail "$program --version prints '$out', expected '$program $VERSION'"

  if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --help >"$WORK/$program.help" 2>&1; then
    fail "$program --help exits with a non-zero status"
  fi
  [ -f "$page" ] || continue
  if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" \
      >/dev/null 2>"$WORK/$program.man.log" || [ -s "$WORK/$program.man.log" ]; then
    cat "$WORK/$program.man.log" >&2
    fail "man reports problems in $program.1"
  fi
  gzip -dc "$page" | sed 's/\\-/-/g' >"$WORK/$program.man"
  grep -q "^\.TH .*\"quelmora $VERSION\"" "$WORK/$program.man" ||
    fail "$program.1 is not marked with version $VERSION"
  for opt in $(help_options <"$WORK/$program.help"); do
    grep -qE -- "(^|[^a-zA-Z0-9-])$opt([^a-zA-Z0-9-]|$)" "$WORK/$program.man" ||
      fail "$program --help lists $opt, but its manual page does not"
  done
done

if [ -x "$ROOT/usr/bin/quelmora-export" ]; then
  # Without any display, as on a server.
  if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      "$ROOT/usr/bin/quelmora-export" --frame 0 --png "$WORK/frame.png" 2>"$WORK/export.log"; then
    cat "$WORK/export.log" >&2
    fail "the packaged quelmora-export cannot write a frame"
  elif ! file -b "$WORK/frame.png" | grep -q '^PNG image data, 309 x 337,'; then
    fail "the packaged quelmora-export wrote $(file -b "$WORK/frame.png"), not a 309 x 337 PNG"
  fi
  # The exporter is plain C++ on libpng and giflib: no Qt library at all.
  qt_needed=$(objdump -p "$ROOT/usr/bin/quelmora-export" | awk '$1 == "NEEDED" && $2 ~ /^libQt/ { print $2 }')
  [ -z "$qt_needed" ] || fail "the packaged quelmora-export links Qt: ${qt_needed//$'\n'/ }"
fi

# --- hardening -----------------------------------------------------------------------------
# Stack protector, fortified libc calls, PIE, RELRO and immediate binding in
# both shipped programs. A program that happens to call no fortifiable libc
# function is reported as "unknown", which hardening-check accepts.
# Control-flow protection is not among Debian 12's default flags (the
# system's start-up objects lack its marks), so it is not asked for.
if command -v hardening-check >/dev/null 2>&1; then
  for program in quelmora quelmora-export; do
    exe=$ROOT/usr/bin/$program
    [ -x "$exe" ] || continue
    if ! hardening-check --nocfprotection "$exe" >"$WORK/$program.hardening" 2>&1; then
      cat "$WORK/$program.hardening" >&2
      fail "$program is built without some of the distribution's hardening"
    fi
  done
else
  fail "hardening-check is missing (package devscripts); run scripts/setup.sh"
fi

# --- summary ------------------------------------------------------------------------------
if [ "$failures" -ne 0 ]; then
  echo "check-package: $failures check(s) failed for $(basename "$DEB")" >&2
  exit 1
fi
warning_tags=$(grep '^W: ' "$WORK/lintian.tags" | awk '{ print $3 }' | sort -u | paste -sd' ' -)
echo "package: $DEB ($(stat -c %s "$DEB") bytes, $(grep -vc '/$' "$WORK/contents") files)"
echo "depends: $DEPENDS"
echo "lintian: 0 errors, $lintian_warnings warning(s)${warning_tags:+: $warning_tags}"
echo "desktop entry, AppStream metadata, icons, manual pages, programs and hardening: OK"
