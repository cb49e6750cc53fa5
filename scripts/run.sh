#!/usr/bin/env bash
# Sets up (when needed), builds and starts Tolvane.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/tolvane"
