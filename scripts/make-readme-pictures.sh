#!/usr/bin/env bash
# Makes the README's pictures from a built tree:
#   docs/window.png    a screenshot of the real window under Xvfb, after it
#                      has rendered its first pass and been stopped
#   docs/membrane.gif  one period of a circular membrane, by quelmora-export
#   docs/drum-designed.png, docs/drum-exact.png  the circle with one circular
#                      node as designed and as the exact modes draw it
#                      (--modes exact), by quelmora-export
#   docs/window-zoom2.png  the window at --zoom 2 with a rectangle preset,
#                      stopped the same way
#   docs/window-en.png, docs/window-ro.png, docs/window-uk.png  the window in
#                      English, Romanian and Ukrainian (--lang), stopped the
#                      same way
#   docs/web-and-window.png  the web page in headless Chromium (build-web,
#                      scripts/build-web.sh), stopped on frame 5, beside
#                      docs/window.png
# Usage: scripts/make-readme-pictures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
APP="$BUILD/src/ui/quelmora"
EXPORT="$BUILD/tools/quelmora-export"
for f in "$APP" "$EXPORT"; do
  [ -x "$f" ] || { echo "make-readme-pictures: $f is missing; build first" >&2; exit 2; }
done
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "make-readme-pictures: $tool is missing; run scripts/setup.sh" >&2; exit 2; }
done

"$EXPORT" --shape circle --x-nodes 1 --ring-nodes 1 --amplitude 50 --slowdown 60 --gif docs/membrane.gif
"$EXPORT" --lang en --shape circle --ring-nodes 1 --frame 0 --png docs/drum-designed.png
"$EXPORT" --lang en --modes exact --shape circle --ring-nodes 1 --slowdown 30 --frame 0 --png docs/drum-exact.png

# The window at (0, 0) of a small screen; let it render a pass and replay a
# while, stop it with "Egy lépés", then photograph its rectangle.
xvfb-run -a -s "-screen 0 640x480x24" bash -c '
  set -euo pipefail
  "$1" -geometry +0+0 &
  pid=$!
  sleep 2
  # "Egy lépés" sits in Panel1 at (92, 16) of its client area, 2 px in
  # from the panel at (8, 24): its centre on the screen is about (134, 54).
  xdotool mousemove 134 54 click 1
  sleep 0.3
  import -window root -crop 517x398+0+0 +repage docs/window.png
  kill "$pid"
  wait "$pid" 2>/dev/null || true
' _ "$APP"
# In other languages: the same window and picture with their captions and
# labels.
for lang in en ro uk; do
  xvfb-run -a -s "-screen 0 640x480x24" bash -c '
    set -euo pipefail
    "$1" -geometry +0+0 --lang "$2" &
    pid=$!
    sleep 2
    xdotool mousemove 134 54 click 1
    sleep 0.3
    import -window root -crop 517x398+0+0 +repage "docs/window-$2.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  ' _ "$APP" "$lang"
done
# The projector: zoom 2, a preset, stopped; "Egy lépés" is at twice its place.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  "$1" -geometry +0+0 --zoom 2 --shape rectangle --x-nodes 2 --y-nodes 1 --amplitude 80 &
  pid=$!
  sleep 2
  xdotool mousemove 268 108 click 1 mousemove 1270 1010
  sleep 0.3
  import -window root -crop 1034x796+0+0 +repage docs/window-zoom2.png
  kill "$pid"
  wait "$pid" 2>/dev/null || true
' _ "$APP"
# The page beside the window, 8 pixels apart on a white ground (the page
# driven by puppeteer-core, as tests/web/engines/package-lock.json pins it).
PAGE=$(scripts/build-web.sh)
[ -d tests/web/engines/node_modules ] || (cd tests/web/engines && npm ci --no-audit --no-fund >/dev/null)
shot=$(mktemp --suffix=.png)
node tests/web/engines/screenshot.mjs "$PAGE" "$shot" 5
convert "$shot" \( -size 8x398 xc:white \) docs/window.png +append docs/web-and-window.png
rm -f "$shot"
# The page on three screens, in device pixels: display scaling of 125 % and
# 150 %, and a phone of ratio 3.
for screen in 125:800x600@1.25 150:700x500@1.5 phone:390x844@3m; do
  node tests/web/engines/screenshot.mjs "$PAGE" "docs/web-${screen%%:*}.png" 5 \
    "shape=rectangle&x-nodes=2&y-nodes=1&amplitude=80" "${screen#*:}"
done
echo "docs/window.png, docs/window-en.png, docs/window-ro.png, docs/window-uk.png, docs/window-zoom2.png," \
  "docs/membrane.gif, docs/drum-designed.png, docs/drum-exact.png, docs/web-and-window.png" \
  "and docs/web-125.png, docs/web-150.png, docs/web-phone.png written"
