// The main window's input rules: the video standard decides the rate lists,
// the audio tick enables the audio settings, the two radio buttons decide
// which field is the input, the input field keeps to the typed-field rule
// (typed_field.h), and the typed fields are never left empty. None of them
// calculates anything.

#include <QKeyEvent>

#include "ui/Unit1.h"
#include "ui/text_colour.h"
#include "ui/typed_field.h"

void TCalculator::FillRateList(QComboBox *box, int count) {
  box->clear();
  for (int rate = 1; rate <= count; ++rate)
    box->addItem(QString::number(rate));
}

calc::TTvStandard TCalculator::VideoStandard() const {
  return ComboBox7->currentIndex() == 0 ? calc::tsNTSC : calc::tsPAL;
}

// Each list holds "1" to the top rate, so rate r is entry r - 1 (Calculate
// reads the entry + 1).
void TCalculator::ShowStandardRates(calc::TTvStandard standard) {
  const calc::TStandardRates rates = calc::StandardRates(standard);
  FillRateList(ComboBox5, rates.Top);
  ComboBox5->setCurrentIndex(rates.NormalRecordRate - 1);
  FillRateList(CBox_RR, rates.Top);
  CBox_RR->setCurrentIndex(rates.AlarmRecordRate - 1);
}

void TCalculator::ComboBox7Change() {
  // Changing the standard resets both rates, whatever was chosen before.
  ShowStandardRates(VideoStandard());
}

void TCalculator::CheckBox1Click() {
  const bool audio = CheckBox1->isChecked();
  for (QWidget *control : {static_cast<QWidget *>(ComboBox4), static_cast<QWidget *>(ComboBox6),
                           static_cast<QWidget *>(GLabel3), static_cast<QWidget *>(GLabel4),
                           static_cast<QWidget *>(GLabelA)})
    control->setEnabled(audio);
}

// Neither switch touches the margin labels or the camera rates: they keep
// the previous calculation's results until the next one.
void TCalculator::RB_HDDClick() {
  ShowTargetFields(false);
  Edit_Day->setText("1");
  Edit_Hr->setText("0");
}

void TCalculator::RB_TimeClick() {
  ShowTargetFields(true);
  Edit_HDD->setText("10");
  ComBox_Hr->setCurrentIndex(0);
}

// Record time: the disk size is typed (purple), days and hours are results
// (red); disk size the other way round, with the hours chosen from a list.
void TCalculator::ShowTargetFields(bool recordTime) {
  Edit_HDD->setReadOnly(!recordTime);
  Edit_Day->setReadOnly(recordTime);
  SetTextColour(Edit_HDD, recordTime ? text_colour::kPurple : text_colour::kRed);
  SetTextColour(Edit_Day, recordTime ? text_colour::kRed : text_colour::kPurple);
  Edit_Hr->setVisible(recordTime);
  ComBox_Hr->setVisible(!recordTime);
}

// Only the input field follows the typed-field rule; the output field stays
// read-only as the switch left it.
void TCalculator::Edit_HDDKeyPress(QKeyEvent *key) {
  if (RB_Time->isChecked())
    FilterTypedKey(Edit_HDD, *key);
}

void TCalculator::Edit_DayKeyPress(QKeyEvent *key) {
  if (RB_HDD->isChecked())
    FilterTypedKey(Edit_Day, *key);
}

void TCalculator::FillIfEmpty(QLineEdit *field) {
  if (field->text().isEmpty())
    field->setText("1");
}

void TCalculator::Edit_HDDExit() { FillIfEmpty(Edit_HDD); }
void TCalculator::Edit_DayExit() { FillIfEmpty(Edit_Day); }
