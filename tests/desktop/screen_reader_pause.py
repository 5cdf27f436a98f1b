#!/usr/bin/python3
# What a screen reader hears of the pause through AT-SPI: the main window's "Pauza" pressed, a
# notification appears that says the game stands still, and the window's name says so; pressed
# again, a notification says the game goes on. In the game's language: Polish, or English when
# LANGUAGE asks for it.
#   screen_reader_pause.py        (the game already running on this session's bus)
import os
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from screen_reader_actions import app, fail, find, press, window  # noqa: E402

heard = []

WORDS = {
    "pl": {"entry": "Pauza", "paused": "Pauza: gra stoi.", "caption": "Kuflomat - pauza", "resumed": "Gra toczy się dalej"},
    "en": {"entry": "Pause", "paused": "Paused: the game stands still.", "caption": "Kuflomat - paused",
           "resumed": "The game goes on"},
}
words = WORDS["en" if os.environ.get("LANGUAGE", "").startswith("en") else "pl"]


def on_event(event):
    source = event.source
    try:
        if source is not None and source.getRoleName() == "notification" and event.detail1 == 1:
            heard.append(source.name)
    except Exception:
        pass


def wait_for(condition, seconds):
    loop = GLib.MainLoop()
    deadline = time.monotonic() + seconds

    def poll():
        if condition() or time.monotonic() > deadline:
            loop.quit()
            return False
        return True

    GLib.timeout_add(50, poll)
    loop.run()
    return condition()


def main():
    game = app()
    # Listened to once the game is on the bus: the registry that passes the events on is up then.
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
    main_window = window(game, "Kuflomat")
    entry = find(main_window, "check menu item", words["entry"]) or find(main_window, "menu item", words["entry"])
    if entry is None:
        fail("no menu item %r" % words["entry"])
    press(entry, "menu item %r" % words["entry"])
    if not wait_for(lambda: any(name.startswith(words["paused"]) for name in heard), 10):
        fail("no notification of the pause heard: %s" % heard)
    if main_window.name != words["caption"]:
        fail("the main window is named '%s' while paused" % main_window.name)
    press(entry, "menu item %r again" % words["entry"])
    if not wait_for(lambda: words["resumed"] in heard, 10):
        fail("no notification of the game going on heard: %s" % heard)
    print("heard: %s" % heard)
    print("ok")


if __name__ == "__main__":
    main()
