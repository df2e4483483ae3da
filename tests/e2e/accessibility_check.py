"""What a screen reader learns of the running program, read from the desktop's
accessibility bus (AT-SPI) the way Orca reads it.

Run by accessibility_test.sh with the program already started; acts through
the accessibility interfaces (typing texts, pressing buttons) and, for the plot
field's menu and pasting, the mouse and keys by xdotool with the clipboard
served by xclip. Exits non-zero on any failed check.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Every click goes through the tests' pointer helper, which confirms where the
# pointer stands before it clicks.
CLICK_SCREEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "click_screen.sh")
APP_NAME = "tochka"
WINDOW_NAME = "Нахождение точки на графике"
FIELD_NAMES = ["Масштаб", "Размер", "Х точки", "Y точки", "Результат"]
# The caption that labels each field.
FIELD_CAPTIONS = {"Масштаб": "Масштаб", "Размер": "Размер", "Х точки": "Х точки",
                  "Y точки": "Y точки", "Результат": "Результат:"}
# The panels, named after their captions or, for the scale and size panel that
# has none, after what it asks for.
GROUP_NAMES = sorted(["Поиск точки", "Результат",
                      "Нахождение принадлежности точки данному графику", "Масштаб и размер"])
# The caption before the little "o" that stands for the point's marker, in words.
MARKER_CAPTION = "На графике точка обозначена кружком"
# The longest text a field takes.
FIELD_LENGTH_LIMIT = 10000
REFUSAL_START = "В поле помещается не больше"
PLOT_NAME = "График"
CAPTION = "Введены неверные данные!"
SOLUTION_NAME = "Решение"
FIGURE_NAME = "Рисунок области"
MENU_ENTRIES = ["Копировать рисунок", "Сохранить рисунок…", "Печать…"]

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


def states(node):
    state_set = node.getState()
    return {name for name, state in (("editable", pyatspi.STATE_EDITABLE),
                                     ("read only", pyatspi.STATE_READ_ONLY),
                                     ("focusable", pyatspi.STATE_FOCUSABLE))
            if state_set.contains(state)}


def related(node, relation_type):
    """The names of the objects `node` has the relation to."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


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
    check(window.getRoleName() == "frame",
          f"the window's role is {window.getRoleName()!r}, expected 'frame'")

    # The panels are groups under their captions, and nothing inside the window
    # poses as a window of its own.
    groups = sorted(n.name for n in find_all(window, "panel"))
    check(groups == GROUP_NAMES, f"the window's groups are {groups}, expected {GROUP_NAMES}")
    inner_frames = [n.name for n in find_all(window, "frame")]
    check(not inner_frames, f"frames inside the window: {inner_frames}")

    # Captions drawn for the eye read as words, or not at all: no arrow, no
    # lone letter, no run of spaces.
    labels = [n.name for n in find_all(window, "label")]
    check(MARKER_CAPTION in labels, f"no caption reads {MARKER_CAPTION!r} among {labels}")
    noise = [name for name in labels if "->" in name or len(name.strip()) < 2 or "  " in name]
    check(not noise, f"captions that read as noise: {noise}")

    # Each field is named after the caption beside it, once, and labelled by it.
    fields = {name: find_one(window, "text", name) for name in FIELD_NAMES}
    for name, field in fields.items():
        caption_name = FIELD_CAPTIONS[name]
        labels = related(field, pyatspi.RELATION_LABELLED_BY)
        check(labels == [caption_name],
              f"the field {name!r} is labelled by {labels}, expected [{caption_name!r}]")
        label = find_one(window, "label", caption_name)
        check(related(label, pyatspi.RELATION_LABEL_FOR) == [name],
              f"the caption {caption_name!r} labels {related(label, pyatspi.RELATION_LABEL_FOR)}")
    # The input fields are editable; the result field can be read and selected
    # but not changed.
    for name in FIELD_NAMES[:4]:
        check(states(fields[name]) >= {"editable", "focusable"}
              and "read only" not in states(fields[name]),
              f"the field {name!r} has the states {sorted(states(fields[name]))}")
    verdict_states = states(fields["Результат"])
    check(verdict_states == {"read only", "focusable"},
          f"the result field has the states {sorted(verdict_states)}, "
          "expected read only and focusable, not editable")
    check(fields["Результат"].queryText() is not None, "the result field offers no text")

    search = find_one(window, "push button", "Поиск положения точки")
    clear = find_one(window, "push button", "Очистка")
    # The plot field is a picture, described below.
    plot = find_one(window, "image", PLOT_NAME)
    # The error caption is an alert, which screen readers announce as it shows.
    caption = find_one(window, "alert", CAPTION)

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
    subprocess.run(["bash", CLICK_SCREEN, str(extents.x + 100), str(extents.y + 100), "3"],
                   check=True)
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

    check_refused_search(window, search, clear, caption, fields)

    check_answer_heard(window, fields, search, clear)
    check_solution_read(app, fields, search, clear)
    check_refused_paste(fields["Масштаб"])

    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)
    print("The accessibility tree passed every check")


