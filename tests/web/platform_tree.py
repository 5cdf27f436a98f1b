#!/usr/bin/python3
# What a screen reader gets from a browser over AT-SPI: the subtree of the game's page below the
# first node of the given role and name, as JSON. Each node: its role, name, description, the value
# text a slider says, whether it has the focus, the texts that stand in it between its children,
# and its children.
#   platform_tree.py APPLICATION ROLE NAME      ("Chromium" "dialog" "Opcje")
import json
import sys

import pyatspi

EMBEDDED = "\ufffc"  # where a child object stands in its parent's text


def attributes(node):
    try:
        return dict(pair.split(":", 1) for pair in node.getAttributes())
    except Exception:
        return {}


def texts(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return []
    return [part.strip() for part in text.getText(0, -1).split(EMBEDDED) if part.strip()]


def read(node):
    return {
        "role": node.getRoleName(),
        "name": node.name or "",
        "description": node.description or "",
        "valuetext": attributes(node).get("valuetext", ""),
        "focused": node.getState().contains(pyatspi.STATE_FOCUSED),
        "texts": texts(node),
        "children": [tree for tree in map(read_or_none, children(node)) if tree is not None],
    }


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:
        return []


def read_or_none(node):
    """A node that went away while it was read (the page changed meanwhile) is left out."""
    try:
        return read(node)
    except Exception:
        return None


# The browser's own controls round the page, never searched.
CHROME = {"tool bar", "menu bar", "page tab list", "menu", "push button", "entry", "status bar", "notification"}


def find(app, role, name):
    """The first node of `role` named `name` inside one of the application's pages (the browser may
    draw parts of its own window as pages too)."""
    queue, documents = [app], []
    while queue:
        node = queue.pop(0)
        try:
            if node.getRoleName() == "document web":
                documents.append(node)
                continue
            if node.getRoleName() not in CHROME:
                queue.extend(children(node))
        except Exception:
            continue
    for document in documents:
        stack = [document]
        while stack:
            node = stack.pop()
            try:
                if node.getRoleName() == role and node.name == name:
                    return node
                stack.extend(reversed(children(node)))
            except Exception:
                continue
    return None


def main():
    application, role, name = sys.argv[1:4]
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and app.name == application]
    for app in apps:
        found = find(app, role, name)
        if found is not None:
            print(json.dumps(read(found), ensure_ascii=False))
            return 0
    print(json.dumps(None))
    return 0


if __name__ == "__main__":
    sys.exit(main())
