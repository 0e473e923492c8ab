# SPDX-License-Identifier: GPL-3.0-or-later
"""Journeys through the real program as pupils and a teacher use it. Every
check reads what the windows show through the accessibility interface, as a
screen reader would, or what the results log holds; every key and click is
a real X input event.

usage: journeys.py [--only N[,N...]] [--output DIR] [--keep-screenshots] PROGRAM
"""

import argparse
import datetime
import os
import re
import sys
import tempfile
import time
from dataclasses import dataclass

import pyatspi

from desktop import (Copy, Failure, active, check, checked, children, click, enabled, find,
                     focused, labels, press, role, screenshot, showing, table_rows, text_of,
                     type_text, wait_for, xdotool)

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
MONTH_BUTTONS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "July", "Aug", "Sept", "Oct", "Nov",
                 "Dec"]
MAIN_WINDOW = r"KXB36, version 26 Nov 04 .*"
FIRST_NAME_BOX = "Your first name:"
SURNAME_BOX = "Your surname (e.g.  Smith)"
GROUP_BOX = 'What group are you in? (e.g. 6 for "year 6")'
DAY_BOX = "What day of the month is your birthday? (Number)"
TIME_MESSAGE = r"It took (\d+) seconds to answer the questions\."
HINT_WAIT = 15


@dataclass
class Pupil:
    first_name: str
    surname: str
    group: str
    day: int
    month: int  # 1 to 12
    age: str  # 8 to 14 are chosen with their buttons, others typed

    @property
    def initials(self):
        return self.first_name[0] + self.surname[0]

    def months_since_birthday(self, today):
        month = today.month + (12 if self.month > today.month else 0)
        months = month - self.month
        if self.day > today.day:
            months = 11 if months == 0 else months - 1
        return months


ANNA = Pupil("Anna", "Smith", "6", 10, 3, "9")
BEN = Pupil("Ben", "Jones", "5", 20, 12, "10")
TEST_PUPIL = Pupil("jyw", "Testing", "TST", 1, 1, "8")


# ---- The results log ----

def log_lines(log):
    data = open(log, "rb").read() if os.path.exists(log) else b""
    check(data == b"" or data.endswith(b"\r\n"), f"the log's last line does not end in CR LF: {data[-40:]!r}")
    return [line.decode("cp1252") for line in data.split(b"\r\n")[:-1]]


