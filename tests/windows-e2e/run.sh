#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on Windows: the packaged kxb36.exe under Wine, on a real X
# server (Xvfb), used with real X input events (xdotool) as a pupil would:
# the clock warning, the test pupil, a whole batch typed with its right
# answers, the time message, then Quit and Yes; then again up to a batch's
# time message, when Windows ends the session. The log a Windows computer
# has always kept, C:\KXB36Data.txt, must then hold what it held before, the
# batch's line and the quit record, and the second batch's line without a
# quit record, in Windows-1252 with CR LF.
# Usage: run.sh KXB36_FOLDER ANSWERS_PROGRAM [SCREENSHOT_FOLDER]
set -euo pipefail

folder=$(realpath "$1")
answers_program=$(realpath "$2")
shots=${3:-}
seed=4242
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

shot() {
    [ -n "$shots" ] || return 0
    import -display "$DISPLAY" -window root "$shots/$1.png" 2>/dev/null || true
}
fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root /tmp/windows-e2e-failure.png 2>/dev/null \
        && echo "screenshot: /tmp/windows-e2e-failure.png" >&2 || true
    exit 1
}

# The answers first: the same program, seeded alike, on Linux.
mapfile -t answers < <("$answers_program" "$seed" 2>/dev/null)
[ "${#answers[@]}" = 20 ] || fail "expected 20 answers, got ${#answers[@]}"

# A Windows of its own. Without the .NET and HTML engines Wine would offer
# to download them. Wine has its own "MS Sans Serif" and "Tahoma" (Debian's
# fonts-wine); Arial is matched as on Linux, by Liberation Sans.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# It is made whole before any display is named: wineboot may return while the
# prefix is still being set up, which would then hold up the program's start
# behind Wine's "being updated" box, and no desktop process stays behind.
DISPLAY= timeout 120 wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n3 "$work/wineboot.log")"
DISPLAY= wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d "Liberation Sans" /f \
    >/dev/null 2>&1
timeout 120 wineserver -w || fail "Wine did not finish making its prefix"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

# The log an older installation left in C:\, with one line of its own.
old_line=$'38055^437^Smith^Alex^9^3^6^M^47\r\n'
log="$WINEPREFIX/drive_c/KXB36Data.txt"
printf '%s' "$old_line" >"$log"

wait_window() {
    local id
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -n1) \
        || fail "no window titled '$1'"
    echo "$id"
}
wait_gone() {
    for _ in $(seq 400); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    fail "window $1 stayed open"
}
press() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 80 "$1"; }

# Starts the program, answers the clock warning, gives the test pupil, and
# types a whole batch's right answers, up to the time message.
run_batch() {
    (cd "$work" && KXB36_TEST_SEED=$seed exec wine "$folder/kxb36.exe") >>"$work/program.log" 2>&1 &
    program_pid=$!
    local warning dialog
    warning=$(wait_window '^KXB36$')
    sleep 1
    shot clock-warning
    press Return
    wait_gone "$warning"

    dialog=$(wait_window '^KXB36f2$')
    sleep 1
    timeout 10 xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    type_text jyw
    sleep 0.5
    shot test-pupil
    press Return
    wait_gone "$dialog"

    main=$(wait_window '^KXB36, version 26 Nov 04')
    sleep 1
    timeout 10 xdotool windowactivate --sync "$main" 2>/dev/null || true
    press alt+g
    sleep 0.5
    for row in $(seq 0 19); do
        type_text "${answers[$row]}"
        if [ "$row" = 9 ]; then shot batch; fi
    done
}

started=$(date +%s)
run_batch
message=$(wait_window '^KXB36$')
sleep 0.5
shot time-message
press Return
wait_gone "$message"

timeout 10 xdotool windowactivate --sync "$main" 2>/dev/null || true
press alt+q
question=$(wait_window '^Information$')
sleep 0.5
shot quit-question
press Return

for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Quit and Yes"
program_pid=""

# Windows logs off while a batch's time message is open: the batch's line
# still goes in, and no quit record, since nobody quit.
shots=""
run_batch
message=$(wait_window '^KXB36$')
# Idle in the time message, as a pupil's computer is when Windows logs off.
sleep 2
timeout 60 wineboot --end-session --shutdown >/dev/null 2>&1 || true
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then
    xdotool search --onlyvisible --name '^Waiting for Program$' >/dev/null 2>&1 \
        && fail "the program did not end with the session: Wine found it not answering"
    fail "the program did not end with the session"
fi
wait "$program_pid" 2>/dev/null || true
program_pid=""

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
seconds=${batch##*^}
echo "windows e2e: clock warning, test pupil, batch of ${seconds} s, quit, session end: passed in $(($(date +%s) - started)) s"
echo "1 passed, 0 failed"
