"""What the journeys in a Wayland session share: the program driven by keys
alone (the compositor's virtual keyboard gives no pointer; through XWayland
the same keys come from XTest), what sway does with its windows, and the
screenshots the compositor takes.

The figures: one camera at 30 IPS x 28 kB = 840 kB/s; 1 GB = 1,000,000 kB.
"""

import os
import struct

from accessibility import Role, State, descendants, has_state, text_of
from program import MAIN_TITLE
from program_test import ProgramTestCase
from waiting import wait_until
from wayland_session import screenshot_directory

DIVISION_BY_ZERO = "Floating point division by zero."


class WaylandJourney(ProgramTestCase):
    # The name the screenshots of the module begin with.
    shot_prefix = None

    def setUp(self):
        super().setUp()
        self.disk = self.program.field("HDD Size in GB")
        self.calculate = self.program.control("Calculate", Role.PUSH_BUTTON)

    def press(self, *keys):
        self.desktop.press(*keys)

    def type_disk_size(self, keys, shown):
        """Tab to the disk size (Tab selects its text), type `keys`."""
        self.program.tab_to(self.disk)
        self.press(*keys)
        self.assertEventually(lambda: text_of(self.disk), shown)

    def calculate_by_keys(self, expected):
        """Tab to "Calculate", Enter, and the results read back."""
        self.assertCalculates(expected, key="Return")

    def check_about_message_box_and_end(self):
        """About from the disk size field, modal, where sway puts it; the
        division-by-zero box with the focus coming back; closing the main
        window ends the program with 0."""
        self.program.tab_to(self.disk)
        about = self.open_about()
        rect = self.check_dialog_placement("About")
        self.shoot("about")
        self.check_about_is_modal(about, rect)

        self.make_rate_zero()
        self.check_message_box()

        self.program.close_main_window()
        self.assertEqual(self.program.process.wait(timeout=10), 0)

    def open_about(self):
        """Alt alone takes the keyboard to the menu bar's first menu, "Plan";
        Right goes on to "About"; Enter chooses it."""
        def focused(name):
            return has_state(self.program.control(name, Role.MENU_ITEM, within=self.program.app),
                             State.FOCUSED)
        self.press("alt")
        self.assertEventually(lambda: focused("Plan"), True)
        self.press("Right")
        self.assertEventually(lambda: focused("About"), True)
        self.press("Return")
        about = self.program.wait_for_window("About")
        self.assertIsNotNone(about, "the About dialog did not open")
        self.assertEventually(lambda: self.desktop.is_active("About"), True,
                              "the compositor did not give the About dialog the focus")
        self.assertEqual(
            [text_of(a) for a in descendants(about) if a.get_role() == Role.LABEL],
            ["TAMSA  Record  Calculator", "Version : 1.03", "Date : 2007.5.3"])
        return about

    def check_about_is_modal(self, about, rect):
        """The compositor gives the main window the focus while the About
        dialog is open (as a click on it would): the keys typed there change
        nothing, the dialog stays. Closed by the compositor, the focus is
        back in the main window's field it was in."""
        before = text_of(self.disk)
        # Wherever the compositor leaves the focus then (the program may
        # hand it back to the dialog), the keys change nothing.
        self.desktop.activate(MAIN_TITLE)
        self.press("5", "BackSpace", "BackSpace")
        self.assertStays(lambda: (text_of(self.disk), self.program.window("About") is not None),
                         (before, True))
        # Esc and Enter do not close it.
        self.desktop.activate("About")
        self.assertEventually(lambda: self.desktop.is_active("About"), True)
        self.press("Escape", "Return")
        self.assertStays(lambda: self.program.window("About") is not None, True)
        _, shown = self.desktop.pixels(rect)
        self.desktop.close_active()
        self.assertTrue(self.program.wait_for_window("About", gone=True),
                        "the compositor's close did not close the About dialog")
        # The main window has the focus again (on its menu bar, where the
        # keys that opened the dialog left it, as under X11).
        self.assertFocusBack(None)
        _, behind = self.desktop.pixels(rect)
        self.assertDrawnOver(shown, behind)

    def make_rate_zero(self):
        """Type-ahead in the rate box by real keys: Tab selects its "30";
        "2", "5" complete to 25; Backspace leaves the list without a
        selection, so the rate is 0 while the box shows "2"."""
        box = self.program.field("Normal Record Rate in images per second")
        self.program.tab_to(box)
        self.press("2")
        self.assertEventually(lambda: text_of(box), "2")
        self.press("5")
        self.assertEventually(lambda: text_of(box), "25")
        self.press("BackSpace")
        self.assertEventually(lambda: text_of(box), "2")

    def check_message_box(self):
        """Enter on "Calculate" with no rate: the program's message box, modal,
        with the error; Enter closes it and the focus is back on
        "Calculate"; every result stands as before."""
        program = self.program
        before = program.results()
        program.tab_to(self.calculate)
        self.press("Return")
        box = wait_until(program.message_box)
        self.assertIsNotNone(box, "no message box")
        self.assertEqual(box.get_name(), "Calculator")
        self.assertEqual(self.message_of(box), [DIVISION_BY_ZERO])
        self.assertEventually(lambda: self.desktop.is_active("Calculator"), True,
                              "the compositor did not give the message box the focus")
        self.shoot("message-box")
        self.check_dialog_placement("Calculator")
        # Modal: a Tab given to the main window does not move its focus
        # from "Calculate" (checked below, once the box has gone).
        self.desktop.activate(MAIN_TITLE)
        self.press("Tab")
        self.assertStays(lambda: program.message_box() is not None, True)
        self.desktop.activate("Calculator")
        self.assertEventually(lambda: self.desktop.is_active("Calculator"), True)
        self.press("Return")
        self.assertTrue(self.program.wait_for_window("Calculator", gone=True),
                        "Enter did not close the message box")
        self.assertFocusBack(self.calculate)
        self.assertEqual(program.results(), before)

    def assertFocusBack(self, control):  # noqa: N802
        """The compositor and the program give the main window the focus
        again, and within it `control` (unless None)."""
        self.assertEventually(lambda: (self.desktop.is_active(MAIN_TITLE),
                                       has_state(self.program.main, State.ACTIVE),
                                       control is None or self.program.focused(control)),
                              (True, True, True),
                              "the focus did not come back to %r" %
                              (control.get_name() if control else MAIN_TITLE))

    # --- where sway puts the windows ------------------------------------

    def check_main_window_fills_the_output(self):
        """A tiling compositor: the main window is tiled, alone on its
        workspace, over the whole output, whatever place and size the
        program asks for."""
        found = self.desktop.node_titled(MAIN_TITLE)
        self.assertIsNotNone(found, "sway does not know the main window")
        node, floating = found
        self.assertFalse(floating, "the main window floats")
        rect = node["rect"]
        self.assertEqual((rect["x"], rect["y"], rect["width"], rect["height"]),
                         self.desktop.output_rect())
        return node

    def check_dialog_placement(self, title):
        """Dialogs float at the size the program gives them, centred on the
        output (over the main window, which fills it)."""
        found = self.desktop.node_titled(title)
        self.assertIsNotNone(found, "sway does not know the window %r" % title)
        node, floating = found
        self.assertTrue(floating, "%r does not float" % title)
        x, y, width, height = (node["rect"][k] for k in ("x", "y", "width", "height"))
        out_x, out_y, out_width, out_height = self.desktop.output_rect()
        self.assertLessEqual(abs(x - (out_x + (out_width - width) // 2)), 1, "%r's left" % title)
        self.assertLessEqual(abs(y - (out_y + (out_height - height) // 2)), 1, "%r's top" % title)
        return x, y, width, height

    # --- what the compositor shows ----------------------------------------

    def shoot(self, name):
        """A screenshot of the whole output, kept to be looked at; checks
        that it is a PNG of the output's size."""
        path = os.path.join(screenshot_directory(), "%s-%s.png" % (self.shot_prefix, name))
        self.desktop.screenshot(path)
        with open(path, "rb") as png:
            head = png.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", "grim wrote no PNG")
        self.assertEqual(struct.unpack(">II", head[16:24]), self.desktop.output_rect()[2:])
        return path

    def assertDrawnOver(self, shown, behind):  # noqa: N802
        """The compositor shows a dialog where it says it is: its frame and
        texts make a part of the pixels of its rectangle while it shows
        (`shown`) differ from those once it has gone (`behind`: the main
        window's empty background, of the same colour as the dialog's)."""
        changed = sum(1 for a, b in zip(behind, shown) if a != b)
        self.assertGreater(changed, len(shown) // 50,
                           "the compositor's picture hardly differs where the dialog is")
