#include "ui/plan/plan_pdf.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "calc/errors.h"
#include "plan/plan.h"
#include "ui/plan/plan_page.h"
#include "ui/plan/plan_paper.h"

namespace {

constexpr int kPdfResolution = 1200; // dots per inch of the page's layout

[[noreturn]] void FailToSave(const QString &what, const QString &path, const QString &reason) {
  throw calc::Exception(QStringLiteral("Cannot save %1 as \"%2\": %3")
                            .arg(what, QDir::toNativeSeparators(path), reason)
                            .toStdString());
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString ProposedPlanFileName(const plan::TPlan &plan) {
  return QStringLiteral("record-plan-%1.pdf").arg(QString::fromStdString(plan.Date));
}

void WritePagePdf(const QString &path, const TPdfPage &page) {
  // The page goes to a temporary file beside the target, which replaces the
  // target only on commit; destroyed uncommitted, it is removed.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    FailToSave(page.What, path, file.errorString());
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setCreator(page.Creator);
    writer.setTitle(page.Title);
    writer.setPageLayout(QPageLayout(QPageSize(UserPaper()), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
      FailToSave(page.What, path, QStringLiteral("the page cannot be laid out"));
    page.Paint(painter,
               QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(kPdfResolution).size()));
    painter.end();
  }
  if (!file.commit())
    FailToSave(page.What, path, file.errorString());
}

void WritePlanPdf(const QString &path, const plan::TPlan &plan) {
  const plan::TDocumentInfo document = plan::DocumentInfo(plan);
  WritePagePdf(path,
               {QString::fromStdString(document.Title), QString::fromStdString(document.Creator),
                QStringLiteral("the plan"), [&plan](QPainter &painter, const QRectF &area) {
                  PaintPlanPage(painter, area, plan);
                }});
}

std::optional<QString> AskPdfPath(QWidget *parent, const QString &title, const QString &fileName) {
  QFileDialog dialog(parent, title, QDir(DocumentsFolder()).filePath(fileName),
                     QStringLiteral("PDF documents (*.pdf)"));
  dialog.setObjectName(QStringLiteral("SavePlanDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // Qt's own dialog: the same on every desktop, and it asks before it
  // replaces a file.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const int answer = dialog.exec();
  // When the dialog closes right after its own question (replace the file?),
  // the window manager may leave no window with the keyboard: give it back.
  parent->activateWindow();
  if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

void SavePlanAsPdf(QWidget *parent, const plan::TPlan &plan) {
  if (const auto path =
          AskPdfPath(parent, QStringLiteral("Save Plan as PDF"), ProposedPlanFileName(plan)))
    WritePlanPdf(*path, plan);
}
