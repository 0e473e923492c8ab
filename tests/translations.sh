#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text in the program's code has no finished translation in one
# of the .ts files: lupdate brings a copy of each up to date with the code,
# and a new or changed text shows there as unfinished.
# usage: translations.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
cd "$2"
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
cp translations/*.ts "$copies"
# Every folder whose code holds texts a user reads.
folders="ui app launcher report practice log pupils files lines common"
# English, the language of the code's texts, holds only their plural forms.
"$lupdate" -silent -no-obsolete -locations none -I . $folders \
    -ts $(ls "$copies"/*.ts | grep -v '_en\.ts$')
"$lupdate" -silent -no-obsolete -locations none -pluralonly -I . $folders -ts "$copies"/kxb36_en.ts
status=0
for ts in "$copies"/*.ts; do
    # Each message's source and its state, one line per unfinished one.
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    if [ "$unfinished" -gt 0 ]; then
        echo "$(basename "$ts"): $unfinished text(s) without a finished translation:"
        grep -B2 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */    /'
        status=1
    fi
done
[ $status -eq 0 ] && echo "every text has a finished translation in: $(cd translations && echo *.ts)"
exit $status
