#!/usr/bin/env bash
# Starts Tolvane on a virtual display with its own accessibility bus and lists, through AT-SPI
# (what a screen reader reads), the push buttons of its main window; fails unless "Events",
# "Full Report" and "Preferences" are among them.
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
[ -x "$python" ] && "$python" -c "import pyatspi" 2>/dev/null || skip "no pyatspi for $python"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher="$candidate"
done
[ -n "$launcher" ] || skip "no at-spi-bus-launcher"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/config"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home"
chmod 700 "$home"
# Nothing reaches the network: no update check, the help pages built into the program.
export TOLVANE_VERSION_URL= TOLVANE_HELP_URL=
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

lister="$home/list.py"
cat >"$lister" <<'EOF'
import sys, time
import pyatspi

def walk(node, depth, out):
    if node is None or depth > 40:
        return
    try:
        role = node.getRoleName()
        name = node.name
    except Exception:
        return
    out.append((depth, role, name))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out)

deadline = time.time() + 60
app = None
while time.time() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    for candidate in desktop:
        if candidate is not None and candidate.name and "tolvane" in candidate.name.lower():
            app = candidate
    if app is not None:
        nodes = []
        walk(app, 0, nodes)
        buttons = [name for _, role, name in nodes if role == "push button"]
        if all(b in buttons for b in ("Events", "Full Report", "Preferences")):
            break
    time.sleep(1)

if app is None:
    print("the program did not appear on the accessibility bus")
    sys.exit(1)
nodes = []
walk(app, 0, nodes)
for depth, role, name in nodes:
    if role in ("application", "frame", "dialog", "window", "push button", "check box"):
        print("  " * min(depth, 8) + role + ": " + repr(name))
buttons = [name for _, role, name in nodes if role == "push button"]
missing = [b for b in ("Events", "Full Report", "Preferences") if b not in buttons]
if missing:
    print("not listed as push buttons: " + ", ".join(missing))
    sys.exit(1)
print("Events, Full Report and Preferences are push buttons")
EOF

export program launcher lister python
xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- bash -c '
  "$launcher" --launch-immediately &
  bus=$!
  sleep 1
  "$program" >"$HOME/program.log" 2>&1 &
  app=$!
  status=0
  "$python" "$lister" || status=$?
  kill "$app" 2>/dev/null || true
  kill "$bus" 2>/dev/null || true
  wait 2>/dev/null || true
  exit $status
'
