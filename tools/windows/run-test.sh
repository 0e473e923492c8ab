#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one QtTest program under Wine and prints its results: on Windows,
# QtTest sends them to the debugger rather than to a pipe, so they go
# through a file.
set -u
results=$(mktemp)
wine "$1" -o "Z:$results,txt"
status=$?
cat "$results"
rm -f "$results"
exit $status
