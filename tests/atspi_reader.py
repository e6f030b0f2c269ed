#!/usr/bin/python3
"""Reads the running program through the accessibility bus (AT-SPI), as a screen reader would.

program_e2e_test.sh calls it between keystrokes; each command prints what it read, one item a
line, and exits 1 (with the reason on stderr) when what it waits for never comes.

  window CAPTION       the role of the showing top-level window named CAPTION
  windows              "role<TAB>name" of every showing top-level window of the program
  words CAPTION        the names of the labels (the words) of the window named CAPTION
  question             the practice question, by its accessible name, once one is up
  answer               the answer to that question (worked out here from its name)
  answer-boxes CAPTION the names of the timed test's answer boxes
  alert CAPTION        the name of the notification (a verdict) that shows in the window named CAPTION
  choice CAPTION       "role<TAB>name<TAB>checked" or "...<TAB>not checked" of the focused control
  focus CAPTION        "role<TAB>name" of the focused control of the window named CAPTION
  wait-focus CAPTION NAME   waits until the control named NAME has the focus in that window
  parked CAPTION       every showing control that lies outside the window named CAPTION
  events SECONDS FILE  listens SECONDS to the program's events; prints how many of each kind came
                       after FILE was made (and before it went, when it goes): a run counts the
                       events one key brings by touching FILE before the key and removing it after
"""
import re
import sys
import time

import pyatspi

WAIT_SECONDS = 20
QUESTION = re.compile(r"^(\d+) (\S) (\d+)$")


def fail(reason):
    print(reason, file=sys.stderr)
    sys.exit(1)


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # the object went away while it was read
        return False


def top_windows():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None and showing(window):
                yield window


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def wait_for(find, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {WAIT_SECONDS} s")


def window_named(caption):
    return wait_for(lambda: next((w for w in top_windows() if w.name == caption), None), f'window "{caption}"')


def practice_question():
    def find():
        window = next((w for w in top_windows() if w.name == "Begin Radezo Ruda Review"), None)
        if window is None:
            return None
        for child in descendants(window):
            if child.getRole() == pyatspi.ROLE_LABEL and showing(child) and QUESTION.match(child.name):
                return child.name
        return None

    return wait_for(find, "practice question")


def worked_out(question):
    left, sign, right = QUESTION.match(question).groups()
    left, right = int(left), int(right)
    results = {"+": left + right, "-": left - right, "x": left * right, "X": left * right,
               "\u00f7": left // right if right else 0, "/": left // right if right else 0}
    if sign not in results:
        fail(f'no sign to work out in "{question}"')
    return results[sign]


def focused_in(window):
    return next((c for c in descendants(window) if showing(c) and c.getState().contains(pyatspi.STATE_FOCUSED)), None)


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def count_events(seconds, marker):
    import os
    from gi.repository import GLib

    counts = {}

    def heard(event):
        if not os.path.exists(marker):
            return
        try:
            application = event.source.getApplication()
            if application is None or "Radezo" not in (application.name or ""):
                return
        except Exception:  # the object went away before it was read
            pass
        kind = event.type
        counts[kind] = counts.get(kind, 0) + 1

    for kind in ("object:", "window:", "focus:"):
        pyatspi.Registry.registerEventListener(heard, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    for kind, count in sorted(counts.items(), key=lambda item: -item[1]):
        print(f"{count}\t{kind}")
    print(f"{sum(counts.values())}\tin all")


def main(arguments):
    if not arguments:
        fail(__doc__)
    command, rest = arguments[0], arguments[1:]
    if command == "windows":
        for window in top_windows():
            print(f"{window.getRoleName()}\t{window.name}")
    elif command == "window":
        print(window_named(rest[0]).getRoleName())
    elif command == "words":
        window = window_named(rest[0])
        for child in descendants(window):
            if child.getRole() == pyatspi.ROLE_LABEL and child.name:
                print(child.name)
    elif command == "question":
        print(practice_question())
    elif command == "answer":
        print(worked_out(practice_question()))
    elif command == "answer-boxes":
        window = window_named(rest[0])
        for child in descendants(window):
            if child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and showing(child):
                print(child.name)
    elif command == "alert":
        def find():
            window = next((w for w in top_windows() if w.name == rest[0]), None)
            if window is None:
                return None
            return next((c.name for c in descendants(window)
                         if c.getRole() == pyatspi.ROLE_NOTIFICATION and showing(c)), None)

        print(wait_for(find, f'alert in "{rest[0]}"'))
    elif command == "focus":
        focused = focused_in(window_named(rest[0]))
        print(f"{focused.getRoleName()}\t{focused.name}" if focused is not None else "none")
    elif command == "choice":
        focused = focused_in(window_named(rest[0]))
        if focused is None:
            fail(f'nothing has the focus in "{rest[0]}"')
        checked = "checked" if focused.getState().contains(pyatspi.STATE_CHECKED) else "not checked"
        print(f"{focused.getRoleName()}\t{focused.name}\t{checked}")
    elif command == "wait-focus":
        def find():
            window = next((w for w in top_windows() if w.name == rest[0]), None)
            focused = focused_in(window) if window is not None else None
            return focused if focused is not None and focused.name == rest[1] else None

        wait_for(find, f'focus on "{rest[1]}" in "{rest[0]}"')
    elif command == "parked":
        window = window_named(rest[0])
        wx, wy, ww, wh = extents(window)
        for child in descendants(window):
            if not showing(child):
                continue
            x, y, w, h = extents(child)
            if x >= wx + ww or y >= wy + wh or x + w <= wx or y + h <= wy:
                print(f"{child.getRoleName()}\t{child.name}\t{x},{y} {w}x{h}")
    elif command == "events":
        count_events(float(rest[0]), rest[1])
    else:
        fail(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv[1:])
