#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kxb36-report.exe under Wine names every file with Windows' separators, on
# the page and on standard error, however the teacher typed the folder.
# Usage: report-paths.sh KXB36-REPORT.EXE
set -u
report=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {
    # check WHAT FILE TEXT: the file holds the text.
    if grep -qF -- "$3" "$2"; then
        printf 'PASS: %s\n' "$1"
    else
        printf "FAIL: %s: no '%s' in what names a path:\n" "$1" "$3"
        grep -F 'Z:' "$2" | head -n 5
        failed=1
    fi
}

mkdir -p "$work/school/room4" "$work/empty"
printf '38055^437^Smith^Alex^9^3^6^M^47\r\nnot a result\r\n' >"$work/school/room4/KXB36Data.txt"
# The folder as Wine's drive Z: has it, typed with forward slashes.
typed="Z:$work"
windows=$(printf 'Z:%s' "$work" | tr / '\\')

wine "$report" --csv "$typed/school" >"$work/rows.csv" 2>"$work/csv.err"
check "a line passed over, on standard error with --csv" "$work/csv.err" \
    "passed over $windows\\school\\room4\\KXB36Data.txt line 2:"

wine "$report" "$typed/school" -o "$typed/report.html" 2>"$work/page.err"
check "the log read, on the page" "$work/report.html" \
    "<code>$windows\\school\\room4\\KXB36Data.txt</code>"
check "the line passed over, on the page" "$work/report.html" \
    "<tr><td><code>$windows\\school\\room4\\KXB36Data.txt</code>"

wine "$report" "$typed/empty" 2>"$work/empty.err"
check "a folder without a log" "$work/empty.err" "found in $windows\\empty"

wine "$report" "$typed/school" -o "$typed/missing/report.html" 2>"$work/write.err"
check "a report that cannot be written" "$work/write.err" \
    "cannot write $windows\\missing\\report.html:"

# The teacher's files: read from the teacher's folder, and one in the folder
# itself, where every pupil account may write, named with its owner.
mkdir "$work/school/kxb36-teacher"
printf 'Threshold=2\r\n' >"$work/school/kxb36-teacher/kxb36-practice.ini"
printf 'Threshold=15\r\n' >"$work/school/kxb36-practice.ini"
wine "$report" "$typed/school" -o "$typed/teacher.html" 2>"$work/teacher.err"
check "the teacher's threshold, from the teacher's folder" "$work/teacher.html" "within 2 s,"
check "a teacher's file outside the teacher's folder" "$work/teacher.err" \
    "cannot read $windows\\school\\kxb36-practice.ini: owned by "

exit $failed