def check_refused_search(window, search, clear, caption, fields):
    """A search refused for X, pressed with the keyboard: the alert shows, and
    as it does its description holds the refusal naming X and its cause; the X
    field's description begins with the same fault before its rule, and the
    window, where the focus then rests, tells the refusal, so that what is
    heard last is never an empty description. After the clear none remains."""
    check(not showing(caption), "the error caption is showing before any invalid search")
    x_field = fields["Х точки"]
    x_rule = x_field.description
    check(x_rule.startswith("Х точки — целое число"),
          f"the X field's description before a search is {x_rule!r}")
    for name, text in zip(FIELD_NAMES, ["20", "5", "1.5", "3"]):
        set_text(fields[name], text)
    announced = []

    def on_showing(event):
        source = event.source
        if source is not None and event.detail1 == 1 and source.getRoleName() == "alert":
            announced.append((source.name, source.description))
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pump(0.5)
    press_by_key(search)
    check(pump(5, lambda: bool(announced)),
          "no alert showed after an invalid search pressed with the keyboard")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    refusal = "В поле X дробное число с точкой, а нужно целое."
    if announced:
        name, description = announced[0]
        check(name == CAPTION, f"the alert is named {name!r}")
        check(description == refusal, f"the alert's description is {description!r}, "
                                      f"expected {refusal!r}")
    check(showing(caption), "the error caption is not showing after an invalid search")
    check(pump(5, lambda: x_field.description == refusal + " " + x_rule),
          f"after the refusal the X field's description is {x_field.description!r}")
    check(fields["Y точки"].description.startswith("Y точки — целое число"),
          f"after the refusal the Y field's description is {fields['Y точки'].description!r}")
    told = f"{CAPTION} {refusal}"
    check(pump(5, lambda: window.description == told),
          f"after the refusal the window's description is {window.description!r}, "
          f"expected {told!r}")

    press(clear)
    check(pump(5, lambda: not showing(caption)), "the error caption is still showing after the clear")
    check(pump(5, lambda: caption.description == ""),
          f"after the clear the caption's description is {caption.description!r}")
    check(pump(5, lambda: x_field.description == x_rule),
          f"after the clear the X field's description is {x_field.description!r}")
    check(pump(5, lambda: window.description == ""),
          f"after the clear the window's description is {window.description!r}")


# The events a screen reader hears while a search is pressed, in the order the
# bus delivers them.
HEARD_EVENTS = ["focus:", "object:state-changed:focused", "object:text-changed:insert",
                "object:property-change:accessible-description",
                "object:property-change:accessible-name"]


def press_by_key(button):
    """Gives `button` the focus and presses it with Space, as a keyboard user does."""
    button.queryComponent().grabFocus()
    pump(2, lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "space"], check=True)


def check_answer_heard(window, fields, search, clear):
    """A search pressed with the keyboard leaves the focus on the window, whose
    name and description then hold the verdict and its reason, as the result
    field's text and description give them; the clear takes them away. The
    events heard meanwhile are printed, as a screen reader receives them."""
    heard = []

    def on_event(event):
        source = event.source
        if source is None:
            return
        heard.append((event.type, source.getRoleName(), source.name, source.description,
                      event.detail1, event.any_data if isinstance(event.any_data, str) else ""))
    for kind in HEARD_EVENTS:
        pyatspi.Registry.registerEventListener(on_event, kind)
    for name, text in zip(FIELD_NAMES, ["20", "5", "-2", "3"]):
        set_text(fields[name], text)
    pump(0.5)
    del heard[:]
    press_by_key(search)
    verdict = fields["Результат"]
    pump(5, lambda: text_of(verdict) == "Принадлежит" and bool(window.description))
    pump(0.5)
    print("Heard during a search pressed with Space:")
    for kind, role, name, description, detail, data in heard:
        print(f"  {kind} [{role}] name={name!r} description={description!r}"
              f" detail1={detail}" + (f" text={data!r}" if data else ""))

    focused = [(role, name, description) for kind, role, name, description, detail, _ in heard
               if kind == "object:state-changed:focused" and detail == 1]
    reason = verdict.description
    check(reason.endswith("принадлежит области."),
          f"the result field's description is {reason!r}")
    expected = f"Принадлежит. {reason}"
    check(bool(focused) and focused[-1] == ("frame", WINDOW_NAME, expected),
          f"the last object to take the focus was {focused[-1:]}, expected the window "
          f"described as {expected!r}")
    check(window.description == expected,
          f"after the search the window's description is {window.description!r}")

    press_by_key(clear)
    check(pump(5, lambda: window.description == ""),
          f"after the clear the window's description is still {window.description!r}")
    for kind in HEARD_EVENTS:
        pyatspi.Registry.deregisterEventListener(on_event, kind)


