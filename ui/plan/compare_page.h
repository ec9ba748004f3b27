#pragma once
// The comparison on a page of its own, for PDF and printer: the program and
// the date, the question, the pair compared and the need, the table of every
// rate and quality, the summary and the chart. The plan's page stays as it
// is; this one reuses its PDF and print paths (plan_pdf.h, plan_print.h).

class QPainter;
class QRectF;
class QWidget;

namespace plan {
struct TComparison;
}

// Paints the page into `area` (device pixels), scaled to fit one page.
void PaintComparePage(QPainter &painter, const QRectF &area, const plan::TComparison &comparison);

// "Save as PDF…" of the dialog: the save dialog, then the page; nothing when
// the user cancels. Throws calc::Exception naming the file when it fails.
void SaveComparisonAsPdf(QWidget *parent, const plan::TComparison &comparison);

// "Print…" of the dialog: Qt's print dialog through the print module.
void PrintComparison(QWidget *parent, const plan::TComparison &comparison);
