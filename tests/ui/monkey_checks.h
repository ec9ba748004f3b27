#pragma once
// What must hold on the main window after each kind of user action in the
// monkey run, and after every action; a problem goes to the run's record.

#include <QStringList>

#include "monkey_keys.h"
#include "monkey_oracle.h"
#include "monkey_record.h"
#include "ui/Unit1.h"

class QComboBox;
class QLineEdit;

// After an action, before the run gives the activation back: the main
// window is active, or (where a popup or dialog closed: this platform gives
// the activation back to no one) none is, or the closed one still counts as
// active. Any other window active is a fault of the program.
void CheckActiveWindow(const TCalculator &w, MonkeyRecord &record);

// The window is consistent: no popup or dialog left open, rows shown or
// hidden with the camera count, colours with the ticked rows and the
// target, the input field read-only exactly after a refused key
// (inputRefusing), the fields never left empty.
void CheckWindow(const TCalculator &w, bool inputRefusing, MonkeyRecord &record);

// What a change of the box's selection by the user must have done (before:
// its selected item before).
void CheckSelectionHandler(const TCalculator &w, const QComboBox *box, int before,
                           MonkeyRecord &record);

// The target and the fields it governs, read before a target button was
// clicked or chosen from the keyboard.
struct TargetBefore {
  bool recordTime;
  QStringList results;
  int hours;
};
TargetBefore ReadTarget(const TCalculator &w);

// A switch resets the fields of the new target, clicking the checked one
// changes nothing, and the results stay either way.
void CheckTargetClick(const TCalculator &w, const TargetBefore &before, MonkeyRecord &record);

// A key typed into a field that does not take it, the input field or the
// normal rate box (indexBefore: the box's selected item before).
void CheckTypedKey(const TCalculator &w, const QLineEdit *field, const TypedKey &key,
                   const FieldState &before, int indexBefore, MonkeyRecord &record);

// Text committed by an input method into the input field: only its digits
// get in.
void CheckCommittedText(const QLineEdit *field, const QString &committed, const FieldState &before,
                        MonkeyRecord &record);

// A paste through the context menu (pasted: what the menu offered, nothing
// when no menu opened).
void CheckPaste(const TCalculator &w, const QLineEdit *field, const QString &text,
                const FieldState &before, int indexBefore, std::optional<bool> pasted,
                MonkeyRecord &record);

// An edit chosen from the field's context menu (chosen: whether the entry
// was there and enabled, nothing when no menu opened).
void CheckMenuEdit(const TCalculator &w, const QLineEdit *field, const QString &entry,
                   const FieldState &before, std::optional<bool> chosen, MonkeyRecord &record);

// "Calculate" was pressed (before: CalculateResults before; shown: the
// texts of the message boxes it showed): the results a fresh calculation
// of the settings on screen gives, or the previous ones with its error.
void CheckCalculation(const TCalculator &w, const QStringList &before, const QStringList &shown,
                      MonkeyRecord &record);
