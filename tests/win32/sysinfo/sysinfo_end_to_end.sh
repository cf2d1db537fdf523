#!/usr/bin/env bash
# The launcher against the real registry functions under Wine: keys written by "wine reg add",
# a marker program of ours in place of the system information program.
#   sysinfo_end_to_end.sh PROBE.exe MARKER.exe
# Runs in the Wine prefix the caller prepared (WINEPREFIX, see scripts/stages/windows.sh).
set -euo pipefail
probe=$1
marker=$2
: "${WINEPREFIX:?needs a prepared Wine prefix in WINEPREFIX}"

program_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
folder_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
unavailable='message: System-Informationen sind augenblicklich nicht verfügbar.'

# Drive C: is the prefix's drive_c, so the Windows paths below are known without asking Wine.
work=$(mktemp -d "$WINEPREFIX/drive_c/sysinfo-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
win_work="C:\\$(basename "$work")"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Puts the marker program at a path below the work folder, under the given name.
place() {
    mkdir -p "$work/$(dirname "$1")"
    cp "$marker" "$work/$1"
}

clear_keys() {
    wine reg delete "$program_key" /f >/dev/null 2>&1 || true
    wine reg delete "$folder_key" /f >/dev/null 2>&1 || true
}

set_value() { # key name type data
    wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null
}

press() {
    timeout 60 wine "$probe" start | tr -d '\r'
}

# Wine takes its ANSI code page from the Unix locale: this one gives 932 (Japanese), in which one
# character may take two bytes. scripts/stages/windows.sh makes sure the locale exists.
multi_byte_locale=ja_JP.UTF-8

get() { # key value
    timeout 60 wine "$probe" get "$1" "$2" | tr -d '\r'
}

expect_output() { # case actual expected
    [ "$2" = "$3" ] || fail "$1: printed '$2', expected '$3'"
}

# Started programs run on their own; wait for their mark.
expect_started() { # case path-below-work
    for _ in $(seq 100); do
        [ -f "$work/$2.started" ] && return 0
        sleep 0.1
    done
    fail "$1: $2 was not started"
}

# Checked at the end, after every program that was started has had its time to leave a mark.
never_started=()

echo "case: the program entry is started, the folder entry is never read"
clear_keys
place "with space/info.exe"
place "unused folder/MSINFO32.EXE"
set_value "$program_key" PATH REG_SZ "$win_work\\with space\\info.exe"
set_value "$folder_key" MSINFO REG_SZ "$win_work\\unused folder"
expect_output program-entry "$(press)" ""
expect_started program-entry "with space/info.exe"
never_started+=("unused folder/MSINFO32.EXE")
grep -qF "\"$win_work\\with space\\info.exe\"" "$work/with space/info.exe.started" \
    || fail "program-entry: the program was not given its own quoted path as command line"

echo "case: only the folder entry, with MSINFO32.EXE in it"
clear_keys
place "Prüfung/MSINFO32.EXE"
set_value "$folder_key" MSINFO REG_SZ "$win_work\\Prüfung"
expect_output folder-entry "$(press)" ""
expect_started folder-entry "Prüfung/MSINFO32.EXE"

echo "case: a multi-byte ANSI code page, only the folder entry, its name in letters of that page"
clear_keys
place "テスト Проба/MSINFO32.EXE"
set_value "$folder_key" MSINFO REG_SZ "$win_work\\テスト Проба"
expect_output multi-byte-code-page "$(LC_ALL=$multi_byte_locale timeout 60 wine "$probe" codepage | tr -d '\r')" \
    "code page: 932"
expect_output multi-byte-read "$(LC_ALL=$multi_byte_locale get 'SOFTWARE\Microsoft\Shared Tools Location' MSINFO)" \
    "read: $win_work\\テスト Проба"
expect_output multi-byte "$(LC_ALL=$multi_byte_locale press)" ""
expect_started multi-byte "テスト Проба/MSINFO32.EXE"

echo "case: the folder entry without the program in it"
clear_keys
mkdir -p "$work/empty folder"
set_value "$folder_key" MSINFO REG_SZ "$win_work\\empty folder"
expect_output empty-folder "$(press)" "$unavailable"

echo "case: neither entry"
clear_keys
expect_output neither "$(press)" "$unavailable"

echo "case: a program entry of zero bytes shows the message without trying the folder"
clear_keys
place "zero fallback/MSINFO32.EXE"
set_value "$program_key" PATH REG_BINARY ""
set_value "$folder_key" MSINFO REG_SZ "$win_work\\zero fallback"
expect_output zero-bytes "$(press)" "$unavailable"
expect_output zero-bytes-read "$(get 'SOFTWARE\Microsoft\Shared Tools\MSINFO' PATH)" "abandoned"
never_started+=("zero fallback/MSINFO32.EXE")

echo "case: a number as program entry is read as decimal text and starts nothing"
clear_keys
place "number fallback/MSINFO32.EXE"
set_value "$program_key" PATH REG_DWORD 0x1234
set_value "$folder_key" MSINFO REG_SZ "$win_work\\number fallback"
expect_output number "$(press)" "$unavailable"
expect_output number-read "$(get 'SOFTWARE\Microsoft\Shared Tools\MSINFO' PATH)" "read: 4660"
never_started+=("number fallback/MSINFO32.EXE")

echo "case: a binary program entry keeps the text empty and starts nothing"
clear_keys
set_value "$program_key" PATH REG_BINARY 433a5c
expect_output binary "$(press)" "$unavailable"
expect_output binary-read "$(get 'SOFTWARE\Microsoft\Shared Tools\MSINFO' PATH)" "read: "

echo "case: a program entry naming a missing program"
clear_keys
set_value "$program_key" PATH REG_SZ "$win_work\\gone\\info.exe"
expect_output missing-program "$(press)" "$unavailable"

clear_keys
sleep 1
for path in "${never_started[@]}"; do
    [ ! -e "$work/$path.started" ] || fail "$path was started though it should not have been"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures end-to-end check(s) failed" >&2
    exit 1
fi
echo "all end-to-end checks passed"
