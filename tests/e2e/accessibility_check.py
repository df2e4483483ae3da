"""What a screen reader learns of the running program, read from the desktop's
accessibility bus (AT-SPI) the way Orca reads it.

Run by accessibility_test.sh with the program already started; acts through
the accessibility interfaces (typing texts, pressing buttons) and, for the plot
field's menu, a right click by xdotool. Exits non-zero on any failed check.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "tochka"
WINDOW_NAME = "Нахождение точки на графике"
FIELD_NAMES = ["Масштаб", "Размер", "Х точки", "Y точки", "Результат"]
PLOT_NAME = "График"
CAPTION = "Введены неверные данные!"
MENU_ENTRIES = ["Копировать рисунок", "Сохранить рисунок…"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)
    return condition


def pump(seconds, until=lambda: False):
    """Runs the main loop, which delivers the bus's events, until `until`
    holds or the time is up; gives whether it held."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.02)
    return until()


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_all(node, role, name=None):
    return [n for n in descendants(node)
            if n.getRoleName() == role and (name is None or n.name == name)]


def find_one(node, role, name):
    found = find_all(node, role, name)
    check(len(found) == 1, f"expected one {role} named {name!r}, found {len(found)}")
    if not found:
        sys.exit(1)
    return found[0]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def set_text(field, text):
    field.queryEditableText().setTextContents(text)


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def find_application():
    def found():
        return any(app is not None and app.name == APP_NAME
                   for app in pyatspi.Registry.getDesktop(0))
    pump(10, found)
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP_NAME:
            return app
    print(f"FAIL: no application named {APP_NAME!r} on the accessibility bus",
          file=sys.stderr)
    sys.exit(1)


def main():
    app = find_application()
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    check([w.name for w in windows] == [WINDOW_NAME],
          f"the application's windows are {[w.name for w in windows]}, expected [{WINDOW_NAME!r}]")
    window = windows[0]

    # Each field is named after the caption beside it, once.
    fields = {name: find_one(window, "text", name) for name in FIELD_NAMES}
    search = find_one(window, "push button", "Поиск положения точки")
    clear = find_one(window, "push button", "Очистка")
    plot = find_one(window, "filler", PLOT_NAME)
    caption = find_one(window, "label", CAPTION)

    # The plot field describes the region; after a search also the point.
    base = plot.description
    check(base.startswith("Оси координат X и Y.") and "Точка" not in base,
          f"the plot field's description before a search is {base!r}")
    for name, text in zip(FIELD_NAMES, ["20", "5", "-2", "3"]):
        set_text(fields[name], text)
    press(search)
    answered = " Масштаб 20, размер 5. Точка (-2;3): принадлежит."
    check(pump(5, lambda: plot.description == base + answered),
          f"after a search the plot field's description is {plot.description!r}")
    check(text_of(fields["Результат"]) == "Принадлежит",
          f"the result field says {text_of(fields['Результат'])!r}")

    # The plot field's menu. Qt lists no popup among the application's
    # children; a screen reader learns of a menu from its entries taking the
    # focus, so the entries are read from there: each one named.
    entered = []

    def on_focus(event):
        if event.source is not None and event.source.getRoleName() == "menu item" \
                and event.detail1 == 1:
            entered.append(event.source)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pump(0.5)
    extents = plot.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 100), str(extents.y + 100),
                    "click", "3"], check=True)
    pump(1)
    subprocess.run(["xdotool", "key", "Down"], check=True)
    if check(pump(5, lambda: bool(entered)),
             "no entry of the plot field's menu took the focus after a right click and Down"):
        menu = entered[0].parent
        items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
        check(entered[0].name == MENU_ENTRIES[0],
              f"the menu's first entry is named {entered[0].name!r}")
        check([item.name for item in items] == MENU_ENTRIES,
              f"the plot field's menu offers {[item.name for item in items]}, expected {MENU_ENTRIES}")
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    pump(0.5)

    press(clear)
    check(pump(5, lambda: plot.description == base),
          f"after the clear the plot field's description is {plot.description!r}")

    # An invalid search: the caption becomes showing, and an event says so.
    check(not showing(caption), "the error caption is showing before any invalid search")
    announced = []

    def on_showing(event):
        if event.source is not None and event.source.name == CAPTION and event.detail1 == 1:
            announced.append(event)
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pump(0.5)
    press(search)
    check(pump(5, lambda: bool(announced)),
          "no event announced the error caption after an invalid search")
    check(showing(caption), "the error caption is not showing after an invalid search")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

    press(clear)
    check(pump(5, lambda: not showing(caption)), "the error caption is still showing after the clear")

    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)
    print("The accessibility tree passed every check")


if __name__ == "__main__":
    main()
