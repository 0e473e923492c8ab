#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The progress report on a log of one million lines (about 300 pupils over a
# term): prints one Markdown row with its time and peak memory.
#   bench/report_million.sh BUILD_DIR
set -eu
build=$(cd "${1:?usage: bench/report_million.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

LC_ALL=C awk -v lines=1000000 -v pupils=300 -v seed=36 -v bad=1 \
    -f "$here/tests/report/sample_log.awk" > "$work/KXB36Data.txt"
megabytes=$(( $(wc -c < "$work/KXB36Data.txt") / 1000000 ))

# The best of three runs, so that a cold disk cache does not count.
best_time=""
best_memory=""
for run in 1 2 3; do
    /usr/bin/time -f '%e %M' -o "$work/time" \
        "$build/kxb36-report" "$work/KXB36Data.txt" -o "$work/report.html"
    read -r seconds kibibytes < "$work/time"
    if [ -z "$best_time" ] || [ "$(awk -v a="$seconds" -v b="$best_time" 'BEGIN { print (a < b) }')" = 1 ]; then
        best_time=$seconds
    fi
    if [ -z "$best_memory" ] || [ "$kibibytes" -lt "$best_memory" ]; then
        best_memory=$kibibytes
    fi
done
printf '| report: 1,000,000-line log (%s MB), time / peak memory | %.2f s / %d MiB | – | under 2 s |\n' \
    "$megabytes" "$best_time" $(( (best_memory + 1023) / 1024 ))
