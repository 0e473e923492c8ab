#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The page of a generated term, as a teacher prints it: 75 pupils in three
# groups over eight weeks on two computers, printed to PDF by Chromium. Prints
# the report's time and the number of printed pages (at most 80 expected).
# Needs chromium and pdfinfo (poppler-utils).
#   bench/report_print.sh BUILD_DIR
set -eu
build=$(cd "${1:?usage: bench/report_print.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C awk -v out="$work/term" -v pupils=75 -v groups=3 -v weeks=8 \
    -f "$here/tests/report/sample_term.awk"
/usr/bin/time -f 'report: %e s, %M KiB' "$build/kxb36-report" "$work/term" -o "$work/page.html"
chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer \
    --print-to-pdf="$work/page.pdf" "$work/page.html" 2>/dev/null
pdfinfo "$work/page.pdf" | awk '/^Pages:/ { print "printed pages: " $2 }'
