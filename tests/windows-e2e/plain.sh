#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first boxes a pupil sees, installed as a school installs the program:
# the installer run silently into a fresh Wine with nothing set up, whose
# fonts are only those Debian's Wine packages install and Wine finds by
# itself: fonts-liberation's (Wine's own, in fonts-wine, lie beside the
# folder Debian's Wine looks in). Whatever else this computer has is hidden,
# as it is on a school's computer that has nothing but Wine. The clock
# warning, the pupil dialog and the quit question must each draw every
# text's first letter: in a column of left-aligned lines, no line's ink may
# start further right than the others' (a lost "I" moves its line's ink 3
# pixels right). Each picture is kept in OUTPUT_FOLDER.
# Usage: plain.sh SETUP_EXE FIRST_LETTERS_PROGRAM OUTPUT_FOLDER
set -uo pipefail

here=$(dirname "$(realpath "$0")")
source "$here/wine.sh"
setup=$(realpath "$1")
first_letters=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap cleanup EXIT
started=$(date +%s)

fonts=/usr/share/fonts/truetype/liberation
[ -d "$fonts" ] || fail "no $fonts: fonts-liberation is not installed"
printf '%s\n' '<?xml version="1.0"?>' '<!DOCTYPE fontconfig SYSTEM "fonts.dtd">' \
    "<fontconfig><dir>$fonts</dir><cachedir>$work/fonts-cache</cachedir></fontconfig>" \
    >"$work/fonts.conf"
export FONTCONFIG_FILE="$work/fonts.conf"

make_windows plain
install_silently "$setup"
start_display
start_wineserver

# The window's picture, kept, and the first ink column of each line in each
# of the rectangles given (LEFT TOP RIGHT BOTTOM, in the window), which must
# agree.
check_first_letters() {
    local name=$1
    shift
    picture "$window" "$out/$name.png"
    "$first_letters" "$out/$name.png" "$@" >>"$step_log" 2>&1 \
        || fail "a line starts further right than the others in $out/$name.png: $(tail -n 5 "$step_log")"
}

begin "start"
(cd "$work" && wine "$installed/kxb36.exe") >>"$out/program.log" 2>&1 &
program_pid=$!

begin "clock warning"
wait_window '^KXB36$'
focus_window "$window"
check_first_letters clock-warning
press Return
wait_gone "$window"

begin "pupil dialog"
wait_window '^KXB36f2$'
focus_window "$window"
type_text jyw
# The months' column and the ages', right of their radio buttons' circles.
check_first_letters pupil-dialog 406 38 470 265 516 30 567 200
press Return
wait_gone "$window"

begin "quit question"
wait_window '^KXB36, version 26 Nov 04'
focus_window "$window"
press alt+q
wait_window '^Information$'
focus_window "$window"
check_first_letters quit-question
press Return
until=$((SECONDS + 30))
while kill -0 "$program_pid" 2>/dev/null && [ "$SECONDS" -lt "$until" ]; do sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Quit and Yes"
program_pid=""

echo "windows plain Wine: clock warning, pupil dialog and quit question draw every first letter:" \
    "passed in $(($(date +%s) - started)) s"
