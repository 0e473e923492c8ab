#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's and the uninstaller's pages under Wine, gone through with
# the keyboard as an administrator does, with a screenshot of each page in
# OUTPUT_FOLDER to look at: the licence, the folder, the finish page, whose
# "Start KXB36 now" must start the program; then the uninstaller with a
# kxb36.ini beside the program, which it must leave and say so.
# Usage: installer.sh SETUP_EXE OUTPUT_FOLDER
set -uo pipefail

here=$(dirname "$(realpath "$0")")
source "$here/wine.sh"
shots=yes
setup=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap cleanup EXIT
installed=""

make_windows
start_display
start_wineserver

# Waits for what is drawn in the window to settle; $work/settled.png is then
# its picture.
settle() {
    local until=$((SECONDS + 30))
    picture "$1" "$work/settled.png"
    while [ "$SECONDS" -lt "$until" ]; do
        sleep 0.5
        picture "$1" "$work/again.png"
        compare -metric AE "$work/settled.png" "$work/again.png" null: 2>/dev/null && return 0
        mv "$work/again.png" "$work/settled.png"
    done
    fail "window $1 did not settle"
}

# Waits until the window shows another page than the one in $2.
next_page() {
    wait_changed "$1" "$2"
    settle "$1"
}

begin "installer"
(cd "$work" && wine "$setup") >>"$out/installer.log" 2>&1 &
wait_window '^KXB36 Setup'
setup_window=$window
focus_window "$setup_window"
settle "$setup_window"
shot installer-1-licence
cp "$work/settled.png" "$work/page.png"
press Return

begin "folder page"
next_page "$setup_window" "$work/page.png"
shot installer-2-folder
cp "$work/settled.png" "$work/page.png"
press Return

begin "installation"
installed="$WINEPREFIX/drive_c/Program Files/KXB36"
until=$((SECONDS + 120))
while [ ! -e "$installed/Uninstall KXB36.exe" ] && [ "$SECONDS" -lt "$until" ]; do sleep 0.5; done
[ -e "$installed/Uninstall KXB36.exe" ] || fail "the installation did not finish"
next_page "$setup_window" "$work/page.png"
shot installer-3-finish

begin "start from the finish page"
press Return
wait_gone "$setup_window"
wait_window '^KXB36$'
shot installer-4-started

begin "the program's end"
timeout 30 wineserver -k 2>>"$step_log"
timeout 30 wineserver -w 2>>"$step_log" || fail "wineserver did not end"
start_wineserver
begin "uninstaller"
printf '[General]\r\nResultsFolder=S:\\kxb36\r\n' >"$installed/kxb36.ini"
(cd "$work" && wine "$installed/Uninstall KXB36.exe") >>"$out/installer.log" 2>&1 &
wait_window '^KXB36 Uninstall'
uninstall_window=$window
focus_window "$uninstall_window"
settle "$uninstall_window"
shot uninstaller-1-confirm
press Return

begin "uninstaller's word on kxb36.ini"
until=$((SECONDS + 60))
while [ "$(xdotool search --onlyvisible --name '^KXB36 Uninstall' 2>/dev/null | wc -l)" -lt 2 ] \
    && [ "$SECONDS" -lt "$until" ]; do
    sleep 0.2
done
box=$(xdotool search --onlyvisible --name '^KXB36 Uninstall' 2>/dev/null | grep -vx "$uninstall_window" | tail -n1)
[ -n "$box" ] || fail "no message about kxb36.ini"
sleep 1
shot uninstaller-2-kxb36-ini
focus_window "$box"
press Return
wait_gone "$box"

begin "uninstaller's end"
settle "$uninstall_window"
shot uninstaller-3-done
focus_window "$uninstall_window"
press Return
wait_gone "$uninstall_window"
left=$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./kxb36.ini " ] || fail "left in the program's folder: $left"
echo "installer pages: licence, folder, finish (KXB36 started), uninstaller with kxb36.ini left; screenshots in $out"
