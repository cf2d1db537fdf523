#!/usr/bin/env bash
# The real velmuran.exe in a process of its own, driven through its windows by our driver: the
# result in its message box (with the locale's decimal separator), the info dialog opened and
# closed, "System-Info..." with and without the registry entries, and the end by Datei > Ende.
#   program_end_to_end.sh DRIVER.exe PROGRAM.exe MARKER.exe
# Runs in the Wine prefix the caller prepared (WINEPREFIX), on an X display (DISPLAY): Wine
# creates no window without one.
set -euo pipefail
driver=$1
program=$2
marker=$3
: "${WINEPREFIX:?needs a prepared Wine prefix in WINEPREFIX}"
: "${DISPLAY:?needs an X display in DISPLAY (Xvfb will do): Wine creates no window without one}"

program_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
folder_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
locale_key='HKCU\Control Panel\International'
unavailable='System-Informationen sind augenblicklich nicht verfügbar.'

win_path() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }
win_program=$(win_path "$program")

# Drive C: is the prefix's drive_c, so the Windows paths below are known without asking Wine.
work=$(mktemp -d "$WINEPREFIX/drive_c/program-e2e.XXXXXX")
win_work="C:\\$(basename "$work")"
errors=$(mktemp)
saved_decimal=$(wine reg query "$locale_key" /v sDecimal 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
clear_keys() {
    wine reg delete "$program_key" /f >/dev/null 2>&1 || true
    wine reg delete "$folder_key" /f >/dev/null 2>&1 || true
}
restore() {
    clear_keys
    wine reg add "$locale_key" /v sDecimal /t REG_SZ /d "${saved_decimal:-.}" /f >/dev/null 2>&1 || true
    rm -rf "$work" "$errors"
}
trap restore EXIT

failures=0
# The driver and the program on a virtual desktop of their own (one X window): on the X server's
# root window every activation among Wine's windows is an X focus change, which reaches the
# program late on a busy machine and then closes the menu the driver has just opened. Explorer
# gives no exit code of what it runs, so the driver's complaints on stderr count as its failure.
desktop=velmuran-e2e,1280x1024
run() { # case expected-output driver-steps...
    local name=$1 expected=$2 actual status=0
    shift 2
    actual=$(timeout 120 wine explorer "/desktop=$desktop" "$driver" "$win_program" "$@" 2>"$errors" | tr -d '\r') \
        || status=$?
    if [ "$status" -ne 0 ] || [ -s "$errors" ] || [ "$actual" != "$expected" ]; then
        echo "FAIL: $name (exit $status)" >&2
        cat "$errors" >&2
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        failures=$((failures + 1))
    fi
}

set_decimal() { wine reg add "$locale_key" /v sDecimal /t REG_SZ /d "$1" /f >/dev/null; }

echo "case: the result in the message box with the locale's decimal separator, then Datei > Ende"
for separator in "," "."; do
    set_decimal "$separator"
    run "result with '$separator'" "result: Ihr Blutalkoholgehalt beträgt 0${separator}00 Promille !
exit: 0" calculate end
done
set_decimal ,

echo "case: no registry entries; the info dialog, its message once, OK and Esc"
clear_keys
run "no entries" "result: Ihr Blutalkoholgehalt beträgt 0,00 Promille !
info: Velmuran-Info modal
sysinfo: message: $unavailable
info: closed
info: Velmuran-Info modal
info: closed
exit: 0" calculate info sysinfo - ok info escape end

echo "case: the program entry starts that program; the dialog stays open"
clear_keys
mkdir -p "$work/with space"
cp "$marker" "$work/with space/info.exe"
wine reg add "$program_key" /v PATH /t REG_SZ /d "$win_work\\with space\\info.exe" /f >/dev/null
run "program entry" "info: Velmuran-Info modal
sysinfo: started
info: closed
exit: 0" info sysinfo "$win_work\\with space\\info.exe.started" ok end
grep -qF "\"$win_work\\with space\\info.exe\"" "$work/with space/info.exe.started" 2>/dev/null \
    || { echo "FAIL: the program was not started with its own quoted path" >&2; failures=$((failures + 1)); }

echo "case: only the folder entry; MSINFO32.EXE in that folder is started"
clear_keys
mkdir -p "$work/Prüfung"
cp "$marker" "$work/Prüfung/MSINFO32.EXE"
wine reg add "$folder_key" /v MSINFO /t REG_SZ /d "$win_work\\Prüfung" /f >/dev/null
run "folder entry" "info: Velmuran-Info modal
sysinfo: started
info: closed
exit: 0" info sysinfo "$win_work\\Prüfung\\MSINFO32.EXE.started" escape end

if [ "$failures" -ne 0 ]; then
    echo "$failures end-to-end case(s) failed" >&2
    exit 1
fi
echo "all end-to-end cases passed"
