#!/bin/sh
# Runs a command in a D-Bus session of its own whose runtime folder
# (XDG_RUNTIME_DIR, where the accessibility bus puts its socket) is a fresh
# one, so that runs beside each other share no bus; the folder goes after.
#   private-session.sh COMMAND [ARGUMENT...]
d=$(mktemp -d) || exit 1
XDG_RUNTIME_DIR=$d dbus-run-session -- "$@"
s=$?
rm -rf "$d"
exit "$s"
