#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's tests under Wine: the tests without windows, which
# are quick there, and with --e2e the end-to-end test of the packaged
# program, which needs the Linux build's kxb36-e2e-answers.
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
    bash tests/windows-e2e/run.sh build-windows/dist/KXB36 build/tests/kxb36-e2e-answers \
        ${KXB36_E2E_SCREENSHOTS:-}
    echo "windows: the end-to-end test under Wine took $(($(date +%s) - started)) s"
fi
