#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The page and a sheet of a term (tests/report/sample_term.awk: 75 pupils in
# three groups over eight weeks, as bench/report_print.sh prints it), read by
# the axe-core accessibility engine in headless Chromium: the test fails on
# any rule broken, whatever its impact, and names each. axe-core is installed
# from tests/report/axe/package-lock.json into the build folder.
#   tests/report/accessibility.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in chromium node npm; do
    command -v "$tool" >/dev/null 2>&1 \
        || { echo "$tool is not installed: sh tools/dev test installs it" >&2; exit 1; }
done
work="$build/report-accessibility"
rm -rf "$work"
mkdir -p "$work"
cp "$here/axe/package.json" "$here/axe/package-lock.json" "$here/axe/check.mjs" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --loglevel=error)

LC_ALL=C awk -v out="$work/term" -v pupils=75 -v groups=3 -v weeks=8 -f "$here/sample_term.awk"
export KXB36_TEST_TODAY=2026-12-14
"$build/kxb36-report" "$work/term" -o "$work/page.html"
"$build/kxb36-report" "$work/term" --pupil "Smith, Alex" -o "$work/sheet.html"
exec node "$work/check.mjs" "$work/page.html" "$work/sheet.html"
