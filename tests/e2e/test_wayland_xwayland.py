#!/usr/bin/python3
"""The program in a Wayland session that has XWayland (sway, headless): it
chooses X11 by itself and runs as an X client of XWayland, keys come from
XTest (xdotool), results are read through AT-SPI. A disk size typed and
calculated, the modal About dialog, an error's message box and the focus
coming back after it; where sway puts the windows, and screenshots taken by
the compositor (left in wayland-screenshots/ of the test's directory).

The figures: one camera at 30 IPS x 28 kB = 840 kB/s; 1 GB = 1,000,000 kB.
"""

from wayland_session import run_as_unprivileged_user

if __name__ == "__main__":
    # sway will not run as root.
    run_as_unprivileged_user()

import unittest  # noqa: E402

import program_test  # noqa: E402
from program import MAIN_TITLE  # noqa: E402
from program_test import tearDownModule  # noqa: E402,F401
from wayland_journey import WaylandJourney  # noqa: E402
from wayland_session import WaylandDesktop  # noqa: E402


def setUpModule():  # noqa: N802 - unittest's name
    program_test.start_desktop(WaylandDesktop(xwayland_program=True))


class ThroughXWayland(WaylandJourney):
    shot_prefix = "xwayland"

    def test_journey(self):
        # The program chose X11: its window is an X client of XWayland.
        self.assertIsNotNone(self.desktop.window_titled(MAIN_TITLE),
                             "the main window is no X window")
        node = self.check_main_window_fills_the_output()
        self.assertEqual(node["shell"], "xwayland")

        # 102 GB = 102e6 kB / 840 = 121428.57 s = 33.730 h: 1 day and
        # 9.730 -> 9.7 hours; margin 33.730 x 0.05 = 1.687 -> 1.7.
        self.type_disk_size(["1", "0", "2"], "102")
        self.calculate_by_keys({"days": "1", "hours": "9.7",
                                "hours label": "Hr(s) [+/- 1.7 Hr(s)]", "CAM1": "30"})
        self.shoot("results")

        self.check_about_message_box_and_end()


if __name__ == "__main__":
    unittest.main(verbosity=2)
