#!/usr/bin/python3
"""The translations are complete and use the glossary's words.

usage: check_translations.py LUPDATE LRELEASE SOURCE_DIR SOURCE...

For every translations/quelmora_CODE.ts:
- lrelease's own count: every message finished, none ignored as untranslated;
- lupdate's own count run on a copy against SOURCE... (the translated
  sources): no new text, so every text the program shows is in the file;
  every text then left without its translation is named, by context;
- every text page.js translates (tr("CONTEXT", "..."), and what each
  parameter takes, TAKES) is in the file;
- the glossary (translations/glossary.tsv): a text whose English translation
  uses a term's English words uses that language's words for it.
Each fault is printed on a line of its own naming the file and the text.
Ends with a line "N passed, N failed" counting the files.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The contexts whose texts are prose the glossary governs (the page's
# notices quote the parameters' names and values, such as "string").
GLOSSARY_CONTEXTS = ("Picture", "TForm1", "Keys", "TSpinButton", "Help", "Menu")


def messages(ts_path):
    """[(context, source, translation or None, unfinished)] of the live messages."""
    out = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            kind = t.get("type") if t is not None else None
            if kind in ("vanished", "obsolete"):
                continue
            text = t.text if t is not None else None
            out.append((name, m.findtext("source"), text, kind == "unfinished" or not text))
    return out


def glossary(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            term, lang, _word, pattern, source = line.rstrip("\n").split("\t")
            if not source.strip():
                sys.exit("%s: %s in %s names no source (write 'no source found')" % (path, term, lang))
            rows.setdefault(term, {})[lang] = re.compile(pattern, re.IGNORECASE)
    return rows


def page_texts(page_js):
    with open(page_js, encoding="utf-8") as f:
        script = f.read()
    # A call may join its text from pieces: "a" + "b".
    found = set()
    for context, body in re.findall(r'tr\("(\w+)",\s*((?:"[^"]*"\s*\+?\s*)+)\)', script):
        found.add((context, "".join(re.findall(r'"([^"]*)"', body))))
    # What each parameter takes: the values of TAKES, translated as "Page"
    # texts (a value that is only a placeholder, "%2", is none).
    takes = re.search(r"const TAKES = \{(.*?)\n\};", script, re.S)
    if not takes:
        sys.exit("check_translations.py: web/page.js has no TAKES table")
    for value in re.findall(r'"[\w-]+":\s*"([^"]*)"', takes.group(1)):
        if not re.fullmatch(r"%\d", value):
            found.add(("Page", value))
    return found


def main():
    lupdate, lrelease, root = sys.argv[1:4]
    sources = sys.argv[4:]
    folder = os.path.join(root, "translations")
    files = sorted(f for f in os.listdir(folder) if re.fullmatch(r"quelmora_.+\.ts", f))
    terms = glossary(os.path.join(folder, "glossary.tsv"))
    page = page_texts(os.path.join(root, "web", "page.js"))
    english = {(c, s): t for c, s, t, _ in messages(os.path.join(folder, "quelmora_en.ts"))}
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name in files:
            code = name[len("quelmora_"):-len(".ts")]
            path = os.path.join(folder, name)
            faults = []
            # lrelease's count.
            r = subprocess.run([lrelease, path, "-qm", os.path.join(tmp, "x.qm")], capture_output=True, text=True)
            report = r.stdout + r.stderr
            m = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", report)
            if r.returncode != 0 or not m:
                faults.append("lrelease failed: " + report.strip())
            elif m.group(3) != "0":
                faults.append("lrelease: %s unfinished" % m.group(3))
            ignored = re.search(r"Ignored (\d+) untranslated source text", report)
            if ignored:
                faults.append("lrelease: %s untranslated source text(s) ignored" % ignored.group(1))
            # lupdate's count, on a copy.
            copy = os.path.join(tmp, name)
            shutil.copy(path, copy)
            r = subprocess.run([lupdate, "-locations", "none", "-source-language", "hu"
                                ] + sources + ["-ts", copy],
                               capture_output=True, text=True)
            report = r.stdout + r.stderr
            m = re.search(r"Found (\d+) source text\(s\) \((\d+) new and (\d+) already existing\)", report)
            if r.returncode != 0 or not m:
                faults.append("lupdate failed: " + report.strip())
            elif m.group(2) != "0":
                faults.append("lupdate: %s new source text(s) not in the file" % m.group(2))
            for context, source, _text, unfinished in messages(copy):
                if unfinished:
                    faults.append("untranslated: %s: %r" % (context, source))
            live = {(c, s): t for c, s, t, _ in messages(path)}
            for context, source in sorted(page):
                if (context, source) not in live:
                    faults.append("untranslated: %s: %r (web/page.js)" % (context, source))
            # The glossary's words.
            if code != "en":
                for term, langs in terms.items():
                    if code not in langs:
                        faults.append("glossary: %s has no row for %s" % (term, code))
                        continue
                    for (context, source), text in live.items():
                        en = english.get((context, source))
                        if context in GLOSSARY_CONTEXTS and en and text and langs["en"].search(en) \
                                and not langs[code].search(text):
                            faults.append("glossary: %s: %r says %r, not the glossary's words for %s (%s)"
                                          % (context, source, text, term, langs[code].pattern))
            for f in faults:
                print("%s: %s" % (name, f))
            if faults:
                failed += 1
            else:
                passed += 1
                print("%s: complete, in the glossary's words" % name)
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not passed else 0)


if __name__ == "__main__":
    main()
