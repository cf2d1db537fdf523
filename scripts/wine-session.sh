# A Wine session of our own for the Windows program's tests and benchmarks; sourced, not run.
# shellcheck shell=bash
# start_wine_session sets up a fresh prefix (never the user's own) on a virtual X display and
# one Wine server for all the runs that follow; both go when the calling script exits.

# Wine's own chatter goes to a file (a pipe would be held open by its background services) and
# is shown only when something goes wrong.
quietly() {
    if ! "$@" </dev/null >"$wine_log" 2>&1; then
        echo "failed: $*" >&2
        cat "$wine_log" >&2
        return 1
    fi
}

start_wine_session() {
    # Quiet, no prompts to install Mono or Gecko, and no menu entries on the host for the
    # shortcuts the installer tests make.
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/velmuran-wine.XXXXXX")
    export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Wine derives its ANSI code page from the locale; this one gives Windows-1252.
    export LC_ALL=C.UTF-8
    unset WAYLAND_DISPLAY
    wine_log=$(mktemp "${TMPDIR:-/tmp}/velmuran-wine-log.XXXXXX")
    xvfb_pid=
    trap stop_wine_session EXIT
    trap 'exit 130' INT TERM

    # Wine makes no window without an X display: a virtual one of our own, on the first free number.
    local display_file
    display_file=$(mktemp "${TMPDIR:-/tmp}/velmuran-xvfb.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    DISPLAY=:$(tr -d '\n' <"$display_file")
    rm -f "$display_file"
    [ "$DISPLAY" != : ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY

    echo "Preparing a fresh Wine prefix in $WINEPREFIX on display $DISPLAY"
    quietly timeout 600 wine wineboot -i
    # Without a window manager, Wine would wait for one to acknowledge every hidden window (two
    # seconds each); unmanaged windows need none.
    quietly timeout 120 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
    quietly timeout 120 wineserver -w
    # One server for all the runs that follow. Wine's background services start with the first
    # program; start them here, away from the pipes through which ctest reads a test's output.
    wineserver -p
    quietly timeout 120 wine cmd /c exit
}

stop_wine_session() {
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "${WINEPREFIX:-}" "${wine_log:-}"
}
