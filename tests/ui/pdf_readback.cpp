/*
 * Runs poppler's command line tools on a saved file and turns their output into lines, placed
 * words or an image. The text readers and the picture reader all go through RunTool, which reports
 * failure as text instead of raising an error. ColourRun works on a drawn picture and needs the
 * resolution it was drawn at to convert between points and pixels.
 */
#include "pdf_readback.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

QString RunTool(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that cannot start, runs past 20 seconds, crashes or exits with a nonzero code ends
  // up here, and its partial output is dropped.
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return QStringLiteral("<%1 failed: %2>").arg(program, process.errorString());
  return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList PdfLines(const QString &path) {
  QStringList lines;
  // The final "-" sends the text to standard output. A failure text passes through as an ordinary
  // line, so it shows up in a comparison.
  for (const QString &line : RunTool("pdftotext", {"-layout", path, "-"}).split('\n')) {
    const QString simple = line.simplified();
    if (!simple.isEmpty())
      lines << simple;
  }
  return lines;
}

TPdfPage PdfWords(const QString &path) {
  const QString html = RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
  TPdfPage page;
  const QRegularExpressionMatch size =
      QRegularExpression(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re").match(html);
  // A failure text holds no page tag, so it ends here as an empty page.
  if (!size.hasMatch())
    return page;
  page.Size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  static const QRegularExpression word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch w = match.next();
    // The text comes escaped, so it is read as HTML to turn "&amp;" back into "&".
    page.Words.append({QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                              QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                       QTextDocumentFragment::fromHtml(w.captured(5)).toPlainText()});
  }
  return page;
}

QImage PdfPicture(const QString &path, int dotsPerInch) {
  QTemporaryDir folder;
  const QString stem = folder.filePath("page");
  // With -singlefile the tool adds just ".png" to the stem, no page number. The image is loaded
  // before the temporary folder is deleted on return.
  RunTool("pdftoppm",
          {"-png", "-singlefile", "-f", "1", "-r", QString::number(dotsPerInch), path, stem});
  return QImage(stem + ".png");
}

TColourRun ColourRun(const QImage &picture, int dotsPerInch, double x, double y,
                     const QColor &colour) {
  const double scale = dotsPerInch / 72.0;
  const int row = int(y * scale);
  if (row < 0 || row >= picture.height())
    return {};
  // The three channel differences are summed: 15 in each (45) is near, 16 in each (48) is not.
  const auto near = [&](int column) {
    const QColor pixel = picture.pixelColor(column, row);
    return qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
               qAbs(pixel.blue() - colour.blue()) <
           48;
  };
  int first = -1;
  int last = -1;
  for (int column = std::max(0, int(x * scale)); column < picture.width(); ++column) {
    if (near(column)) {
      if (first < 0)
        first = column;
      // With the last match at column 10, columns 11 to 13 may differ, as in gaps between letters;
      // a miss at 14 ends the run.
      last = column;
    } else if (first >= 0 && column - last > 3) {
      break;
    }
  }
  if (first < 0)
    return {};
  // Both end columns count, hence the 1: columns 20 to 29 at 144 dots per inch give a left of 10
  // and a length of 5 points.
  return {first / scale, (last - first + 1) / scale};
}
