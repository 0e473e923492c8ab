# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests under Wine share, sourced by run.sh and installer.sh: a
# display of their own, a fresh Windows with the installed program, steps
# with their own error output, bounded waits on windows, and a failure that
# says what was on the screen. The caller sets $out (kept: logs, screenshots)
# and $work (removed at the end).

step=""
step_log=/dev/null
step_count=0
xvfb_pid=""
program_pid=""
shots=no

# A step of the test: named in a failure, with its own error output in
# $out/steps/.
begin() {
    step=$1
    step_count=$((step_count + 1))
    mkdir -p "$out/steps"
    step_log="$out/steps/$(printf '%02d' "$step_count")-${1// /-}.log"
    : >"$step_log"
}

fail() {
    echo "FAIL in step '$step': $*" >&2
    if [ -n "${DISPLAY:-}" ] \
        && timeout 20 import -display "$DISPLAY" -window root "$out/failure.png" 2>/dev/null; then
        echo "what was on the screen: $out/failure.png" >&2
    fi
    if [ -s "$step_log" ]; then
        echo "--- the step's error output, $step_log:" >&2
        tail -n 40 "$step_log" >&2
    fi
    if [ -s "$out/program.log" ]; then
        echo "--- the program's, $out/program.log:" >&2
        tail -n 20 "$out/program.log" >&2
    fi
    exit 1
}

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    # The server is gone before its prefix is: it writes the registry as it
    # ends.
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        timeout 30 wineserver -k 2>/dev/null
        timeout 30 wineserver -w 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
    return 0
}

shot() {
    [ "$shots" = yes ] || return 0
    timeout 20 import -display "$DISPLAY" -window root "$out/$1.png" 2>>"$step_log" || true
}

start_display() {
    begin "display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp >"$step_log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# A Windows of its own, made whole before any display is named: wineboot may
# return while the prefix is still being set up, which would then hold up
# the program's start behind Wine's "being updated" box. Without the .NET
# and HTML engines Wine would offer to download them. With "plain", nothing
# more is set up: the fonts are what Debian's Wine packages find by
# themselves, as on a computer where the program is installed into a fresh
# Wine.
make_windows() {
    begin "Wine's prefix"
    export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # The installed program finds every DLL in its own folder, or fails.
    unset WINEPATH
    local attempt
    for attempt in 1 2; do
        if DISPLAY='' timeout 240 wineboot -i >>"$step_log" 2>&1 \
            && DISPLAY='' timeout 240 wineserver -w >>"$step_log" 2>&1; then
            break
        fi
        # Made from nothing again: this step alone may be tried twice.
        timeout 30 wineserver -k 2>/dev/null
        timeout 30 wineserver -w 2>/dev/null
        rm -rf "$WINEPREFIX"
        [ "$attempt" = 2 ] && fail "Wine did not make its prefix"
    done
    [ "${1:-}" = plain ] && return 0
    # Fonts as on a Windows computer. Debian's Wine looks for its own
    # (Tahoma, MS Sans Serif) beside the wrong folder; they go where Windows
    # keeps fonts. Microsoft Sans Serif, which Wine lacks, and Arial are
    # matched as on Linux, by Liberation Sans of the same widths. Font
    # smoothing is on, as Windows has it by default: Wine's default, off,
    # draws hinted outlines in black and white, and loses "I" and "!" at 8
    # points.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>>"$step_log" \
        || fail "Wine's fonts could not be copied"
    printf '%s\r\n' 'REGEDIT4' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"Arial"="Liberation Sans"' '"Microsoft Sans Serif"="Liberation Sans"' '' \
        '[HKEY_CURRENT_USER\Control Panel\Desktop]' \
        '"FontSmoothing"="2"' '"FontSmoothingType"=dword:00000002' >"$work/windows.reg"
    DISPLAY='' timeout 120 wine regedit /S "$work/windows.reg" >>"$step_log" 2>&1 \
        || fail "the settings did not go in"
    DISPLAY='' timeout 120 wineserver -w >>"$step_log" 2>&1 || fail "Wine did not finish"
}

# The installer as a school's administrator runs it for every computer:
# silently, into C:\Program Files\KXB36.
install_silently() {
    begin "silent installation"
    (cd "$work" && DISPLAY='' timeout 300 wine "$1" /S) >>"$step_log" 2>&1 \
        || fail "the installer failed"
    DISPLAY='' timeout 120 wineserver -w >>"$step_log" 2>&1 || fail "the installer did not finish"
    installed="$WINEPREFIX/drive_c/Program Files/KXB36"
    [ -f "$installed/kxb36.exe" ] || fail "no kxb36.exe in $installed"
}

# A server that stays while programs come and go, so that none starts while
# the one before is ending.
start_wineserver() {
    begin "wineserver"
    timeout 30 wineserver -p >>"$step_log" 2>&1 || fail "wineserver did not start"
}

# Sets $window to the id of a visible window whose title matches, once
# there is one. xdotool gives up on an X error, as when a window goes while
# it looks: it looks again.
wait_window() {
    local until=$((SECONDS + ${2:-60}))
    window=""
    while [ -z "$window" ] && [ "$SECONDS" -lt "$until" ]; do
        window=$(timeout 10 xdotool search --onlyvisible --name "$1" 2>>"$step_log" | tail -n1)
        [ -n "$window" ] || sleep 0.2
    done
    [ -n "$window" ] || fail "no window titled '$1'"
}

wait_gone() {
    local until=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$until" ]; do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    fail "window $1 stayed open"
}

# Wine gives no window the X server's input focus (it stays PointerRoot), so
# keys would go to whatever is under the pointer, or nowhere: the window to
# type into gets the focus, and the pointer.
focus_window() {
    local until=$((SECONDS + 10))
    until timeout 10 xdotool windowfocus --sync "$1" 2>>"$step_log" \
        && timeout 10 xdotool mousemove --window "$1" 4 4 2>>"$step_log"; do
        [ "$SECONDS" -lt "$until" ] || fail "window $1 did not take the focus"
        sleep 0.2
    done
}

# Waits until the window looks different from the picture in $2, so that a
# key's effect is on the screen before the next key.
wait_changed() {
    local until=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$until" ]; do
        if timeout 20 import -display "$DISPLAY" -window "$1" "$work/now.png" 2>>"$step_log" \
            && ! compare -metric AE "$2" "$work/now.png" null: 2>/dev/null; then
            return 0
        fi
        sleep 0.2
    done
    fail "window $1 did not change"
}

picture() { timeout 20 import -display "$DISPLAY" -window "$1" "$2" 2>>"$step_log" || fail "no picture of window $1"; }
press() { timeout 30 xdotool key --delay 60 "$@" 2>>"$step_log" || fail "xdotool key $*"; }
type_text() { timeout 60 xdotool type --delay 80 "$1" 2>>"$step_log" || fail "xdotool type $1"; }
