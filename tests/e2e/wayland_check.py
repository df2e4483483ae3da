"""The program on Wayland, driven through the accessibility bus: a headless
compositor has no keyboard or mouse to drive it with, and the bus works the
same on Wayland as on X.

Run by wayland_test.sh with the program already started. Exits non-zero on
any failed check.
"""

import sys

import pyatspi

from accessibility_check import (WINDOW_NAME, check, failures, find_application,
                                 find_one, press, pump, set_text, text_of)

CLIENT_SIZE = (645, 419)


def main():
    app = find_application()
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    check([w.name for w in windows] == [WINDOW_NAME],
          f"the application's windows are {[w.name for w in windows]}")
    window = windows[0]
    check(pump(10, lambda: window.getState().contains(pyatspi.STATE_SHOWING)),
          "the window is not showing")

    # The window keeps its fixed size on the compositor.
    extents = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    check((extents.width, extents.height) == CLIENT_SIZE,
          f"the window is {extents.width} x {extents.height}, expected {CLIENT_SIZE}")

    fields = {name: find_one(window, "text", name)
              for name in ["Масштаб", "Размер", "Х точки", "Y точки", "Результат"]}
    search = find_one(window, "push button", "Поиск положения точки")
    clear = find_one(window, "push button", "Очистка")

    for name, text in zip(["Масштаб", "Размер", "Х точки", "Y точки"], ["20", "5", "-2", "3"]):
        set_text(fields[name], text)
    press(search)
    check(pump(5, lambda: text_of(fields["Результат"]) == "Принадлежит"),
          f"after the search the result field says {text_of(fields['Результат'])!r}")
    check(not search.getState().contains(pyatspi.STATE_ENABLED),
          "the search button is still enabled after the search")

    press(clear)
    check(pump(5, lambda: text_of(fields["Результат"]) == ""),
          f"after the clear the result field says {text_of(fields['Результат'])!r}")
    check(pump(5, lambda: search.getState().contains(pyatspi.STATE_ENABLED)),
          "the search button is not enabled after the clear")

    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)
    print("The program answered on Wayland")


if __name__ == "__main__":
    main()
