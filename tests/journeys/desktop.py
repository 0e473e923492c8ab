# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading a running program's windows through the desktop's accessibility
interface (AT-SPI), and typing and clicking into them with real X input
events (xdotool), as a pupil or a teacher does."""

import os
import re
import signal
import subprocess
import time

import pyatspi
from gi.repository import Atspi

# A slower machine gets proportionally longer waits.
TIMEOUT_SCALE = float(os.environ.get("JOURNEYS_TIMEOUT_SCALE", "1"))


class Failure(Exception):
    """What a journey found different from what a pupil should see."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe until it returns something true, and returns that. Objects
    of windows that have just closed raise errors; those count as not yet."""
    deadline = time.monotonic() + timeout * TIMEOUT_SCALE
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except Failure:
            raise
        except Exception as error:  # a window closing under our feet
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"waited {timeout * TIMEOUT_SCALE:.0f} s in vain for {what}{detail}")
        time.sleep(interval)


def desktop():
    root = pyatspi.Registry.getDesktop(0)
    # Read every name, state and child afresh: a test must see the screen as
    # it is now, not as an event last described it.
    root.set_cache_mask(Atspi.Cache.NONE)
    return root


# ---- Reading ----

def children(accessible):
    return [child for child in accessible if child is not None]


def has_state(accessible, state):
    return accessible.getState().contains(state)


def showing(accessible):
    return has_state(accessible, pyatspi.STATE_SHOWING)


def focused(accessible):
    return has_state(accessible, pyatspi.STATE_FOCUSED)


def enabled(accessible):
    return has_state(accessible, pyatspi.STATE_ENABLED)


def checked(accessible):
    return has_state(accessible, pyatspi.STATE_CHECKED)


def active(window):
    return has_state(window, pyatspi.STATE_ACTIVE)


def text_of(accessible):
    """The text a box holds."""
    return accessible.queryText().getText(0, -1)


def role(accessible):
    return accessible.getRole()


def descendants(accessible, into_tables=False):
    for child in children(accessible):
        yield child
        if into_tables or role(child) != pyatspi.ROLE_TABLE:
            yield from descendants(child, into_tables)


def find(accessible, role_wanted, name=None, only_showing=True):
    """The first control of a role (and name) inside accessible, or None."""
    for candidate in descendants(accessible):
        if role(candidate) != role_wanted:
            continue
        if name is not None and candidate.name != name:
            continue
        if only_showing and not showing(candidate):
            continue
        return candidate
    return None


def labels(accessible):
    return [child.name for child in children(accessible)
            if role(child) == pyatspi.ROLE_LABEL and showing(child)]


def table_rows(table):
    """The text of every cell of a grid, row by row."""
    grid = table.queryTable()
    return [tuple(grid.getAccessibleAt(row, column).name for column in range(grid.nColumns))
            for row in range(grid.nRows)]


# ---- Input ----

def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def press(*keys):
    xdotool("key", "--delay", "30", *keys)


def type_text(text):
    xdotool("type", "--delay", "40", text)


def click(accessible, at_left=False):
    """A mouse click on a control where the reader says it is; radio buttons
    are clicked near their circle, inside the clickable area."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + (8 if at_left else extents.width // 2)
    y = extents.y + extents.height // 2
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# ---- A running copy of the program ----

class Copy:
    """One running copy of the program, read through its accessible tree."""

    def __init__(self, program, home, log_path):
        environment = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("WAYLAND_DISPLAY", None)
        self.output = open(log_path, "ab")
        self.process = subprocess.Popen([program], env=environment, cwd=home,
                                        stdout=self.output, stderr=subprocess.STDOUT)
        self.pid = self.process.pid

    def alive(self):
        return self.process.poll() is None

    def application(self):
        check(self.alive(), f"the program ended with {self.process.returncode}")
        for application in children(desktop()):
            if application.get_process_id() == self.pid:
                return application
        return None

    def window(self, name, role_wanted=None):
        """A showing top-level window whose name matches the pattern."""
        application = self.application()
        if application is None:
            return None
        for window in children(application):
            if re.fullmatch(name, window.name) and showing(window) \
                    and (role_wanted is None or role(window) == role_wanted):
                return window
        return None

    def wait_window(self, what, name, role_wanted=None, timeout=10.0):
        return wait_for(what, lambda: self.window(name, role_wanted), timeout)

    def wait_message(self, what, title, pattern, role_wanted=pyatspi.ROLE_ALERT, timeout=10.0):
        """A message box of the title whose text matches: returns the box and
        the text as the screen reader reads it."""
        def probe():
            box = self.window(title, role_wanted)
            if box is None:
                return None
            for text in labels(box):
                if re.fullmatch(pattern, text, re.DOTALL):
                    return box, text
            return None
        return wait_for(what, probe, timeout)

    def wait_gone(self, what, accessible, timeout=10.0):
        def probe():
            try:
                return not showing(accessible)
            except Exception:
                return True  # the window no longer exists
        wait_for(what, probe, timeout)

    def wait_focused(self, what, accessible, timeout=10.0):
        """Keys typed now reach the control: its window is active and it has
        the keyboard focus."""
        wait_for(what, lambda: focused(accessible), timeout)

    def wait_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout * TIMEOUT_SCALE)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program was still running {timeout} s after it was asked to end")

    def x_window(self, title_pattern):
        """The X id of a window of this copy, for giving it the focus."""
        found = subprocess.run(["xdotool", "search", "--pid", str(self.pid), "--onlyvisible",
                                "--name", title_pattern], capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[-1] if ids else None

    def stop(self):
        """Ends the copy from outside, as a session's end would."""
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.output.close()
