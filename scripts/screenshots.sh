#!/usr/bin/env bash
# Renders screenshots of the main window, the result message and the info dialog on a virtual X
# screen at scale 1 and 2, and at scale 1 under a dark desktop theme, into build/screenshots (not
# committed), for people to look at.
#   --update-docs   also copy the scale-1 main window and result message, and the dark main
#                   window, to docs/ for the README
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

# Runs on the virtual screen: starts the program at one scale and drives it by keyboard, the way
# a user would, so no test hook is needed in the program.
capture() {
    local program=$1 scale=$2 out=$3 theme=${4:-}
    local log="$out/velmuran${theme}@${scale}x.log"
    # A window manager draws the title bars people see and moves the focus as a desktop does.
    # IceWM shows only the title bar buttons a window asks for (no maximize box on the main
    # window, only a close box on the info dialog); its own settings stay out of the picture.
    mkdir -p "$out/icewm"
    ICEWM_PRIVCFG="$out/icewm" icewm --theme=CrystalBlue/default.theme >"$out/icewm@${scale}x.log" 2>&1 &
    sleep 1
    local look=()
    if [ "$theme" = "-dark" ]; then
        # A dark scheme as a desktop's settings give it to Qt programs: qt6ct's "darker" colours,
        # with the standard 9 pt text.
        mkdir -p "$out/config/qt6ct"
        printf '%s\n' '[Appearance]' 'color_scheme_path=/usr/share/qt6ct/colors/darker.conf' 'custom_palette=true' \
            '[Fonts]' 'general="Sans Serif,9,-1,5,50,0,0,0,0,0"' 'fixed="Monospace,9,-1,5,50,0,0,0,0,0"' \
            >"$out/config/qt6ct/qt6ct.conf"
        look=(XDG_CONFIG_HOME="$out/config" QT_QPA_PLATFORMTHEME=qt6ct)
    fi
    env "${look[@]}" QT_SCALE_FACTOR="$scale" LC_ALL=de_DE.UTF-8 "$program" >"$log" 2>&1 &
    local pid=$!
    # shellcheck disable=SC2064
    trap "kill $pid 2>/dev/null || true" RETURN

    local main
    main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmuran$' | head -n 1)
    xdotool windowfocus --sync "$main"
    sleep 0.5
    shoot "$out/main-window${theme}@${scale}x.png" "$main"
    if [ -n "$theme" ]; then
        return 0
    fi

    # The worked example, by keyboard: tick "Bier", tab on to its amount and type 500.
    xdotool key --clearmodifiers Tab space Tab Tab Tab Tab Tab Tab 5 0 0
    sleep 0.3

    # Alt+B is "&Berechnen": the result message opens over the window.
    xdotool key --clearmodifiers alt+b
    local box
    box=$(wait_for_new_window "$main")
    sleep 0.5
    shoot "$out/result-message@${scale}x.png" "$main" "$box"
    xdotool key --clearmodifiers Return
    wait_for_window_gone "$box"

    # Hilfe ▸ Info: Alt+H opens the menu, Down moves past "Hilfe zum Programm" and the separator.
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+h
    sleep 0.3
    xdotool key Down Return
    local dialog
    if dialog=$(wait_for_new_window "$main"); then
        sleep 0.5
        shoot "$out/info-dialog@${scale}x.png" "$main" "$dialog"
        xdotool key --clearmodifiers Escape
        wait_for_window_gone "$dialog"
    else
        echo "the info dialog did not open at scale $scale; no screenshot of it" >&2
        return 1
    fi
}

# Prints the id of a visible window of the program other than `main` once one appears; its
# windows are the ones titled with the program's name.
wait_for_new_window() {
    local main=$1 id
    for _ in $(seq 50); do
        for id in $(xdotool search --onlyvisible --name '^Velmuran' 2>/dev/null || true); do
            if [ "$id" != "$main" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

wait_for_window_gone() {
    for _ in $(seq 50); do
        xdotool getwindowgeometry "$1" >/dev/null 2>&1 || return 0
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    echo "window $1 did not close" >&2
    return 1
}

# Saves the part of the screen that holds the given windows with their frames, and a margin.
shoot() {
    local file=$1
    shift
    local left=100000 top=100000 right=0 bottom=0 x y w h id
    for id in "$@"; do
        read -r x y w h < <(geometry "$(frame_of "$id")")
        left=$((x < left ? x : left))
        top=$((y < top ? y : top))
        right=$((x + w > right ? x + w : right))
        bottom=$((y + h > bottom ? y + h : bottom))
    done
    local margin=8
    left=$((left > margin ? left - margin : 0))
    top=$((top > margin ? top - margin : 0))
    import -window root -crop "$((right - left + margin))x$((bottom - top + margin))+${left}+${top}" +repage "$file"
}

# The window manager puts each window into a frame window with the title bar.
frame_of() {
    local id=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while :; do
        parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ {print $4}')
        if [ -z "$parent" ] || [ $((parent)) -eq $((root)) ]; then
            echo "$id"
            return
        fi
        id=$parent
    done
}

geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}

if [ "${1:-}" = "--capture" ]; then
    shift
    capture "$@"
    exit
fi

update_docs=0
for arg in "$@"; do
    case "$arg" in
        --update-docs) update_docs=1 ;;
        *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

ensure_packages "${SCREENSHOT_PACKAGES[@]}"
build="$root/build/release"
(cd "$root" && cmake --preset release && cmake --build --preset release -j "$(njobs)")

out="$root/build/screenshots"
rm -rf "$out"
mkdir -p "$out"
status=0
for scale in 1 2; do
    # A screen large enough for the window at scale 2, and a plain background.
    xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --capture "$build/qt/app/velmuran" "$scale" "$out" || status=1
done
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --capture "$build/qt/app/velmuran" 1 "$out" -dark || status=1
ls -1 "$out"/*.png

if [ "$update_docs" -eq 1 ]; then
    mkdir -p "$root/docs"
    # Without time stamps, so that an unchanged picture makes no change in git.
    convert "$out/main-window@1x.png" -strip "$root/docs/main-window.png"
    convert "$out/result-message@1x.png" -strip "$root/docs/result-message.png"
    convert "$out/main-window-dark@1x.png" -strip "$root/docs/main-window-dark.png"
    echo "updated docs/main-window.png, docs/result-message.png and docs/main-window-dark.png"
fi
exit "$status"
