#!/usr/bin/python3
"""The windows under a real window manager: the main window centred on the
screen and the About dialog centred over it on its first showing, both by
their outer sizes (with openbox's frame); the About dialog opened from the
menu, deaf to Esc and Enter, closed by the window manager; and the program
ending with exit code 0 when its main window is closed."""

import time
import unittest

from accessibility import Role, State, descendants, has_state, text_of
from waiting import wait_until
from x_input import press, xdotool
from x_session import SCREEN_SIZE
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401


class Windows(ProgramTestCase):
    watch_frames = True

    def outer(self, title):
        """The window's outer rectangle once it has stopped moving."""
        window = wait_until(lambda: self.desktop.window_titled(title))
        self.assertIsNotNone(window, "no window %r" % title)
        last = None
        for _ in range(10):
            rect = self.desktop.outer_rect(window)
            if rect == last:
                break
            last = rect
            time.sleep(0.05)
        return window, last

    def assertNear(self, actual, expected, what):  # noqa: N802
        self.assertLessEqual(abs(actual - expected), 1,
                             "%s is %d, should be %d" % (what, actual, expected))

    def assertMovedAtMostOnce(self, window, what):  # noqa: N802
        # Where the frame appeared, and at most one correction after that.
        places = self.frames.places_since_mapped(window)
        self.assertGreaterEqual(len(places), 1, "%s was never mapped" % what)
        self.assertLessEqual(len(places), 2, "%s moved more than once: %s" % (what, places))

    def open_about(self, by_keys=False):
        if by_keys:
            # Alt alone takes the keyboard to the menu bar's first menu,
            # "Plan"; Right goes on to "About"; Enter chooses.
            def focused(name):
                return has_state(self.program.control(name, Role.MENU_ITEM,
                                                      within=self.program.app), State.FOCUSED)
            press("alt")
            self.assertEventually(lambda: focused("Plan"), True)
            press("Right")
            self.assertEventually(lambda: focused("About"), True)
            press("Return")
        else:
            self.program.choose_about()
        about = self.program.wait_for_window("About")
        self.assertIsNotNone(about, "the About dialog did not open")
        return about

    def close_about(self):
        press("alt+F4")
        self.assertTrue(self.program.wait_for_window("About", gone=True),
                        "the window manager's close did not close the About dialog")

    def test_centring_and_the_about_dialog(self):
        screen_width, screen_height = SCREEN_SIZE
        main_window, (left, top, width, height) = self.outer(self.program.main.get_name())
        # Centred on the screen by the outer size, halves toward zero.
        self.assertNear(left, (screen_width - width) // 2, "the main window's left edge")
        self.assertNear(top, (screen_height - height) // 2, "the main window's top edge")
        self.assertMovedAtMostOnce(main_window, "the main window")

        about = self.open_about()
        self.assertEqual(
            [text_of(a) for a in descendants(about) if a.get_role() == Role.LABEL],
            ["TAMSA  Record  Calculator", "Version : 1.03", "Date : 2007.5.3"])
        about_window, (about_left, about_top, about_width, about_height) = self.outer("About")
        # Centred over the main window's outer rectangle by its own outer size.
        self.assertNear(about_left, left + (width - about_width) // 2,
                        "the About dialog's left edge")
        self.assertNear(about_top, top + (height - about_height) // 2,
                        "the About dialog's top edge")
        self.assertMovedAtMostOnce(about_window, "the About dialog")

        # Esc and Enter do not close it.
        self.assertEventually(lambda: has_state(about, State.ACTIVE), True)
        press("Escape", "Return", "KP_Enter")
        self.assertStays(lambda: self.program.window("About") is not None, True)
        # While it is open the main window takes no clicks.
        self.program.press_calculate()
        self.assertStays(lambda: self.program.results(["days"]), {"days": "1"})
        self.close_about()
        self.assertIsNone(self.program.process.poll(), "the program ended")

        # The main window moves; the dialog opens again (from the keyboard
        # this time) where it was closed.
        xdotool("windowmove", str(main_window.id), "40", "30")
        self.assertEventually(lambda: self.desktop.outer_rect(main_window)[:2] != (left, top),
                              True)
        self.open_about(by_keys=True)
        _, again = self.outer("About")
        self.assertEqual(again[:2], (about_left, about_top))
        self.close_about()

        self.program.close_main_window()
        self.assertEqual(self.program.process.wait(timeout=10), 0)

    def test_closing_the_fresh_main_window_ends_the_program(self):
        # No calculation, no dialog: the window manager's close ends it.
        self.program.close_main_window()
        self.assertEqual(self.program.process.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
