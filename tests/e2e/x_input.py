"""Input through the X server (XTest, by xdotool): keys go to the window that
has the focus, clicks to where the pointer is, as from a real keyboard and
mouse."""

import subprocess

from accessibility import extents


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def press(*keys):
    """Key presses as the keyboard sends them, to the window that has the
    focus: names as xdotool knows them ("End", "BackSpace", "alt+F4")."""
    xdotool("key", "--delay", "20", *keys)


def click_at(x, y):
    # No --sync: the server takes the move and the click in this order, and
    # a move to where the pointer already is would wait in vain.
    xdotool("mousemove", str(x), str(y), "click", "1")


def click(accessible):
    """A click with the mouse into the middle of the control, where AT-SPI
    says it is on the screen."""
    x, y, width, height = extents(accessible)
    if width <= 0 or height <= 0:
        raise AssertionError("%r is not on the screen" % accessible.get_name())
    click_at(x + width // 2, y + height // 2)
