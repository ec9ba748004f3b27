// The main window's "Plan" menu: each item runs Calculate on the controls as
// they are, exactly as the "Calculate" button does, and hands on the plan of
// that calculation. A failing calculation throws before anything is copied,
// saved or printed; the handler's guard shows the error.

#include <QDate>

#include "ui/Unit1.h"
#include "ui/plan/compare_dialog.h"
#include "ui/plan/plan_clipboard.h"
#include "ui/plan/plan_pdf.h"
#include "ui/plan/plan_print.h"

plan::TPlan TCalculator::CalculatePlan() {
  const TCalculated done = CalculateAndShow();
  return plan::MakePlan(done.Settings, done.Calculation, decimalSeparator_,
                        QDate::currentDate().toString(Qt::ISODate).toStdString());
}

void TCalculator::CopyPlan1Click() { CopyPlanToClipboard(CalculatePlan()); }

void TCalculator::SavePlanAsPdf1Click() { SavePlanAsPdf(this, CalculatePlan()); }

void TCalculator::PrintPlan1Click() { PrintPlan(this, CalculatePlan()); }

void TCalculator::CompareSettings1Click() {
  const TCalculated done = CalculateAndShow();
  // Made here, not at start-up: opening it costs nothing before.
  TCompareDialog dialog(this, done.Settings, decimalSeparator_);
  const int answer = dialog.exec();
  activateWindow();
  const auto chosen = dialog.Chosen();
  if (answer != QDialog::Accepted || !chosen)
    return;
  // The list entries' positions are the rate - 1 and the quality.
  QComboBox *rate = chosen->AlarmPair ? CBox_RR : ComboBox5;
  QComboBox *quality = chosen->AlarmPair ? CBox_RQ : ComboBox1;
  rate->setCurrentIndex(static_cast<int>(chosen->Rate) - 1);
  quality->setCurrentIndex(chosen->Quality);
  CalculateAndShow();
}
