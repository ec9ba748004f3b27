// The print module: Qt's print dialog (which offers printing to a PDF file
// also without a print server), then the page on the chosen printer.

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "print/print_module.h"

extern "C" Q_DECL_EXPORT TPrintOutcome RecordCalculatorPrint(QWidget *parent,
                                                             const TPrintJob &job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(job.DocumentName);
  printer.setCreator(job.Creator);
  printer.setPageLayout(QPageLayout(QPageSize(job.Paper), QPageLayout::Portrait,
                                    QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintPlanDialog"));
  dialog.setWindowTitle(QStringLiteral("Print Plan"));
  // One page: no page range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() != QDialog::Accepted)
    return TPrintOutcome::Cancelled;
  QPainter painter;
  if (!painter.begin(&printer))
    return TPrintOutcome::Failed;
  // The painter starts at the printable area's top left corner.
  job.Paint(
      painter,
      QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
      job.Context);
  return painter.end() ? TPrintOutcome::Printed : TPrintOutcome::Failed;
}
