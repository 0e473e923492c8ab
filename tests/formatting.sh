#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the tree is as .clang-format lays it out; the files that
# differ are named, with clang-format's first complaint about each.
set -eu
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    files=$(find . -path ./.git -prune -o -path './build*' -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -type f -print | sed 's|^\./||')
fi
differ=0
for file in $files; do
    if ! complaint=$(clang-format --dry-run -Werror "$file" 2>&1); then
        echo "$file differs from .clang-format (clang-format -i $file):" >&2
        echo "$complaint" | head -3 >&2
        differ=$((differ + 1))
    fi
done
if [ "$differ" -gt 0 ]; then
    echo "FAIL: $differ C++ file(s) differ from .clang-format" >&2
    exit 1
fi
