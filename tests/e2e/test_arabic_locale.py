#!/usr/bin/python3
"""Under Arabic (Egypt) regional settings the decimal separator is "\u066B":
every figure with decimals is written with it, read back through the
accessibility bus as a screen reader reads it.
"""

import unittest

from accessibility import Role, State, has_state, text_of
from x_input import click
# The desktop is started once for the module and torn down after it.
from program_test import ProgramTestCase, setUpModule, tearDownModule  # noqa: F401

SEPARATOR = "\u066B"


class ArabicSeparator(ProgramTestCase):
    program_env = {"LC_ALL": "ar_EG.UTF-8", "LANG": "ar_EG.UTF-8"}

    def test_results_use_the_arabic_separator(self):
        # One camera at 30 IPS x 28 kB = 840 kB/s: 10 GB last 3.3069 hours,
        # margin 0.165 -> 0.2.
        self.assertCalculates({"days": "0", "hours": "3" + SEPARATOR + "3",
                               "hours label": "Hr(s) [+/- 0" + SEPARATOR + "2 Hr(s)]",
                               "CAM1": "30"})
        # One day: 840 x 86400 / 1e6 = 72.576 GB, cut to 72; margin 3.6.
        click(self.program.control("HDD Size", Role.RADIO_BUTTON))
        days = self.program.field("Record Time days")
        self.assertEventually(lambda: has_state(days, State.READ_ONLY), False)
        self.assertEqual(text_of(days), "1")
        self.assertCalculates({"disk": "72",
                               "disk label": "GB(s) [+/- 3" + SEPARATOR + "6 GB(s)]"})


if __name__ == "__main__":
    unittest.main()
