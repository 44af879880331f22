#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the colours shown in a rectangle of a window, as the X server has
them on the screen: each distinct one once, as six hex digits, in order.

  x_colours.py WINDOW X Y WIDTH HEIGHT"""

import sys

from Xlib import X, display


def main():
    window_id, x, y, width, height = (int(value, 0) for value in sys.argv[1:6])
    connection = display.Display()
    window = connection.create_resource_object("window", window_id)
    image = window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    # 24-bit depth, 32 bits a pixel, blue first
    colours = {data[i + 2] << 16 | data[i + 1] << 8 | data[i] for i in range(0, len(data), 4)}
    for colour in sorted(colours):
        print("%06x" % colour)


if __name__ == "__main__":
    main()
