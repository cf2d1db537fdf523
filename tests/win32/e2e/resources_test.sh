#!/usr/bin/env bash
# What Windows reads from velmuran.exe itself, read back through version.dll and the resource
# functions: the version Explorer shows, every icon size, the manifest's requests.
#   resources_test.sh DRIVER.exe PROGRAM.exe VERSION DESCRIPTION PUBLISHER COPYRIGHT
set -euo pipefail
driver=$1
program=$2
version=$3
description=$4
publisher=$5
copyright=$6
IFS=. read -r major minor patch <<<"$version"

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
icon 1: 16x16x32 24x24x32 32x32x32 48x48x32 64x64x32 128x128x32 256x256x32
manifest: common controls 6 yes
manifest: per-monitor DPI v2 yes
manifest: per-monitor DPI fallback yes
manifest: as invoker yes
manifest: Windows 10 and 11 yes"

actual=$(timeout 60 wine "$driver" --resources "Z:$(realpath "$program" | tr / '\\')" | tr -d '\r')
if [ "$actual" != "$expected" ]; then
    echo "FAIL: the program file's resources differ from what is expected" >&2
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    exit 1
fi
echo "version, icon and manifest as expected"
