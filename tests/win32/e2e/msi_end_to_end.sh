#!/usr/bin/env bash
# The installer, installed and removed silently as an administrator's script would: the program
# in Program Files\Velmuran, the Start menu shortcut, the uninstall entry with its icon; a newer
# version takes an older one's place and an older one is refused over it; removing leaves
# nothing behind.
#   msi_end_to_end.sh DRIVER.exe MSI PRODUCT_CODE NEWER_MSI NEWER_PRODUCT_CODE NEWER_VERSION
# Runs in the Wine prefix the caller prepared (WINEPREFIX), on an X display (DISPLAY).
set -euo pipefail
driver=$1
msi=$2
code=$3
newer_msi=$4
newer_code=$5
newer_version=$6
: "${WINEPREFIX:?needs a prepared Wine prefix in WINEPREFIX}"
: "${DISPLAY:?needs an X display in DISPLAY (Xvfb will do): Wine creates no window without one}"
[ -f "$msi" ] || { echo "FAIL: $msi is missing; build the target msi first" >&2; exit 1; }
version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')

c=$WINEPREFIX/drive_c
folder="$c/Program Files/Velmuran"
# Per machine, the shortcut belongs in the common Start menu; Wine's installer puts it in the
# user's. Either counts, as long as there is exactly one.
shortcuts=("$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmuran.lnk"
           "$c/users/$(whoami)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmuran.lnk")
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Windows Installer keeps a product under its code with each group's hex digits reversed
# (the last two groups pairwise).
packed() {
    local g=${1//[\{\}-]/}
    local out="" i
    out+=$(rev <<<"${g:0:8}")$(rev <<<"${g:8:4}")$(rev <<<"${g:12:4}")
    for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
    printf '%s' "$out"
}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
msiexec() { timeout 120 wine msiexec "$@" >/dev/null 2>&1; }
value() { # key name
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }

# The installed program's icon as the driver lists an icon file's pictures.
program_pictures() {
    timeout 60 wine "$driver" --resources 'C:\Program Files\Velmuran\velmuran.exe' | tr -d '\r' \
        | sed -n 's/^icon 1\( read\)\{0,1\}:/icon\1:/p'
}

expect_installed() { # version product-code
    local v=$1 pc=$2 found=0 s
    [ -f "$folder/velmuran.exe" ] || fail "$v: Program Files\\Velmuran\\velmuran.exe is missing"
    for s in "${shortcuts[@]}"; do
        if [ -f "$s" ]; then
            found=$((found + 1))
            grep -qaF 'C:\Program Files\Velmuran\velmuran.exe' "$s" || fail "$v: the shortcut does not lead to the program"
        fi
    done
    [ "$found" -eq 1 ] || fail "$v: $found Start menu shortcuts named Velmuran, expected one"
    local entry="$uninstall\\{$pc}"
    [ "$(value "$entry" DisplayName)" = Velmuran ] || fail "$v: uninstall entry without the name Velmuran"
    [ "$(value "$entry" DisplayVersion)" = "$v" ] || fail "$v: uninstall entry shows version '$(value "$entry" DisplayVersion)'"
    [ "$(value "$entry" Publisher)" = "Velmuran developers" ] || fail "$v: uninstall entry without the publisher"
    local icon pictures
    icon=$(value "HKLM\\Software\\Classes\\Installer\\Products\\$(packed "$pc")" ProductIcon)
    if [ -n "$icon" ] && [ -f "$c/$(tr '\\' / <<<"${icon#C:\\}")" ]; then
        # The icon the shortcut and the uninstall entry show: every picture of the program's own.
        pictures=$(timeout 60 wine "$driver" --icon-file "$icon" | tr -d '\r')
        { [ -n "$pictures" ] && [ "$pictures" = "$(program_pictures)" ]; } || fail "$v: the installed icon's pictures differ from the program's:
$pictures"
    else
        fail "$v: the uninstall entry's icon '$icon' is missing"
    fi
}

expect_nothing_left() { # when
    local s
    [ ! -e "$folder" ] || fail "$1: Program Files\\Velmuran is still there"
    for s in "${shortcuts[@]}"; do [ ! -e "$s" ] || fail "$1: the shortcut $s is still there"; done
    for pc in "$code" "$newer_code"; do
        ! key_exists "$uninstall\\{$pc}" || fail "$1: the uninstall entry {$pc} is still there"
        [ ! -e "$c/windows/Installer/{$pc}" ] || fail "$1: the icon folder of {$pc} is still there"
    done
    ! key_exists 'HKLM\Software\Velmuran' || fail "$1: HKLM\\Software\\Velmuran is still there"
}

# A failed run leaves the prefix as it found it.
trap 'msiexec /x "{$newer_code}" /qn || true; msiexec /x "{$code}" /qn || true' EXIT

echo "case: silent install of $version"
msiexec /i "$msi" /qn || fail "msiexec /i $msi failed"
expect_installed "$version" "$code"

echo "case: the installed program starts and ends"
# On a virtual desktop of its own, as in program_end_to_end.sh: the driver opens Datei by keyboard.
out=$(timeout 120 wine explorer /desktop=velmuran-e2e,1280x1024 "$driver" 'C:\Program Files\Velmuran\velmuran.exe' end \
    | tr -d '\r') || true
[ "$out" = "exit: 0" ] || fail "the installed program did not start and end: '$out'"

echo "case: silent removal"
msiexec /x "$msi" /qn || fail "msiexec /x $msi failed"
expect_nothing_left "after removing $version"

echo "case: $newer_version over $version replaces it"
msiexec /i "$msi" /qn || fail "msiexec /i $msi (again) failed"
msiexec /i "$newer_msi" /qn || fail "msiexec /i $newer_msi failed"
expect_installed "$newer_version" "$newer_code"
! key_exists "$uninstall\\{$code}" || fail "$version is still listed after $newer_version was installed"

echo "case: $version over $newer_version is refused"
if msiexec /i "$msi" /qn; then fail "$version was installed over $newer_version"; fi
! key_exists "$uninstall\\{$code}" || fail "$version is listed after it was refused"
expect_installed "$newer_version" "$newer_code"

echo "case: silent removal of $newer_version"
msiexec /x "$newer_msi" /qn || fail "msiexec /x $newer_msi failed"
expect_nothing_left "after removing $newer_version"

if [ "$failures" -ne 0 ]; then
    echo "$failures installer check(s) failed" >&2
    exit 1
fi
echo "all installer checks passed"
