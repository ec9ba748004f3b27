"""The calculator as the tests drive it: one running program, found on the
accessibility bus, its controls looked up by what a screen reader announces.
The program to run is named by the environment variable RC_CALCULATOR."""

import os
import subprocess

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from accessibility import (Role, State, applications, children, descendants,  # noqa: E402
                           extents, has_state, labels_of, showing, text_of)
from waiting import TIMEOUT, wait_until  # noqa: E402
from x_input import click  # noqa: E402

MAIN_TITLE = "TAMSA Record Calculator V1.03"


class Program:
    """One running calculator, started by the test."""

    def __init__(self, desktop, env_more=None, executable=None):
        """`env_more`: more environment for the program (a platform theme, a
        locale); a variable given as None is taken out. The desktop names
        the program's platform. `executable`: another copy of the program
        than RC_CALCULATOR's."""
        self.desktop = desktop
        executable = executable or os.environ.get("RC_CALCULATOR")
        if not executable:
            raise RuntimeError("RC_CALCULATOR names no program")
        env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(desktop.program_environment)
        env.update(env_more or {})
        env = {name: value for name, value in env.items() if value is not None}
        self.process = subprocess.Popen([executable], env=env, stdin=subprocess.DEVNULL)
        self.app = wait_until(self._find_application, timeout=15)
        if self.app is None:
            raise RuntimeError("the program did not appear on the accessibility bus")
        # Every read asks the program (the desktop keeps its own states).
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.main = wait_until(lambda: self.window(MAIN_TITLE), timeout=15)
        if self.main is None:
            raise RuntimeError("the main window did not appear")
        # The window manager gives it the keyboard focus.
        if not wait_until(lambda: self.desktop.is_active(MAIN_TITLE) and
                          has_state(self.main, State.ACTIVE)):
            raise RuntimeError("the main window did not get the focus")
        self._found = {}
        self._index = {}
        # The hours list is named by the label beside it, whose caption the
        # calculation changes: found while it still reads "Hr(s)".
        self.hours_list = self.combo("Hr(s)")

    def _find_application(self):
        # The process's application once it has windows. A platform theme
        # that loads GTK registers GTK's application for the process too,
        # with no windows: the program's are Qt's.
        for app in applications():
            try:
                if app.get_process_id() == self.process.pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                continue
        return None

    def windows(self):
        return [w for w in children(self.app) if showing(w)]

    def window(self, title):
        for w in self.windows():
            if w.get_name() == title:
                return w
        return None

    def wait_for_window(self, title, gone=False):
        """Waits for the window of that title to show (or to go); gives the
        window (or True), or None when it did not."""
        if gone:
            return wait_until(lambda: self.window(title) is None)
        return wait_until(lambda: self.window(title))

    def control(self, name, role, within=None):
        """The control of that accessible name and role (in the main window
        unless told otherwise). Hidden ones count: they are read as hidden."""
        if within is not None:
            for accessible in descendants(within):
                if accessible.get_role() == role and accessible.get_name() == name:
                    return accessible
            raise AssertionError("no %s named %r" % (Atspi.Role(role).value_nick, name))
        # The main window's controls are indexed once: walking the tree over
        # the bus for every look-up would take most of the test's time.
        if (name, role) not in self._index:
            self._index = {}
            for accessible in descendants(self.main):
                self._index.setdefault((accessible.get_name(), accessible.get_role()), accessible)
        if (name, role) not in self._index:
            raise AssertionError("no %s named %r" % (Atspi.Role(role).value_nick, name))
        return self._index[(name, role)]

    def field(self, name):
        return self.control(name, Role.TEXT)

    def label_beside(self, accessible):
        """The label a screen reader's flat review reads next to a field: the
        nearest showing label to its right on the same line."""
        x, y, width, height = extents(accessible)
        key = ("beside", x, y)
        if key in self._found:
            return self._found[key]
        best = None
        for label in descendants(self.main):
            if label.get_role() != Role.LABEL or not showing(label):
                continue
            lx, ly, _, lheight = extents(label)
            if lx >= x + width and ly < y + height and ly + lheight > y:
                if best is None or lx < extents(best)[0]:
                    best = label
        if best is None:
            raise AssertionError("no label beside %r" % accessible.get_name())
        self._found[key] = best
        return best

    def combo(self, caption):
        """The combo box a screen reader announces with that label caption
        (combo boxes are named by their labels; their own name is the item
        they show)."""
        key = ("combo", caption)
        if key not in self._found:
            for accessible in descendants(self.main):
                if accessible.get_role() == Role.COMBO_BOX and caption in labels_of(accessible):
                    self._found[key] = accessible
                    break
            else:
                raise AssertionError("no combo box labelled %r" % caption)
        return self._found[key]

    def choose_with_mouse(self, combo, item):
        """Opens the combo box's list with a click and clicks the item."""
        click(combo)
        items = wait_until(lambda: self._popup_items(combo))
        if not items:
            raise AssertionError("the list of %r did not open" % labels_of(combo))
        for accessible in items:
            if accessible.get_name() == item:
                click(accessible)
                break
        else:
            raise AssertionError("no item %r in the list" % item)
        if not wait_until(lambda: not self._popup_items(combo)):
            raise AssertionError("the list did not close")

    @staticmethod
    def _popup_items(combo):
        for child in children(combo):
            if child.get_role() == Role.LIST and showing(child) and extents(child)[2] > 0:
                return [item for item in children(child) if showing(item)]
        return []

    # --- the calculator's own controls ----------------------------------

    def results(self, keys=None):
        """What "Calculate" writes, read off the screen: the days, hours and
        disk size, the labels beside the hours and the disk size, and the
        images per second of every camera row shown ("CAM1" ...)."""
        hours = self.field("Record Time hours")
        if not showing(hours):
            hours = self.hours_list
        disk = self.field("HDD Size in GB")
        readers = {
            "days": lambda: text_of(self.field("Record Time days")),
            "hours": lambda: text_of(hours),
            "hours label": lambda: text_of(self.label_beside(hours)),
            "disk": lambda: text_of(disk),
            "disk label": lambda: text_of(self.label_beside(disk)),
        }
        # The window makes a camera row when a count first shows it: a row
        # it has not made is not on the screen either.
        rates = {}
        for accessible in descendants(self.main):
            if accessible.get_role() == Role.TEXT:
                rates.setdefault(accessible.get_name(), accessible)
        for n in range(1, 17):
            rate = rates.get("CAM%d images per second" % n)
            if rate is not None and (keys is None or "CAM%d" % n in keys) and showing(rate):
                readers["CAM%d" % n] = lambda rate=rate: text_of(rate)
        return {key: read() for key, read in readers.items() if keys is None or key in keys}

    def choose_about(self):
        """Clicks "About" in the menu bar."""
        click(self.control("About", Role.MENU_ITEM, within=self.app))

    def press_calculate(self):
        click(self.control("Calculate", Role.PUSH_BUTTON))

    def message_box(self):
        """The program's message box, while one shows."""
        for window in self.windows():
            if window.get_role() == Role.ALERT:
                return window
        return None

    def focused(self, accessible):
        return has_state(accessible, State.FOCUSED)

    def tab_to(self, accessible, key="Tab", limit=80):
        """Moves the focus with Tab (or another key) until `accessible` has
        it. Should the program lag behind and the focus pass the control,
        it comes round again."""
        for _ in range(limit):
            if self.focused(accessible):
                return
            self.desktop.press(key)
            wait_until(lambda: self.focused(accessible), timeout=0.15)
        raise AssertionError("%s never reached %r" % (key, accessible.get_name()))

    def close_main_window(self):
        """The window manager's close of the main window."""
        if not self.desktop.is_active(MAIN_TITLE):
            self.desktop.activate(MAIN_TITLE)
        self.desktop.close_active()

    def stop(self):
        """Ends the program as its user would, and checks that it ended with
        exit code 0: in a sanitized build that also says that the sanitizers
        found nothing, leaks at exit included."""
        if self.process.poll() is None:
            self.close_everything()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            raise AssertionError("the program did not end when its windows were closed")
        if self.process.returncode != 0:
            raise AssertionError("the program ended with exit code %d" % self.process.returncode)

    def close_everything(self):
        """Esc for an open list or message box, then the window manager's
        close for the active window (the About dialog, then the main window),
        until the program has ended."""
        for _ in range(3):
            self.desktop.press("Escape")
            self.desktop.close_active()
            try:
                self.process.wait(timeout=2)
                return
            except subprocess.TimeoutExpired:
                continue
        # A slow exit (a sanitized build looks for leaks on its way out).
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            pass
