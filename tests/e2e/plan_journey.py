"""What the journeys of the "Plan" menu share: settings made by real input,
the window's answer read back through AT-SPI, the plan's lines as the
program writes them (in the clipboard's text, in a PDF's text), every
camera's row and bar on a PDF's page, and the save dialog driven by keys."""

import datetime
import os
import re
import subprocess

from accessibility import Role, State, descendants, has_state, showing, text_of
from plan_output import PdfPicture, pdf_words
from program_test import ProgramTestCase
from waiting import wait_until
from x_input import click, press, xdotool

CAMERAS = (1, 2, 3, 4)
# The page's bars, and its margins (20 mm) in points.
BAR_COLOUR = (0x3B, 0x6E, 0xA8)
MARGIN = 20 / 25.4 * 72
SAVE_TITLE = "Save Plan as PDF"
PRINT_TITLE = "Print Plan"


def camera_row_pattern(number, mode, alarm, ips):
    """A camera's row of the plan: its number, alarm record mode, whether its
    alarm is active and its images per second, in this order on one line."""
    return re.compile(r"^\s*CAM%d\s+%s\s+%s\s+%s\s*$" % (
        number, re.escape(mode), "Yes" if alarm else "No", re.escape(ips)), re.MULTILINE)


class PlanTestCase(ProgramTestCase):
    """A program and the settings every plan journey makes."""

    # The window's decimal separator under the program's locale.
    separator = "."

    def decimal(self, text):
        return text.replace(".", self.separator)

    # --- settings by real input ------------------------------------------

    def alarm_box(self, n):
        return self.program.control("CAM%d alarm active" % n, Role.CHECK_BOX)

    def tick(self, n):
        box = self.alarm_box(n)
        click(box)
        self.assertEventually(lambda: has_state(box, State.CHECKED), True)

    def choose_cameras(self, count):
        combo = self.program.combo("Camera Numbers :")
        self.program.choose_with_mouse(combo, str(count))
        self.assertEventually(combo.get_name, str(count))

    def make_four_camera_settings(self):
        """Four cameras; CAM1 ticked (INTERLEAVED), CAM2 DOUBLE and ticked,
        CAM4 NORMAL and ticked, CAM3 as it was. Gives the modes and ticks
        of expected_cameras()."""
        self.choose_cameras(4)
        self.tick(1)
        mode2 = self.program.combo("CAM2")
        self.program.choose_with_mouse(mode2, "DOUBLE")
        self.assertEventually(mode2.get_name, "DOUBLE")
        self.tick(2)
        mode4 = self.program.combo("CAM4")
        self.program.choose_with_mouse(mode4, "NORMAL")
        self.assertEventually(mode4.get_name, "NORMAL")
        self.tick(4)

    def make_sixteen_camera_settings(self):
        """16 cameras, CAM2 and CAM5 alarmed (INTERLEAVED): those two take
        the larger rates."""
        self.choose_cameras(16)
        self.tick(2)
        self.tick(5)

    def assertEveryCameraOnThePage(self, path, paper):  # noqa: N802
        """The first page of the PDF is of the paper's size (points) and
        holds, inside its 20 mm margins, every camera's number and rate on
        one line (pdftotext -bbox) with its bar right of them (measured on
        the page drawn by pdftoppm): the largest rate's bar runs to the
        right margin, every other as long against it as its rate is against
        the largest."""
        (width, height), words = pdf_words(path)
        self.assertAlmostEqual(width, paper[0], delta=0.5)
        self.assertAlmostEqual(height, paper[1], delta=0.5)
        printable = (MARGIN, MARGIN, width - MARGIN, height - MARGIN)
        count = int(self.program.combo("Camera Numbers :").get_name())
        shown = self.program.results(["CAM%d" % n for n in range(1, count + 1)])
        picture = PdfPicture(path, 144)
        rates, bars, ends = [], [], []
        for n in range(1, count + 1):
            name = "CAM%d" % n
            labels = [w for w in words if w.text == name]
            self.assertEqual(len(labels), 1, "%s is on the page %d times" % (name, len(labels)))
            label = labels[0]
            self.assertTrue(label.inside(*printable), "%s is outside the printable area" % name)
            rate = [w for w in words if w.text == shown[name] and
                    abs(w.middle_y() - label.middle_y()) < 2]
            self.assertEqual(len(rate), 1, "%s: no rate %s on its line" % (name, shown[name]))
            self.assertTrue(rate[0].inside(*printable), "%s's rate is outside" % name)
            left, bar = picture.colour_run(rate[0].x_max, label.middle_y(), BAR_COLOUR)
            self.assertLessEqual(left + bar, printable[2] + 1, name)
            rates.append(float(shown[name].replace(self.separator, ".")))
            bars.append(bar)
            ends.append(left + bar)
        top_rate, top_bar = max(rates), max(bars)
        self.assertAlmostEqual(ends[rates.index(top_rate)], printable[2], delta=1.0)
        self.assertGreater(top_bar, (printable[2] - printable[0]) / 4)
        self.assertLess(min(rates), top_rate, "every camera has the same rate")
        for n, (rate, bar) in enumerate(zip(rates, bars), 1):
            # A pixel at each end at 144 dots per inch.
            self.assertAlmostEqual(bar, top_bar * rate / top_rate, delta=1.0,
                                   msg="CAM%d: %s IPS" % (n, rate))

    def expected_answer(self):
        """The window's results for make_four_camera_settings(), by the
        rules: an alarm is active, so the alarm rate 60 at quality High, 28
        kB per image: 1680 kB/s; 10e6 kB / 1680 = 5952.4 s = 1.653 h -> 1.7,
        margin 0.083 -> 0.1. CAM1 (INTERLEAVED, ticked) takes 60 / 2 = 30;
        the other 30 go to CAM2 (DOUBLE, weight 2), CAM3 and CAM4 (weight 1
        each): 15, 7.5, 7.5."""
        return {"days": "0", "hours": self.decimal("1.7"),
                "hours label": self.decimal("Hr(s) [+/- 0.1 Hr(s)]"), "disk": "10",
                "CAM1": "30", "CAM2": "15", "CAM3": self.decimal("7.5"),
                "CAM4": self.decimal("7.5")}

    @staticmethod
    def expected_cameras():
        return [(1, "INTERLEAVED", True), (2, "DOUBLE", True), (3, "INTERLEAVED", False),
                (4, "NORMAL", True)]

    def window_answer(self):
        """The answer as the window shows it: "0 Day(s) 1.7 Hr(s) [+/- 0.1
        Hr(s)]" for a record time."""
        shown = self.program.results(["days", "hours", "hours label"])
        return "%s Day(s) %s %s" % (shown["days"], shown["hours"], shown["hours label"])

    def assertPlanText(self, text, rows=None, caption="Answer"):  # noqa: N802
        """The plan's text (the clipboard's or a PDF's) holds the window's
        answer on a line of its own after its `caption` (the page has none)
        and, for every camera in use (`rows`: number, mode, alarm; those of
        expected_cameras() unless told), its row with the rate the window
        shows; no row for a camera not in use."""
        rows = rows or self.expected_cameras()
        shown = self.program.results(["CAM%d" % row[0] for row in rows])
        self.assertRegex(text, re.compile(r"^\s*%s%s\s*$" % (
            caption + r"\s+" if caption else "", re.escape(self.window_answer())), re.MULTILINE))
        for number, mode, alarm in rows:
            self.assertRegex(text, camera_row_pattern(number, mode, alarm,
                                                      shown["CAM%d" % number]))
        numbers = [row[0] for row in rows]
        for number in range(1, 17):
            if number not in numbers:
                self.assertNotRegex(text, re.compile(r"^\s*CAM%d\s+[A-Z]" % number, re.MULTILINE))

    def calculate_by_shortcut(self, keys, expected):
        """Presses the menu's shortcut: it runs Calculate first, so the window
        shows `expected` (which it did not show before)."""
        self.assertNotEqual(self.program.results(expected.keys()), expected)
        press(keys)
        self.assertEventually(lambda: self.program.results(expected.keys()), expected)

    # --- dialogs ---------------------------------------------------------------

    def wait_for_dialog(self, title):
        dialog = self.program.wait_for_window(title)
        self.assertIsNotNone(dialog, "the %r dialog did not open" % title)
        self.assertEventually(lambda: has_state(dialog, State.ACTIVE), True,
                              "the %r dialog did not get the focus" % title)
        return dialog

    def focused_in(self, window):
        for accessible in descendants(window):
            if has_state(accessible, State.FOCUSED):
                return accessible
        return None

    def save_dialog_name_field(self, dialog):
        """The file name field, which has the focus when the dialog opens."""
        field = wait_until(lambda: self.focused_in(dialog))
        self.assertIsNotNone(field, "nothing in the save dialog has the focus")
        self.assertEqual(field.get_role(), Role.TEXT)
        return field

    def proposed_file_name(self):
        # The plan's date is the program's today.
        return "record-plan-%s.pdf" % datetime.date.today().isoformat()

    def type_file_name(self, dialog, path):
        """Replaces the proposed name with `path`, typed key by key, and
        presses Enter."""
        field = self.save_dialog_name_field(dialog)
        press("ctrl+a")
        xdotool("type", "--delay", "15", path)
        self.assertEventually(lambda: text_of(field), path)
        press("Return")

    def save_pdf(self, path, expected=None):
        """Ctrl+S, the path typed into the save dialog, Enter; waits for the
        dialog to go and the file to be written."""
        if expected is not None:
            self.calculate_by_shortcut("ctrl+s", expected)
        else:
            press("ctrl+s")
        dialog = self.wait_for_dialog(SAVE_TITLE)
        self.type_file_name(dialog, path)
        self.assertTrue(self.program.wait_for_window(SAVE_TITLE, gone=True),
                        "the save dialog did not close")
        self.assertTrue(wait_until(lambda: os.path.exists(path)), "no file %s" % path)

    def assertMainActive(self, when):  # noqa: N802
        """A closed dialog gives the keyboard back to the main window."""
        self.assertEventually(lambda: has_state(self.program.main, State.ACTIVE), True,
                              "the main window did not get the focus back " + when)

    def message_box_text(self, box):
        return " ".join(text_of(a) for a in descendants(box)
                        if a.get_role() == Role.LABEL and showing(a))

    def button(self, window, name):
        for accessible in descendants(window):
            if accessible.get_role() == Role.PUSH_BUTTON and \
                    accessible.get_name().replace("&", "") == name:
                return accessible
        self.fail("no button %r in %r" % (name, window.get_name()))


def screenshot(path):
    """The whole screen as the user sees it (ImageMagick's import)."""
    subprocess.run(["import", "-window", "root", path], check=True, timeout=20)
