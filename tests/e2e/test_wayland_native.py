#!/usr/bin/python3
"""The program in a Wayland session without XWayland for it (sway, headless;
no DISPLAY): it chooses Wayland by itself and runs as a Wayland client. Keys
come from the compositor's virtual keyboard (wtype), names and texts are
read through AT-SPI: the Tab walk, the digit filter of the disk size,
type-ahead in the rate box, "Calculate", the modal About dialog and an
error's message box with the focus coming back; where sway puts the windows
(the program cannot place them here), and screenshots taken by the
compositor (left in wayland-screenshots/ of the test's directory).

The figures: one camera at 30 IPS x 28 kB = 840 kB/s; 1 GB = 1,000,000 kB.
"""

from wayland_session import run_as_unprivileged_user

if __name__ == "__main__":
    # sway will not run as root.
    run_as_unprivileged_user()

import unittest  # noqa: E402

import program_test  # noqa: E402
from accessibility import Role, State, descendants, has_state, labels_of, text_of  # noqa: E402
from program import MAIN_TITLE  # noqa: E402
from program_test import tearDownModule  # noqa: E402,F401
from wayland_journey import WaylandJourney  # noqa: E402
from wayland_session import WaylandDesktop  # noqa: E402

# The window's tab stops at start, as a screen reader announces them (a list
# by the caption of its label): the settings from top to bottom, then
# "Calculate", the checked one of the two radio buttons with its fields
# (the hours are a result, no tab stop), then the camera row's mode and tick.
TAB_WALK = [
    "Version 1.53A & Up",
    "TV Standard :",
    "Enable Audio",
    "Camera Numbers :",
    "Normal Record Rate in images per second",
    "Normal Record Quality :",
    "Alarm Record Rate :",
    "Alarm Record Quality :",
    "Calculate",
    "Record Time",
    "Record Time days",
    "HDD Size in GB",
    "CAM1",
    "CAM1 alarm active",
]


def setUpModule():  # noqa: N802 - unittest's name
    program_test.start_desktop(WaylandDesktop(xwayland_program=False))


class NativeWayland(WaylandJourney):
    shot_prefix = "native"

    @staticmethod
    def announced(accessible):
        """What a screen reader announces for a control: a list by its
        label's caption, anything else by its name."""
        if accessible.get_role() == Role.COMBO_BOX and labels_of(accessible):
            return labels_of(accessible)[0]
        return accessible.get_name()

    def focused_control(self):
        """Which of the tab stops has the focus (the innermost: the field of
        the editable list), or None. The stops are looked up once: walking
        the whole window over the bus at every look would be slow."""
        if not hasattr(self, "stops"):
            found = {}
            for accessible in descendants(self.program.main):
                # The label "CAM1" is announced as its list is.
                if has_state(accessible, State.FOCUSABLE):
                    found.setdefault(self.announced(accessible), accessible)
            self.stops = {name: found[name] for name in TAB_WALK if name in found}
        focused = [name for name, accessible in self.stops.items()
                   if has_state(accessible, State.FOCUSED)]
        return focused[0] if len(focused) == 1 else tuple(focused) or None

    def walk(self, key):
        """Presses `key` once for every tab stop; gives what had the focus
        before each press."""
        seen = []
        for _ in TAB_WALK:
            before = self.focused_control()
            seen.append(before)
            self.press(key)
            self.assertEventually(lambda: self.focused_control() != before, True,
                                  "%s did not move the focus from %r" % (key, before))
        return seen

    def test_on_wayland_tab_walk_and_placement(self):
        # The program chose Wayland: no X window, sway's Wayland shell.
        self.assertIsNone(self.desktop.window_titled(MAIN_TITLE))
        node = self.check_main_window_fills_the_output()
        self.assertEqual(node["shell"], "xdg_shell")
        self.assertEqual(node["app_id"], "io.github.recordcalculator.RecordCalculator")
        self.shoot("start")

        # The focus starts on the firmware's checked radio button; Tab walks
        # round to it again, Shift+Tab walks back.
        self.assertEqual(self.focused_control(), TAB_WALK[0])
        self.assertEqual(self.walk("Tab"), TAB_WALK)
        self.assertEqual(self.focused_control(), TAB_WALK[0])
        self.assertEqual(self.walk("shift+Tab"), [TAB_WALK[0]] + TAB_WALK[:0:-1])

    def test_typing_and_calculate(self):
        # Digits only: Tab selects "10", "1" replaces it, the letters are
        # refused, "0" and "2" are typed.
        self.type_disk_size(["1", "a", "0", "shift+x", "2"], "102")
        # 102 GB = 102e6 kB / 840 = 121428.57 s = 33.730 h: 1 day and
        # 9.730 -> 9.7 hours; margin 33.730 x 0.05 = 1.687 -> 1.7.
        self.calculate_by_keys({"days": "1", "hours": "9.7",
                                "hours label": "Hr(s) [+/- 1.7 Hr(s)]", "CAM1": "30"})

        # Type-ahead in the rate box: Tab selects "30", "4" looks up and
        # selects the item 4. 4 x 28 = 112 kB/s; 102e6 / 112 = 910714.3 s
        # = 252.976 h: 10 days and 12.976 -> 13 hours; margin 12.649 -> 12.6.
        box = self.program.field("Normal Record Rate in images per second")
        self.program.tab_to(box)
        self.press("4")
        self.assertEventually(lambda: text_of(box), "4")
        self.calculate_by_keys({"days": "10", "hours": "13",
                                "hours label": "Hr(s) [+/- 12.6 Hr(s)]", "CAM1": "4"})
        self.shoot("results")

    def test_about_and_message_box(self):
        self.check_about_message_box_and_end()


if __name__ == "__main__":
    unittest.main(verbosity=2)
