#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a staging folder, as a package would, and
# checks that exactly the expected files land there and the menu entry holds.
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" 2>&1 \
    || { cat "$stage.log"; rm -f "$stage.log"; exit 1; }
rm -f "$stage.log"

expected="/usr/bin/kxb36
/usr/bin/kxb36-progress
/usr/bin/kxb36-report
/usr/share/applications/kxb36-report.desktop
/usr/share/applications/kxb36.desktop
/usr/share/doc/kxb36/changelog.gz
/usr/share/doc/kxb36/copyright
/usr/share/icons/hicolor/256x256/apps/kxb36.png
/usr/share/icons/hicolor/48x48/apps/kxb36.png
/usr/share/icons/hicolor/scalable/apps/kxb36.svg
/usr/share/kxb36/KXB36.de.hlp
/usr/share/kxb36/KXB36.es.hlp
/usr/share/kxb36/KXB36.fr.hlp
/usr/share/kxb36/KXB36.hlp
/usr/share/kxb36/KXB36.nl.hlp
/usr/share/man/man1/kxb36-progress.1.gz
/usr/share/man/man1/kxb36-report.1.gz
/usr/share/man/man1/kxb36.1.gz
/usr/share/metainfo/org.kxb36.kxb36.metainfo.xml"
installed=$(cd "$stage" && find . -type f | sed 's/^\.//' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
    echo "FAIL: installed files differ from the expected ones:" >&2
    printf '%s\n' "$expected" >"$stage/.expected"
    printf '%s\n' "$installed" | diff "$stage/.expected" - >&2 || true
    exit 1
fi

for program in kxb36 kxb36-report kxb36-progress; do
    [ -x "$stage/usr/bin/$program" ] || { echo "FAIL: $program is not executable" >&2; exit 1; }
done
# The package's build (tools/dev package) makes the target "installed"
# alone: it must make every program installed.
if [ -f "$build/build.ninja" ]; then
    made=$(ninja -C "$build" -t query installed | sed -n 's/^    //p')
    for program in "$stage"/usr/bin/*; do
        printf '%s\n' "$made" | grep -qx "$(basename "$program")" \
            || { echo "FAIL: the target installed does not make $(basename "$program")" >&2; exit 1; }
    done
fi
for help in KXB36.hlp KXB36.de.hlp KXB36.es.hlp KXB36.fr.hlp KXB36.nl.hlp; do
    cmp -s "$stage/usr/share/kxb36/$help" "$(dirname "$0")/../help/$help" \
        || { echo "FAIL: the installed $help is not the shipped one" >&2; exit 1; }
done

# Each menu entry starts an installed program by name and shows an installed
# icon: the pupils' KXB36 and the teachers' KXB36 progress report.
for entry in "$stage/usr/share/applications/kxb36.desktop" \
    "$stage/usr/share/applications/kxb36-report.desktop"; do
    program=$(sed -n 's/^Exec=//p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$stage/usr/bin/$program" ] \
        || { echo "FAIL: $(basename "$entry") starts '$program'" >&2; exit 1; }
    [ -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] \
        || { echo "FAIL: $(basename "$entry")'s icon '$icon' is not installed" >&2; exit 1; }
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry"
    else
        echo "desktop-file-validate not installed; the menu entries were not validated"
    fi
done
# The manual pages format without a warning from groff (a stray request, a
# line too wide), as lintian checks them.
if command -v man >/dev/null; then
    for page in kxb36 kxb36-report kxb36-progress; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l \
            "$stage/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "FAIL: man $page: $warnings" >&2; exit 1; }
    done
else
    echo "man not installed; the manual pages were not formatted"
fi
# The software centre's file finds the installed menu entry and icon.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net --strict "$stage" \
        || { echo "FAIL: appstreamcli validate-tree" >&2; exit 1; }
else
    echo "appstreamcli not installed; the installed tree was not validated"
fi
echo "PASS: $(printf '%s\n' "$installed" | wc -l) files installed in their places"
