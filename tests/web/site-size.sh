#!/usr/bin/env bash
# What a first visit downloads: every file of the site compressed with gzip -9, as a server
# would send it, file by file and summed. A figure to watch (docs/performance.md), not a timing;
# fails when the sum reaches the budget, which must leave room for the page's windows.
#   site-size.sh SITE_DIR [BUDGET_BYTES]   (default 102400, 100 KB)
set -euo pipefail
site=${1:?usage: site-size.sh SITE_DIR [BUDGET_BYTES]}
budget=${2:-102400}

total=0
total_raw=0
printf '%-32s %8s %8s\n' file bytes gzip-9
while IFS= read -r file; do
    raw=$(stat -c %s "$site/$file")
    packed=$(gzip -9 -c "$site/$file" | wc -c)
    printf '%-32s %8d %8d\n' "$file" "$raw" "$packed"
    total=$((total + packed))
    total_raw=$((total_raw + raw))
done < <(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort)
printf '%-32s %8d %8d  (budget %d, %d left)\n' total "$total_raw" "$total" "$budget" $((budget - total))
[ "$total" -lt "$budget" ] || { echo "the site is over its budget" >&2; exit 1; }
