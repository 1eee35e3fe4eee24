#!/usr/bin/python3
"""Reads the running program through the accessibility bus, as a screen reader does.

  screen_reader.py main                  the main window's controls, roles and captions
  screen_reader.py selected TEXT...      the selected row of the list on show holds these cell texts
  screen_reader.py converter             the converter's four result boxes and their labels
  screen_reader.py heard NAME...         the main window has controls called so (the details pane's
                                         values too, wherever its scroll area has them)
  screen_reader.py focused NAME          the control called so has the keyboard
  screen_reader.py press NAME            presses the button called so, as a screen reader's user does
  screen_reader.py text NAME TEXT        the text box called so holds TEXT
Prints what it found and exits 1 with the reasons where a screen reader would fall short.
"""
import re
import sys
import time

import pyatspi

faults = []


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Glyphwell":
                return app
        time.sleep(0.1)
    sys.exit("the program never appeared on the accessibility bus")


def window(title):
    app = application()
    for _ in range(50):
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and frame.name == title:
                return frame
        time.sleep(0.1)
    sys.exit(f"no window called {title!r} on the accessibility bus")


def showing(node):
    """Every control on screen under node, depth first, without the cells of lists."""
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.append(child)
        if child.getRoleName() not in ("tree", "table", "tree table", "list", "combo box"):
            found.extend(showing(child))
    return found


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def expect(controls, role, names):
    present = {c.name for c in controls if c.getRoleName() == role}
    for name in names:
        if name not in present:
            faults.append(f"no {role} called {name!r} (there are: {sorted(present)})")


def check_main():
    controls = showing(window("Glyphwell 1.0"))
    for c in controls:
        print(f"{c.getRoleName()}: {c.name!r}")
        # An access-key mark is "&" before a letter; a character reference ("&#32;", "&amp;") is text.
        if re.search(r"&(?!#?\w+;)(?=\w)", c.name):
            faults.append(f"{c.getRoleName()} {c.name!r} is read with its access-key mark")
    expect(controls, "check box", ["Standard Symbols", "Small Letters", "Capital Letters", "Extended Letters",
                                   "Numbers", "White Spaces", "Extended Characters"])
    expect(controls, "push button", ["Select All", "Deselect All", "Paste from Clipboard", "Copy Entry", "Export"])
    expect(controls, "page tab", ["ASCII Codes", "HTML Codes", "Virtual Key Codes"])
    expect(controls, "text", ["Search by character"])
    if not [c for c in controls if c.getRoleName() in ("table", "tree table", "tree") and c.name == "ASCII table"]:
        faults.append("the ASCII list is not there as a table called 'ASCII table'")
    boxes = [c for c in controls if c.getRoleName() == "combo box"]
    if not boxes or not any("Copy:" in labels_of(b) or b.name.endswith("copy form") for b in boxes):
        faults.append("the copy form box is neither named nor labelled 'Copy:'")


def check_selected(expected):
    for _ in range(30):
        for c in showing(window("Glyphwell 1.0")):
            if c.getRoleName() not in ("table", "tree table", "tree"):
                continue
            table = c.queryTable()
            rows = table.getSelectedRows()
            if not rows:
                continue
            cells = [table.getAccessibleAt(rows[0], col).name for col in range(table.nColumns)]
            print(f"{c.name}: selected row {rows[0] + 1}: {cells}")
            missing = [text for text in expected if text not in cells]
            if not missing:
                return
        time.sleep(0.1)
    faults.append(f"no list on show has a selected row with {expected}")


def visible(node):
    """Every control under node that is not hidden, scrolled out of sight or not."""
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_VISIBLE):
            continue
        found.append(child)
        if child.getRoleName() not in ("tree", "table", "tree table", "list", "combo box"):
            found.extend(visible(child))
    return found


def check_heard(names):
    for _ in range(50):
        heard = {c.name for c in visible(window("Glyphwell 1.0"))}
        missing = [name for name in names if name not in heard]
        if not missing:
            print("heard:", names)
            return
        time.sleep(0.1)
    faults.append(f"not heard: {missing} (heard: {sorted(n for n in heard if ':' in n)})")


def check_focused(name):
    for _ in range(50):
        focused = [c.name for c in visible(window("Glyphwell 1.0")) if c.getState().contains(pyatspi.STATE_FOCUSED)]
        if name in focused:
            return
        time.sleep(0.1)
    faults.append(f"{name!r} does not have the keyboard (focused: {focused})")


def check_text(name, expected):
    held = []
    for _ in range(50):
        boxes = [c for c in visible(window("Glyphwell 1.0")) if c.name == name and c.getRoleName() == "text"]
        held = [box.queryText().getText(0, -1) for box in boxes]
        if expected in held:
            return
        time.sleep(0.1)
    faults.append(f"no text box called {name!r} holds {expected!r} (they hold {held})")


def press(name):
    for control in visible(window("Glyphwell 1.0")):
        if control.name == name and control.getRoleName() == "push button":
            action = control.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("Press", "press", "click"):
                    action.doAction(i)
                    return
            faults.append(f"the button {name!r} has no press action ({[action.getName(i) for i in range(action.nActions)]})")
            return
    faults.append(f"no button called {name!r}")


def check_converter():
    controls = showing(window("Number System Convertor"))
    boxes = [c for c in controls if c.getRoleName() == "text"]
    for box in boxes:
        print(f"text: {box.name!r} labelled by {labels_of(box)}")
    for label in ["Hexadecimal: (16)", "Decimal: (10)", "Octal: (8)", "Binary: (2)"]:
        if not [b for b in boxes if b.name == label and label in labels_of(b)]:
            faults.append(f"no result box called and labelled {label!r}")


if __name__ == "__main__":
    what = sys.argv[1]
    if what == "main":
        check_main()
    elif what == "selected":
        check_selected(sys.argv[2:])
    elif what == "converter":
        check_converter()
    elif what == "heard":
        check_heard(sys.argv[2:])
    elif what == "focused":
        check_focused(sys.argv[2])
    elif what == "press":
        press(sys.argv[2])
    elif what == "text":
        check_text(sys.argv[2], sys.argv[3])
    for fault in faults:
        print("FAULT:", fault)
    sys.exit(1 if faults else 0)
