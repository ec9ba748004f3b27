#pragma once
// A saved PDF read back with poppler's tools, as a reader of the file sees
// it: its text as lines, its words with their places, and the page drawn as
// a picture. A missing or failing tool gives a text that fails the test.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The standard output of a tool, or "<program failed: reason>".
QString RunTool(const QString &program, const QStringList &arguments);

// The page's lines as pdftotext -layout lays them out, every run of blanks
// made one blank, without the empty lines.
QStringList PdfLines(const QString &path);

struct TPdfWord {
  QRectF Box; // points from the page's top left corner
  QString Text;
};

struct TPdfPage {
  QSizeF Size; // points
  QList<TPdfWord> Words;
};

// The first page's words as pdftotext -bbox gives them; an empty page when
// the tool fails.
TPdfPage PdfWords(const QString &path);

// The first page drawn by pdftoppm at the resolution; a null image when it
// fails.
QImage PdfPicture(const QString &path, int dotsPerInch);

// Where the colour runs along the line at `y` (points) from `x` (points) to
// the right: from its first pixel near the colour to its last before a gap
// of more than three pixels, in points; a length of 0 when it is not there.
struct TColourRun {
  double Left = 0;
  double Length = 0;
};
TColourRun ColourRun(const QImage &picture, int dotsPerInch, double x, double y,
                     const QColor &colour);
