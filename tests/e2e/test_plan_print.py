#!/usr/bin/python3
"""Print Plan (Ctrl+P) through a real print server: the test's own CUPS
daemon with a PDF printer as its default queue (print_server.py; needs
root). The print dialog offers that printer, Enter prints, and the page the
printer makes has the same text (pdftotext) and page size as the plan saved
with "Save Plan as PDF…" for the same settings."""

import os
import shutil
import tempfile
import unittest

from accessibility import Role, descendants, showing
from plan_journey import PRINT_TITLE, PlanTestCase, screenshot
from plan_output import pdf_info, pdf_text
from print_server import PrintServer
from waiting import wait_until
from x_input import press
# The desktop is started once for the module and torn down after it.
from program_test import setUpModule, tearDownModule  # noqa: F401

# The printer's filters and ghostscript take a few seconds for a page.
PRINT_TIMEOUT = 60


class PrintPlan(PlanTestCase):
    def setUp(self):
        self.server = PrintServer()
        self.server.start()
        # After the program has ended (clean-ups run last first).
        self.addCleanup(self.server.stop)
        # A user whose paper is A4, the printer's default paper too: the
        # printed page comes out on the printer's default paper, so under a
        # Letter locale the saved page is Letter and the printed one A4
        # (with the same text).
        locale = "en_GB.UTF-8"
        self.program_env = dict(self.server.env(), LC_ALL=locale, LC_PAPER=locale, LANG=locale)
        super().setUp()
        self.folder = tempfile.mkdtemp(prefix="rc-plan-print-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def shown_printer(self, dialog):
        """The printer the dialog's printer list shows."""
        for accessible in descendants(dialog):
            if accessible.get_role() == Role.COMBO_BOX and showing(accessible) and \
                    accessible.get_name() == self.server.queue:
                return accessible.get_name()
        return None

    def test_print_equals_the_saved_pdf(self):
        self.make_four_camera_settings()
        self.calculate_by_shortcut("ctrl+p", self.expected_answer())
        dialog = self.wait_for_dialog(PRINT_TITLE)
        self.assertEventually(lambda: self.shown_printer(dialog), self.server.queue,
                              "the print dialog does not offer the server's printer")
        if os.environ.get("RC_E2E_SCREENSHOTS"):
            screenshot(os.path.join(os.environ["RC_E2E_SCREENSHOTS"], "print-dialog.png"))
        # Enter presses the dialog's default button, "Print".
        press("Return")
        self.assertTrue(self.program.wait_for_window(PRINT_TITLE, gone=True),
                        "the print dialog did not close")
        self.assertMainActive("after printing")
        printed = wait_until(self.server.printed_files, timeout=PRINT_TIMEOUT)
        self.assertTrue(printed, "the printer made no page in %d s; its log:\n%s"
                        % (PRINT_TIMEOUT, self.server.error_log()[-3000:]))
        self.assertEqual(len(printed), 1, printed)
        # cups-pdf writes the file as it goes: wait until its job is done.
        self.assertTrue(wait_until(self.server.jobs_done, timeout=PRINT_TIMEOUT))

        saved = os.path.join(self.folder, "saved.pdf")
        self.save_pdf(saved)
        self.assertPlanText(pdf_text(saved), caption=None)
        self.assertEqual(pdf_text(printed[0]), pdf_text(saved))
        printed_info, saved_info = pdf_info(printed[0]), pdf_info(saved)
        self.assertEqual(printed_info["Pages"], "1")
        self.assertEqual(saved_info["Page size"], "595 x 842 pts (A4)")
        self.assertEqual(printed_info["Page size"], saved_info["Page size"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
