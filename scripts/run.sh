#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build/release" -j "$(njobs)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Velmuran is built ($root/build/release/app/velmuran), but there is no display to show it on." >&2
    echo "Start it from a graphical session, or under a virtual one: xvfb-run $root/build/release/app/velmuran" >&2
    exit 1
fi
exec "$root/build/release/app/velmuran" "$@"
