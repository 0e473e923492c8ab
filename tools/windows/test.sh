#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's tests under Wine: the tests without windows, which
# are quick there, and with --e2e the end-to-end tests of the packaged
# program, which need the Linux build's kxb36-e2e-answers and
# kxb36-e2e-first-letters.
set -eu
cd "$(dirname "$0")/../.."
cache=${KXB36_WINDOWS_CACHE:-/var/cache/kxb36-windows}
runtime=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-gcc-posix -dumpversion)

# A Wine of the tests' own, which finds Qt's and the compiler's DLLs.
export WINEPREFIX="$PWD/build-windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="Z:$cache/qt6/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
started=$(date +%s)
if [ ! -d "$WINEPREFIX" ]; then
    # Made whole before the first test, which would otherwise wait on it.
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi
(cd build-windows && ctest --output-on-failure --timeout 300)
wineserver -k 2>/dev/null || true
echo "windows: the tests under Wine took $(($(date +%s) - started)) s"

if [ "${1:-}" = --e2e ]; then
    started=$(date +%s)
    version=$(sed -n 's/^project(kxb36 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    # Each step's error output, and a screenshot of a failure, are kept in
    # build-windows/windows-e2e; KXB36_E2E_SCREENSHOTS=1 keeps one of each
    # step too.
    bash tests/windows-e2e/run.sh ${KXB36_E2E_SCREENSHOTS:+--shots} \
        "build-windows/dist/KXB36-$version-setup.exe" build/tests/kxb36-e2e-answers \
        build-windows/windows-e2e
    echo "windows: the end-to-end test under Wine took $(($(date +%s) - started)) s"
    # Once more, briefly, in a Wine with nothing set up: the first boxes must
    # draw every letter with the fonts Debian's Wine finds by itself. Their
    # pictures are kept in build-windows/windows-e2e-plain.
    started=$(date +%s)
    bash tests/windows-e2e/plain.sh "build-windows/dist/KXB36-$version-setup.exe" \
        build/tests/kxb36-e2e-first-letters build-windows/windows-e2e-plain
    echo "windows: the first boxes in a plain Wine took $(($(date +%s) - started)) s"
fi
