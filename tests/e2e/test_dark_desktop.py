#!/usr/bin/python3
"""On a dark desktop (GTK's Adwaita:dark through Qt's gtk3 platform theme) the
main window keeps its designed light colours: the blue line and the purple
figures are drawn in their own colours on light backgrounds, as readable as
on a light desktop. Looked at in the screen's pixels, where AT-SPI says each
text is. And a screen reader reads the program there as on the light
desktop: every name of the main window, the About dialog and the message
box, and the results of Calculate.
"""

import os
import subprocess
import unittest

from accessibility import Role, applications, descendants, extents, spoken, text_of
from program import Program
from screen_pixels import Screenshot, contrast
from waiting import wait_until
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401

# The desktop of a user who picked a dark GTK theme, with nothing else set:
# GTK's own accessibility bridge stays on (NO_AT_BRIDGE unset), as on every
# desktop a screen reader reads, so that what loading GTK into the program
# does on the accessibility bus is part of the journey.
DARK_DESKTOP = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}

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


# 25 IPS x 28 kB = 700 kB/s; 10 GB = 10e6 kB / 700 = 14285.7 s = 3.968 h:
# 0 days, 4 hours; margin 0.198 -> 0.2. CAM1 gets the whole 25.
RESULTS_AT_25_IPS = {"days": "0", "hours": "4", "hours label": "Hr(s) [+/- 0.2 Hr(s)]",
                     "disk": "10", "disk label": "GB(s)", "CAM1": "25"}
# With the rate box at "2" no rate is chosen: the record time divides by 0.
DIVISION_BY_ZERO = "Floating point division by zero."
ABOUT_LABELS = ["TAMSA  Record  Calculator", "Version : 1.03", "Date : 2007.5.3"]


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

    def read_aloud(self):
        """What a screen reader reads of the program, driven by real input:
        the main window, its results after Calculate, the message box of a
        failed one, the About dialog."""
        program = self.program
        heard = {"main window": spoken(program.main)}
        # 25 IPS typed into the rate box, then Calculate.
        rate_box = program.field("Normal Record Rate in images per second")
        click(rate_box)
        press("End", "BackSpace", "BackSpace", "BackSpace", "2", "5")
        self.assertEventually(lambda: text_of(rate_box), "25")
        self.assertCalculates(RESULTS_AT_25_IPS)
        heard["results"] = program.results()
        # Backspace leaves "2", no rate: Calculate answers with a message box.
        click(rate_box)
        press("End", "BackSpace")
        self.assertEventually(lambda: text_of(rate_box), "2")
        program.press_calculate()
        box = wait_until(program.message_box)
        self.assertIsNotNone(box, "no message box")
        heard["message box"] = (box.get_name(), spoken(box))
        self.assertEqual(self.message_of(box), [DIVISION_BY_ZERO])
        press("Return")
        self.assertIsNotNone(wait_until(lambda: program.message_box() is None),
                             "Enter did not close the message box")
        program.choose_about()
        about = program.wait_for_window("About")
        self.assertIsNotNone(about, "the About dialog did not open")
        heard["About"] = spoken(about)
        self.assertEqual([text_of(a) for a in descendants(about) if a.get_role() == Role.LABEL],
                         ABOUT_LABELS)
        press("alt+F4")
        self.assertTrue(program.wait_for_window("About", gone=True),
                        "the window manager's close did not close the About dialog")
        return heard

    def test_designed_colours_on_a_dark_desktop(self):
        light = self.look_at(self.program)
        light_heard = self.read_aloud()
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
        # GTK's bridge is on: GTK, loaded by the theme, registers an
        # application of its own for the process, without windows, beside
        # Qt's, which holds the windows the journey reads.
        self.assertEqual(sorted((app.get_toolkit_name(), app.get_child_count() > 0)
                                for app in applications()
                                if app.get_process_id() == program.process.pid),
                         [("Qt", True), ("gtk", False)])
        dark = self.look_at(program)
        self.program = program
        dark_heard = self.read_aloud()
        for what in light_heard:
            with self.subTest(what):
                self.assertEqual(dark_heard[what], light_heard[what])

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
