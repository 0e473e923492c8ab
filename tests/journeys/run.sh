#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Journeys through the real program, read from outside through the desktop's
# accessibility interface (AT-SPI) and driven by real X input events: a
# virtual X server of its own, a D-Bus session of its own with the
# accessibility bus started in it, and a fresh home for the results log.
#
# usage: run.sh [--only N[,N...]] [--output DIR] [--keep-screenshots] PROGRAM
#   PROGRAM is the built program or an installed one, e.g. /usr/bin/kxb36.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number it picked to fd 3. Without -noreset it
# resets when its last client leaves, and refuses a program starting then.
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
fi
exec 3>&-
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The toolkit does not start the accessibility bus itself: asking the session
# bus for its address does. The buses' own chatter, and the accessibility
# bus launcher losing the X server when it goes, are left out of the output.
set +e
dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null &&
    exec /usr/bin/python3 "$0/journeys.py" "$@"' "$here" "$@" 2>&1 |
    grep --line-buffered -v -e "Failed to set fd limit" -e "Activating service name" \
        -e "Successfully activated service" -e "SpiRegistry daemon is running" \
        -e "^XIO: " -e "after [0-9]* requests" -e "^X connection to .* broken"
status=${PIPESTATUS[0]}
set -e
exit "$status"
