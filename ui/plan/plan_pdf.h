#pragma once
// "Save Plan as PDF…": the plan on one page of a PDF file.
//
// The save dialog proposes "record-plan-<date>.pdf" in the user's documents
// folder and asks before it replaces an existing file. The page is written
// to a temporary file beside the chosen one, which takes the chosen name
// only when the whole page was written: a failed write (a folder that
// cannot be written, a full disk) leaves no file behind and is reported as
// an error that names the file.

#include <functional>
#include <optional>

#include <QString>

class QPainter;
class QRectF;
class QWidget;

namespace plan {
struct TPlan;
}

// The file name the save dialog proposes: "record-plan-2026-12-17.pdf".
QString ProposedPlanFileName(const plan::TPlan &plan);

// Writes the plan's page as PDF to `path`, on the user's paper (plan_paper.h).
// Throws calc::Exception with a message naming the file when it fails.
void WritePlanPdf(const QString &path, const plan::TPlan &plan);

// Asks for the file with the save dialog and writes the plan there; nothing
// when the user cancels.
void SavePlanAsPdf(QWidget *parent, const plan::TPlan &plan);

// One page of any kind as PDF, written and saved as the plan's is.
struct TPdfPage {
  QString Title;
  QString Creator;
  QString What; // what is saved, for the error: "the plan"
  std::function<void(QPainter &painter, const QRectF &area)> Paint;
};
void WritePagePdf(const QString &path, const TPdfPage &page);

// The save dialog of a PDF file proposing `fileName` in the documents
// folder; nothing when the user cancels.
std::optional<QString> AskPdfPath(QWidget *parent, const QString &title, const QString &fileName);
