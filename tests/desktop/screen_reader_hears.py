#!/usr/bin/python3
# What a screen reader hears of the game through AT-SPI: the notifications it speaks as they are
# shown (as Orca speaks a desktop's notifications), listened to as the reader listens. The standing
# when asked for from the menu, a purchase's result once, and nothing from the captions that
# change every few seconds.
#   screen_reader_hears.py        (the game already running on this session's bus)
import signal
import sys
import time

import pyatspi
from gi.repository import GLib

from screen_reader_actions import app, fail, find, window

heard = []


def on_showing(event):
    source = event.source
    if event.detail1 and source is not None and source.getRoleName() == "notification":
        heard.append(source.name)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def hear(what, wanted):
    for _ in range(300):
        pump(0.05)
        if heard:
            break
    said, heard[:] = list(heard), []
    if said != [wanted]:
        fail("%s: heard %r, wanted %r once" % (what, said, wanted))
    print("%-24s heard %r" % (what, wanted))


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def main():
    signal.signal(signal.SIGALRM, lambda *_: fail("the screen reader's story did not end within 200 s"))
    signal.alarm(200)
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    game = app()
    main_window = window(game, "Kuflomat")
    entry = find(main_window, "menu item", "Stan gry")
    if entry is None:
        fail("no menu item 'Stan gry'")
    press(entry)
    hear("the standing", "Kasa: 1000 zł, dzień 1, popularność 20%. Drabuł: kasa 0 zł, popularność 10%.")

    press(find(main_window, "push button", "Reklama"))
    dialog = window(game, "Reklama")
    press(find(dialog, "push button", "Reklamuj: Ulotki - 200 zł"))
    hear("a campaign bought", "Zrobione: Reklamuj: Ulotki - 200 zł. Kasa: 800 zł.")
    press(find(dialog, "push button", "OK"))

    # Days go by (a day every 4 s at the game's speed): the cash and the day change, unsaid.
    pump(9)
    if heard:
        fail("the changing captions were spoken: %r" % heard)
    print("ok")


main()
