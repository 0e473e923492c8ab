#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The progress report on logs where nearly every pupil is a group of its own,
# as when pupils type their group each in their own way: the page's time
# should grow with the lines, not with groups times pupils. Prints one
# Markdown row per size with its time and peak memory.
#   bench/report_groups.sh BUILD_DIR [GROUPS...]
set -eu
build=$(cd "${1:?usage: bench/report_groups.sh BUILD_DIR [GROUPS...]}" && pwd)
shift
[ $# -gt 0 ] || set -- 40000 200000
here=$(cd "$(dirname "$0")/.." && pwd)
# On the machine's disk, where /tmp may be in memory.
work=$(mktemp -d "$build/report-groups.XXXXXX")
trap 'rm -rf "$work"' EXIT

for groups in "$@"; do
    # Five lines a pupil on average, each pupil in a group of its own: a few
    # pupils get no line, so the groups on the page are counted.
    LC_ALL=C awk -v lines=$((groups * 5)) -v pupils="$groups" -v groups="$groups" -v seed=36 \
        -f "$here/tests/report/sample_log.awk" > "$work/KXB36Data.txt"
    lines=$(wc -l < "$work/KXB36Data.txt")
    present=$(cut -d'^' -f7 "$work/KXB36Data.txt" | sort -u | wc -l)
    megabytes=$(( $(wc -c < "$work/KXB36Data.txt") / 1000000 ))
    # The best of three runs; the page, some kilobytes a group, goes nowhere.
    best_time="" best_memory=""
    for run in 1 2 3; do
        /usr/bin/time -f '%e %M' -o "$work/time" \
            "$build/kxb36-report" "$work/KXB36Data.txt" > /dev/null
        read -r seconds kibibytes < "$work/time"
        if [ -z "$best_time" ] || [ "$(awk -v a="$seconds" -v b="$best_time" 'BEGIN { print (a < b) }')" = 1 ]; then
            best_time=$seconds
        fi
        if [ -z "$best_memory" ] || [ "$kibibytes" -lt "$best_memory" ]; then
            best_memory=$kibibytes
        fi
    done
    printf '| report: %s groups of one pupil (%s-line log, %s MB), time / peak memory | %.2f s / %d MiB | – | grows with the lines |\n' \
        "$present" "$lines" "$megabytes" "$best_time" $(( (best_memory + 1023) / 1024 ))
done