def check_record(line, pupil, operation, seconds, written_between):
    """A log line of this pupil, operation and seconds, written between two
    readings of the clock."""
    fields = line.split("^")
    check(len(fields) == 9, f"log line '{line}' has {len(fields)} fields")
    start, end = written_between
    today = datetime.date.today()
    check(fields[2:] == [pupil.surname, pupil.first_name, pupil.age,
                         str(pupil.months_since_birthday(today)), pupil.group, operation,
                         str(seconds)],
          f"log line '{line}' is not {pupil.first_name} {pupil.surname}'s {operation} record "
          f"of {seconds}")
    days = {(moment.date() - datetime.date(1899, 12, 30)).days for moment in (start, end)}
    check(int(fields[0]) in days, f"log line '{line}' is not dated today")

    def thousandths(moment):
        midnight = moment.replace(hour=0, minute=0, second=0, microsecond=0)
        return int((moment - midnight).total_seconds() * 1000 // 86400)
    check(thousandths(start) <= int(fields[1]) <= thousandths(end),
          f"log line '{line}' gives a time of day outside {start:%H:%M:%S}..{end:%H:%M:%S}")


# ---- The screens ----

class Session:
    """The running copies of the program and what the journeys share."""

    def __init__(self, program, work, output, keep_screenshots):
        self.program = program
        self.home = os.path.join(work, "home")
        os.makedirs(self.home, exist_ok=True)
        self.log = os.path.join(self.home, "KXB36Data.txt")
        self.output = output
        self.keep_screenshots = keep_screenshots
        self.copy = None  # the copy journeys 1 to 5 use
        self.pupil = None  # who that copy's pupil panel shows
        self.started_copies = []

    def start(self):
        copy = Copy(self.program, self.home, os.path.join(self.output, "program-output.txt"))
        self.started_copies.append(copy)
        return copy

    def moment(self, name):
        if self.keep_screenshots:
            screenshot(os.path.join(self.output, f"journeys-{name}.png"))

    def stop_all(self):
        for copy in self.started_copies:
            copy.stop()
        self.started_copies = []
        self.copy = None
        self.pupil = None

    def ready(self):
        """A copy at its idle screen with a pupil entered, for a journey that
        starts there: the one of the journeys before, or a new one."""
        if self.copy is None or not self.copy.alive():
            self.stop_all()
            self.copy = self.start()
            clock_warning(self.copy)
            enter_pupil(self.copy, ANNA)
            self.pupil = ANNA
        return self.copy


def main_window(copy):
    return copy.wait_window("the main window", MAIN_WINDOW)


def clock_warning(copy):
    """The clock warning at start-up: today's date and the time, then OK."""
    before = datetime.datetime.now()
    box, text = copy.wait_message("the clock warning", "KXB36",
                                  r"The computer thinks the date is .*", timeout=20)
    after = datetime.datetime.now()
    said = re.match(r"The computer thinks the date is (\w+) (\d+), and that the time is "
                    r"(\d+):(\d\d)\.\n\nIf this is wrong by more than an hour, please stop", text)
    check(said, f"the clock warning reads '{text}'")
    dates = {f"{MONTHS[moment.month - 1]} {moment.day}" for moment in (before, after)}
    check(f"{said[1]} {said[2]}" in dates, f"the clock warning gives the date {said[1]} {said[2]}, "
                                           f"not {' or '.join(sorted(dates))}")
    shown = int(said[3]) * 60 + int(said[4])
    check(any(abs(shown - (moment.hour * 60 + moment.minute)) <= 1 for moment in (before, after)),
          f"the clock warning gives the time {said[3]}:{said[4]}")
    ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
    copy.wait_focused("the clock warning's OK", ok)
    press("Return")
    copy.wait_gone("the clock warning to close", box)
    return text


def type_into(copy, box, what, text):
    """Types into the box that has the focus, and reads back what it holds."""
    copy.wait_focused(f"the focus in the box '{what}'", box)
    type_text(text)
    wait_for(f"'{text}' in the box '{what}'", lambda: text_of(box) == text)


def enter_pupil(copy, pupil, done_by_mouse=False):
    """The pupil dialog filled in as a pupil does: the boxes found by the
    questions a screen reader reads out for them, Tab between them."""
    dialog = copy.wait_window("the pupil dialog", "KXB36f2", pyatspi.ROLE_DIALOG)
    boxes = [(FIRST_NAME_BOX, pupil.first_name), (SURNAME_BOX, pupil.surname),
             (GROUP_BOX, pupil.group), (DAY_BOX, str(pupil.day))]
    for index, (question, answer) in enumerate(boxes):
        box = find(dialog, pyatspi.ROLE_TEXT, question)
        check(box is not None, f"the pupil dialog has no box named '{question}'")
        check(text_of(box) == "", f"the box '{question}' holds '{text_of(box)}' for a new pupil")
        if index > 0:
            press("Tab")
        type_into(copy, box, question, answer)
    birthday = find(dialog, pyatspi.ROLE_PANEL, "Birthday")
    click(find(birthday, pyatspi.ROLE_RADIO_BUTTON, MONTH_BUTTONS[pupil.month - 1]), at_left=True)
    ages = find(dialog, pyatspi.ROLE_PANEL, "Age")
    if pupil.age in [str(age) for age in range(8, 15)]:
        click(find(ages, pyatspi.ROLE_RADIO_BUTTON, pupil.age), at_left=True)
    else:
        click(find(ages, pyatspi.ROLE_RADIO_BUTTON, "Other"), at_left=True)
        age_box = find(ages, pyatspi.ROLE_TEXT, "Age")
        check(age_box is not None, "the age box is not named 'Age'")
        wait_for("the age box to take typing", lambda: enabled(age_box))
        click(age_box)
        press("ctrl+a", "BackSpace")
        type_into(copy, age_box, "Age", pupil.age)
    done = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Done")
    wait_for("Done to be enabled", lambda: enabled(done))
    if done_by_mouse:
        click(done)
    else:
        press("alt+d")
    copy.wait_gone("the pupil dialog to close", dialog)
    check_pupil_panel(copy, pupil)


def pupil_panel(window):
    for frame in children(window):
        if role(frame) == pyatspi.ROLE_FRAME and showing(frame) \
                and all(role(child) == pyatspi.ROLE_LABEL for child in children(frame)):
            return labels(frame)
    raise Failure("the main window shows no pupil panel")


def check_pupil_panel(copy, pupil):
    months = pupil.months_since_birthday(datetime.date.today())
    expected = [f"{pupil.first_name} {pupil.surname}", pupil.group, f"Months since birth: {months}"]
    window = main_window(copy)
    wait_for(f"the pupil panel to show {expected}", lambda: pupil_panel(window) == expected)


def invitation(window):
    """The text of the panel shown over the first rows after a batch."""
    for frame in children(window):
        if role(frame) == pyatspi.ROLE_FRAME and showing(frame):
            for child in children(frame):
                if role(child) == pyatspi.ROLE_TEXT:
                    return text_of(child)
    return None


def answer_boxes(window):
    return [child for child in children(window) if role(child) == pyatspi.ROLE_TEXT]


def problem_of(window, box):
    """The problem of a row as the screen reader announces its box, checked
    against the label shown beside it; returns its answer."""
    spoken = re.fullmatch(r"(\d) (times|plus) (\d)", box.name)
    check(spoken, f"an answer box is announced as '{box.name}'")
    label = window.getChildAtIndex(box.getIndexInParent() - 1)
    sign = "x" if spoken[2] == "times" else "+"
    shown = f"{spoken[1]} {sign} {spoken[3]} ="
    check(label.name == shown, f"the box announced as '{box.name}' stands beside '{label.name}'")
    left, right = int(spoken[1]), int(spoken[3])
    return str(left * right if sign == "x" else left + right), sign


def wrong_answer(answer):
    # One more than the answer: no prefix of it can be the answer.
    return str(int(answer) + 1)


def go(copy, window, by="mouse"):
    go_button = find(window, pyatspi.ROLE_PUSH_BUTTON, "Go!")
    wait_for("Go! to be enabled", lambda: enabled(go_button))
    if by == "mouse":
        click(go_button)
    else:
        copy.wait_focused("the focus on Go!", go_button)
        press(by)
    return time.monotonic()


def answer_rows(copy, window, operation_sign, first, last, wrong=None, left_for_hint=None):
    """Answers rows first to last, each read from the box that has the focus.
    wrong maps a row to how a wrong answer is taken back ("Return" wipes the
    box, "BackSpace" deletes it); the row left_for_hint is left alone until
    the hint timer passes it with "-". Returns the seconds waited for it."""
    wrong = wrong or {}
    waited = None
    boxes = answer_boxes(window)
    check(len(boxes) == 20, f"the main window has {len(boxes)} answer boxes")
    for row in range(first, last + 1):
        box = boxes[row - 1]
        try:
            wait_for(f"row {row}'s box to have the focus", lambda: focused(box))
        except Failure:
            current = [index + 1 for index, other in enumerate(boxes) if focused(other)]
            raise Failure(f"row {row}'s box never had the focus; the focus is in rows {current}")
        answer, sign = problem_of(window, box)
        check(sign == operation_sign, f"row {row} is announced as '{box.name}'")
        if row == left_for_hint:
            since = time.monotonic()
            wait_for(f'the hint timer to pass row {row} with "-"',
                     lambda: not showing(box) and text_of(box) == "-", timeout=HINT_WAIT + 10,
                     interval=0.2)
            waited = time.monotonic() - since
            continue
        if row in wrong:
            mistake = wrong_answer(answer)
            type_text(mistake)
            wait_for(f"the wrong answer {mistake} in row {row}", lambda: text_of(box) == mistake)
            check(showing(box) and focused(box), f"row {row} was passed with the wrong answer {mistake}")
            press(*[wrong[row]] * (1 if wrong[row] == "Return" else len(mistake)))
            wait_for(f"row {row}'s box to be empty after {wrong[row]}", lambda: text_of(box) == "")
        type_text(answer)
        wait_for(f"row {row} to be passed after its answer {answer}", lambda: not showing(box))
    return waited


def time_message(copy, window, started):
    """The time message at the end of a batch: its seconds, near the time
    the batch took here; then OK."""
    box, text = copy.wait_message("the time message", "KXB36", TIME_MESSAGE)
    elapsed = time.monotonic() - started
    seconds = int(re.fullmatch(TIME_MESSAGE, text)[1])
    check(seconds <= elapsed + 1 and seconds >= elapsed - 3,
          f"'{text}' after a batch of {elapsed:.1f} s")
    ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
    copy.wait_focused("the time message's OK", ok)
    return box, seconds


def close_box(copy, box, key="Return"):
    press(key)
    copy.wait_gone("the message box to close", box)


def scores(copy, operation):
    """The entries of a score grid as a screen reader reads its cells."""
    title, grid_name = {"M": ("Multiplication Scores", "Recent multiplication scores"),
                        "A": ("Addition Scores", "Recent addition scores")}[operation]
    window = copy.wait_window(f"the window '{title}'", re.escape(title))
    grid = find(window, pyatspi.ROLE_TABLE, grid_name)
    check(grid is not None, f"'{title}' has no grid named '{grid_name}'")
    rows = table_rows(grid)
    check(rows[0] == ("Score", "Inits", "Group"), f"the header of '{title}' reads {rows[0]}")
    return [row for row in rows[1:] if any(row)]


def finish_batch(session, copy, window, operation, started, pupil, before_batch):
    """The end of a batch: the log line on disk before the time message, then
    the time message and the score entry. before_batch: the log's lines and
    the clock just before the batch's rows were answered."""
    before = {"A": scores(copy, "A"), "M": scores(copy, "M")}
    lines, answering_from = before_batch
    box, seconds = time_message(copy, window, started)
    shown_at = datetime.datetime.now()
    session.moment(f"time-message-{operation}")
    # The batch is on the disk, dated by its last answer, while the pupil
    # reads the time.
    new = log_lines(session.log)
    check(new[:-1] == lines and len(new) == len(lines) + 1,
          f"the log went from {len(lines)} to {len(new)} lines")
    check_record(new[-1], pupil, operation, seconds, (answering_from, shown_at))
    close_box(copy, box)
    other = "M" if operation == "A" else "A"
    entry = (str(seconds), pupil.initials, pupil.group)
    wait_for(f"the entry {entry} in the {operation} scores",
             lambda: scores(copy, operation) == before[operation] + [entry])
    check(scores(copy, other) == before[other], f"the {other} scores changed")
    check(log_lines(session.log) == new, "closing the time message wrote to the log")
    wait_for("the invitation to another batch or a change of user",
             lambda: (invitation(window) or "").startswith("  Now........"))
    session.moment(f"scores-{operation}")
    return seconds


def log_before_batch(session):
    """What finish_batch compares with: the log's lines and the clock now."""
    return log_lines(session.log), datetime.datetime.now()


# ---- The journeys ----

def journey_first_start(session):
    """First start: the clock warning with today's date, the pupil dialog, a
    pupil typed in, Done, the pupil panel."""
    session.stop_all()
    session.copy = session.start()
    clock_warning(session.copy)
    enter_pupil(session.copy, ANNA)
    session.pupil = ANNA
    window = main_window(session.copy)
    go_button = find(window, pyatspi.ROLE_PUSH_BUTTON, "Go!")
    check(go_button is not None and enabled(go_button), "Go! is not enabled for the new pupil")
    check(os.path.exists(session.log) and os.path.getsize(session.log) == 0,
          "the first start did not make an empty results log")
    session.moment("first-start")


def journey_multiplication_batch(session):
    """A whole multiplication batch read from the answer boxes' names, with
    wrong answers taken back by Enter and by Backspace."""
    copy = session.ready()
    window = main_window(copy)
    multiplication = find(window, pyatspi.ROLE_RADIO_BUTTON, "Multiplication")
    if not checked(multiplication):
        click(multiplication, at_left=True)
        wait_for("multiplication to be chosen", lambda: checked(multiplication))
    before_batch = log_before_batch(session)
    started = go(copy, window)
    answer_rows(copy, window, "x", 1, 20, wrong={3: "Return", 12: "BackSpace"})
    finish_batch(session, copy, window, "M", started, session.pupil, before_batch)


def journey_addition_with_hint(session):
    """Addition chosen between batches; row 5 left until the hint timer passes
    it with "-"; the rest answered."""
    copy = session.ready()
    window = main_window(copy)
    addition = find(window, pyatspi.ROLE_RADIO_BUTTON, "Addition")
    click(addition, at_left=True)
    wait_for("addition to be chosen", lambda: checked(addition))
    wait_for("the sample problems to be additions",
             lambda: all(" + " in box_label for box_label in sample_labels(window)))
    before_batch = log_before_batch(session)
    started = go(copy, window)
    waited = answer_rows(copy, window, "+", 1, 20, left_for_hint=5)
    check(HINT_WAIT - 2 <= waited <= HINT_WAIT + 5,
          f'row 5 was passed with "-" after {waited:.1f} s, not after {HINT_WAIT}')
    finish_batch(session, copy, window, "A", started, session.pupil, before_batch)


def sample_labels(window):
    shown = [child.name for child in children(window)
             if role(child) == pyatspi.ROLE_LABEL and showing(child)
             and re.fullmatch(r"\d [x+] \d =", child.name)]
    return shown if len(shown) == 4 else None


def journey_change_user(session):
    """"Change User" in the middle of a batch, No, a second pupil, a finished
    batch: nothing recorded for the abandoned batch."""
    copy = session.ready()
    window = main_window(copy)
    operation = "A" if checked(find(window, pyatspi.ROLE_RADIO_BUTTON, "Addition")) else "M"
    sign = "+" if operation == "A" else "x"
    before = {"A": scores(copy, "A"), "M": scores(copy, "M")}
    lines = log_lines(session.log)
    go(copy, window, by="alt+g")
    answer_rows(copy, window, sign, 1, 3)

    click(find(window, pyatspi.ROLE_PUSH_BUTTON, "Change User"))
    question, _ = copy.wait_message("the question whether to finish the set", "Information",
                                    r"It would be better to finish the set first\.\nFinish set\?")
    click(find(question, pyatspi.ROLE_PUSH_BUTTON, "No"))
    copy.wait_gone("the question to close", question)
    copy.wait_window("the pupil dialog", "KXB36f2", pyatspi.ROLE_DIALOG)
    check(pupil_panel(window)[:2] == ["", ""], f"the pupil panel shows {pupil_panel(window)} "
                                               "while the next pupil is asked for")
    check(not any(showing(box) for box in answer_boxes(window)[4:]),
          "rows 5 to 20 are still shown after the batch was given up")
    session.moment("change-user")
    enter_pupil(copy, BEN, done_by_mouse=True)
    session.pupil = BEN
    check(log_lines(session.log) == lines, "giving up the batch wrote to the log")
    check({"A": scores(copy, "A"), "M": scores(copy, "M")} == before,
          "giving up the batch entered a score")

    before_batch = log_before_batch(session)
    started = go(copy, window, by="alt+g")
    answer_rows(copy, window, sign, 1, 20, wrong={7: "Return"})
    finish_batch(session, copy, window, operation, started, BEN, before_batch)
    if before[operation]:  # the first pupil finished a batch of it before
        initials = [entry[1] for entry in scores(copy, operation)]
        check(initials[-2:] == [before[operation][-1][1], BEN.initials]
              and initials[-2] != initials[-1],
              f"the {operation} scores hold the initials {initials}")


def journey_quit(session):
    """Quit, No, then Quit, Yes: the quit record, and the program's end with 0."""
    copy = session.ready()
    window = main_window(copy)
    operation = "A" if checked(find(window, pyatspi.ROLE_RADIO_BUTTON, "Addition")) else "M"
    lines = log_lines(session.log)
    wait_for("the main window to take keys", lambda: active(window))
    press("alt+q")
    question, _ = copy.wait_message("the quit question", "Information",
                                    r"Do not close if you just want to give someone else a turn\."
                                    r"\nClose program\?")
    close_box(copy, question, "Escape")  # Escape answers No
    reminder, _ = copy.wait_message("the reminder to change user", "KXB36",
                                    r"If you want to give someone else a turn,\nor if you are "
                                    r"leaving computer,\nclick on Change User\.")
    close_box(copy, reminder)
    check(copy.alive(), "the program ended after No")
    check(log_lines(session.log) == lines, "No to the quit question wrote to the log")

    wait_for("the main window to take keys", lambda: active(window))
    press("alt+q")
    question, _ = copy.wait_message("the quit question", "Information", r"Do not close .*")
    yes = find(question, pyatspi.ROLE_PUSH_BUTTON, "Yes")
    copy.wait_focused("Yes, the default answer", yes)
    written_from = datetime.datetime.now()
    press("Return")
    code = copy.wait_exit()
    check(code == 0, f"the program ended with {code}")
    new = log_lines(session.log)
    check(new[:-1] == lines and len(new) == len(lines) + 1, "Quit, Yes wrote not one line")
    check_record(new[-1], session.pupil, operation, 999,
                 (written_from, datetime.datetime.now()))
    session.copy = None


def journey_second_copy(session):
    """A second copy started while the first runs: its error box, the first
    copy's log untouched, and the first copy still writing afterwards."""
    session.stop_all()
    first = session.start()
    clock_warning(first)
    dialog = first.wait_window("the pupil dialog", "KXB36f2", pyatspi.ROLE_DIALOG)
    type_into(first, find(dialog, pyatspi.ROLE_TEXT, FIRST_NAME_BOX), FIRST_NAME_BOX, "jyw")
    done = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Done")
    first.wait_focused("Done after the test pupil's name", done)
    press("Return")
    first.wait_gone("the pupil dialog to close", dialog)
    check_pupil_panel(first, TEST_PUPIL)
    log_before = open(session.log, "rb").read()

    second = session.start()
    clock_warning(second)
    error, _ = second.wait_message("the second copy's error box", "KXB36", r"File access denied\.")
    session.moment("second-copy-error")
    close_box(second, error)
    check(open(session.log, "rb").read() == log_before, "the second copy changed the log")

    # The teacher closes the second copy: Quit in its pupil dialog, then Quit
    # and Yes; its quit record cannot be written either.
    second_dialog = second.wait_window("the second copy's pupil dialog", "KXB36f2",
                                       pyatspi.ROLE_DIALOG)
    second.wait_focused("the second copy's first-name box",
                        find(second_dialog, pyatspi.ROLE_TEXT, FIRST_NAME_BOX))
    press("alt+q")
    second.wait_gone("the second copy's pupil dialog to close", second_dialog)
    second_main = main_window(second)
    wait_for("the second copy's main window to take keys",
             lambda: active(second_main))
    press("alt+q")
    question, _ = second.wait_message("the second copy's quit question", "Information",
                                      r"Do not close .*")
    second.wait_focused("Yes", find(question, pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    press("Return")
    # Writing to a log it could not open fails as it did at start-up.
    error, _ = second.wait_message("the second copy's error box on quitting", "KXB36",
                                   r"File access denied\.|I/O error 103\.")
    close_box(second, error)
    code = second.wait_exit()
    check(code == 0, f"the second copy ended with {code}")
    check(open(session.log, "rb").read() == log_before, "the second copy changed the log")

    # The first copy still appends: its quit record follows the old lines.
    first_main = main_window(first)
    window_id = first.x_window(MAIN_WINDOW.replace(".*", ""))
    check(window_id is not None, "the first copy's main window has no X window")
    xdotool("windowfocus", "--sync", window_id)
    wait_for("the first copy's main window to take keys",
             lambda: active(first_main))
    lines = log_lines(session.log)
    press("alt+q")
    question, _ = first.wait_message("the quit question", "Information", r"Do not close .*")
    first.wait_focused("Yes", find(question, pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    written_from = datetime.datetime.now()
    press("Return")
    check(first.wait_exit() == 0, "the first copy did not end with 0")
    after = open(session.log, "rb").read()
    check(after.startswith(log_before), "the first copy's old lines changed")
    new = log_lines(session.log)
    check(len(new) == len(lines) + 1, "the first copy's quit record is missing")
    check_record(new[-1], TEST_PUPIL, "M", 999, (written_from, datetime.datetime.now()))


JOURNEYS = [
    (1, "first start", journey_first_start),
    (2, "a multiplication batch", journey_multiplication_batch),
    (3, "addition, a row passed by the hint timer", journey_addition_with_hint),
    (4, "Change User during a batch, a second pupil", journey_change_user),
    (5, "Quit, No, then Quit, Yes", journey_quit),
    (6, "a second copy while the first runs", journey_second_copy),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the kxb36 program to run, built or installed")
    parser.add_argument("--only", help="journeys to run, e.g. 1 or 2,3")
    parser.add_argument("--output", default=os.path.join(os.getcwd(), "journeys-output"),
                        help="where the screenshots of failures and the program's output go")
    parser.add_argument("--keep-screenshots", action="store_true",
                        help="also keep screenshots of the main moments")
    arguments = parser.parse_args()
    wanted = {int(number) for number in arguments.only.split(",")} if arguments.only else None
    program = os.path.abspath(arguments.program)
    os.makedirs(arguments.output, exist_ok=True)

    passed = failed = 0
    with tempfile.TemporaryDirectory(prefix="kxb36-journeys-") as work:
        session = Session(program, work, arguments.output, arguments.keep_screenshots)
        try:
            for number, title, journey in JOURNEYS:
                if wanted is not None and number not in wanted:
                    continue
                started = time.monotonic()
                try:
                    journey(session)
                    passed += 1
                    print(f"journey {number}, {title}: passed in "
                          f"{time.monotonic() - started:.1f} s", flush=True)
                except Exception as error:
                    failed += 1
                    picture = os.path.join(arguments.output, f"journey-{number}-failure.png")
                    screenshot(picture)
                    kind = "" if isinstance(error, Failure) else f"{type(error).__name__}: "
                    print(f"journey {number}, {title}: FAILED after "
                          f"{time.monotonic() - started:.1f} s: {kind}{error}\n"
                          f"  screenshot of that moment: {picture}", flush=True)
                    # The next journey starts from a fresh copy.
                    session.stop_all()
        finally:
            session.stop_all()
    print(f"{passed} passed, {failed} failed")
    if failed:
        print(f"the program's output: {os.path.join(arguments.output, 'program-output.txt')}")
    return 1 if failed or passed == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
