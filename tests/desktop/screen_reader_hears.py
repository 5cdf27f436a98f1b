#!/usr/bin/python3
# What a screen reader hears of the game through AT-SPI: the notifications it speaks as they are
# shown (as Orca speaks a desktop's notifications), listened to as the reader listens. The standing
# when asked for from the menu, a purchase's result once, the speed's position in words as it
# moves, and nothing from the captions that change every few seconds. In the game's language: Polish, or English when LANGUAGE asks for it,
# the money with the separator of the locale.
#   screen_reader_hears.py        (the game already running on this session's bus)
import os
import re
import signal
import time

import pyatspi
from gi.repository import GLib

from screen_reader_actions import app, fail, find, window

heard = []
described = []

# What the player finds and hears in each language; {cash} is the money as the locale writes it.
WORDS = {
    "pl": {
        "standing entry": "Stan gry",
        "standing": r"Kasa: {cash} zł, dzień \d+, popularność \d+%\. Drabuł: kasa {cash} zł, popularność \d+%\.",
        "campaigns": "Reklama",
        "campaign": "Reklamuj: Ulotki - 200 zł",
        "bought": r"Zrobione: Reklamuj: Ulotki - 200 zł\. Kasa: {cash} zł\.",
        "cash": r"-?\d+(,\d+)?",
        "options": "Opcje",
        "speed": "Szybkość gry",
        "position": "{} z 10",
    },
    "en": {
        "standing entry": "Game status",
        "standing": r"Cash: {cash} zł, day \d+, popularity \d+%\. Drabuł: cash {cash} zł, popularity \d+%\.",
        "campaigns": "Advertising",
        "campaign": "Advertise: Flyers - 200 zł",
        "bought": r"Done: Advertise: Flyers - 200 zł\. Cash: {cash} zł\.",
        "cash": r"-?\d+(\.\d+)?",
        "options": "Options",
        "speed": "Game speed",
        "position": "{} of 10",
    },
}
words = WORDS["en" if os.environ.get("LANGUAGE", "").startswith("en") else "pl"]


def said(key):
    return words[key].replace("{cash}", words["cash"])


def on_showing(event):
    source = event.source
    if event.detail1 and source is not None and source.getRoleName() == "notification":
        heard.append(source.name)


def on_description(event):
    source = event.source
    if source is not None and source.getRoleName() == "slider":
        described.append(source.description)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def hear(what, pattern, again=None):
    """Waits for one notification matching `pattern`; `again` presses once more while none came
    (the game learns of a new listener a moment after the listener registers)."""
    for tries in range(300):
        pump(0.05)
        if heard:
            break
        if again is not None and tries % 40 == 39:
            again()
    said, heard[:] = list(heard), []
    if len(said) != 1 or not re.fullmatch(pattern, said[0]):
        fail("%s: heard %r, wanted one like %r" % (what, said, pattern))
    print("%-24s heard %r" % (what, said[0]))


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def main():
    signal.signal(signal.SIGALRM, lambda *_: fail("the screen reader's story did not end within 200 s"))
    signal.alarm(200)
    game = app()
    # Listened to once the game is on the bus: the registry that passes the events on is up then.
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    main_window = window(game, "Kuflomat")
    entry = find(main_window, "menu item", words["standing entry"])
    if entry is None:
        fail("no menu item %r" % words["standing entry"])
    press(entry)
    # Days may have gone by on a busy machine: the figures are read as they stand.
    hear("the standing", said("standing"), lambda: press(entry))

    press(find(main_window, "push button", words["campaigns"]))
    dialog = window(game, words["campaigns"])
    press(find(dialog, "push button", words["campaign"]))
    hear("a campaign bought", said("bought"))
    press(find(dialog, "push button", "OK"))

    # The speed's slider says its position in words, and says it again as a reader moves it.
    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
    press(find(main_window, "menu item", words["options"]))
    options = window(game, words["options"])
    speed = find(options, "slider", words["speed"])
    if speed is None:
        fail("no slider %r" % words["speed"])
    if speed.description != words["position"].format(5):
        fail("the speed's slider is described as %r" % speed.description)
    speed.queryValue().currentValue = 6
    for _ in range(200):
        pump(0.05)
        if words["position"].format(6) in described:
            break
    else:
        fail("the slider moved to 6: heard %r" % described)
    print("%-24s heard %r" % ("the speed moved", words["position"].format(6)))
    speed.queryValue().currentValue = 5
    press(find(options, "push button", "OK"))

    # Days go by (a day every 4 s at the game's speed): the cash and the day change, unsaid.
    pump(9)
    if heard:
        fail("the changing captions were spoken: %r" % heard)
    print("ok")


main()
