#include "ui/plan_print.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "calc/errors.h"
#include "plan/plan.h"
#include "ui/plan_page.h"
#include "ui/plan_paper.h"

void PrintPlan(QWidget *parent, const plan::TPlan &plan) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Storage plan ") + QString::fromStdString(plan.Date));
  printer.setCreator(QString::fromStdString(plan.Program + " " + plan.Version));
  printer.setPageLayout(QPageLayout(QPageSize(UserPaper()), QPageLayout::Portrait,
                                    QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintPlanDialog"));
  dialog.setWindowTitle(QStringLiteral("Print Plan"));
  // One page: no page range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() != QDialog::Accepted)
    return;
  QPainter painter;
  if (!painter.begin(&printer))
    throw calc::Exception("The printer cannot print the plan");
  PaintPlanPage(
      painter,
      QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
      plan);
  if (!painter.end())
    throw calc::Exception("The printer cannot print the plan");
}
