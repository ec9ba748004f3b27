#pragma once
// What the monkey run reads off the main window: the target, the input
// field, the rows in use, the usable lists and the focus.

#include <vector>

#include <QComboBox>
#include <QLineEdit>

#include "monkey_oracle.h"
#include "ui/Unit1.h"

// The places of the texts in the list CalculateResults (window_driver.h)
// gives.
enum ResultText { kDays, kHours, kDisk, kDiskLabel, kHoursLabel, kFirstRate };

inline bool ShowsRecordTime(const TCalculator &w) { return w.RB_Time->isChecked(); }

// The field the user types the target's input into.
inline QLineEdit *InputField(const TCalculator &w) {
  return ShowsRecordTime(w) ? w.Edit_HDD : w.Edit_Day;
}

inline int CamerasInUse(const TCalculator &w) { return w.CBox_CAM->currentIndex() + 1; }

// The typed field of the normal rate box, for reading its text: input goes
// to the box, its focus proxy.
inline QLineEdit *RateField(const TCalculator &w) { return w.ComboBox5->lineEdit(); }

// A control's name in reports; the typed field of the normal rate box has
// no name of its own.
inline QString ControlName(const QObject *control) {
  if (control->objectName().isEmpty() && control->parent())
    return control->parent()->objectName() + "'s field";
  return control->objectName();
}

// The focus is on the field, or on the box whose field it is.
inline bool HasFocusOn(const TCalculator &w, const QWidget *field) {
  const QWidget *focus = w.focusWidget();
  return focus && (focus == field || focus->focusProxy() == field || field->focusProxy() == focus);
}

// The lists a user can reach now, in a fixed order: the shown and enabled
// ones.
inline std::vector<QComboBox *> UsableLists(const TCalculator &w) {
  std::vector<QComboBox *> lists{w.ComboBox7, w.ComboBox5, w.ComboBox1, w.CBox_RR,  w.CBox_RQ,
                                 w.CBox_CAM,  w.ComboBox6, w.ComboBox4, w.ComBox_Hr};
  for (const TCalculator::TCameraRow &row : w.CameraRows())
    lists.push_back(row.ModeBox);
  std::vector<QComboBox *> usable;
  for (QComboBox *box : lists)
    if (box->isVisibleTo(&w) && box->isEnabled())
      usable.push_back(box);
  return usable;
}

// What the oracle needs to know of a field before an edit.
inline FieldState ReadField(const QLineEdit *field) {
  const int cursor = field->cursorPosition();
  const bool selected = field->hasSelectedText();
  return {field->text(), cursor, selected ? field->selectionStart() : cursor,
          selected ? field->selectionEnd() : cursor, field->isReadOnly()};
}
