// Which control runs which handler of the main window: every connection, in
// one place. control_events.h, field_events.h and typed_field.h say when each
// kind of connection runs its handler.

#include <QKeyEvent>

#include "ui/Unit1.h"
#include "ui/control_events.h"
#include "ui/field_events.h"
#include "ui/typed_field.h"

void TCalculator::ConnectHandlers() {
  // Settings (GBox).
  OnUserSelection(ComboBox7, this, &TCalculator::ComboBox7Change);
  OnStateChange(CheckBox1, this, &TCalculator::CheckBox1Click);
  OnUserSelection(CBox_CAM, this, &TCalculator::CBox_CAMChange);
  OnClick(AButton, this, &TCalculator::AButtonClick);

  // What to calculate, and the typed fields (APanel).
  OnBecomingChecked(RB_Time, this, &TCalculator::RB_TimeClick);
  OnBecomingChecked(RB_HDD, this, &TCalculator::RB_HDDClick);
  MakeTypedField(Edit_HDD, [this](QKeyEvent *key) { Edit_HDDKeyPress(key); });
  MakeTypedField(Edit_Day, [this](QKeyEvent *key) { Edit_DayKeyPress(key); });
  OnLeave(Edit_HDD, [this] { Edit_HDDExit(); });
  OnLeave(Edit_Day, [this] { Edit_DayExit(); });

  // The camera rows are connected as they are made (ConnectCameraRow).

  // The menu.
  OnTriggered(CopyPlan1, this, &TCalculator::CopyPlan1Click);
  OnTriggered(SavePlanAsPdf1, this, &TCalculator::SavePlanAsPdf1Click);
  OnTriggered(PrintPlan1, this, &TCalculator::PrintPlan1Click);
  OnTriggered(CompareSettings1, this, &TCalculator::CompareSettings1Click);
  OnTriggered(About1, this, &TCalculator::About1Click);
}

void TCalculator::ConnectCameraRow(int row) {
  // Every alarm box runs the same handler.
  OnStateChange(CamAlarmBoxes[row], this, &TCalculator::C_CBoxArrayClick);
}
