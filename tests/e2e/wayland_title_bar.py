"""Finds the program's window on the screen of a nested compositor: where the
window is, or where its title bar's maximize button is.

Usage (with DISPLAY naming the X server the compositor draws on):
  wayland_title_bar.py locate            prints the window's outer box: left top width height
  wayland_title_bar.py maximize-button   prints the button's screen pixel: x y

The compositor's panel holds its top 32 rows; below it, the window is the box
of the pixels that have the program's background colour, which Qt's title bar
shares. Exits non-zero when no such box is found.
"""

import sys

from Xlib import X, display

BACKGROUND = (240, 240, 240)
PANEL_HEIGHT = 32
# Where Qt's title bar draws its maximize button: from the box's top-right corner.
MAXIMIZE_FROM_RIGHT, MAXIMIZE_FROM_TOP = 39, 14


def window_box():
    screen = display.Display().screen()
    geometry = screen.root.get_geometry()
    width, height = geometry.width, geometry.height
    data = screen.root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    return box_in(data, width, height)


def box_in(data, width, height):
    """The window's box in a screen's pixels, four bytes each (blue, green,
    red, padding), or None."""
    pixel = bytes((BACKGROUND[2], BACKGROUND[1], BACKGROUND[0]))
    left, top, right, bottom = width, height, -1, -1
    for y in range(PANEL_HEIGHT, height):
        row = data[y * width * 4:(y + 1) * width * 4]
        xs = [x for x in range(width) if row[4 * x:4 * x + 3] == pixel]
        if xs:
            left, right = min(left, xs[0]), max(right, xs[-1])
            top, bottom = min(top, y), y
    if right < 0:
        return None
    return left, top, right - left + 1, bottom - top + 1


def main():
    box = window_box()
    if box is None:
        print("no window on the screen", file=sys.stderr)
        sys.exit(1)
    left, top, width, _ = box
    if sys.argv[1:] == ["locate"]:
        print(*box)
    elif sys.argv[1:] == ["maximize-button"]:
        print(left + width - MAXIMIZE_FROM_RIGHT, top + MAXIMIZE_FROM_TOP)
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
