#!/usr/bin/python3
"""Compare Settings… (Ctrl+M) in the real program: the dialog read through
AT-SPI, a cell chosen from the keyboard and "Use These Settings" putting its
rate and quality into the window's lists and calculating; "Copy" read back
with xclip; a Calculate that fails shows its box and opens no comparison.
Expected answers by hand: one camera, firmware 1.53A & Up, a 10 GB disk."""

import unittest

from accessibility import Role, descendants, text_of
from plan_journey import PlanTestCase
from plan_output import ClipboardOwner, clipboard
from waiting import wait_until
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import setUpModule, tearDownModule  # noqa: F401

TITLE = "Compare Settings"


class CompareSettings(PlanTestCase):
    def open_comparison(self):
        press("ctrl+m")
        return self.wait_for_dialog(TITLE)

    def test_use_these_settings(self):
        dialog = self.open_comparison()
        # Every control a screen reader names.
        names = {a.get_name() for a in descendants(dialog)
                 if a.get_role() in (Role.PUSH_BUTTON, Role.CHECK_BOX, Role.SPIN_BUTTON,
                                     Role.TABLE)}
        for name in ["Use These Settings", "Copy", "Save as PDF", "Print", "Close",
                     "Need at least", "Days needed", "Hours needed",
                     "Answers by rate and quality"]:
            self.assertIn(name, names)
        # The table has the keyboard on the first cell (1 IPS, Best); nine
        # rows down and one right is 10 IPS, High: 280 kB/s fill 10 GB in
        # 9.92 hours, margin 0.5.
        for _ in range(9):
            press("Down")
        press("Right", "alt+u")
        self.assertTrue(self.program.wait_for_window(TITLE, gone=True), "the dialog stayed")
        self.assertMainActive("after the comparison")
        self.assertEventually(lambda: self.program.results(["hours", "hours label"]),
                              {"hours": "9.9", "hours label": "Hr(s) [+/- 0.5 Hr(s)]"})
        self.assertEqual(text_of(self.program.field("Normal Record Rate in images per second")),
                         "10")

    def test_copy(self):
        owner = ClipboardOwner("before the copy")
        self.addCleanup(owner.stop)
        self.assertEventually(lambda: clipboard("text/plain"), "before the copy")
        dialog = self.open_comparison()
        click(self.button(dialog, "Copy"))
        text = wait_until(lambda: (clipboard("text/plain") or "").startswith("Question")
                          and clipboard("text/plain"))
        self.assertTrue(text, "nothing copied")
        self.assertIn("Question  Record time of a 10 GB disk\n", text)
        self.assertIn("\n30\u201360 IPS  0 Day(s) 2.3 Hr(s) [+/- 0.1 Hr(s)]", text)
        self.assertIn("<table>", clipboard("text/html"))
        press("Escape")
        self.assertTrue(self.program.wait_for_window(TITLE, gone=True), "the dialog stayed")

    def test_failing_calculate_opens_no_comparison(self):
        # A rate typed that the list does not hold: no rate, nothing recorded.
        rate = self.program.field("Normal Record Rate in images per second")
        click(rate)
        press("End", "BackSpace", "BackSpace", "BackSpace", "2", "5", "BackSpace")
        self.assertEventually(lambda: text_of(rate), "2")
        press("ctrl+m")
        box = wait_until(self.program.message_box)
        self.assertIsNotNone(box, "no message box")
        self.assertIn("Floating point division by zero.", self.message_box_text(box))
        press("Return")
        self.assertStays(lambda: self.program.window(TITLE), None, seconds=1.5)


if __name__ == "__main__":
    unittest.main(verbosity=2)
