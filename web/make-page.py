#!/usr/bin/python3
"""Writes the web page as one HTML file: the template with the styles, the
body, the translations (from translations/quelmora_CODE.ts), the WebAssembly
core (Emscripten's JavaScript; the module it carries as a data address is
taken out and put in as base64 of its own, which the page compiles as soon
as it is read), the page's script and a subset of Liberation Sans with the
glyphs the page can show.

usage: make-page.py CORE_JS OUT_HTML
"""
import base64
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FONTS = "/usr/share/fonts/truetype/liberation2"
FONT_LICENCE = "/usr/share/doc/fonts-liberation2/copyright"
FAMILY = "Quelmora Sans"
# How Emscripten's JavaScript carries the module (-sSINGLE_FILE).
WASM_ADDRESS = '"data:application/octet-stream;base64,'


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def translations(ts_path):
    """{context: {Hungarian source: translation}} from a Qt .ts file."""
    table = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            text = message.findtext("translation")
            if source is not None and text:
                table.setdefault(name, {})[source] = text
    return table


def all_translations():
    """{code: {context: {Hungarian source: translation}}} of every
    translations/quelmora_CODE.ts, English first, then by code: the order
    the core numbers the languages in."""
    folder = os.path.join(ROOT, "translations")
    codes = sorted(f[len("quelmora_"):-len(".ts")] for f in os.listdir(folder)
                   if f.startswith("quelmora_") and f.endswith(".ts"))
    codes.sort(key=lambda c: c != "en")
    return {c: translations(os.path.join(folder, "quelmora_%s.ts" % c)) for c in codes}


def subset(font_file, text, out_dir):
    """The font with only the glyphs of `text`, as WOFF, renamed: a subset
    is a modified version, which the font's licence does not let carry the
    reserved name."""
    text_file = os.path.join(out_dir, "text.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(text)
    out = os.path.join(out_dir, os.path.basename(font_file) + ".woff")
    subprocess.run(["pyftsubset", font_file, "--text-file=" + text_file, "--flavor=woff",
                    "--output-file=" + out, "--name-IDs=*", "--layout-features=*"], check=True)
    # Its own timestamps kept: the page is the same for the same inputs.
    font = TTFont(out, recalcTimestamp=False)
    style = font["name"].getDebugName(2) or "Regular"
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (3, 4):
            record.string = FAMILY + " " + style
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "") + "-" + style
    buf = io.BytesIO()
    font.flavor = "woff"
    font.save(buf)
    return buf.getvalue()


def main():
    core_js, out_html = sys.argv[1], sys.argv[2]
    table = all_translations()
    body = read(os.path.join(HERE, "body.html"))
    page = read(os.path.join(HERE, "page.js"))
    style = read(os.path.join(HERE, "page.css"))
    core = read(core_js)
    # The module, out of Emscripten's JavaScript: what is left there is an
    # empty data address, so that the core has nothing to load by itself.
    modules = re.findall(re.escape(WASM_ADDRESS) + r'([A-Za-z0-9+/=]+)"', core)
    if len(modules) != 1:
        sys.exit("make-page.py: %s holds %d modules as data addresses, not one" % (core_js, len(modules)))
    wasm = modules[0]
    core = core.replace(WASM_ADDRESS + wasm + '"', WASM_ADDRESS + '"')

    # Every character the page can show: its markup and script, every
    # language's texts, the key table and the core's messages.
    shown = body + page + json.dumps(table, ensure_ascii=False)
    for src in ["src/anim/KeyActions.cpp", "src/anim/MenuEntries.cpp", "src/anim/HelpLegend.cpp", "src/anim/Panel.cpp",
                "src/anim/PictureDescription.cpp", "src/anim/PanelControls.cpp",
                "src/options/PictureOptions.cpp",
                "web/QuelmoraWeb.cpp"]:
        shown += read(os.path.join(ROOT, src))
    shown += "".join(chr(c) for c in range(0x20, 0x7F))
    for language in table.values():
        for context in language.values():
            for source, text in context.items():
                shown += source + text
    chars = "".join(sorted(set(c for c in shown if c >= " ")))
    # No character the page can show falls back to another font.
    for name in ("LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"):
        cmap = TTFont(os.path.join(FONTS, name)).getBestCmap()
        missing = [c for c in chars if ord(c) not in cmap and c not in "\n\r\t"]
        if missing:
            sys.exit("make-page.py: %s has no glyph for %s" % (name, " ".join("U+%04X" % ord(c) for c in missing)))

    faces = []
    with tempfile.TemporaryDirectory() as tmp:
        for weight, name in (("normal", "LiberationSans-Regular.ttf"), ("bold", "LiberationSans-Bold.ttf")):
            woff = subset(os.path.join(FONTS, name), chars, tmp)
            faces.append('@font-face { font-family: "%s"; font-weight: %s; src: url(data:font/woff;base64,%s) format("woff"); }'
                         % (FAMILY, weight, base64.b64encode(woff).decode("ascii")))

    licence = read(FONT_LICENCE)
    licence = licence[:licence.find("\nFiles: debian/")].replace("--", "- -")
    licence = ("The embedded font is a subset of Liberation Sans (Regular and Bold), renamed "
               + FAMILY + ", from Debian's fonts-liberation2. Its licence:\n\n" + licence)

    for name, text in (("core", core), ("page", page)):
        if "</script" in text.lower():
            sys.exit("make-page.py: the %s script contains </script" % name)

    html = read(os.path.join(HERE, "quelmora.html.in"))
    parts = {
        "@FONT_LICENCE@": licence,
        "@FONT_FACES@": "\n".join(faces),
        # The program's icon, inside the page (a browser would ask a server
        # for /favicon.ico otherwise).
        "@ICON@": "data:image/svg+xml;base64," + base64.b64encode(
            read(os.path.join(ROOT, "packaging", "quelmora.svg")).encode("utf-8")).decode("ascii"),
        "@STYLE@": style,
        "@BODY@": body,
        "@TRANSLATIONS@": "window.QuelmoraTranslations = " + json.dumps(table, ensure_ascii=False) + ";",
        "@CORE@": core,
        "@WASM@": wasm,
        "@PAGE@": page,
    }
    # One pass, so that nothing inserted is read as a marker.
    out = []
    i = 0
    while i < len(html):
        for marker, text in parts.items():
            if html.startswith(marker, i):
                out.append(text)
                i += len(marker)
                break
        else:
            out.append(html[i])
            i += 1
    with open(out_html, "w", encoding="utf-8") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
