#!/usr/bin/python3
"""The two typed fields, typed into with real keys: the disk size in
record-time mode and the days in disk-size mode take digits and Backspace,
refuse every other character (the field turns read-only until the next digit
or Backspace), take at most five characters, and get "1" when the focus
leaves them empty.

The figures: one camera at 30 IPS x 28 kB = 840 kB/s; 1 GB = 1,000,000 kB.
"""

import unittest

from accessibility import Role, State, has_state, text_of
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401


class TypedFields(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.disk = self.program.field("HDD Size in GB")
        self.days = self.program.field("Record Time days")

    def read_only(self, field):
        return has_state(field, State.READ_ONLY)

    def type_keys(self, field, steps):
        """Each step: a key and the text the field shows after it, and
        whether the field is then read-only."""
        for key, shown, read_only in steps:
            with self.subTest(key=key):
                press(key)
                self.assertEventually(lambda: (text_of(field), self.read_only(field)),
                                      (shown, read_only))

    def test_disk_size_in_record_time_mode(self):
        self.assertFalse(self.read_only(self.disk))
        click(self.disk)
        press("End")
        self.type_keys(self.disk, [
            ("5", "105", False),
            # The letter is refused, and the field stays read-only until the
            # next digit or Backspace.
            ("a", "105", True),
            ("0", "1050", False),
            ("BackSpace", "105", False),
            ("BackSpace", "10", False),
            ("shift+x", "10", True),
            ("BackSpace", "1", False),
            ("0", "10", False),
            ("2", "102", False),
        ])
        # 102 GB = 102e6 kB / 840 = 121428.57 s = 33.730 h: 1 day and
        # 9.730 -> 9.7 hours; margin 33.730 x 0.05 = 1.687 -> 1.7.
        self.assertCalculates({"days": "1", "hours": "9.7",
                               "hours label": "Hr(s) [+/- 1.7 Hr(s)]"})

    def test_disk_size_takes_five_characters(self):
        click(self.disk)
        press("End", "2", "3", "4", "5", "6")
        self.assertEventually(lambda: text_of(self.disk), "10234")
        # 10234e6 / 840 = 12183333.3 s = 3384.259 h: 141 days (3384 h) and
        # 0.259 -> 0.3 hours; margin 169.213 -> 169.2.
        self.assertCalculates({"days": "141", "hours": "0.3",
                               "hours label": "Hr(s) [+/- 169.2 Hr(s)]"})

    def test_days_in_disk_size_mode(self):
        # In record-time mode the days are a result: typing changes nothing
        # (the disk size typed afterwards shows the keys were taken).
        click(self.days)
        press("End", "7")
        click(self.disk)
        press("End", "5")
        self.assertEventually(lambda: text_of(self.disk), "105")
        self.assertEqual(text_of(self.days), "1")

        click(self.program.control("HDD Size", Role.RADIO_BUTTON))
        self.assertEventually(lambda: (self.read_only(self.days), self.read_only(self.disk)),
                              (False, True))
        # Now the disk size is the result and ignores typing; the days are typed.
        click(self.disk)
        press("End", "7")
        click(self.days)
        press("End")
        self.type_keys(self.days, [
            ("2", "12", False),
            ("x", "12", True),
            ("BackSpace", "1", False),
            ("4", "14", False),
        ])
        self.assertEqual(text_of(self.disk), "105")
        # 840 kB/s x 14 x 24 h x 3600 s = 1016.064e6 kB -> 1016 GB; margin
        # 50.803 -> 50.8.
        self.assertCalculates({"disk": "1016", "disk label": "GB(s) [+/- 50.8 GB(s)]",
                               "days": "14", "hours label": "Hr(s)"})


class FieldLeftEmpty(ProgramTestCase):
    """A typed field emptied and left for another control gets "1"."""

    def empty(self, field):
        click(field)
        press("End", *["BackSpace"] * 5)
        self.assertEventually(lambda: text_of(field), "")

    def test_disk_size_left_by_clicking_calculate(self):
        disk = self.program.field("HDD Size in GB")
        self.empty(disk)
        # The field is filled before the calculation reads it: 1 GB = 1e6 kB
        # / 840 = 1190.48 s = 0.3307 h -> 0.3; margin 0.0165 -> 0.
        self.assertCalculates({"disk": "1", "days": "0", "hours": "0.3",
                               "hours label": "Hr(s) [+/- 0 Hr(s)]"})

    def test_left_by_tab(self):
        program = self.program
        cases = [
            # radio button of the mode, field
            ("Record Time", "HDD Size in GB"),
            ("HDD Size", "Record Time days"),
        ]
        for mode, name in cases:
            with self.subTest(field=name):
                click(program.control(mode, Role.RADIO_BUTTON))
                field = program.field(name)
                self.assertEventually(lambda: has_state(field, State.READ_ONLY), False)
                self.empty(field)
                press("Tab")
                self.assertEventually(lambda: text_of(field), "1")
                self.assertFalse(program.focused(field))

    def test_not_when_the_program_loses_the_focus(self):
        # The About dialog takes the focus from the emptied field: that is not
        # leaving it for another control of the window.
        disk = self.program.field("HDD Size in GB")
        self.empty(disk)
        self.program.choose_about()
        about = self.program.wait_for_window("About")
        self.assertIsNotNone(about)
        self.assertEventually(lambda: has_state(about, State.ACTIVE), True)
        self.assertEqual(text_of(disk), "")
        press("alt+F4")
        self.assertIsNotNone(self.program.wait_for_window("About", gone=True))
        self.assertEqual(text_of(disk), "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
