#include "ui/plan_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPainter>

#include "calc/errors.h"
#include "plan/plan.h"
#include "ui/plan_page.h"
#include "ui/plan_paper.h"
#include "ui/print_module.h"

namespace {

// The print module: installed in its folder of the library directory, and
// in the build tree at the same place relative to the programs (the window
// tests run one folder deeper).
TPrintFunction LoadPrintModule() {
  static TPrintFunction print = nullptr;
  if (print)
    return print;
  QString errors;
  const QDir programs(QCoreApplication::applicationDirPath());
  for (const QString &folder : {programs.filePath(QStringLiteral(RC_PRINT_MODULE_DIR)),
                                programs.filePath(QStringLiteral("../" RC_PRINT_MODULE_DIR))}) {
    QLibrary module(QDir(folder).filePath(QStringLiteral("record-calculator-print")));
    print = reinterpret_cast<TPrintFunction>(module.resolve(kPrintFunctionName));
    if (print)
      return print;
    errors = module.errorString();
  }
  throw calc::Exception("Printing is not available: " + errors.toStdString());
}

void PaintPlan(QPainter &painter, const QRectF &area, const void *plan) {
  PaintPlanPage(painter, area, *static_cast<const plan::TPlan *>(plan));
}

} // namespace

void PrintPlan(QWidget *parent, const plan::TPlan &plan) {
  const TPrintFunction print = LoadPrintModule();
  TPrintJob job;
  const plan::TDocumentInfo document = plan::DocumentInfo(plan);
  job.DocumentName = QString::fromStdString(document.Title);
  job.Creator = QString::fromStdString(document.Creator);
  job.Paper = UserPaper();
  job.Paint = PaintPlan;
  job.Context = &plan;
  if (print(parent, job) == TPrintOutcome::Failed)
    throw calc::Exception("The printer cannot print the plan");
}
