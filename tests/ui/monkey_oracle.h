#pragma once
// What "Calculate" must show for the settings on screen, worked out by the
// second reading of the rules in fuzz/ (reference_*.h), not by the
// calculation the window runs.

#include <QString>
#include <QStringList>

#include "calc/settings.h"

struct CalculateOutcome {
  QString error; // the message box's text; empty when the results show
  // Record time: days and hours; disk size: the disk text. Then both labels.
  QString days, hours, disk, diskLabel, hoursLabel;
  QStringList rates; // one per camera in use
};

// s: the settings the controls show, its disk size and days not read yet;
// diskText and daysText: the two typed fields, read as the target needs.
CalculateOutcome ExpectedCalculate(calc::TRecordSettings s, const QString &diskText,
                                   const QString &daysText, char separator);
