"""What a screen reader hears of a practice round, read from the desktop's
accessibility bus (AT-SPI) the way Orca hears it: each question on the answer
button that takes the focus, the figure named and described in words, and the
feedback and the summary announced as alerts. The round (three questions,
started by practice_test.sh) is answered by keys alone: wrong, right, wrong,
then Esc at the summary. Exits non-zero on any failed check.

Usage: practice_check.py RESULTS_FILE
"""

import re
import subprocess
import sys

import pyatspi

# The tree's helpers, shared with the main window's check.
from accessibility_check import check, failures, find_application, find_one, pump, showing

WINDOW_NAME = "Тренировка: точка и область"
INSIDE = "1 — Принадлежит"
OUTSIDE = "2 — Не принадлежит"
FIGURE_NAME = "Рисунок области"
SOLUTION_NAME = "Решение"
SIZE = 5
QUESTION = re.compile(r"Принадлежит ли точка ([A-Z])\((−?\d+); (−?\d+)\) области\?")


def number(text):
    return int(text.replace("−", "-"))


def region_contains(r, x, y):
    """The region read from its description, apart from the program."""
    q = x * x + y * y
    if y > 0 and x < 0:
        return q <= r * r
    if y > 0:
        return 4 * q >= r * r and q <= r * r
    return x <= 0 and y <= 0 and x + y >= -r


def find_window():
    app = find_application()
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    if not check([w.name for w in windows] == [WINDOW_NAME],
                 f"the application's windows are {[w.name for w in windows]}"):
        sys.exit(1)
    return windows[0]


class Listener:
    """The focus changes and the alerts shown, as a screen reader hears them."""

    def __init__(self):
        self.focused = []
        self.alerts = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_focus(self, event):
        if event.source is not None and event.detail1 == 1:
            self.focused.append((event.source.getRoleName(), event.source.name,
                                 event.source.description))

    def on_showing(self, event):
        source = event.source
        if source is not None and event.detail1 == 1 and source.getRoleName() == "alert":
            self.alerts.append(source.name)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def heard_question(window, listener, first):
    """The question the focused answer button carries, with the point's
    coordinates spoken in words; gives the point (name, x, y)."""
    inside = find_one(window, "push button", INSIDE)
    if first:
        inside.queryComponent().grabFocus()
        pump(2, lambda: inside.getState().contains(pyatspi.STATE_FOCUSED))
        description = inside.description
    else:
        check(pump(5, lambda: any(f[:2] == ("push button", INSIDE) for f in listener.focused)),
              f"no answer button took the focus for the next question: {listener.focused}")
        description = next((f[2] for f in reversed(listener.focused)
                            if f[:2] == ("push button", INSIDE)), "")
    match = QUESTION.search(description)
    if not check(match is not None, f"the answer button is described as {description!r}"):
        sys.exit(1)
    name, x, y = match.group(1), number(match.group(2)), number(match.group(3))
    spoken_x = f"минус {-x}" if x < 0 else str(x)
    spoken_y = f"минус {-y}" if y < 0 else str(y)
    spoken = f"Точка {name}: x равен {spoken_x}, y равен {spoken_y}. Размер области R равен {SIZE}."
    check(spoken in description, f"the question is spoken as {description!r}, expected {spoken!r}")
    outside = find_one(window, "push button", OUTSIDE)
    check(match.group(0) in outside.description,
          f"the other answer button is described as {outside.description!r}")
    figure = find_one(window, "image", FIGURE_NAME)
    check(f"Отмечена точка {match.group(1)}({match.group(2)}; {match.group(3)})"
          in figure.description, f"the figure is described as {figure.description!r}")
    return match.group(0), name, x, y


def answer(window, listener, first, right):
    question, name, x, y = heard_question(window, listener, first)
    inside = region_contains(SIZE, x, y)
    del listener.alerts[:]
    del listener.focused[:]
    key("1" if inside == right else "2")
    check(pump(5, lambda: bool(listener.alerts)), f"no alert after answering {question}")
    heard = listener.alerts[0] if listener.alerts else ""
    mark = "Верно." if right else "Неверно."
    point = question[len("Принадлежит ли точка "):-len(" области?")]
    verdict = f"{mark} Точка {point} {'' if inside else 'не '}принадлежит области."
    check(heard == verdict, f"the feedback heard is {heard!r}, expected {verdict!r}")
    solution = find_one(window, "text", SOLUTION_NAME)
    check(showing(solution) != right,
          f"after a {'right' if right else 'wrong'} answer the solution is "
          f"{'showing' if showing(solution) else 'hidden'}")
    check(pump(5, lambda: any(f[0] == "push button" and f[1].endswith("(Enter)")
                              for f in listener.focused)),
          f"after the answer the focus went to {listener.focused}")
    del listener.focused[:]
    key("Return")


def main():
    window = find_window()
    listener = Listener()
    answer(window, listener, True, False)
    answer(window, listener, False, True)
    del listener.alerts[:]
    answer(window, listener, False, False)
    check(pump(5, lambda: any(a.startswith("Верно 1 из 3. Ошибки: ") for a in listener.alerts)),
          f"the summary heard is {listener.alerts}")
    key("Escape")
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)
    print("The practice round was heard as it should be")


if __name__ == "__main__":
    main()
