#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The progress report on a school's year with facts files: 1,000,000 batch
# lines and 20,000,000 fact lines from two computers (1,000 pupils in forty
# groups over forty weeks), and the same pupils with one computer's files only, about half the
# lines, to show that memory follows pupils and facts rather than lines.
# Prints two Markdown rows with time, peak memory and the load average.
#   bench/report_facts.sh BUILD_DIR
set -eu
build=$(cd "${1:?usage: bench/report_facts.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
# On the machine's disk, where /tmp may be in memory: the files take 1 GB.
work=$(mktemp -d "$build/report-facts.XXXXXX")
trap 'rm -rf "$work"' EXIT

LC_ALL=C awk -v out="$work" -v pupils=1000 -v groups=40 -v weeks=40 -v perday=8 \
    -v batches=1000000 -v seed=36 -f "$here/tests/report/sample_term.awk"

# The best of three runs, so that a cold disk cache does not count. Other
# work on the machine stretches the wall clock; the processor time (user and
# system) moves much less, so the row gives both, and the load average.
measure() {
    what=$1
    shift
    best_time="" best_cpu="" best_memory=""
    for run in 1 2 3; do
        /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$build/kxb36-report" "$@" -o "$work/report.html"
        read -r seconds user system kibibytes < "$work/time"
        cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
        if [ -z "$best_time" ] || [ "$(awk -v a="$seconds" -v b="$best_time" 'BEGIN { print (a < b) }')" = 1 ]; then
            best_time=$seconds
        fi
        if [ -z "$best_cpu" ] || [ "$(awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { print (a < b) }')" = 1 ]; then
            best_cpu=$cpu
        fi
        if [ -z "$best_memory" ] || [ "$kibibytes" -lt "$best_memory" ]; then
            best_memory=$kibibytes
        fi
    done
    load=$(cut -d' ' -f1 /proc/loadavg)
    lines() { cat "$@" | wc -l; }
    printf '| report: %s (%s batch lines, %s fact lines, %s MB), time / processor time / peak memory (load average %s) | %.2f s / %.2f s / %d MiB | – | under 10 s |\n' \
        "$what" "$(lines $(echo "$@" | tr ' ' '\n' | grep KXB36Data))" \
        "$(lines $(echo "$@" | tr ' ' '\n' | grep KXB36Facts))" \
        "$(( $(cat "$@" | wc -c) / 1000000 ))" "$load" "$best_time" "$best_cpu" \
        $(( (best_memory + 1023) / 1024 ))
}
measure "a year, two computers" "$work"/room4/KXB36Data.txt "$work"/room4/KXB36Facts.txt \
    "$work"/library/KXB36Data.txt "$work"/library/KXB36Facts.txt
measure "the same pupils, one computer" "$work"/room4/KXB36Data.txt "$work"/room4/KXB36Facts.txt
