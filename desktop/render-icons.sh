#!/usr/bin/env bash
# Renders the menu icons from the one drawing, resources/velmuran.svg, into the hicolor layout
# under desktop/icons. Run it after changing the drawing and commit the result; the package
# stage fails while a committed picture differs from a fresh rendering.
#   render-icons.sh [output folder]   (default: desktop/icons)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"
load_project_info_fresh
app_id=$VELMURAN_APP_ID
out=${1:-$root/desktop/icons}
for size in 16 32 48 64 128 256; do
    dir="$out/hicolor/${size}x${size}/apps"
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$dir/$app_id.png" "$root/resources/velmuran.svg"
done
