#!/usr/bin/python3
"""On a dark desktop (GTK's Adwaita:dark through Qt's gtk3 platform theme) the
main window keeps its designed light colours: the blue line and the purple
figures are drawn in their own colours on light backgrounds, as readable as
on a light desktop. Looked at in the screen's pixels, where AT-SPI says each
text is.
"""

import os
import subprocess
import unittest

from accessibility import Role, descendants, extents
from program import Program
from screen_pixels import Screenshot, contrast
from waiting import wait_until
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401

# GTK's own accessibility bridge stays off (NO_AT_BRIDGE): in a Qt program
# it registers a second, empty application whose start-up events, coming in
# while a reader waits for an answer, can deadlock the reader's AT-SPI
# library. The program's windows are read through Qt's accessibility.
DARK_DESKTOP = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark", "NO_AT_BRIDGE": "1"}

# The texts' designed colours (the form's).
BLUE = (0x00, 0x00, 0xff)
PURPLE = (0x80, 0x00, 0x80)
# How far (in any of red, green and blue) the truest pixel of a text may be
# from its colour: the strokes' edges are blended with the background.
INK_TOLERANCE = 24


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def colour_of(name):
    """(r, g, b) of a "#rrggbb" name."""
    return tuple(int(name[i:i + 2], 16) for i in (1, 3, 5))


def distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def system_palette():
    """The window and window-text colours a program that keeps the system's
    palette gets on the dark desktop."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", **DARK_DESKTOP)
    out = subprocess.run([os.environ["RC_SYSTEM_PALETTE"]], env=env, check=True, timeout=60,
                         stdout=subprocess.PIPE, text=True).stdout.split()
    return colour_of(out[0]), colour_of(out[1])


def blue_line(program):
    return next(a for a in descendants(program.main) if a.get_role() == Role.LABEL and
                a.get_name().startswith("Click on the radio button"))


# The texts looked at, with their designed colours and where they are: the
# blue line, and purple figures in a field and in a list.
TEXTS = [
    ("the blue line", BLUE, blue_line),
    ("the disk size", PURPLE, lambda program: program.field("HDD Size in GB")),
    ("the camera count", PURPLE, lambda program: program.combo("Camera Numbers :")),
]


class DarkDesktop(ProgramTestCase):
    # The program first starts on a light desktop (no platform theme): the
    # figures the dark desktop must reach.
    program_env = None

    def look_at(self, program):
        """For each text: the background it is drawn on, and the pixel
        nearest to its designed colour."""
        seen = {}
        for what, colour, find in TEXTS:
            rect = extents(find(program))

            def look():
                shot = Screenshot(self.desktop.x, rect)
                return shot.background(), min(shot.pixels(), key=lambda p: distance(p, colour))
            # The window may still be drawing: the text shows once it is done.
            wait_until(lambda: distance(look()[1], colour) <= INK_TOLERANCE)
            seen[what] = look()
        return seen

    def test_designed_colours_on_a_dark_desktop(self):
        light = self.look_at(self.program)
        self.program.stop()

        # The desktop is dark: a program that keeps the system's palette
        # gets light text on a dark window.
        window, text = system_palette()
        self.assertGreater(contrast(text, (0, 0, 0)), contrast(window, (0, 0, 0)),
                           "the gtk3 platform theme with Adwaita:dark gave a light palette "
                           "(window %s, text %s): are qt6-gtk-platformtheme and "
                           "gnome-themes-extra installed?" % (hex_colour(window), hex_colour(text)))
        program = Program(self.desktop, DARK_DESKTOP)
        self.addCleanup(program.stop)
        # ... and the program runs with that theme.
        with open("/proc/%d/maps" % program.process.pid) as maps:
            self.assertIn("libqgtk3.so", maps.read(), "the program did not load the gtk3 theme")
        dark = self.look_at(program)

        for what, colour, _ in TEXTS:
            with self.subTest(what):
                (light_background, light_ink), (background, ink) = light[what], dark[what]
                # Drawn in its own colour, on both desktops.
                self.assertLessEqual(distance(light_ink, colour), INK_TOLERANCE,
                                     "on the light desktop no pixel of %s; the nearest is %s"
                                     % (hex_colour(colour), hex_colour(light_ink)))
                self.assertLessEqual(distance(ink, colour), INK_TOLERANCE,
                                     "no pixel of %s; the nearest is %s"
                                     % (hex_colour(colour), hex_colour(ink)))
                # On a background where it reads as well as on the light desktop.
                self.assertGreaterEqual(
                    contrast(colour, background), contrast(colour, light_background),
                    "%s on %s: contrast %.2f, on the light desktop %.2f (on %s)"
                    % (hex_colour(colour), hex_colour(background), contrast(colour, background),
                       contrast(colour, light_background), hex_colour(light_background)))


if __name__ == "__main__":
    unittest.main()
