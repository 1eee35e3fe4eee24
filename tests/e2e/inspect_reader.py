#!/usr/bin/python3
"""Reads Inspect Text's counts through the accessibility bus, as a screen reader hears them.

  inspect_reader.py counts     one line per count as it is heard: "Text, code points: 3"
Exits 1 when the window or its counts are not on the bus.
"""
import sys

from screen_reader import window


def labels(node, found):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == "label":
            found.append(child)
        elif child.getRoleName() not in ("table", "tree", "list"):
            labels(child, found)
    return found


def counts():
    heard = [label.name for label in labels(window("Inspect Text"), [])
             if label.name.startswith(("Text, ", "Selection, "))]
    if not heard:
        sys.exit("Inspect Text shows no counts a screen reader hears")
    print("\n".join(heard))


if __name__ == "__main__" and sys.argv[1:] == ["counts"]:
    counts()
else:
    sys.exit(__doc__)
