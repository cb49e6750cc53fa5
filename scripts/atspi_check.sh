#!/usr/bin/env bash
# Starts Tolvane on a virtual display with its own accessibility bus, on a copy of the league of
# tests/season/data (its last league day not yet finalised), and walks the windows of a league
# day through AT-SPI, what a screen reader reads (scripts/atspi_walk.py): every control must have
# a name, and the save question must show three push buttons named by their captions.
# Usage: scripts/atspi_check.sh [path-to-tolvane]
# Exits 77 (skipped) where xvfb-run, dbus-run-session, the AT-SPI bus launcher or Python's pyatspi
# are missing. The program runs in a temporary home, so no real settings or data are touched.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$here/build/tolvane}"
python=/usr/bin/python3

skip() { echo "SKIPPED: $*"; exit 77; }
command -v xvfb-run >/dev/null || skip "no xvfb-run"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
[ -x "$python" ] && "$python" -c "import pyatspi; from gi.repository import Gio" 2>/dev/null || skip "no pyatspi for $python"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher="$candidate"
done
[ -n "$launcher" ] || skip "no at-spi-bus-launcher"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
data="$home/data/MRW/Vext"
mkdir -p "$data" "$home/config"
fixture="$here/tests/season/data"
cp -r "$fixture/DBFiles" "$fixture/VextCourses.sqlite" "$data/"
cp "$fixture/VextPrefs.prefs" "$home/config/"
chmod -R u+w "$home"
chmod 700 "$home"
# The last league day is still open: its results and money can be looked at.
"$python" - "$data/DBFiles/Harbour League_2026.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE Events SET isFinal = 0 WHERE recID = 3")
db.commit()
PY
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home"
# Nothing reaches the network: no update check, the help pages built into the program.
export TOLVANE_VERSION_URL= TOLVANE_HELP_URL=
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

status=0
xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- \
  "$python" "$here/scripts/atspi_walk.py" "$program" "$home/program.log" || status=$?
if [ $status -ne 0 ] && [ -s "$home/program.log" ]; then
  echo "--- the program's output:"
  cat "$home/program.log"
fi
exit $status
