#!/usr/bin/python3
"""Calculate, from a fresh start, from rates typed into the rate box, and for
a disk size of days plus hours: every figure read back through the
accessibility bus and compared with what the rules give.

The figures in the comments: firmware 1.53A & Up at quality High takes 28 kB
per image; 1 GB is 1,000,000 kB; the hours of a record time and every margin
have one decimal, a disk size is cut to whole gigabytes; the margin is 5 % of
the hours or of the gigabytes.
"""

import unittest

from accessibility import Role, State, has_state, text_of
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401

DIVISION_BY_ZERO = "Floating point division by zero."


class FreshCalculate(ProgramTestCase):
    def test_calculate_on_a_fresh_window(self):
        # One camera, normal rate 30 IPS x 28 kB = 840 kB/s; 10 GB = 10e6 kB
        # / 840 = 11904.76 s = 3.3069 h: 0 days, 3.3 hours; margin
        # 3.3069 x 0.05 = 0.165 -> 0.2. CAM1 gets the whole 30.
        self.assertEqual(self.program.results(),
                         {"days": "1", "hours": "0", "hours label": "Hr(s)",
                          "disk": "10", "disk label": "GB(s)", "CAM1": ""})
        self.assertCalculates({"days": "0", "hours": "3.3",
                               "hours label": "Hr(s) [+/- 0.2 Hr(s)]",
                               "disk": "10", "disk label": "GB(s)", "CAM1": "30"})


class RateBoxTypeAhead(ProgramTestCase):
    """Keys typed into "Normal Record Rate" go where a keyboard sends them:
    to the focused combo box, not to the field inside it."""

    def rate_box(self):
        return self.program.field("Normal Record Rate in images per second")

    def type_rate(self, keys, shown):
        """Clicks into the rate box, empties it and types `keys`."""
        self.type_more(["BackSpace"] * 3 + keys, shown)

    def type_more(self, keys, shown):
        """Clicks into the rate box (the focus is on "Calculate" after it
        was pressed) and types `keys` at the end of the text."""
        box = self.rate_box()
        click(box)
        press("End", *keys)
        self.assertEventually(lambda: text_of(box), shown)

    def choose_standard_by_keys(self, standard):
        tv = self.program.combo("TV Standard :")
        self.program.tab_to(tv)
        press("Down" if standard == "PAL" else "Up")
        self.assertEventually(tv.get_name, standard)

    def test_ntsc(self):
        cases = [
            # keys, field, results
            # 25 IPS x 28 kB = 700 kB/s; 10e6 / 700 = 14285.7 s = 3.968 h
            # -> 4; margin 0.198 -> 0.2.
            (["2", "5"], "25", {"days": "0", "hours": "4",
                                "hours label": "Hr(s) [+/- 0.2 Hr(s)]", "CAM1": "25"}),
            # 5 x 28 = 140 kB/s; 10e6 / 140 = 71428.6 s = 19.841 h -> 19.8;
            # margin 0.992 -> 1.
            (["5"], "5", {"days": "0", "hours": "19.8",
                          "hours label": "Hr(s) [+/- 1 Hr(s)]", "CAM1": "5"}),
            # 60 IPS, but one camera takes at most 30 in NTSC: 840 kB/s,
            # 3.3 h as on a fresh window.
            (["6", "0"], "60", {"days": "0", "hours": "3.3",
                                "hours label": "Hr(s) [+/- 0.2 Hr(s)]", "CAM1": "30"}),
            # 3 x 28 = 84 kB/s; 10e6 / 84 = 119047.6 s = 33.069 h: 1 day,
            # 9.069 -> 9.1 hours; margin 1.653 -> 1.7.
            (["3"], "3", {"days": "1", "hours": "9.1",
                          "hours label": "Hr(s) [+/- 1.7 Hr(s)]", "CAM1": "3"}),
        ]
        for keys, shown, results in cases:
            with self.subTest(keys=keys):
                self.type_rate(keys, shown)
                self.assertCalculates(results)

    def test_typing_over_the_selected_text(self):
        # Tab into the box selects its whole text "30"; the look-up starts
        # from the text in front of the selection, which is empty: "4" is
        # the item 4. 4 x 28 = 112 kB/s; 10e6 / 112 = 89285.7 s = 24.802 h:
        # 1 day and 0.802 -> 0.8 hours; margin 1.240 -> 1.2.
        self.program.tab_to(self.rate_box())
        press("4")
        self.assertEventually(lambda: text_of(self.rate_box()), "4")
        self.assertCalculates({"days": "1", "hours": "0.8",
                               "hours label": "Hr(s) [+/- 1.2 Hr(s)]", "CAM1": "4"})

    def test_backspace_leaves_no_rate(self):
        # "2", "5" selects 25; Backspace takes the "5" off and leaves the list
        # without a selection: the rate is 0 and the record time divides by
        # zero, although the field shows "2".
        self.type_rate(["2", "5"], "25")
        self.assertCalculates({"hours": "4", "CAM1": "25"})
        self.type_more(["BackSpace"], "2")
        self.assertCalculateFails(DIVISION_BY_ZERO)
        # Typing again selects again: 2 then 0 -> 20 IPS x 28 = 560 kB/s;
        # 10e6 / 560 = 17857.1 s = 4.960 h -> 5; margin 0.248 -> 0.2.
        self.type_more(["0"], "20")
        self.assertCalculates({"hours": "5", "hours label": "Hr(s) [+/- 0.2 Hr(s)]",
                               "CAM1": "20"})

    def test_pal(self):
        self.choose_standard_by_keys("PAL")
        # The standard resets the rate to PAL's 25.
        self.assertEventually(lambda: text_of(self.rate_box()), "25")
        # 5 IPS: as in NTSC, 140 kB/s -> 19.8 h, margin 1.
        self.type_rate(["5"], "5")
        five = {"days": "0", "hours": "19.8", "hours label": "Hr(s) [+/- 1 Hr(s)]",
                "disk": "10", "disk label": "GB(s)", "CAM1": "5"}
        self.assertCalculates(five)
        # Another "5" looks up 55, which begins no item of 1 to 50: the
        # character is typed, the list has no selection, the rate is 0.
        self.type_more(["5"], "55")
        self.assertCalculateFails(DIVISION_BY_ZERO)
        self.assertEqual(self.program.results(), five)
        self.assertEqual(text_of(self.rate_box()), "55")
        # 50 IPS, but one camera takes at most 25 in PAL: 25 x 28 = 700
        # kB/s -> 3.968 h -> 4; margin 0.2.
        self.type_rate(["5", "0"], "50")
        self.assertCalculates({"hours": "4", "hours label": "Hr(s) [+/- 0.2 Hr(s)]",
                               "CAM1": "25"})


