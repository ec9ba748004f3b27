#include "ui/plan/plan_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPainter>

#include "calc/errors.h"
#include "plan/plan.h"
#include "print/print_module.h"
#include "ui/plan/plan_page.h"
#include "ui/plan/plan_paper.h"

namespace {

// The print module, in its folder of the library directory of the
// program's own installation; in the build tree the programs find it at the
// same place. Nowhere else: the program loads no code from outside its
// installation.
TPrintFunction LoadPrintModule() {
  static TPrintFunction print = nullptr;
  if (print)
    return print;
  const QDir programs(QCoreApplication::applicationDirPath());
  const QDir folder(QDir::cleanPath(programs.filePath(QStringLiteral(RC_PRINT_MODULE_DIR))));
  QLibrary module(folder.filePath(QStringLiteral("record-calculator-print")));
  print = reinterpret_cast<TPrintFunction>(module.resolve(kPrintFunctionName));
  if (!print)
    throw calc::Exception("Printing is not available: " + module.errorString().toStdString());
  return print;
}

void PaintPlan(QPainter &painter, const QRectF &area, const void *plan) {
  PaintPlanPage(painter, area, *static_cast<const plan::TPlan *>(plan));
}

} // namespace

void PrintPlan(QWidget *parent, const plan::TPlan &plan) {
  TPrintJob job;
  const plan::TDocumentInfo document = plan::DocumentInfo(plan);
  job.DocumentName = QString::fromStdString(document.Title);
  job.Creator = QString::fromStdString(document.Creator);
  job.Paper = UserPaper();
  job.Paint = PaintPlan;
  job.Context = &plan;
  PrintPage(parent, job, "The printer cannot print the plan");
}

void PrintPage(QWidget *parent, const TPrintJob &job, const char *failure) {
  const TPrintFunction print = LoadPrintModule();
  if (print(parent, job) == TPrintOutcome::Failed)
    throw calc::Exception(failure);
}
