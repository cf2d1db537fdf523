#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it.
#   --web [--port N]   builds the web page instead and serves it on 127.0.0.1 (default port 8000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

if [ "${1:-}" = --web ]; then
    shift
    ensure_packages "${WEB_PACKAGES[@]}"
    cd "$root"
    cmake --preset web
    cmake --build --preset web -j "$(njobs)"
    exec python3 "$root/web/tools/serve.py" "$root/build/web/site" "$@"
fi

ensure_packages "${BUILD_PACKAGES[@]}"
cd "$root"
cmake --preset release
cmake --build --preset release -j "$(njobs)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Velmuran is built ($root/build/release/qt/app/velmuran), but there is no display to show it on." >&2
    echo "Start it from a graphical session, or under a virtual one (Debian package xvfb): xvfb-run $root/build/release/qt/app/velmuran" >&2
    exit 1
fi
exec "$root/build/release/qt/app/velmuran" "$@"
