#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the real program under a real X server (Xvfb), used with real X
# input events (xdotool) as a pupil would: the clock warning, a pupil
# typed into the pupil dialog, the idle screen, then Quit and Yes. The
# program must exit with 0 and leave the quit record in its results log.
# Once in English, and once in German (--lang de), where the windows and the
# keys of their buttons are German and the log's line is the same as ever.
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null \
        && cp "$work/failure.png" "${E2E_SCREENSHOTS:-/tmp}/e2e-failure.png" || true
    exit 1
}

# A display of our own: Xvfb writes the number it picked to fd 3. It must not
# reset when its last client leaves, or a program starting then is refused.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"

# Waits for a visible window whose title matches, and prints its id.
wait_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -n1) \
        || fail "no window titled '$1'"
    echo "$id"
}
# Waits until the window with this id is gone.
wait_gone() {
    for _ in $(seq 200); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    fail "window $1 stayed open"
}
press() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

# One pupil's run in a language: the program's options, the window titles
# and button keys of that language, and the pupil's names.
#   run_pupil LANGUAGE MAIN_TITLE DONE_KEY QUIT_KEY QUESTION_TITLE FIRST SURNAME
run_pupil() {
    local language=$1 main_title=$2 done_key=$3 quit_key=$4 question_title=$5
    local first=$6 surname=$7
    export HOME="$work/home-$language"
    mkdir -p "$HOME"
    "$program" --lang "$language" >"$work/program.log" 2>&1 &
    program_pid=$!

    # The clock warning, before any window of the program.
    local warning dialog main question code
    warning=$(wait_window '^KXB36$')
    press Return
    wait_gone "$warning"

    # The pupil dialog of the first activation, filled in with the keyboard
    # alone: names, group, day of the birthday, then the month ("??" and Up
    # gives December) and the age ("Other" and Up gives 14), then Done.
    dialog=$(wait_window '^KXB36f2$')
    type_text "$first"; press Tab
    type_text "$surname"; press Tab
    type_text 6; press Tab
    type_text 10; press Tab
    press Up Tab Up
    press "alt+$done_key"
    wait_gone "$dialog"

    main=$(wait_window "$main_title")
    import -window root "$work/idle.png"
    [ -s "$work/idle.png" ] || fail "no screenshot of the idle screen"
    [ -n "${E2E_SCREENSHOTS:-}" ] && cp "$work/idle.png" "$E2E_SCREENSHOTS/idle-$language.png"

    # Quit, and Yes (the default button) to the question.
    press "alt+$quit_key"
    question=$(wait_window "$question_title")
    press Return

    code=0
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    wait "$program_pid" || code=$?
    program_pid=""
    [ "$code" = 0 ] || fail "the program exited with $code: $(cat "$work/program.log")"

    # The names as typed, in Windows-1252; the fields as in every language.
    local log="$HOME/KXB36Data.txt" last
    [ -f "$log" ] || fail "no results log at $log"
    last=$(tail -n1 "$log" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8)
    [[ "$last" =~ ^[0-9]+\^[0-9]+\^$surname\^$first\^14\^([0-9]|1[01])\^6\^M\^999$ ]] \
        || fail "quit record is '$last'"
    [ "$(tail -c2 "$log" | od -An -c | tr -d ' ')" = '\r\n' ] \
        || fail "the log's last line does not end in CR LF"
}

started=$(date +%s.%N)
run_pupil en '^KXB36, version 26 Nov 04' d q '^Information$' Anna Smith
# German: "&Fertig", "&Beenden", the question titled "Hinweis".
run_pupil de '^KXB36, Version 26 Nov 04' f b '^Hinweis$' Jürgen Groß

awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "e2e: start, pupil, idle screen, quit, in English and German: passed in %.1f s\n", e - s }'
echo "1 passed, 0 failed"
