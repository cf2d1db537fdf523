#!/usr/bin/env bash
# What Windows reads from velmuran.exe itself, read back through version.dll and the resource
# functions: the version Explorer shows, every icon size, each readable on its own (the large
# ones as PNG), the manifest's requests; and the icon file the installer takes, the same pictures.
#   resources_test.sh DRIVER.exe PROGRAM.exe ICON.ico VERSION DESCRIPTION PUBLISHER COPYRIGHT
set -euo pipefail
driver=$1
program=$2
icon_file=$3
version=$4
description=$5
publisher=$6
copyright=$7
IFS=. read -r major minor patch <<<"$version"

icon="16x16x32 bmp 24x24x32 bmp 32x32x32 bmp 48x48x32 bmp 64x64x32 bmp 128x128x32 png 256x256x32 png"
read="16x16 24x24 32x32 48x48 64x64 128x128 256x256"
win() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }

expected="FILEVERSION $major.$minor.0.$patch
PRODUCTVERSION $major.$minor.$patch.0
translation: 040704b0
ProductName: Velmuran
ProductVersion: $version
FileVersion: $major.$minor.0.$patch
FileDescription: $description
OriginalFilename: velmuran.exe
CompanyName: $publisher
LegalCopyright: $copyright
icon 1: $icon
icon 1 read: $read
manifest: common controls 6 yes
manifest: per-monitor DPI v2 yes
manifest: per-monitor DPI fallback yes
manifest: as invoker yes
manifest: Windows 10 and 11 yes"

failed=0
compare() { # what expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: not as expected" >&2
        diff <(echo "$2") <(echo "$3") >&2 || true
        failed=1
    fi
}
compare "the program file's resources" "$expected" \
    "$(timeout 60 wine "$driver" --resources "$(win "$program")" | tr -d '\r')"
compare "the icon file" "icon: $icon
icon read: $read" "$(timeout 60 wine "$driver" --icon-file "$(win "$icon_file")" | tr -d '\r')"
[ "$failed" -eq 0 ] || exit 1
echo "version, icon and manifest as expected"
