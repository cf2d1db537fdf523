#!/usr/bin/env bash
# velmuran.exe runs from wherever it is copied: it imports Windows' own DLLs and nothing else
# (no libstdc++, libgcc or winpthread of the compiler).
#   imports_test.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2

# Windows' own DLLs a Win32 program of this kind may use; the C runtime is Windows' msvcrt or
# its Universal CRT forwarders.
allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|advapi32|shell32|shlwapi|ole32|oleaut32|uxtheme|dwmapi|version|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+|api-ms-win-core-[a-z0-9-]+|ntdll)\.dll$'

mapfile -t dlls < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
echo "imports: ${dlls[*]}"

failures=0
for dll in "${dlls[@]}"; do
    if ! [[ $dll =~ $allowed ]]; then
        echo "FAIL: imports $dll, which is not part of Windows" >&2
        failures=$((failures + 1))
    fi
done
# A window program that imports neither of these was not read correctly.
for needed in kernel32.dll user32.dll; do
    printf '%s\n' "${dlls[@]}" | grep -qx "$needed" || { echo "FAIL: no import of $needed found" >&2; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || exit 1
echo "only Windows DLLs imported"
