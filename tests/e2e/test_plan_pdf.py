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
from plan_output import PdfPicture, pdf_fonts, pdf_info, pdf_text, pdf_words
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


# The page's bars, and its margins (20 mm) in points.
BAR_COLOUR = (0x3B, 0x6E, 0xA8)
MARGIN = 20 / 25.4 * 72


class EveryCameraOnA4(PlanTestCase):
    """The user's paper: A4 under the C locale."""
    paper = (595.276, 841.89)

    def test_sixteen_cameras(self):
        self.choose_cameras(16)
        self.tick(2)
        self.tick(5)
        folder = tempfile.mkdtemp(prefix="rc-plan-pdf-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        path = os.path.join(folder, "plan.pdf")
        self.save_pdf(path)

        (width, height), words = pdf_words(path)
        self.assertAlmostEqual(width, self.paper[0], delta=0.5)
        self.assertAlmostEqual(height, self.paper[1], delta=0.5)
        printable = (MARGIN, MARGIN, width - MARGIN, height - MARGIN)
        shown = self.program.results(["CAM%d" % n for n in range(1, 17)])
        picture = PdfPicture(path, 144)
        rates, bars, ends = [], [], []
        for n in range(1, 17):
            name = "CAM%d" % n
            labels = [w for w in words if w.text == name]
            self.assertEqual(len(labels), 1, "%s is on the page %d times" % (name, len(labels)))
            label = labels[0]
            self.assertTrue(label.inside(*printable), "%s is outside the printable area" % name)
            rate = [w for w in words if w.text == shown[name] and
                    abs(w.middle_y() - label.middle_y()) < 2]
            self.assertEqual(len(rate), 1, "%s: no rate %s on its line" % (name, shown[name]))
            self.assertTrue(rate[0].inside(*printable), "%s's rate is outside" % name)
            # The bar, right of the rate.
            left, bar = picture.colour_run(rate[0].x_max, label.middle_y(), BAR_COLOUR)
            self.assertLessEqual(left + bar, printable[2] + 1, name)
            rates.append(float(shown[name].replace(self.separator, ".")))
            bars.append(bar)
            ends.append(left + bar)
        top_rate, top_bar = max(rates), max(bars)
        # The largest rate's bar runs to the printable area's right edge.
        self.assertAlmostEqual(ends[rates.index(top_rate)], printable[2], delta=1.0)
        self.assertGreater(top_bar, (printable[2] - printable[0]) / 4)
        self.assertLess(min(rates), top_rate, "every camera has the same rate")
        for n, (rate, bar) in enumerate(zip(rates, bars), 1):
            # A pixel at each end at 144 dots per inch.
            self.assertAlmostEqual(bar, top_bar * rate / top_rate, delta=1.0,
                                   msg="CAM%d: %s IPS" % (n, rate))


class EveryCameraOnLetter(EveryCameraOnA4):
    """The user's paper: Letter in the United States."""
    program_env = {"LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8"}
    paper = (612, 792)


if __name__ == "__main__":
    unittest.main(verbosity=2)
