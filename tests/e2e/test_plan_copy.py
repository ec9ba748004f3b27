#!/usr/bin/python3
"""Copy Plan (Ctrl+Shift+C) through the real X clipboard: settings made with
the mouse, the shortcut pressed in a typed field (which keeps its text), the
clipboard read with xclip while the program runs, as text/plain (beginning
with the program and date lines) and as text/html, with the window's answer
and rates and its decimal separator (once
under a decimal-comma locale). A Calculate that fails shows its message box
and leaves the clipboard as it was; saving and printing open no dialog."""

import datetime
import unittest

from accessibility import text_of
from plan_journey import CAMERAS, PRINT_TITLE, SAVE_TITLE, PlanTestCase, camera_row_pattern
from plan_output import ClipboardOwner, clipboard, clipboard_targets, html_tables
from waiting import wait_until
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import setUpModule, tearDownModule  # noqa: F401

DIVISION_BY_ZERO = "Floating point division by zero."


class CopyChecks(PlanTestCase):
    def copy_in_disk_field(self):
        """Presses Ctrl+Shift+C with the focus in the disk size field: the
        plan is copied, the field keeps its text."""
        disk = self.program.field("HDD Size in GB")
        click(disk)
        self.assertEventually(lambda: self.program.focused(disk), True)
        before = text_of(disk)
        self.calculate_by_shortcut("ctrl+shift+c", self.expected_answer())
        self.assertStays(lambda: text_of(disk), before)

    def copy_and_check(self):
        """The four-camera settings copied; the clipboard's forms checked
        against the window. Gives the plain text."""
        self.make_four_camera_settings()
        # Something else in the clipboard first: the copy must replace it.
        owner = ClipboardOwner("before the copy")
        self.addCleanup(owner.stop)
        self.assertEventually(lambda: clipboard("text/plain"), "before the copy")
        self.copy_in_disk_field()
        self.assertIsNotNone(wait_until(lambda: clipboard("text/plain") != "before the copy"),
                             "the clipboard did not change")

        targets = clipboard_targets()
        self.assertIn("text/plain", targets)
        self.assertIn("text/html", targets)

        plain = clipboard("text/plain")
        self.assertPlanText(plain)
        # It begins with the program and the day, as the window's title and
        # the program's today.
        lines = plain.splitlines()
        self.assertRegex(lines[0], r"^Program\s+TAMSA Record Calculator V1\.03$")
        self.assertEqual(lines[1].split(), ["Date", datetime.date.today().isoformat()])

        # The HTML: one table; the answer in the row headed "Answer", one
        # row per camera with its cells.
        count, rows = html_tables(clipboard("text/html"))
        self.assertEqual(count, 1)
        self.assertIn(["Answer", self.window_answer()], rows)
        shown = self.program.results(["CAM%d" % n for n in CAMERAS])
        for number, mode, alarm in self.expected_cameras():
            self.assertIn(["CAM%d" % number, mode, "Yes" if alarm else "No",
                           shown["CAM%d" % number]], rows)
        return plain


class CopyPlan(CopyChecks):
    def test_copy(self):
        plain = self.copy_and_check()
        self.assertIn("0 Day(s) 1.7 Hr(s) [+/- 0.1 Hr(s)]", plain)
        self.assertRegex(plain, camera_row_pattern(3, "INTERLEAVED", False, "7.5"))

    def test_failing_calculate_hands_nothing_on(self):
        # A rate typed that the list does not hold: 2, 5 selects 25,
        # Backspace leaves "2" and no rate; audio off and no alarm, so the
        # record time divides by zero.
        rate = self.program.field("Normal Record Rate in images per second")
        click(rate)
        press("End", "BackSpace", "BackSpace", "BackSpace", "2", "5", "BackSpace")
        self.assertEventually(lambda: text_of(rate), "2")
        owner = ClipboardOwner("kept by the failing copy")
        self.addCleanup(owner.stop)
        self.assertEventually(lambda: clipboard("text/plain"), "kept by the failing copy")
        # Each command of the menu: the message box, and after Enter closed
        # it nothing copied, no save or print dialog.
        for keys, dialog in [("ctrl+shift+c", None), ("ctrl+s", SAVE_TITLE),
                             ("ctrl+p", PRINT_TITLE)]:
            with self.subTest(keys=keys):
                press(keys)
                box = wait_until(self.program.message_box)
                self.assertIsNotNone(box, "no message box")
                self.assertEqual(self.message_of(box), [DIVISION_BY_ZERO])
                press("Return")
                self.assertTrue(wait_until(lambda: self.program.message_box() is None),
                                "Enter did not close the message box")
                if dialog is not None:
                    self.assertStays(lambda: self.program.window(dialog), None)
                self.assertMainActive("after the message box")
                self.assertEqual(clipboard("text/plain"), "kept by the failing copy")
                self.assertIsNone(owner.process.poll(), "another program took the clipboard")


class CopyPlanWithDecimalComma(CopyChecks):
    """German regional settings: the window and the plan write "1,7"."""
    program_env = {"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"}
    separator = ","

    def test_copy(self):
        plain = self.copy_and_check()
        # The values of the rules, with the comma, not only the window's.
        self.assertIn("0 Day(s) 1,7 Hr(s) [+/- 0,1 Hr(s)]", plain)
        self.assertRegex(plain, camera_row_pattern(3, "INTERLEAVED", False, "7,5"))
        self.assertNotIn("1.7", plain)


if __name__ == "__main__":
    unittest.main(verbosity=2)
