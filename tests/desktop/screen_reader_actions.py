#!/usr/bin/python3
# What a screen reader does through AT-SPI: it presses menu entries and buttons that open a
# dialog, and each call must come back while the dialog is open (a reader waits for the answer and
# gives up after a few seconds), not wait for the dialog's end. Then it closes each dialog with its
# OK button. How long each answer took is printed; `make bench` reads it against its target.
#   screen_reader_actions.py        (the game already running on this session's bus)
import signal
import sys
import time

import pyatspi


def fail(message):
    print("FAIL " + message)
    sys.exit(1)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    # On a busy machine, or under the sanitizers, the game takes a while to start.
    for _ in range(600):
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name.lower() == "kuflomat":
                return child
        time.sleep(0.05)
    fail("the game never appeared on the accessibility bus")


def find(node, role, name, depth=0):
    if node is None or depth > 8:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def window(game, caption):
    for _ in range(600):
        for i in range(game.childCount):
            child = game.getChildAtIndex(i)
            if child is not None and child.name == caption and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        time.sleep(0.05)
    fail("no window '%s' opened" % caption)


def press(node, what):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s offers no Press action: %s" % (what, names))
    # A call that waited for the dialog's end would never come back, the dialog being closed
    # only afterwards: the alarm ends the check instead.
    signal.alarm(30)
    start = time.monotonic()
    action.doAction(names.index("Press"))
    took = time.monotonic() - start
    signal.alarm(0)
    print("%-28s answered in %.3f s" % (what, took))


def main():
    signal.signal(signal.SIGALRM, lambda *_: fail("a press did not answer within 30 s"))
    game = app()
    main_window = window(game, "Kuflomat")
    cases = [
        ("menu item", "Opcje", "Opcje"),
        ("menu item", "Ebałt", "Ebałt..."),
        ("menu item", "Lokal", "Lokal"),
        ("push button", "Przeciwnik", "Przeciwnik"),
        ("push button", "Reklama", "Reklama"),
    ]
    for role, name, caption in cases:
        entry = find(main_window, role, name)
        if entry is None:
            fail("no %s '%s'" % (role, name))
        press(entry, "%s '%s'" % (role, name))
        dialog = window(game, caption)
        ok = find(dialog, "push button", "OK")
        if ok is None:
            fail("'%s' has no OK button" % caption)
        press(ok, "OK of '%s'" % caption)
    print("ok")


if __name__ == "__main__":
    main()
