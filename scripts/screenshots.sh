#!/usr/bin/env bash
# Makes the README's pictures: builds the program and its season road test, plays the season on a
# real X display (xvfb-run) in a temporary home, and keeps three of the windows it photographs in
# docs/screenshots/. Usage: scripts/screenshots.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
"$here/scripts/setup.sh" "$build" season_tst_seasonroad

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
export TOLVANE_SHOTS="$shots"
# No update check and the built-in help pages: nothing reaches the network.
unset TOLVANE_VERSION_URL TOLVANE_HELP_URL
export TOLVANE_SOURCE_DIR="$here"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1600x1000x24" "$build/tests/season_tst_seasonroad"

out="$here/docs/screenshots"
mkdir -p "$out"
for name in season_golfers season_event season_scorecard; do
  cp "$shots/$name.png" "$out/$name.png"
done
echo "Pictures written to $out"