class DiskSizeForDaysAndHours(ProgramTestCase):
    def test_by_keys_alone(self):
        program = self.program
        # The arrow keys choose within the pair of radio buttons.
        program.tab_to(program.control("Record Time", Role.RADIO_BUTTON))
        press("Down")
        days = program.field("Record Time days")
        self.assertEventually(lambda: has_state(days, State.READ_ONLY), False)
        self.assertTrue(has_state(program.control("HDD Size", Role.RADIO_BUTTON), State.CHECKED))
        program.tab_to(days)
        press("End", "BackSpace", "3", "0")
        self.assertEventually(lambda: text_of(days), "30")
        # Tab goes on to the hours list; Down twelve times walks it from 0
        # to 12.
        program.tab_to(program.hours_list)
        press(*["Down"] * 12)
        self.assertEventually(program.hours_list.get_name, "12")
        # 840 kB/s x (30 x 24 + 12) h x 3600 s x 1e-6 GB/kB = 2213.568 GB
        # -> 2213; margin 110.678 -> 110.7.
        self.assertCalculates({"disk": "2213", "disk label": "GB(s) [+/- 110.7 GB(s)]",
                               "hours label": "Hr(s)", "hours": "12", "days": "30",
                               "CAM1": "30"}, key="Return")
        # Back to the hours list, Up five times: 7 hours. 840 x (30 x 24 +
        # 7) x 0.0036 = 2198.448 -> 2198; margin 109.92 -> 109.9.
        program.tab_to(program.hours_list, key="shift+Tab")
        press(*["Up"] * 5)
        self.assertEventually(program.hours_list.get_name, "7")
        self.assertCalculates({"disk": "2198", "disk label": "GB(s) [+/- 109.9 GB(s)]"},
                              key="space")

    def test_one_day(self):
        click(self.program.control("HDD Size", Role.RADIO_BUTTON))
        # 840 x 24 x 0.0036 = 72.576 -> 72; margin 3.6288 -> 3.6.
        self.assertCalculates({"days": "1", "hours": "0", "disk": "72",
                               "disk label": "GB(s) [+/- 3.6 GB(s)]", "hours label": "Hr(s)"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
