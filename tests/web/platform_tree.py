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
        "children": [read(child) for child in node if child is not None],
    }


def find(node, role, name, depth=0):
    if node is None or depth > 60:
        return None
    try:
        if node.getRoleName() == role and node.name == name:
            return node
        for child in node:
            found = find(child, role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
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
