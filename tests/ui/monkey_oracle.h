#pragma once
// What the main window must show after a user's action: the edits of the
// typed fields, and what "Calculate" shows for the settings on screen,
// worked out by the second reading of the rules (tests/reference), not by
// the calculation the window runs.

#include <optional>

#include <QString>
#include <QStringList>
#include <string_view>

#include "calc/settings.h"
#include "monkey_keys.h"

// Characters a user may type or paste into the input field.
constexpr int kTypedLimit = 5;

// A field's text, cursor and selection before an edit; with no selection
// both ends are at the cursor.
struct FieldState {
  QString text;
  int cursor = 0;
  int selStart = 0;
  int selEnd = 0;
  bool readOnly = false;
};

// Cut or Delete from the context menu removes the selection.
QString WithoutSelection(const FieldState &before);

// Backspace removes the selection, else the character before the cursor.
QString AfterBackspace(const FieldState &before);

// The input field after text typed, committed or pasted over its selection:
// the text goes in whole while the field stays within kTypedLimit, else
// nothing changes. (Only digits reach it: the caller filters.)
QString InputAfterTyping(const FieldState &before, const QString &text);

// The input field after a key press; nothing when the text holds characters
// of two code units (editing moves by whole characters).
std::optional<QString> InputAfterKey(const FieldState &before, const TypedKey &key);

// A key typed into the editable normal rate box: its text and selected item
// (-1 for none); nothing when the key's edit is not foreseen here (then any
// change of the text leaves the list without a selection).
struct RateEntry {
  QString text;
  int item = -1;
  bool lookedUp = false; // a character was looked up in the list
};
std::optional<RateEntry> RateAfterKey(const QStringList &items, const FieldState &before,
                                      const TypedKey &key);

// A field emptied by typing gets "1" when the focus leaves it, before the
// clicked control's handler runs.
bool KeptOrFilled(const QString &before, const QString &after);

// One of the messages a failed calculation may show.
bool IsKnownMessage(const QString &shown);

struct CalculateOutcome {
  QString error; // the message box's text; empty when the results show
  // Record time: days and hours; disk size: the disk text. Then both labels.
  QString days, hours, disk, diskLabel, hoursLabel;
  QStringList rates; // one per camera in use
};

// s: the settings the controls show, its disk size and days not read yet;
// diskText and daysText: the two typed fields, read as the target needs;
// separator: the decimal separator's UTF-8 text.
CalculateOutcome ExpectedCalculate(calc::TRecordSettings s, const QString &diskText,
                                   const QString &daysText, std::string_view separator);
