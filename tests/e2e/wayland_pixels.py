"""Compares what a nested compositor shows of the program's window, on the X
server it draws on (DISPLAY).

Usage:
  wayland_pixels.py save FILE            keeps the screen as it stands in FILE
  wayland_pixels.py same-window FILE     the window's box and its client image
                                         are as in FILE
  wayland_pixels.py fullscreen FILE      the window fills the screen: the client
                                         image of FILE's window at the top-left,
                                         the background everywhere else

The window's box is found as wayland_title_bar.py finds it. For fullscreen the
pointer must stand at the screen's bottom-right corner: the square it may cover
there is left out. Qt's title bar is not compared: its title's antialiasing
changes with the window's size. Exits non-zero, with the first difference, on a mismatch.
"""

import sys

from Xlib import X, display

from wayland_title_bar import BACKGROUND, box_in, window_box

CLIENT_WIDTH, CLIENT_HEIGHT = 645, 419
# What the compositor's cursor may cover at the screen's bottom-right corner.
CURSOR_SQUARE = 32


class Screen:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def grab():
        root = display.Display().screen().root
        geometry = root.get_geometry()
        image = root.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return Screen(geometry.width, geometry.height, bytes(image.data))

    @staticmethod
    def load(path):
        with open(path, "rb") as file:
            width, height = (int(word) for word in file.readline().split())
            return Screen(width, height, file.read())

    def save(self, path):
        with open(path, "wb") as file:
            file.write(f"{self.width} {self.height}\n".encode())
            file.write(self.data)

    def row(self, x, y, width):
        """The pixels' colours, without the padding byte of each."""
        start = (y * self.width + x) * 4
        return bytes(self.data[start:start + width * 4][i] for i in range(width * 4) if i % 4 != 3)

    def pixel(self, x, y):
        start = (y * self.width + x) * 4
        blue, green, red = self.data[start:start + 3]
        return red, green, blue


def box_of(screen):
    """The window's box on a saved screen."""
    return box_in(screen.data, screen.width, screen.height)


def client_rows(screen, box):
    """The client image inside a window's box: Qt's decoration is as wide at the
    sides as below the client area, and holds the title bar above it."""
    left, top, width, height = box
    margin = (width - CLIENT_WIDTH) // 2
    x, y = left + margin, top + height - margin - CLIENT_HEIGHT
    return [screen.row(x, y + row, CLIENT_WIDTH) for row in range(CLIENT_HEIGHT)]


def first_difference(rows, expected):
    return next((row for row in range(CLIENT_HEIGHT) if rows[row] != expected[row]), None)


def same_window(before):
    now = Screen.grab()
    box = window_box()
    if box != box_of(before):
        return f"the window's box is {box}, was {box_of(before)}"
    row = first_difference(client_rows(now, box), client_rows(before, box))
    return None if row is None else f"the client image's row {row} differs"


def fullscreen(before):
    now = Screen.grab()
    rows = [now.row(0, y, CLIENT_WIDTH) for y in range(CLIENT_HEIGHT)]
    row = first_difference(rows, client_rows(before, box_of(before)))
    if row is not None:
        return f"the top-left 645 x 419 pixels are not the client image: row {row} differs"
    background = bytes((BACKGROUND[2], BACKGROUND[1], BACKGROUND[0]))
    for y in range(now.height):
        left = CLIENT_WIDTH if y < CLIENT_HEIGHT else 0
        right = now.width - CURSOR_SQUARE if y >= now.height - CURSOR_SQUARE else now.width
        if now.row(left, y, right - left) != background * (right - left):
            x = next(x for x in range(left, right) if now.pixel(x, y) != BACKGROUND)
            return f"the pixel ({x}, {y}) beyond the client image is {now.pixel(x, y)}"
    return None


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("save", "same-window", "fullscreen"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    command, path = sys.argv[1:]
    if command == "save":
        Screen.grab().save(path)
        return
    difference = (same_window if command == "same-window" else fullscreen)(Screen.load(path))
    if difference is not None:
        print(difference, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
