#!/usr/bin/python3
"""The start-up up to the first window, as a desktop launcher starts the
program: with DESKTOP_STARTUP_ID, whose start-up feedback the program ends
("remove: ID=...") when its first window shows.

The environment and the locale are process-wide, and the C library's
functions that change them race with any other thread that reads them. A
preload library (env_locale_preload.cpp, RC_ENV_LOCALE_PRELOAD) records
every call of them up to the first window, by thread, and every thread
started and joined. A thread started and joined before the first window (a
start-up helper) shares nothing with the main thread: while it lives, the
main thread changes no environment variable and calls no localeconv (one
result buffer for all threads), and the helper changes neither and reads the
locale only through a locale of its own (uselocale), never the process's,
which the application object sets meanwhile. Qt's own threads live on past
the first window and are Qt's business."""

import os
import select
import subprocess
import tempfile
import time
import unittest

from Xlib import X
from Xlib import display as xdisplay

import program_test
from waiting import wait_until
from x_session import Desktop

STARTUP_ID = "rc-e2e-launch-4711_TIME0"
ENV_WRITES = {"setenv", "unsetenv", "putenv", "clearenv"}
LOCALE_READS = {"localeconv", "nl_langinfo", "setlocale-query"}

_desktop = None


def setUpModule():  # noqa: N802 - unittest's name
    global _desktop
    _desktop = Desktop()
    program_test.start_desktop(_desktop)


def tearDownModule():  # noqa: N802 - unittest's name
    program_test.tearDownModule()


class Call:
    def __init__(self, line):
        fields = line.split(" ")
        self.order = int(fields[0])
        self.thread = fields[1]
        self.main = fields[2] == "main"
        self.function = fields[3]
        self.argument = fields[4] if len(fields) > 4 else ""

    def __repr__(self):
        return "%d %s %s(%s)" % (self.order, "main" if self.main else self.thread,
                                 self.function, self.argument)


def helpers(calls):
    """(start, join, the thread's calls) of every thread the main thread
    started and joined; a thread's name (pthread_t) may be taken again by a
    later one."""
    found = []
    for join in calls:
        if not (join.main and join.function == "pthread_join"):
            continue
        start = max((c for c in calls if c.main and c.function == "pthread_create" and
                     c.argument == join.argument and c.order < join.order),
                    key=lambda c: c.order)
        own = [c for c in calls if not c.main and c.thread == join.argument and
               start.order < c.order < join.order]
        found.append((start, join, own))
    return found


def sharing(calls):
    """What a start-up helper shares with the main thread, as texts."""
    faults = []
    for start, join, own in helpers(calls):
        during = [c for c in calls if c.main and start.order < c.order < join.order]
        faults += ["main thread changes the environment while a helper runs: %r" % c
                   for c in during if c.function in ENV_WRITES]
        faults += ["helper changes the environment or the process's locale: %r" % c
                   for c in own if c.function in ENV_WRITES or c.function == "setlocale"]
        own_locale = False
        for c in own:
            if c.function == "uselocale" and c.argument in ("own", "global"):
                own_locale = c.argument == "own"
            elif c.function in LOCALE_READS and not own_locale:
                faults.append("helper reads the process's locale: %r" % c)
        if any(c.function == "localeconv" for c in own):
            faults += ["main thread calls localeconv while a helper does: %r" % c
                       for c in during if c.function == "localeconv"]
    return faults


class StartUp(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="rc-start-up-")
        self.log = os.path.join(self.folder, "calls")
        # Listens for the start-up feedback's messages before the program
        # starts: they go to the root window's property-change listeners.
        self.x = xdisplay.Display(os.environ["DISPLAY"])
        self.addCleanup(self.x.close)
        self.x.screen().root.change_attributes(event_mask=X.PropertyChangeMask)
        self.x.sync()

    def start_program(self):
        env = dict(os.environ, QT_ACCESSIBILITY="1", DESKTOP_STARTUP_ID=STARTUP_ID,
                   LD_PRELOAD=os.environ["RC_ENV_LOCALE_PRELOAD"], RC_ENV_LOCALE_LOG=self.log)
        env.update(_desktop.program_environment)
        process = subprocess.Popen([os.environ["RC_CALCULATOR"]], env=env,
                                   stdin=subprocess.DEVNULL)

        def end():
            process.terminate()
            process.wait(timeout=30)
        self.addCleanup(end)
        return process

    def startup_messages(self, seconds=30):
        """The start-up feedback's messages (_NET_STARTUP_INFO), until one
        names STARTUP_ID or the time is up."""
        begin = self.x.intern_atom("_NET_STARTUP_INFO_BEGIN")
        more = self.x.intern_atom("_NET_STARTUP_INFO")
        messages, message = [], b""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not any(STARTUP_ID in m for m in messages):
            if not self.x.pending_events():
                select.select([self.x.fileno()], [], [], 0.1)
                continue
            event = self.x.next_event()
            if event.type != X.ClientMessage or event.client_type not in (begin, more):
                continue
            if event.client_type == begin:
                message = b""
            message += bytes(event.data[1])
            if b"\0" in message:
                messages.append(message.split(b"\0")[0].decode())
                message = b""
        return messages

    def test_first_window_ends_the_launchers_feedback(self):
        self.start_program()
        self.assertIn("remove: ID=" + STARTUP_ID, self.startup_messages())

    def test_no_helper_shares_the_environment_or_the_locale(self):
        process = self.start_program()
        self.assertTrue(wait_until(lambda: os.path.exists(self.log), timeout=30),
                        "the program mapped no window (exit status %r)" % process.poll())
        with open(self.log) as log:
            lines = log.read().splitlines()
        self.assertNotIn("overflow", lines)
        calls = [Call(line) for line in lines]
        # The record covers the application object's start-up: it set the
        # locale from the environment and read the display's name.
        self.assertTrue(any(c.main and c.function == "setlocale" and c.argument == ""
                            for c in calls), calls[:50])
        self.assertTrue(any(c.main and c.function == "getenv" and c.argument == "DISPLAY"
                            for c in calls))
        self.assertEqual(sharing(calls), [])


class Rules(unittest.TestCase):
    """The rules above on made-up records."""

    @staticmethod
    def record(*calls):
        return [Call("%d %s" % (order, call)) for order, call in enumerate(calls)]

    def test_what_counts_as_sharing(self):
        start = ["1 main pthread_create 7", "7 other getenv HOME"]
        end = ["7 other localeconv", "1 main pthread_join 7"]
        cases = [
            # A helper with its own locale, the environment settled.
            (["7 other uselocale own", "1 main setlocale "], 0),
            (["1 main unsetenv DESKTOP_STARTUP_ID"], 2),
            (["7 other uselocale own", "1 main unsetenv DESKTOP_STARTUP_ID"], 1),
            (["7 other uselocale own", "7 other setenv X"], 1),
            (["7 other uselocale own", "1 main localeconv"], 1),
            (["7 other uselocale own", "7 other uselocale global"], 1),
        ]
        for middle, faults in cases:
            with self.subTest(middle=middle):
                self.assertEqual(len(sharing(self.record(*start, *middle, *end))), faults)
        # After the join, and in a thread that is not joined, nothing counts.
        self.assertEqual(sharing(self.record(*start, "7 other uselocale own", *end,
                                             "1 main unsetenv X",
                                             "1 main pthread_create 8", "8 other getenv X",
                                             "1 main unsetenv Y")), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
