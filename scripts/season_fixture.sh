#!/usr/bin/env bash
# Rebuilds tests/season/data, the stored season the test season/storedseason reads: the season
# road test plays its season and copies the league file, the course database and the settings
# file there, with their text in season.txt. Run it only when the stored files are meant to
# change (a new column, a new setting), and commit the result.
# Usage: scripts/season_fixture.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
"$here/scripts/setup.sh" "$build" season_tst_seasonroad

export TOLVANE_SEASON_FIXTURE="$here/tests/season/data"
# No update check and the built-in help pages: nothing reaches the network.
unset TOLVANE_VERSION_URL TOLVANE_HELP_URL
export TOLVANE_SOURCE_DIR="$here"
export QT_QPA_PLATFORM=offscreen
"$build/tests/season_tst_seasonroad"
echo "Stored season written to $TOLVANE_SEASON_FIXTURE"
