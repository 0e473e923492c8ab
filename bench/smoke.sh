#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A quick run of the whole benchmark with tiny counts: every part must run to
# its end and print its row. No figure is judged; this is not a timed test.
#
#   smoke.sh BUILD_DIR
set -eu
here=$(dirname "$0")
out=$(BENCH_NO_BUILD=1 BENCH_NO_REPORT=1 BENCH_RUNS=1 BENCH_BATCHES=2 BENCH_RECORDS=5 \
    BENCH_PROBLEMS=1000 BENCH_REST_SECONDS=1 BENCH_SELECTIONS=20 BENCH_FACT_LINES=2000 BENCH_PUPILS=2 \
    BENCH_PRACTICE_BATCHES=30 BENCH_HISTORY_LINES=2000 BENCH_HISTORY_REFRESHES=3 sh "$here/run" "$1")
echo "$out"
for row in '| What | kxb36 | floor | goal |' '| Start-up to first window drawn' \
    '| Processor time to that moment' '| Resident memory at that moment' \
    '| Keystroke that passes a row' '| The same keystroke' '| The repaint after it' \
    '| Whole batch' '| Log record written with its sync' '| Facts block (20 lines)' '| Generator' '| At rest at the main window' \
    '| Conditions | kxb36 | floor | ratio |' '| as in the table above' '| no session bus' \
    '| Focused batch chosen' '| Fact lines read' '| Practice history, first read' \
    '| Practice history, refresh after one more batch' '| Practice history, a batch just written' \
    '| Practice history, a new start from the cache' '| Practice history, one computer' \
    '| Practice history, closed during' \
    '| Operation | Decay | Rule |' '| multiplication | spacing' \
    '| multiplication | plain' '| addition | spacing' '| addition | plain'; do
    echo "$out" | grep -qF -- "$row" || { echo "smoke: no row starting '$row'" >&2; exit 1; }
done
# Every row of figures has a number in the program's column.
if echo "$out" | grep '^| [A-Z]' | grep -v -e '^| What' -e '^| Operation | Decay' \
    | grep -vE '^\| [^|]+ \| [^|]*[0-9]'; then
    echo "smoke: a row above has no figure" >&2
    exit 1
fi
echo "smoke: every row printed"
