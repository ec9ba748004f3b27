#!/usr/bin/python3
"""Save Plan as PDF (Ctrl+S): the save dialog proposes record-plan-<date>.pdf,
a path typed into it with the keys and Enter saves one page whose text
(pdftotext) holds the window's answer and every camera row, with every font
embedded (pdffonts). Saving again to the same name asks first: declining
keeps the old file, agreeing replaces it. With 16 cameras, on A4 and on
Letter, every camera's number, rate and bar lie inside the printable area
(pdftotext -bbox), and each bar (measured on the page drawn by pdftoppm) is
as long against the longest as the camera's rate is against the largest."""

import os
import shutil
import tempfile
import unittest

from accessibility import text_of
from plan_journey import SAVE_TITLE, PlanTestCase, screenshot
from plan_output import pdf_fonts, pdf_info, pdf_text
from waiting import wait_until
from x_input import click, press
# The desktop is started once for the module and torn down after it.
from program_test import setUpModule, tearDownModule  # noqa: F401


class SavePlanAsPdf(PlanTestCase):
    def setUp(self):
        super().setUp()
        self.folder = tempfile.mkdtemp(prefix="rc-plan-pdf-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def confirm_box(self):
        box = wait_until(self.program.message_box)
        self.assertIsNotNone(box, "no question before the file is replaced")
        self.assertIn("already exists", self.message_box_text(box))
        return box

    def test_save_and_replace(self):
        self.make_four_camera_settings()
        press("ctrl+s")
        dialog = self.wait_for_dialog(SAVE_TITLE)
        if os.environ.get("RC_E2E_SCREENSHOTS"):
            screenshot(os.path.join(os.environ["RC_E2E_SCREENSHOTS"], "save-dialog.png"))
        # Ctrl+S ran Calculate before the dialog opened.
        self.assertEqual(self.program.results(self.expected_answer().keys()),
                         self.expected_answer())
        self.assertEqual(os.path.basename(text_of(self.save_dialog_name_field(dialog))),
                         self.proposed_file_name())
        path = os.path.join(self.folder, "plan.pdf")
        self.type_file_name(dialog, path)
        self.assertTrue(self.program.wait_for_window(SAVE_TITLE, gone=True))
        self.assertTrue(wait_until(lambda: os.path.exists(path)), "no file %s" % path)
        self.assertMainActive("after the first save")

        self.assertEqual(pdf_info(path)["Pages"], "1")
        text = pdf_text(path)
        self.assertPlanText(text, caption=None)
        fonts = pdf_fonts(path)
        self.assertTrue(fonts, "the page has no font: its text is not text")
        for font in fonts:
            self.assertEqual(font["emb"], "yes", "font %s is not embedded" % font["name"])
        # Nothing beside it: the file was written in place of a temporary one.
        self.assertEqual(os.listdir(self.folder), ["plan.pdf"])

        # Two cameras now; saved to the same name: the dialog asks, No
        # keeps the old file and leaves the dialog open.
        with open(path, "rb") as old:
            first = old.read()
        self.choose_cameras(2)
        press("ctrl+s")
        dialog = self.wait_for_dialog(SAVE_TITLE)
        self.type_file_name(dialog, path)
        click(self.button(self.confirm_box(), "No"))
        self.assertTrue(wait_until(lambda: self.program.message_box() is None))
        self.assertIsNotNone(self.program.window(SAVE_TITLE), "No closed the save dialog")
        press("Escape")
        self.assertTrue(self.program.wait_for_window(SAVE_TITLE, gone=True))
        self.assertMainActive("after No and Escape")
        with open(path, "rb") as kept:
            self.assertEqual(kept.read(), first, "declining changed the file")

        # Again, and Yes: the file now holds the two-camera plan (no alarm:
        # 30 IPS x 28 kB = 840 kB/s -> 3.3 h, 15 IPS each).
        press("ctrl+s")
        dialog = self.wait_for_dialog(SAVE_TITLE)
        self.type_file_name(dialog, path)
        click(self.button(self.confirm_box(), "Yes"))
        self.assertTrue(self.program.wait_for_window(SAVE_TITLE, gone=True))
        self.assertMainActive("after Yes")
        self.assertTrue(wait_until(lambda: "3.3 Hr(s)" in pdf_text(path)),
                        "the file was not replaced")
        text = pdf_text(path)
        self.assertPlanText(text, rows=[(1, "INTERLEAVED", False), (2, "DOUBLE", False)],
                            caption=None)
        self.assertEqual(os.listdir(self.folder), ["plan.pdf"])


class EveryCameraOnA4(PlanTestCase):
    """The user's paper: A4 under the C locale."""
    paper = (595.276, 841.89)

    def test_sixteen_cameras(self):
        self.make_sixteen_camera_settings()
        folder = tempfile.mkdtemp(prefix="rc-plan-pdf-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        path = os.path.join(folder, "plan.pdf")
        self.save_pdf(path)
        self.assertEveryCameraOnThePage(path, self.paper)


class EveryCameraOnLetter(EveryCameraOnA4):
    """The user's paper: Letter in the United States."""
    program_env = {"LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8"}
    paper = (612, 792)


if __name__ == "__main__":
    unittest.main(verbosity=2)
