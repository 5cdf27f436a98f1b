#!/usr/bin/python3
# The game's windows as a screen reader walks them over AT-SPI: focus is on a control it can
# name, never also on the unnamed panel around it, and no control says it drives a window. The
# main window (with the one notification the game speaks through), each dialog its buttons and
# menu entries open, a message box, and the windows of the messages, the best games and the chart.
#   screen_reader_tree.py        (the game already running on this session's bus)
import signal
import sys
import time

import pyatspi

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from screen_reader_actions import app, fail, find, press, window  # noqa: E402


def is_window(node):
    parent = node.parent
    return parent is not None and parent.getRoleName() == "application"


def faults(top):
    """What a reader would stumble over in `top`, as lines naming each node."""
    found = []

    def visit(node, depth):
        if node is None or depth > 12:
            return
        where = "%s '%s'" % (node.getRoleName(), node.name)
        if depth > 0 and node.getState().contains(pyatspi.STATE_FOCUSED) and not node.name:
            found.append(where + ": focused, no name")
        for relation in node.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_CONTROLLER_FOR:
                continue
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and is_window(target):
                    found.append("%s: drives the window '%s'" % (where, target.name))
        for i in range(node.childCount):
            visit(node.getChildAtIndex(i), depth + 1)

    visit(top, 0)
    return found


def check(top, what):
    found = faults(top)
    if found:
        fail("%s:\n  %s" % (what, "\n  ".join(found)))
    print("%-28s reads cleanly" % what)


def focused(top):
    """The focused nodes of `top` below the window itself."""
    nodes = []

    def visit(node, depth):
        if node is None or depth > 12:
            return
        if depth > 0 and node.getState().contains(pyatspi.STATE_FOCUSED):
            nodes.append(node)
        for i in range(node.childCount):
            visit(node.getChildAtIndex(i), depth + 1)

    visit(top, 0)
    return nodes


def fields(node, found):
    if node is None:
        return found
    if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_EDITABLE):
        found.append(node)
    for i in range(node.childCount):
        fields(node.getChildAtIndex(i), found)
    return found


def a_box(game):
    for _ in range(600):
        for i in range(game.childCount):
            child = game.getChildAtIndex(i)
            if (child is not None and child.getRoleName() == "alert" and
                    child.getState().contains(pyatspi.STATE_ACTIVE)):
                return child
        time.sleep(0.05)
    fail("no message box came")


def main():
    signal.signal(signal.SIGALRM, lambda *_: fail("the walk did not end within 200 s"))
    signal.alarm(200)
    game = app()
    main_window = window(game, "Kuflomat")
    check(main_window, "the main window")
    # What the game tells the reader (the standing, a purchase, the pause) comes from one place.
    notices = []

    def notifications(node, depth):
        if node is None or depth > 12:
            return
        if node.getRoleName() == "notification":
            notices.append(node)
        for i in range(node.childCount):
            notifications(node.getChildAtIndex(i), depth + 1)

    notifications(main_window, 0)
    if len(notices) != 1:
        fail("the main window has %d notifications, wanted one" % len(notices))
    cases = [
        ("menu item", "Opcje", "Opcje"),
        ("menu item", "Ebałt", "Ebałt..."),
        ("push button", "Lokal", "Lokal"),
        ("push button", "Przeciwnik", "Przeciwnik"),
        ("push button", "Reklama", "Reklama"),
    ]
    for role, name, caption in cases:
        press(find(main_window, role, name), "%s '%s'" % (role, name))
        dialog = window(game, caption)
        check(dialog, "the dialog '%s'" % caption)
        press(find(dialog, "push button", "OK"), "OK of '%s'" % caption)

    # A price over 4 zł: the next day warns of it in a box.
    prices = fields(main_window, [])
    if not prices:
        fail("the main window has no price fields")
    prices[0].queryEditableText().setTextContents("5")
    box = a_box(game)
    check(box, "a message box")
    names = [(node.getRoleName(), node.name) for node in focused(box)]
    if names != [("push button", "OK")]:
        fail("a message box has the focus on %r, wanted its OK alone" % names)
    press(find(box, "push button", "OK"), "OK of the box")

    # The windows of the game's own course, left open.
    for entry, caption in [("Wiadomości", "Wiadomości"), ("Najlepsze wyniki", "Najlepsze wyniki"),
                           ("Wykres", "Wykres")]:
        press(find(main_window, "menu item", entry), "menu item '%s'" % entry)
        check(window(game, caption), "the window '%s'" % caption)
    print("ok")


main()
