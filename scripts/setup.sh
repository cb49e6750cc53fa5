#!/usr/bin/env bash
# Installs whatever is missing on a Debian machine, then configures and builds Tolvane.
# Usage: scripts/setup.sh [build-dir] [target]   (no target: everything, tests included)
# TOLVANE_WERROR=ON (or OFF), when set, configures whether warnings are errors; unset, the build
# folder keeps what it had (a new one: off, as for a packager).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
target=("${@:2}")

packages=(qt6-base-dev libqt6sql6-sqlite qt6-multimedia-dev qt6-svg-dev qt6-tools-dev
          libgl-dev cmake ninja-build pkg-config g++ libsqlite3-dev
          fonts-dejavu-core libbenchmark-dev xvfb xauth imagemagick poppler-utils
          libhunspell-dev hunspell-en-us libfontconfig-dev sqlite3
          python3-pyatspi at-spi2-core dbus-daemon)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

werror=()
[ -n "${TOLVANE_WERROR:-}" ] && werror=(-DTOLVANE_WERROR="$TOLVANE_WERROR")
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}" >/dev/null
# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits the build jobs; otherwise every core is used.
jobs=(--parallel)
[ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] && jobs=()
if [ ${#target[@]} -gt 0 ]; then
  cmake --build "$build" "${jobs[@]}" --target "${target[@]}"
else
  cmake --build "$build" "${jobs[@]}"
fi
