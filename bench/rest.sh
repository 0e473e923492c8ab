#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program at rest: processor time used while it sits at its main window,
# between batches, with nobody at the keyboard, and the floor beside it over
# the same span. Runs on the X server in DISPLAY, each in a fresh home folder.
#
#   rest.sh PROGRAM FLOOR SECONDS WORK_FOLDER
#
# Prints one row of the benchmark's table.
set -eu
program=$1 floor=$2 seconds=$3 work=$4
program_pid="" floor_pid=""
stop() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$floor_pid" ] && kill "$floor_pid" 2>/dev/null || true
}
trap stop EXIT
fail() { echo "rest.sh: $*" >&2; exit 1; }

wait_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -n1 \
        || fail "no window titled '$1'"
}
wait_gone() {
    for _ in $(seq 200); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    fail "window $1 stayed open"
}
# Nanoseconds on a processor, all threads together, and how often the
# threads were woken or put aside.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f", s }'; }
switches() {
    cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s }'
}

mkdir -p "$work/rest-program" "$work/rest-floor"
(cd "$work/rest-program" && HOME=$PWD exec "$program") >"$work/rest-program.log" 2>&1 &
program_pid=$!

# Past the clock warning and the pupil dialog, to the main window.
warning=$(wait_window '^KXB36$')
xdotool key --delay 30 Return
wait_gone "$warning"
# Names, group, day of the birthday, then the month and the age with Up.
dialog=$(wait_window '^KXB36f2$')
for field in Anna Smith 6 10; do
    xdotool type --delay 40 "$field"
    xdotool key --delay 30 Tab
done
xdotool key --delay 30 Up Tab Up alt+d
wait_gone "$dialog"
wait_window '^KXB36, version' >/dev/null

(cd "$work/rest-floor" && HOME=$PWD exec "$floor") >"$work/rest-floor.log" 2>&1 &
floor_pid=$!
wait_window '^floor$' >/dev/null
# Whatever start-up left to do is over before the span starts.
sleep 1

program_cpu=$(cpu_ns "$program_pid") program_switches=$(switches "$program_pid")
floor_cpu=$(cpu_ns "$floor_pid") floor_switches=$(switches "$floor_pid")
sleep "$seconds"
program_cpu=$(($(cpu_ns "$program_pid") - program_cpu))
program_switches=$(($(switches "$program_pid") - program_switches))
floor_cpu=$(($(cpu_ns "$floor_pid") - floor_cpu))
floor_switches=$(($(switches "$floor_pid") - floor_switches))

cell() { awk -v ns="$1" -v s="$seconds" -v w="$2" \
    'BEGIN { printf "%.4f %% (%.1f ms; wake-ups: %d)", ns / (s * 1e9) * 100, ns / 1e6, w }'; }
echo "| At rest at the main window for $seconds s, % of one core (processor time; wake-ups) |" \
    "**$(cell "$program_cpu" "$program_switches")** | $(cell "$floor_cpu" "$floor_switches") |" \
    "< 0.1 % |"
