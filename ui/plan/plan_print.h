#pragma once
// "Print Plan…": Qt's print dialog, then the plan's page on the chosen
// printer, laid out as in the PDF (plan_page.h). Without a print server the
// dialog still offers printing to a PDF file.
//
// Qt's print support is loaded with the print module (print_module.h) the
// first time the user prints.

class QWidget;

namespace plan {
struct TPlan;
}

// Nothing when the user cancels; throws calc::Exception when the printer
// refuses the page.
void PrintPlan(QWidget *parent, const plan::TPlan &plan);

struct TPrintJob;
// Any page through the print module; throws calc::Exception with `failure`
// when the printer refuses it.
void PrintPage(QWidget *parent, const TPrintJob &job, const char *failure);
