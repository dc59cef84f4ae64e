#!/usr/bin/python3
"""Prints what a screen reader is given for every object of the window, as
AT-SPI reports it: role, name, value (current, range, step), description,
actions (name=description), the labelled-by relation and the states that
matter (focusable, checked, disabled, not showing). Twice: at the start
(the circle, playing) and after stopping and one step (the key E twice).
docs/accessibility.md is written from its output.

Starts Xvfb and the program with Qt's accessibility on; run it inside a
D-Bus session of its own, which starts the accessibility bus:

  dbus-run-session -- /usr/bin/python3 scripts/atspi-dump.py build/src/ui/quelmora [--lang CODE]

Needs xvfb, xdotool, at-spi2-core, python3-pyatspi (scripts/setup.sh).
"""
import os
import subprocess
import sys
import time

import pyatspi


def walk(obj, depth=0):
    yield obj, depth
    for child in obj:
        if child is not None:
            yield from walk(child, depth + 1)


def value(o):
    try:
        v = o.queryValue()
    except NotImplementedError:
        return "-"
    return "%g (%g..%g, %g)" % (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)


def actions(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return "-"
    names = [a.getName(i) + ("=" + a.getDescription(i) if a.getDescription(i) else "") for i in range(a.nActions)]
    return ", ".join(names) or "-"


def labelled_by(o):
    names = []
    for r in o.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [r.getTarget(i).name for i in range(r.getNTargets())]
    return " / ".join(names) or "-"


def states(o):
    s = o.getState()
    out = [name for name, st in (("focusable", pyatspi.STATE_FOCUSABLE), ("checked", pyatspi.STATE_CHECKED))
           if s.contains(st)]
    if not s.contains(pyatspi.STATE_SENSITIVE):
        out.append("disabled")
    if not s.contains(pyatspi.STATE_SHOWING):
        out.append("not showing")
    return ", ".join(out) or "-"


def dump(app, title):
    print("== " + title)
    print("role | name | value | description | actions | labelled by | states")
    for o, depth in walk(app):
        if depth == 0:
            continue  # the application object
        print("%s%s | %s | %s | %s | %s | %s | %s" % ("  " * (depth - 1), o.getRoleName(), o.name or "-", value(o),
                                                   o.description or "-", actions(o), labelled_by(o), states(o)))


def main():
    binary = sys.argv[1]
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE)
    display = ":" + xvfb.stdout.readline().decode().strip()
    env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    prog = subprocess.Popen([binary, "-geometry", "+0+0"] + sys.argv[2:], env=env)

    def key(k):
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quelmora$", "windowfocus", "--sync",
                        "key", k], env=env, check=True)

    try:
        app = None
        end = time.time() + 15
        while app is None and time.time() < end:
            app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "quelmora"), None)
            time.sleep(0.1)
        if app is None:
            print("the program did not appear on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.8)
        dump(app, "start: the circle, playing")
        key("e")
        time.sleep(0.3)
        key("e")
        time.sleep(0.5)
        dump(app, "stopped, one step")
        return 0
    finally:
        prog.kill()
        prog.wait()
        xvfb.kill()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
