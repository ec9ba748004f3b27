#!/usr/bin/python3
"""Calculate with the quality and alarm lists chosen by keys, with DOUBLE and
EXCLUSIVE cameras, and in the 80-bit extended format even when the program
was started with the x87 unit set to double precision.

The figures in the comments: firmware 1.53A & Up takes 40 kB per image at
Best, 28 at High, 16 at Standard, 11 at Basic; 1 GB is 1,000,000 kB; the
margin is 20 % of the hours when the alarm quality is Basic (whether an alarm
is ticked or not), else 5 %; hours and margins have one decimal.
"""

import os
import unittest

from accessibility import Role, State, has_state, text_of
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401


class Settings(ProgramTestCase):
    def choose_by_keys(self, caption, key, times, shown):
        """Tabs to the list labelled `caption` and presses `key` `times`
        times; the list then shows `shown`."""
        combo = self.program.combo(caption)
        self.program.tab_to(combo)
        press(*[key] * times)
        self.assertEventually(combo.get_name, shown)

    def type_disk_size(self, digits):
        disk = self.program.field("HDD Size in GB")
        click(disk)
        press("End", *["BackSpace"] * 5, *digits)
        self.assertEventually(lambda: text_of(disk), digits)

    def tick(self, row):
        box = self.program.control("CAM%d alarm active" % row, Role.CHECK_BOX)
        click(box)
        self.assertEventually(lambda: has_state(box, State.CHECKED), True)


class ChosenSettings(Settings):
    def test_qualities_alarm_rate_double_and_exclusive(self):
        # Normal quality Standard (one below High), alarm quality Basic (two
        # below). No alarm: 30 IPS x 16 kB = 480 kB/s. 100 GB: 10^8 / 480 /
        # 3600 = 57.870 h = 2 days + 9.870 h -> 9.9; margin 20 %: 11.574 ->
        # 11.6.
        self.choose_by_keys("Normal Record Quality :", "Down", 1, "Standard")
        self.choose_by_keys("Alarm Record Quality :", "Down", 2, "Basic")
        self.type_disk_size("100")
        self.assertCalculates({"days": "2", "hours": "9.9",
                               "hours label": "Hr(s) [+/- 11.6 Hr(s)]", "CAM1": "30"})

        # Four cameras; alarm rate 45 (15 up from 60); CAM2 EXCLUSIVE (one
        # down from INTERLEAVED) and CAM3 DOUBLE (one up), both ticked. One
        # EXCLUSIVE camera: 45 is capped at 30 IPS, x 11 kB (Basic) = 330
        # kB/s. 10 GB: 10^7 / 330 / 3600 = 8.418 h -> 8.4; margin 1.684 ->
        # 1.7. CAM2 gets 30 (45 is at least 30), every other camera 0.
        self.choose_by_keys("Camera Numbers :", "Down", 3, "4")
        self.choose_by_keys("Alarm Record Rate :", "Up", 15, "45")
        self.choose_by_keys("CAM2", "Down", 1, "EXCLUSIVE")
        self.choose_by_keys("CAM3", "Up", 1, "DOUBLE")
        self.tick(2)
        self.tick(3)
        self.type_disk_size("10")
        self.assertCalculates({"days": "0", "hours": "8.4",
                               "hours label": "Hr(s) [+/- 1.7 Hr(s)]",
                               "CAM1": "0", "CAM2": "30", "CAM3": "0", "CAM4": "0"})

        # CAM1 EXCLUSIVE too, ticked: two EXCLUSIVE cameras at 45 make 90,
        # above the system cap: 60 IPS x 11 = 660 kB/s, 10 GB: 4.209 h ->
        # 4.2; margin 0.842 -> 0.8. Each EXCLUSIVE camera 60 / 2 = 30.
        self.choose_by_keys("CAM1", "Down", 1, "EXCLUSIVE")
        self.tick(1)
        self.assertCalculates({"hours": "4.2", "hours label": "Hr(s) [+/- 0.8 Hr(s)]",
                               "CAM1": "30", "CAM2": "30", "CAM3": "0"})


class ExtendedFormat(Settings):
    """Where the calculation runs on the x87 unit, the program is started
    with a library that sets the unit to double precision before the
    program's code runs: the start-up sets the extended precision back, and
    texts that differ in doubles show as the rules give them. (Elsewhere the
    integer model computes the extended format whatever the unit does.)"""

    preload = os.environ.get("RC_DOUBLE_PRECISION_PRELOAD")
    program_env = {"LD_PRELOAD": preload} if preload else None

    def test_texts_that_differ_in_doubles(self):
        # The library must be in the program, or it proves nothing: the
        # loader goes on without a preload library it cannot find.
        if self.preload:
            with open("/proc/%d/maps" % self.program.process.pid) as maps:
                mapped = maps.read()
            for library in self.preload.split(":"):
                self.assertTrue(os.path.realpath(library) in mapped,
                                "the program did not load %s" % library)
        # 1134 GB at 840 kB/s: exactly 375 h, 15 days 15 hours; margin 18.75:
        # divided by the double just above 0.1 it lies just below 187.5 in
        # extended precision (-> 18.7), but rounds to 187.5 in a double, and
        # that tie goes to 188 (-> 18.8).
        self.type_disk_size("1134")
        self.assertCalculates({"days": "15", "hours": "15",
                               "hours label": "Hr(s) [+/- 18.7 Hr(s)]", "CAM1": "30"})
        # Sixteen cameras sharing 30 IPS: exactly 1.875 each, "1.87" in
        # extended precision, "1.88" in doubles.
        self.choose_by_keys("Camera Numbers :", "Down", 15, "16")
        self.assertCalculates({"CAM1": "1.87", "CAM16": "1.87"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
