#!/usr/bin/python3
"""The "Plan" menu from the keyboard: in the menu bar before "About", opened
with its mnemonic (Alt+P) and with Alt alone and the arrow keys, its three
commands read as a screen reader reads them, with their shortcuts; a command
chosen with the keys opens its dialog."""

import unittest

from accessibility import Role, State, children, has_state, showing
from plan_journey import PRINT_TITLE, SAVE_TITLE, PlanTestCase
from waiting import wait_until
from x_input import press
# The desktop is started once for the module and torn down after it.
from program_test import setUpModule, tearDownModule  # noqa: F401

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

ITEMS = [("Copy Plan", "Ctrl+Shift+C"), ("Save Plan as PDF…", "Ctrl+S"),
         ("Print Plan…", "Ctrl+P"), ("Compare Settings…", "Ctrl+M")]


class PlanMenu(PlanTestCase):
    def menu_bar(self):
        for accessible in children(self.program.main):
            if accessible.get_role() == Role.MENU_BAR:
                return accessible
        self.fail("the main window has no menu bar")

    def plan_menu(self):
        for accessible in children(self.menu_bar()):
            if accessible.get_name() == "Plan":
                return accessible
        self.fail("no \"Plan\" in the menu bar")

    def items(self):
        """The items of the "Plan" menu's popup."""
        for popup in children(self.plan_menu()):
            if popup.get_role() == Role.POPUP_MENU:
                return [item for item in children(popup) if item.get_role() == Role.MENU_ITEM]
        return []

    def open_items(self):
        """The items of the open "Plan" menu, as (name, shortcut)."""
        items = self.items()
        if not items or not all(showing(item) for item in items):
            return None
        return [(item.get_name(), self.shortcut_of(item)) for item in items]

    @staticmethod
    def shortcut_of(item):
        """The shortcut a screen reader announces: the key binding of the
        item's action."""
        return Atspi.Action.get_key_binding(item, 0)

    def focused_item(self):
        for item in self.items():
            if has_state(item, State.FOCUSED) or has_state(item, State.SELECTED):
                return item.get_name()
        return None

    def test_menu_bar_order(self):
        self.assertEqual([a.get_name() for a in children(self.menu_bar())], ["Plan", "About"])

    def test_mnemonic_opens_the_menu(self):
        # The menu announces its mnemonic.
        self.assertEqual(self.shortcut_of(self.plan_menu()), "Alt+P")
        press("alt+p")
        items = self.assertOpens()
        self.assertEqual(items, ITEMS)
        # Down walks to the second item, Enter chooses it: the save dialog.
        press("Down")
        self.assertEventually(self.focused_item, "Save Plan as PDF…")
        press("Return")
        self.wait_for_dialog(SAVE_TITLE)
        press("Escape")
        self.assertTrue(self.program.wait_for_window(SAVE_TITLE, gone=True))
        self.assertMainActive("after the save dialog")

    def test_alt_and_arrows(self):
        # Alt alone takes the keyboard to the menu bar's first menu; Down
        # opens it; Up from the first item wraps to the last, and Up again
        # passes the separator to "Print Plan…".
        press("alt")
        self.assertEventually(lambda: has_state(self.plan_menu(), State.FOCUSED) or
                              has_state(self.plan_menu(), State.SELECTED), True)
        press("Down")
        self.assertEqual(self.assertOpens(), ITEMS)
        press("Up")
        self.assertEventually(self.focused_item, "Compare Settings…")
        press("Up")
        self.assertEventually(self.focused_item, "Print Plan…")
        press("Return")
        self.wait_for_dialog(PRINT_TITLE)
        press("Escape")
        self.assertTrue(self.program.wait_for_window(PRINT_TITLE, gone=True))
        self.assertMainActive("after the print dialog")

    def assertOpens(self):  # noqa: N802
        items = wait_until(self.open_items)
        self.assertIsNotNone(items, "the \"Plan\" menu did not open")
        return items


if __name__ == "__main__":
    unittest.main(verbosity=2)
