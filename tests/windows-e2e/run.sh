#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on Windows: the installer run silently into a fresh Wine, then
# the installed kxb36.exe on a real X server (Xvfb), used with real X input
# events (xdotool) as a pupil would: the clock warning, the test pupil, a
# whole batch typed with its right answers, the time message, then Quit and
# Yes; then again up to a batch's time message, when Windows ends the
# session. The log a Windows computer has always kept, C:\KXB36Data.txt,
# must then hold what it held before, the batch's line and the quit record,
# and the second batch's line without a quit record, in Windows-1252 with
# CR LF. Last, the uninstaller takes the program away and leaves the log and
# the administrator's kxb36.ini.
# Usage: run.sh [--shots] SETUP_EXE ANSWERS_PROGRAM OUTPUT_FOLDER
# OUTPUT_FOLDER keeps each step's error output, the program's, and on a
# failure a screenshot; with --shots, a screenshot of each step too.
set -uo pipefail

here=$(dirname "$(realpath "$0")")
source "$here/wine.sh"
if [ "${1:-}" = --shots ]; then
    shots=yes
    shift
fi
setup=$(realpath "$1")
answers_program=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
seed=4242
work=$(mktemp -d)
trap cleanup EXIT
started=$(date +%s)

begin "answers"
mapfile -t answers < <(timeout 60 "$answers_program" "$seed" 2>>"$step_log")
[ "${#answers[@]}" = 20 ] || fail "expected 20 answers, got ${#answers[@]}"

make_windows
install_silently "$setup"
[ -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KXB36.lnk" ] \
    || fail "no Start-menu entry"
start_display
start_wineserver

# The log an older installation left in C:\, with one line of its own.
old_line=$'38055^437^Smith^Alex^9^3^6^M^47\r\n'
log="$WINEPREFIX/drive_c/KXB36Data.txt"
printf '%s' "$old_line" >"$log"

# Starts the program, answers the clock warning, gives the test pupil, and
# types a whole batch's right answers, up to the time message.
run_batch() {
    begin "start $1"
    # Its status goes through a file, and what the shell says of it into
    # the program's log: Wine kills a program that is still running once it
    # has answered the end of the session.
    rm -f "$work/status"
    (
        cd "$work" && KXB36_TEST_SEED=$seed wine "$installed/kxb36.exe"
        echo $? >"$work/status"
    ) >>"$out/program.log" 2>&1 &
    program_pid=$!
    begin "clock warning $1"
    wait_window '^KXB36$'
    focus_window "$window"
    shot clock-warning
    press Return
    wait_gone "$window"

    begin "test pupil $1"
    wait_window '^KXB36f2$'
    focus_window "$window"
    type_text jyw
    shot test-pupil
    press Return
    wait_gone "$window"

    begin "Go! $1"
    wait_window '^KXB36, version 26 Nov 04'
    main=$window
    focus_window "$main"
    # Go! clicks a moment after its key: the batch is on the screen before
    # the first answer is typed.
    picture "$main" "$work/before-go.png"
    shot main-window
    press alt+g
    wait_changed "$main" "$work/before-go.png"

    begin "batch $1"
    for row in $(seq 0 19); do
        type_text "${answers[$row]}"
        if [ "$row" = 9 ]; then shot batch; fi
    done
    wait_window '^KXB36$'
    message=$window
}

run_batch 1
shot time-message
focus_window "$message"
press Return
wait_gone "$message"

begin "quit"
focus_window "$main"
press alt+q
wait_window '^Information$'
focus_window "$window"
shot quit-question
press Return
until=$((SECONDS + 30))
while kill -0 "$program_pid" 2>/dev/null && [ "$SECONDS" -lt "$until" ]; do sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Quit and Yes"
wait "$program_pid"
program_pid=""
status=$(cat "$work/status")
[ "$status" = 0 ] || fail "the program ended with status $status after Quit and Yes"

# Windows logs off while a batch's time message is open: the batch's line
# still goes in, and no quit record, since nobody quit. Wine, as Windows,
# asks each program (WM_QUERYENDSESSION), tells it (WM_ENDSESSION), and ends
# what is still running once it has answered; a program that refused, or
# asked the pupil something, would leave wineboot waiting or failing.
shots=no
run_batch 2
begin "end of the session"
sleep 2
timeout 60 wineboot --end-session --shutdown >>"$step_log" 2>&1
status=$?
[ "$status" = 0 ] || fail "wineboot --end-session ended with status $status"
until=$((SECONDS + 30))
while kill -0 "$program_pid" 2>/dev/null && [ "$SECONDS" -lt "$until" ]; do sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end with the session"
wait "$program_pid"
program_pid=""
# Ended by Wine once it had answered (137), or by itself before (0).
echo "the program ended with status $(cat "$work/status")" >>"$step_log"

begin "the log"
# What was there, then the batch of the test pupil, then the quit record;
# each of nine fields, each ended by CR LF.
lines=$(grep -c $'\r$' "$log")
[ "$lines" = 4 ] || fail "the log holds $lines lines ending in CR LF: $(cat -A "$log")"
[ "$(head -n1 "$log")" = "${old_line%$'\n'}" ] || fail "the old line changed: $(cat -A "$log")"
batch=$(sed -n 2p "$log" | tr -d '\r')
quit=$(sed -n 3p "$log" | tr -d '\r')
[[ "$batch" =~ ^[0-9]+\^[0-9]+\^Testing\^jyw\^8\^[0-9]+\^TST\^M\^[0-9]+$ ]] \
    || fail "batch line is '$batch': $(cat -A "$log")"
[[ "$quit" =~ ^[0-9]+\^[0-9]+\^Testing\^jyw\^8\^[0-9]+\^TST\^M\^999$ ]] \
    || fail "quit record is '$quit'"
ended=$(sed -n 4p "$log" | tr -d '\r')
[[ "$ended" =~ ^[0-9]+\^[0-9]+\^Testing\^jyw\^8\^[0-9]+\^TST\^M\^[0-9]+$ && "$ended" != *^999 ]] \
    || fail "the line written as the session ended is '$ended': $(cat -A "$log")"
[ "$(tail -c2 "$log" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the last line does not end in CR LF"
cp "$log" "$out/KXB36Data.txt"

# The administrator's settings file stays through the uninstallation, as
# the uninstaller says (silently here); everything installed goes.
begin "uninstallation"
timeout 30 wineserver -k 2>>"$step_log"
timeout 30 wineserver -w 2>>"$step_log" || fail "wineserver did not end"
printf '[General]\r\nResultsFolder=\\\\server\\kxb36\r\n' >"$work/kxb36.ini"
cp "$work/kxb36.ini" "$installed/kxb36.ini"
DISPLAY='' timeout 120 wine "$installed/Uninstall KXB36.exe" /S >>"$step_log" 2>&1 \
    || fail "the uninstaller failed"
# It goes on from a copy of itself in the temporary folder.
DISPLAY='' timeout 120 wineserver -w >>"$step_log" 2>&1 || fail "the uninstaller did not finish"
left=$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./kxb36.ini " ] || fail "left in the program's folder: $left"
cmp -s "$work/kxb36.ini" "$installed/kxb36.ini" || fail "kxb36.ini changed"
[ -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KXB36.lnk" ] \
    && fail "the Start-menu entry stayed"
cmp -s "$log" "$out/KXB36Data.txt" || fail "the log changed in the uninstallation"

seconds=${batch##*^}
echo "windows e2e: silent installation, clock warning, test pupil, batch of ${seconds} s, quit," \
    "session end, uninstallation: passed in $(($(date +%s) - started)) s"
echo "1 passed, 0 failed"