def check_solution_read(app, fields, search, clear):
    """After an answer, Ctrl+R opens the window «Решение»: a screen reader finds
    in it the figure, a described picture, and then the solution's text, read
    only, with the systems before the conclusion and the boundary rule. Esc
    closes it."""
    for name, text in zip(FIELD_NAMES, ["20", "5", "3", "0"]):
        set_text(fields[name], text)
    press_by_key(search)
    pump(5, lambda: text_of(fields["Результат"]) == "Не принадлежит")
    subprocess.run(["xdotool", "key", "ctrl+r"], check=True)

    def solution_window():
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.name == SOLUTION_NAME and showing(child):
                return child
        return None
    if not check(pump(5, lambda: solution_window() is not None),
                 f"Ctrl+R opened no window named {SOLUTION_NAME!r}"):
        return
    solution = solution_window()
    parts = [(n.getRoleName(), n.name) for n in descendants(solution)
             if n.name in (FIGURE_NAME, SOLUTION_NAME)]
    check(parts[:2] == [("image", FIGURE_NAME), ("text", SOLUTION_NAME)],
          f"the solution window holds {parts}, expected the figure, then the text")
    figure = find_one(solution, "image", FIGURE_NAME)
    check("Точка (3; 0), R = 5" in figure.description,
          f"the figure is described as {figure.description!r}")
    text = find_one(solution, "text", SOLUTION_NAME)
    check("read only" in states(text), f"the solution's text has the states {sorted(states(text))}")
    content = text_of(text)
    check("  y > 0: 0 > 0 — неверно" in content, f"the solution's text reads {content!r}")
    order = [content.find(part) for part in ("Система II", "Система III", "Ответ:", "Граница")]
    check(-1 not in order and order == sorted(order),
          f"the solution's parts stand at {order} in its text")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    check(pump(5, lambda: solution_window() is None), "Esc left the solution window open")
    press_by_key(clear)


def paste(field, text):
    """Pastes `text` into `field` with Ctrl+V, the clipboard served by xclip;
    gives the texts that insert events of the field announced meanwhile."""
    inserted = []

    def on_insert(event):
        if event.source is not None and event.source.name == field.name:
            inserted.append(event.any_data)
    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    server = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        server.stdin.write(text.encode())
        server.stdin.close()
        field.queryComponent().grabFocus()
        pump(1, lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
        subprocess.run(["xdotool", "key", "ctrl+v"], check=True)
        pump(2, lambda: bool(inserted) or field.description.startswith(REFUSAL_START))
        pump(0.5)
    finally:
        server.terminate()
        server.wait()
        pyatspi.Registry.deregisterEventListener(on_insert, "object:text-changed:insert")
    return inserted


def check_refused_paste(field):
    """A paste one past the limit is refused: the field stays as it was, no
    insertion is announced, and the field's description gives the reason. A
    paste that fits is announced, which shows the events would be heard, and
    gives the field its rule back as its description."""
    rule = field.description
    inserted = paste(field, "7" * (FIELD_LENGTH_LIMIT + 1))
    check(not inserted, f"a refused paste announced {len(inserted)} insertion(s) of "
                        f"{[len(text) for text in inserted]} characters")
    check(text_of(field) == "", f"after a refused paste the field holds {len(text_of(field))} characters")
    check(pump(5, lambda: field.description.startswith(REFUSAL_START)),
          f"after a refused paste the field's description is {field.description!r}")

    inserted = paste(field, "20")
    check(inserted == ["20"], f"a paste of '20' announced the insertions {inserted}")
    check(text_of(field) == "20", f"after a paste of '20' the field holds {text_of(field)!r}")
    check(pump(5, lambda: field.description == rule),
          f"after an accepted paste the field's description is {field.description!r}, "
          f"expected its rule {rule!r}")


if __name__ == "__main__":
    main()
