"""What leaves the program, read back with the desktop's own tools: the X
clipboard with xclip, PDF files with poppler's pdftotext, pdffonts, pdfinfo
and pdftoppm. A missing tool fails the test (each is in scripts/setup.sh)."""

import html
import html.parser
import re
import shutil
import subprocess


def _tool(name, package):
    path = shutil.which(name)
    if path is None:
        raise AssertionError("%s is missing: install the Debian package %s (scripts/setup.sh)"
                             % (name, package))
    return path


def _run(argv, package, **kwargs):
    return subprocess.run([_tool(argv[0], package), *argv[1:]], capture_output=True,
                          timeout=20, **kwargs)


# --- the clipboard -------------------------------------------------------------

def clipboard(target):
    """The clipboard's content in that form (a MIME type, or TARGETS for the
    list of forms its owner offers), as text; None when the owner does not
    give it."""
    result = _run(["xclip", "-o", "-selection", "clipboard", "-t", target], "xclip")
    if result.returncode != 0:
        return None
    return result.stdout.decode("utf-8")


def clipboard_targets():
    text = clipboard("TARGETS")
    return [] if text is None else text.split()


class ClipboardOwner:
    """xclip holding a known text in the clipboard, in the foreground so that
    the test ends it; it ends by itself when another program takes the
    clipboard."""

    def __init__(self, text):
        self.process = subprocess.Popen(
            [_tool("xclip", "xclip"), "-quiet", "-i", "-selection", "clipboard"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.process.stdin.write(text.encode("utf-8"))
        self.process.stdin.close()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=5)


class _TableReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.tables = 0
        self.rows = []
        self._cell = None

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.tables += 1
        elif tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self._cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self._cell is not None:
            self.rows[-1].append(" ".join(self._cell.split()))
            self._cell = None

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data


def html_tables(text):
    """(number of tables, the rows of all tables as lists of cell texts)."""
    reader = _TableReader()
    reader.feed(text)
    reader.close()
    return reader.tables, reader.rows


# --- PDF files ---------------------------------------------------------------------

def pdf_text(path):
    """The page's text as pdftotext -layout lays it out."""
    result = _run(["pdftotext", "-layout", path, "-"], "poppler-utils")
    if result.returncode != 0:
        raise AssertionError("pdftotext cannot read %s: %s" % (path, result.stderr.decode()))
    return result.stdout.decode("utf-8")


def pdf_fonts(path):
    """Every font of the file as pdffonts lists it: a dict per font with its
    "name", "type" and "emb" (yes or no)."""
    result = _run(["pdffonts", path], "poppler-utils")
    if result.returncode != 0:
        raise AssertionError("pdffonts cannot read %s: %s" % (path, result.stderr.decode()))
    lines = result.stdout.decode("utf-8").splitlines()
    # The dashes under the heading give each column's width.
    columns = []
    start = 0
    for dashes in lines[1].split(" "):
        columns.append((start, start + len(dashes)))
        start += len(dashes) + 1
    heading = [lines[0][a:b].strip() for a, b in columns]
    return [dict(zip(heading, (line[a:b].strip() for a, b in columns))) for line in lines[2:]]


def pdf_info(path):
    result = _run(["pdfinfo", path], "poppler-utils")
    if result.returncode != 0:
        raise AssertionError("pdfinfo cannot read %s: %s" % (path, result.stderr.decode()))
    info = {}
    for line in result.stdout.decode("utf-8").splitlines():
        key, _, value = line.partition(":")
        info[key.strip()] = value.strip()
    return info


class PdfWord:
    """A word of the page and its box in points from the top left corner."""

    def __init__(self, text, x_min, y_min, x_max, y_max):
        self.text = text
        self.x_min, self.y_min, self.x_max, self.y_max = x_min, y_min, x_max, y_max

    def middle_y(self):
        return (self.y_min + self.y_max) / 2

    def inside(self, left, top, right, bottom):
        return left <= self.x_min and self.x_max <= right and top <= self.y_min and \
            self.y_max <= bottom


def pdf_words(path):
    """((width, height) of the first page in points, its words as PdfWord),
    as pdftotext -bbox reads them."""
    result = _run(["pdftotext", "-bbox", "-f", "1", "-l", "1", path, "-"], "poppler-utils")
    if result.returncode != 0:
        raise AssertionError("pdftotext cannot read %s: %s" % (path, result.stderr.decode()))
    text = result.stdout.decode("utf-8")
    size = re.search(r'<page width="([0-9.]+)" height="([0-9.]+)"', text)
    if size is None:
        raise AssertionError("pdftotext -bbox gave no page for %s" % path)
    words = [PdfWord(html.unescape(m.group(5)), *(float(m.group(i)) for i in range(1, 5)))
             for m in re.finditer(r'<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" '
                                  r'yMax="([0-9.]+)">([^<]*)</word>', text)]
    return (float(size.group(1)), float(size.group(2))), words


class PdfPicture:
    """The first page drawn by pdftoppm at `dpi` dots per inch."""

    def __init__(self, path, dpi):
        self.dpi = dpi
        # PPM on standard output: "P6", width, height, 255, one blank, then
        # the pixels' RGB bytes.
        result = _run(["pdftoppm", "-singlefile", "-f", "1", "-r", str(dpi), path],
                      "poppler-utils")
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", result.stdout)
        if result.returncode != 0 or header is None:
            raise AssertionError("pdftoppm cannot draw %s: %s" % (path, result.stderr.decode()))
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = result.stdout[header.end():]

    def colour_run(self, x, y, colour):
        """Where the colour runs to the right along the line at y from x (all
        in points): (left, length) from its first pixel to its last before a
        gap of more than three pixels; (0, 0) when it is not there."""
        scale = self.dpi / 72.0
        row = int(y * scale)
        first = last = None
        for column in range(max(0, int(x * scale)), self.width):
            at = (row * self.width + column) * 3
            pixel = self.pixels[at:at + 3]
            if sum(abs(a - b) for a, b in zip(pixel, colour)) < 48:
                first = column if first is None else first
                last = column
            elif first is not None and column - last > 3:
                break
        return (0, 0) if first is None else (first / scale, (last - first + 1) / scale)
