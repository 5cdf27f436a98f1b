#!/usr/bin/python3
# What a screen reader reads of the keys through AT-SPI: each entry of the main window's menus by
# its name without the mark of its letter, with its shortcut key as its key binding or, where it
# has none, its access letter (Qt's bridge gives an entry the one); each button of a dialog with
# Alt and its letter. In the game's language: Polish, or English when LANGUAGE asks for it.
#   screen_reader_keys.py        (the game already running on this session's bus)
import os
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from screen_reader_actions import app, fail, find, press, window  # noqa: E402

# Each entry: its name, its access letter, the shortcut beside it (or None).
ENTRIES = {
    "pl": [("Nowa gra", "n", "Ctrl+N"), ("Pauza", "p", "F8"), ("Wiadomości", "w", "F4"), ("Wykres", "k", "F9"),
           ("Najlepsze wyniki", "e", None), ("Lokal", "l", None), ("Reklama", "r", None), ("Opcje", "o", None),
           ("Zakończ", "z", "Ctrl+Q"), ("Odwiedź w Internecie", "o", None), ("Pomoc", "p", "F1"),
           ("Stan gry", "s", "F3"), ("Ebałt", "e", None)],
    "en": [("New game", "n", "Ctrl+N"), ("Pause", "p", "F8"), ("Messages", "m", "F4"), ("Chart", "c", "F9"),
           ("Best games", "b", None), ("Premises", "r", None), ("Advertising", "a", None), ("Options", "o", None),
           ("Quit", "q", "Ctrl+Q"), ("Visit the website", "v", None), ("Help", "h", "F1"),
           ("Game status", "s", "F3"), ("About", "a", None)],
}
# The premises dialog's buttons: the opener's name, the dialog's caption, each button and its letter.
LOKAL = {
    "pl": ("Lokal", "Lokal", [("Zatrudnij ochronę - 100 zł/ dzień", "z"), ("Zwolnij ochronę", "w"), ("OK", "o")]),
    "en": ("Premises", "Premises", [("Hire guards - 100 zł/ day", "h"), ("Dismiss the guards", "d"), ("OK", "o")]),
}
language = "en" if os.environ.get("LANGUAGE", "").startswith("en") else "pl"


def bindings(node):
    """Every key binding of the node's actions, as one lower-case text."""
    action = node.queryAction()
    return ";".join(action.getKeyBinding(i) for i in range(action.nActions)).lower()


def menu_items(node, found, depth=0):
    if node is None or depth > 8:
        return found
    if node.getRoleName() == "menu item":
        found.append(node)
    for i in range(node.childCount):
        menu_items(node.getChildAtIndex(i), found, depth + 1)
    return found


def main():
    game = app()
    main_window = window(game, "Kuflomat")
    items = {item.name: item for item in menu_items(main_window, [])}
    faults = []
    for name, letter, shortcut in ENTRIES[language]:
        item = items.get(name)
        if item is None:
            faults.append("no menu item '%s' (found %s)" % (name, sorted(items)))
            continue
        said = bindings(item)
        wanted = shortcut.lower() if shortcut is not None else "alt+" + letter
        if wanted not in said.split(";"):
            faults.append("'%s': %s not among %r" % (name, wanted, said))
    opener, caption, buttons = LOKAL[language]
    press(find(main_window, "push button", opener), "the button '%s'" % opener)
    dialog = window(game, caption)
    for name, letter in buttons:
        button = find(dialog, "push button", name)
        if button is None:
            faults.append("no button '%s' in '%s'" % (name, caption))
            continue
        said = bindings(button)
        if "alt+" + letter not in said.split(";"):
            faults.append("'%s': Alt+%s not among %r" % (name, letter, said))
    press(find(dialog, "push button", "OK"), "OK of '%s'" % caption)
    if faults:
        fail("; ".join(faults))
    print("ok   every menu entry and the premises' buttons read with their keys")


main()
