"""The base of every journey: one desktop per test module (setUpModule and
tearDownModule, imported into the journey's module), a fresh program for
every test, and the checks the journeys share."""

import time
import unittest

from accessibility import Role, descendants, text_of
from frame_watch import FrameWatch
from program import Program
from waiting import POLL, wait_until
from x_session import Desktop

_desktop = None


def setUpModule():  # noqa: N802 - unittest's name
    start_desktop(Desktop())


def start_desktop(desktop):
    """Starts the desktop the module's journeys run on (setUpModule of a
    journey on another desktop than Xvfb with openbox)."""
    global _desktop
    _desktop = desktop
    try:
        _desktop.start()
    except BaseException:
        _desktop.stop()
        raise


def tearDownModule():  # noqa: N802 - unittest's name
    if _desktop is not None:
        _desktop.stop()


class ProgramTestCase(unittest.TestCase):
    """Starts a fresh program for every test and ends it afterwards."""

    # Set to follow the frames the window manager puts round the windows.
    watch_frames = False
    # More environment for the program: a platform theme, a locale.
    program_env = None
    # Another copy of the program to run (a path) than the built one.
    program_path = None

    def setUp(self):
        self.desktop = _desktop
        self.frames = None
        if self.watch_frames:
            self.frames = FrameWatch(self.desktop)
            self.addCleanup(self.frames.close)
        self.program = Program(self.desktop, self.program_env, self.program_path)
        self.addCleanup(self.program.stop)

    def assertCalculates(self, expected, key=None):  # noqa: N802
        """Presses "Calculate" (with the mouse, or Tab to it and `key`) and
        compares what the window then shows with `expected` (a part of
        Program.results()). The results must change, or there would be no
        telling the new ones from the old."""
        program = self.program
        self.assertNotEqual(program.results(expected.keys()), expected,
                            "the window shows these results already")
        if key is None:
            program.press_calculate()
        else:
            program.tab_to(program.control("Calculate", Role.PUSH_BUTTON))
            self.desktop.press(key)
        wait_until(lambda: program.message_box() or
                   program.results(expected.keys()) == expected)
        box = program.message_box()
        if box is not None:
            message = self.message_of(box)
            self.desktop.press("Return")
            self.fail("Calculate answered with the message box %r" % message)
        self.assertEqual(program.results(expected.keys()), expected)

    def assertCalculateFails(self, message):  # noqa: N802
        """Presses "Calculate", expects the message box with `message`, closes
        it with Enter and expects every result to stand as before."""
        program = self.program
        before = program.results()
        program.press_calculate()
        box = wait_until(program.message_box)
        self.assertIsNotNone(box, "no message box")
        self.assertEqual(box.get_name(), "Calculator")  # the program's title
        self.assertEqual(self.message_of(box), [message])
        self.desktop.press("Return")
        self.assertIsNotNone(wait_until(lambda: program.message_box() is None),
                             "Enter did not close the message box")
        self.assertEqual(program.results(), before)

    @staticmethod
    def message_of(box):
        return [text_of(a) for a in descendants(box) if a.get_role() == Role.LABEL]

    def assertEventually(self, read, expected, message=None):  # noqa: N802
        """The program reacts to input on its own time: waits up to TIMEOUT
        for read() to give `expected`, then compares what it gives."""
        wait_until(lambda: read() == expected)
        self.assertEqual(read(), expected, message)

    def assertStays(self, read, expected, seconds=0.5, message=None):  # noqa: N802
        """For things that must not happen: `read()` keeps giving `expected`
        for a while after the input."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertEqual(read(), expected, message)
            time.sleep(POLL)
