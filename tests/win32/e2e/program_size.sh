#!/usr/bin/env bash
# What a download of velmuran.exe weighs: the file as built, with the size of each of its
# sections, so that a failure shows where it grew. Fails over the budget.
#   program_size.sh OBJDUMP PROGRAM.exe [BUDGET_BYTES]   (default 524288, 512 KiB)
set -euo pipefail
objdump=$1
program=$2
budget=${3:-524288}

# Sections as objdump lists them: index, name, size in hex, ...; .bss takes no room in the file.
while read -r index name hex _; do
    if [[ $index =~ ^[0-9]+$ && $name != .bss ]]; then printf '%-8s %8d\n' "$name" $((16#$hex)); fi
done < <("$objdump" -h "$program")
size=$(stat -c %s "$program")
printf '%-8s %8d  (budget %d, %d left)\n' total "$size" "$budget" $((budget - size))
[ "$size" -le "$budget" ] || { echo "FAIL: velmuran.exe is over its budget of $budget bytes" >&2; exit 1; }
