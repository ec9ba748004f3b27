#!/usr/bin/python3
"""The camera count, chosen with the keyboard and with the mouse, the rows it
shows, their alarm ticks and alarm record modes, and what "Calculate" makes
of them."""

import unittest

from accessibility import Role, State, descendants, has_state, showing
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401


class CameraRows(ProgramTestCase):
    def rows_shown(self):
        # A row the window has not made yet is not on the screen.
        rates = {a.get_name(): a for a in descendants(self.program.main)
                 if a.get_role() == Role.TEXT}
        return [n for n in range(1, 17)
                if "CAM%d images per second" % n in rates and
                showing(rates["CAM%d images per second" % n])]

    def alarm_box(self, n):
        return self.program.control("CAM%d alarm active" % n, Role.CHECK_BOX)

    def ticked(self, n):
        return has_state(self.alarm_box(n), State.CHECKED)

    def test_count_ticks_and_modes(self):
        program = self.program
        count = program.combo("Camera Numbers :")
        self.assertEqual(self.rows_shown(), [1])

        # Four cameras with the keyboard: Tab to the list, Down three times.
        program.tab_to(count)
        press("Down", "Down", "Down")
        self.assertEventually(count.get_name, "4")
        self.assertEventually(self.rows_shown, [1, 2, 3, 4])

        # CAM1 ticked with the mouse (its mode stays INTERLEAVED).
        click(self.alarm_box(1))
        self.assertEventually(lambda: self.ticked(1), True)
        # CAM2: DOUBLE chosen with the keys (one up from INTERLEAVED), ticked
        # with Space.
        mode2 = program.combo("CAM2")
        program.tab_to(mode2)
        press("Up")
        self.assertEventually(mode2.get_name, "DOUBLE")
        program.tab_to(self.alarm_box(2))
        press("space")
        self.assertEventually(lambda: self.ticked(2), True)
        # CAM4: NORMAL chosen from the list with the mouse, ticked with the
        # mouse. CAM3 stays unticked.
        mode4 = program.combo("CAM4")
        program.choose_with_mouse(mode4, "NORMAL")
        self.assertEventually(mode4.get_name, "NORMAL")
        click(self.alarm_box(4))
        self.assertEventually(lambda: [self.ticked(n) for n in range(1, 5)],
                              [True, True, False, True])

        # An alarm is active: the alarm rate 60 at the alarm quality High,
        # 28 kB. More than one camera and none EXCLUSIVE: no cap, 60 IPS x
        # 28 = 1680 kB/s; 10e6 kB / 1680 = 5952.4 s = 1.653 h -> 1.7; margin
        # 0.083 -> 0.1. CAM1 (INTERLEAVED) takes 60 / (1 + 1) = 30; the
        # other 30 go to CAM2 (DOUBLE, weight 2), CAM3 (not ticked) and CAM4
        # (NORMAL), weight 1 each: 30 / 4 = 7.5, so 15, 7.5, 7.5.
        self.assertCalculates({"days": "0", "hours": "1.7",
                               "hours label": "Hr(s) [+/- 0.1 Hr(s)]",
                               "CAM1": "30", "CAM2": "15", "CAM3": "7.5", "CAM4": "7.5"})

        # Two cameras with the mouse: rows 3 and 4 go, every tick and every
        # rate field is cleared, the modes stay.
        program.choose_with_mouse(count, "2")
        self.assertEventually(self.rows_shown, [1, 2])
        self.assertEqual([self.ticked(n) for n in (1, 2)], [False, False])
        self.assertEqual(program.results(["CAM1", "CAM2"]), {"CAM1": "", "CAM2": ""})
        self.assertEqual(mode2.get_name(), "DOUBLE")
        # No alarm now: the normal rate 30 (no cap with two cameras) x 28 =
        # 840 kB/s -> 3.3 h, margin 0.2; shared evenly, 15 each.
        self.assertCalculates({"hours": "3.3", "hours label": "Hr(s) [+/- 0.2 Hr(s)]",
                               "CAM1": "15", "CAM2": "15"})

        # Back to four: CAM4 kept its mode while hidden; its rate is empty.
        program.choose_with_mouse(count, "4")
        self.assertEventually(self.rows_shown, [1, 2, 3, 4])
        self.assertEqual(mode4.get_name(), "NORMAL")
        self.assertEqual(program.results(["CAM1", "CAM2", "CAM3", "CAM4"]),
                         {"CAM1": "", "CAM2": "", "CAM3": "", "CAM4": ""})


if __name__ == "__main__":
    unittest.main(verbosity=2)
