#!/usr/bin/env bash
# Sets up (when needed), builds and starts Tolvane.
# Needs a desktop session (or a virtual one, e.g. `xvfb-run -a bash scripts/run.sh`).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build" tolvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tolvane is built, but there is no desktop to show its window on (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or inside a virtual one: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
exec "$here/build/tolvane"
