#!/usr/bin/env bash
# One whole session of the window (tests/soak/SessionDriver.cpp: start,
# a pass played into replay, every spin half and every shape clicked, stop,
# single steps, play, "Kilépés") under valgrind's memcheck. Fails when any
# byte is definitely or indirectly lost, or memcheck reports an error.
#
# Usage: scripts/memcheck.sh BUILD_DIR
#   BUILD_DIR is a normal build (valgrind cannot run the sanitizer build)
#   with the target quelmora_session built. Takes about a minute.
set -uo pipefail
build=${1:?usage: scripts/memcheck.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
driver="$build/tests/soak/quelmora_session"
if ! command -v valgrind >/dev/null; then
  echo "memcheck: valgrind is not installed (Debian package valgrind)" >&2
  exit 2
fi
if [ ! -x "$driver" ]; then
  echo "memcheck: $driver is missing; build the target quelmora_session" >&2
  exit 2
fi
log="$build/memcheck-session.log"
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
  --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
  --error-exitcode=1 --num-callers=40 \
  --log-file="$log" "$driver"
status=$?
grep -E "definitely lost:|indirectly lost:|ERROR SUMMARY:" "$log" | sed 's/^==[0-9]*== /memcheck: /'
if [ $status -ne 0 ]; then
  echo "memcheck: failed (status $status); the full report is in $log" >&2
  grep -E "^==[0-9]+== " "$log" | tail -n 200 >&2
fi
exit $status
