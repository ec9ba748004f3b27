/*
 * Draws a comparison of record rates and qualities on one page and sends that page to a PDF or a
 * printer. PaintComparePage works from the top down with one running y: captions, table, summary,
 * then the chart in the height that is left. Saving and printing both end in that function,
 * through a lambda for the PDF and through PaintPage for the print job, so the two outputs share
 * one layout.
 */
#include "ui/plan/compare_page.h"

#include <algorithm>

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "plan/plan.h"
#include "plan/render_compare.h"
#include "plan/setting_texts.h"
#include "print/print_module.h"
#include "ui/plan/compare_chart.h"
#include "ui/plan/plan_paper.h"
#include "ui/plan/plan_pdf.h"
#include "ui/plan/plan_print.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Today() { return QDate::currentDate().toString(Qt::ISODate); }

QFont PageFont(double pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  // Rounds to the nearest whole pixel. Qt accepts only pixel sizes above zero, hence the floor of
  // 1 for very small areas.
  font.setPixelSize(std::max(1, int(pixels + 0.5)));
  font.setBold(bold);
  font.setKerning(false);
  return font;
}

// The table's cells as rows of texts, the heading first.
std::vector<std::vector<QString>> TableTexts(const plan::TComparison &comparison) {
  // The heading row and the rate column shift everything by one: the text at [r][i] belongs to
  // Rows[r - 1].Cells[i - 1]. PaintComparePage counts on that offset.
  std::vector<std::vector<QString>> rows;
  std::vector<QString> heading{Text(plan::kRateHeading)};
  for (std::string_view quality : plan::kQualityTexts)
    heading.push_back(Text(quality));
  rows.push_back(heading);
  for (const plan::TCompareRow &row : comparison.Rows) {
    std::vector<QString> cells{Text(row.RateText)};
    for (const plan::TCompareCell &cell : row.Cells)
      cells.push_back(Text(plan::CompareCellText(cell)));
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Matches the print job's callback, which hands its context back untyped; the cast holds only
// while PrintComparison stores a TComparison there.
void PaintPage(QPainter &painter, const QRectF &area, const void *comparison) {
  PaintComparePage(painter, area, *static_cast<const plan::TComparison *>(comparison));
}

} // namespace

void PaintComparePage(QPainter &painter, const QRectF &area, const plan::TComparison &comparison) {
  painter.save();
  // Device pixels per point: at 600 dpi this is 8.33, so the 14 point title is 117 pixels high.
  const double point = painter.device()->logicalDpiY() / 72.0;
  double y = area.top();
  // Draws at the current y and then moves y down by the font's height, so the order of the calls
  // is the order on the page.
  const auto line = [&](const QString &text, const QFont &font) {
    painter.setFont(font);
    const double height = QFontMetricsF(font).height();
    painter.drawText(QRectF(area.left(), y, area.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
    y += height;
  };
  painter.setPen(Qt::black);
  line(QStringLiteral("Comparison of record rates and qualities"), PageFont(14 * point, true));
  line(QStringLiteral("%1 V%2 – %3").arg(plan::kProgramName, plan::kProgramVersion, Today()),
       PageFont(8 * point));
  y += 4 * point;
  for (const auto &caption : plan::CompareCaptionRows(comparison))
    line(Text(caption[0]) + QStringLiteral(": ") + Text(caption[1]), PageFont(9 * point));
  y += 4 * point;

  // The table takes what the chart (a third of the page) leaves, in the
  // largest size at which its widest row fits the width.
  const std::vector<std::vector<QString>> rows = TableTexts(comparison);
  const double chartHeight = area.height() / 3;
  const double tableHeight = area.bottom() - y - chartHeight - 24 * point;
  // A row is 1.25 times its text size, so this is the size at which all rows fill the table's
  // height, capped at 8 points. With 61 rows and 457.5 points of height it gives 457.5 / 76.25 = 6
  // points.
  double pixels = std::min(8 * point, tableHeight / (static_cast<double>(rows.size()) * 1.25));
  std::vector<double> widths(rows.front().size(), 0);
  const auto measure = [&] {
    // Measured in bold, so that a column also has room for its heading and best cells; the font's
    // height is added as the gap between columns.
    const QFontMetricsF metrics(PageFont(pixels, true));
    std::fill(widths.begin(), widths.end(), 0);
    for (const auto &row : rows)
      for (std::size_t i = 0; i < row.size(); ++i)
        widths[i] = std::max(widths[i], metrics.horizontalAdvance(row[i]) + metrics.height());
    double total = 0;
    for (double w : widths)
      total += w;
    return total;
  };
  if (const double total = measure(); total > area.width()) {
    // Text width grows roughly in step with its size, so a table 1200 wide in an area of 1000
    // shrinks to 5/6. The second measuring refreshes the widths that the drawing steps by.
    pixels *= area.width() / total;
    measure();
  }
  const double rowHeight = pixels * 1.25;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double x = area.left();
    const bool heading = r == 0;
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      // The heading and column tests come first because r - 1 and i - 1 would wrap around at zero.
      const bool best = !heading && i > 0 && comparison.Rows[r - 1].Cells[i - 1].Best;
      painter.setFont(PageFont(pixels, heading || best));
      painter.drawText(QRectF(x, y, widths[i], rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       rows[r][i]);
      x += widths[i];
    }
    y += rowHeight;
  }
  y += 4 * point;
  if (!comparison.Summary.empty()) {
    // Stays at 7 points or more even where the table had to shrink further.
    line(Text(plan::kCompareMarksText), PageFont(std::max(pixels, 7 * point)));
    line(Text(comparison.Summary), PageFont(std::max(pixels, 7 * point), true));
  }
  y += 4 * point;
  const QFont chartFont = PageFont(7 * point);
  painter.setFont(chartFont);
  // At least one point high, so the chart never gets an empty or negative rectangle when the text
  // has used up the page.
  const TChartLayout layout = LayoutCompareChart(
      comparison, QRectF(area.left(), y, area.width(), std::max(area.bottom() - y, point)),
      chartFont);
  PaintCompareChart(painter, layout, Qt::black, Qt::white);
  painter.restore();
}

void SaveComparisonAsPdf(QWidget *parent, const plan::TComparison &comparison) {
  const auto path = AskPdfPath(parent, QStringLiteral("Save Comparison as PDF"),
                               QStringLiteral("record-comparison-%1.pdf").arg(Today()));
  if (!path)
    return;
  WritePagePdf(*path,
               {QStringLiteral("Comparison of record rates and qualities ") + Today(),
                QString::fromStdString(plan::DocumentCreator()), QStringLiteral("the comparison"),
                [&comparison](QPainter &painter, const QRectF &area) {
                  PaintComparePage(painter, area, comparison);
                }});
}

void PrintComparison(QWidget *parent, const plan::TComparison &comparison) {
  TPrintJob job;
  job.DocumentName = QStringLiteral("Comparison of record rates and qualities ") + Today();
  job.Creator = QString::fromStdString(plan::DocumentCreator());
  job.Paper = UserPaper();
  job.Paint = PaintPage;
  // A borrowed pointer: the comparison has to stay alive until the page is painted.
  job.Context = &comparison;
  PrintPage(parent, job, "The printer cannot print the comparison");
}
