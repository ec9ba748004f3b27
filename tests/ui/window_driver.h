#pragma once
// Drives the main window the way a user does, for the tests of the
// Calculate command and the input rules.

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

#include "ui/Unit1.h"
#include "user_input.h"

// Every text the Calculate command may write: the storage fields and
// labels, then the rate field of every row (empty for a row not made yet).
inline QStringList CalculateResults(const TCalculator &window) {
  QStringList texts{window.Edit_Day->text(), window.Edit_Hr->text(), window.Edit_HDD->text(),
                    window.ALabel5->text(), window.ALabel7->text()};
  const QList<TCalculator::TCameraRow> rows = window.CameraRows();
  for (int i = 0; i < TCalculator::kCameraRows; ++i)
    texts << (i < rows.size() ? rows[i].RateEdit->text() : QString());
  return texts;
}

// Clicks into the field (an edit, or the editable rate box) and erases its
// text with End and Backspace.
inline void EraseField(QWidget *field) {
  ClickThroughWindow(field);
  const QLineEdit *edit = qobject_cast<QLineEdit *>(field);
  if (!edit)
    edit = static_cast<QComboBox *>(field)->lineEdit();
  PressKey(field, Qt::Key_End);
  for (int n = edit->text().size(); n > 0; --n)
    PressKey(field, Qt::Key_Backspace);
}

// Erases the field and types the text into it, key by key.
inline void TypeIntoField(QWidget *field, const QString &text) {
  EraseField(field);
  TypeText(field, text);
}

// Ticks the alarm box of a row and chooses its mode, by mouse and keyboard.
inline bool SetRow(TCalculator &window, int row, bool alarm, const QString &mode) {
  if (!ChooseFromList(window.CameraRow(row).ModeBox, mode))
    return false;
  if (window.CameraRow(row).AlarmBox->isChecked() != alarm)
    ClickThroughWindow(window.CameraRow(row).AlarmBox);
  return window.CameraRow(row).AlarmBox->isChecked() == alarm;
}

// Presses "Calculate" and returns how many message boxes showed meanwhile
// (an error shows one; each is closed); the last one's text goes to
// errorText.
inline int PressCalculate(TCalculator &window, QString *errorText = nullptr) {
  ModalBoxWatcher watcher([errorText](QMessageBox *box) {
    if (errorText)
      *errorText = box->text();
  });
  ClickThroughWindow(window.AButton);
  return watcher.BoxesSeen();
}
