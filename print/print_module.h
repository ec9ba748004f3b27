#pragma once
// The bridge to the print module: Qt's print support (the print dialog and
// the printer) is a library of its own, loaded only when the user prints, so
// that no start-up of the program pays for it. The module
// (print/print_module.cpp, built as record-calculator-print) shows the dialog
// and hands the painter back to the program, which paints the page itself.

#include <QPageSize>
#include <QString>

class QPainter;
class QRectF;
class QWidget;

struct TPrintJob {
  QString DocumentName;
  QString Creator;
  QPageSize::PageSizeId Paper = QPageSize::A4;
  // Paints the page into the printable area (device pixels); `context` is
  // the job's Context.
  void (*Paint)(QPainter &painter, const QRectF &area, const void *context) = nullptr;
  const void *Context = nullptr;
};

enum class TPrintOutcome : int { Cancelled = 0, Printed = 1, Failed = -1 };

// The module's one entry point, unmangled.
using TPrintFunction = TPrintOutcome (*)(QWidget *parent, const TPrintJob &job);
inline constexpr const char *kPrintFunctionName = "RecordCalculatorPrint";
