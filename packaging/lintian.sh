#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the test build (the same files and control
# fields as tools/dev package, without building again) and checks it with
# lintian: an error fails; warnings and notes are listed.
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
status=0
lintian --fail-on error --display-info "$deb" >"$out/lintian.log" 2>&1 || status=$?
# CI runs as root, which lintian only advises against.
grep -v '^running with root privileges' "$out/lintian.log" || true
[ "$status" -eq 0 ] || { echo "FAIL: lintian reports an error" >&2; exit 1; }
echo "PASS: lintian reports no error on $(basename "$deb")"
