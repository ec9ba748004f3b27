#!/usr/bin/python3
"""Print Plan when the print module cannot be loaded. The program is copied
into a folder of its own, as if installed there: without its print module,
or with a module that is no library. Ctrl+P shows why printing is not
available, naming the module in the program's own installation and the
system's reason, and the window goes on working. A working module just
outside the installation is not loaded. RC_PRINT_MODULE_DIR is where the
program looks for the module, relative to its folder; RC_PRINT_MODULE is
the built module."""

import os
import re
import shutil
import tempfile
import unittest

from accessibility import State, has_state
from plan_journey import PlanTestCase
from waiting import wait_until
from x_input import press
# The desktop is started once for the module and torn down after it.
from program_test import setUpModule, tearDownModule  # noqa: F401

MODULE = "record-calculator-print"


class PrintModuleNotLoaded(PlanTestCase):
    # Set by each test before the program starts: what the installation's
    # module file holds (None: there is none).
    module_bytes = None

    def setUp(self):
        root = tempfile.mkdtemp(prefix="rc-installed-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        self.prefix = os.path.join(root, "prefix")
        programs = os.path.join(self.prefix, "bin")
        os.makedirs(programs)
        self.program_path = shutil.copy2(os.environ["RC_CALCULATOR"], programs)
        self.module_folder = os.path.normpath(
            os.path.join(programs, os.environ["RC_PRINT_MODULE_DIR"]))
        self.assertTrue(self.module_folder.startswith(self.prefix + os.sep), self.module_folder)
        # Outside the installation, where a program one folder deeper would
        # find its module: a working one.
        outside = os.path.normpath(os.path.join(self.prefix, os.environ["RC_PRINT_MODULE_DIR"]))
        self.assertFalse(outside.startswith(self.prefix + os.sep), outside)
        os.makedirs(outside)
        shutil.copy2(os.environ["RC_PRINT_MODULE"], outside)
        self.module_file = os.path.join(self.module_folder, "lib%s.so" % MODULE)
        if self.module_bytes is not None:
            os.makedirs(self.module_folder)
            with open(self.module_file, "wb") as module:
                module.write(self.module_bytes)
        super().setUp()

    def print_error(self):
        """Ctrl+P: the message box's text, after it was closed with Enter and
        the main window has the keyboard again."""
        press("ctrl+p")
        box = wait_until(self.program.message_box)
        self.assertIsNotNone(box, "Ctrl+P showed no message box")
        self.assertEqual(box.get_name(), "Calculator")
        text = self.message_box_text(box)
        press("Return")
        self.assertIsNotNone(wait_until(lambda: self.program.message_box() is None),
                             "Enter did not close the message box")
        self.assertMainActive("after the message")
        self.assertIsNone(self.program.process.poll(), "the program ended")
        return text

    def assertLoadError(self, text, reason):  # noqa: N802
        """"Printing is not available: Cannot load library <module>:
        (<file>: <reason>)" with every path in the program's installation."""
        match = re.fullmatch(r"Printing is not available: Cannot load library (\S+): "
                             r"\((\S+): (.+)\)", text)
        self.assertIsNotNone(match, text)
        self.assertEqual(match.group(1), os.path.join(self.module_folder, MODULE))
        self.assertEqual(os.path.dirname(match.group(2)), self.module_folder, text)
        self.assertRegex(match.group(3), reason)

    def works_on(self):
        # The window still calculates, and the next Ctrl+P tells the same.
        self.make_four_camera_settings()
        self.assertCalculates(self.expected_answer())
        self.assertTrue(has_state(self.program.main, State.ACTIVE))


class ModuleMissing(PrintModuleNotLoaded):
    def test_tells_which_module_is_missing(self):
        text = self.print_error()
        self.assertLoadError(text, "^cannot open shared object file: No such file or directory$")
        self.works_on()
        self.assertEqual(self.print_error(), text)


class ModuleBroken(PrintModuleNotLoaded):
    # Long enough for the loader to read an ELF header from.
    module_bytes = b"not a library\n" * 20

    def test_tells_why_the_module_does_not_load(self):
        text = self.print_error()
        self.assertEqual(os.path.basename(re.search(r"\((\S+):", text).group(1)),
                         os.path.basename(self.module_file), text)
        self.assertLoadError(text, "^invalid ELF header$")
        self.works_on()


if __name__ == "__main__":
    unittest.main(verbosity=2)
