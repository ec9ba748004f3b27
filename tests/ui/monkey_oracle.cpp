#include "monkey_oracle.h"

#include <cmath>

#include "fuzz/reference_numbers.h"
#include "fuzz/reference_plan.h"
#include "fuzz/reference_texts.h"
#include "ui/error_display.h"

namespace {

CalculateOutcome Fails(const QString &message) {
  return {WithFullStop(message), {}, {}, {}, {}, {}, {}};
}

QString Text(const std::string &text) { return QString::fromStdString(text); }

} // namespace

CalculateOutcome ExpectedCalculate(calc::TRecordSettings s, const QString &diskText,
                                   const QString &daysText, char separator) {
  if (s.Target == calc::ctRecordTime) {
    const auto disk = fuzz::ReferenceParseInteger(diskText.toStdString());
    if (!disk)
      return Fails("'" + diskText + "' is not a valid integer value");
    if (*disk < 0)
      return Fails(QString("'%1' is not a valid disk size: it must not be negative").arg(*disk));
    s.DiskSizeGB = *disk;
  } else {
    const fuzz::FloatSyntax syntax =
        fuzz::ReferenceFloatSyntax(daysText.toStdString(), std::string_view(&separator, 1));
    if (!syntax.valid || std::isinf(fuzz::ReferenceFloatValue(syntax)))
      return Fails("'" + daysText + "' is not a valid floating point value");
    s.Days = fuzz::ReferenceStoredDays(syntax);
    if (std::isinf(s.Days))
      return Fails("Floating point overflow");
    if (s.Days < 0)
      return Fails("'" + Text(fuzz::ReferenceFormatGeneral(s.Days, separator)) +
                   "' is not a valid number of days: it must not be negative");
  }

  const fuzz::ReferencePlan plan = fuzz::ReferenceRatePlan(s);
  const fuzz::ReferenceStorage storage = fuzz::ReferenceStorageTexts(s, plan.dataRate, separator);
  switch (storage.error) {
  case fuzz::ReferenceError::None:
    break;
  case fuzz::ReferenceError::ZeroDivide:
    return Fails("Floating point division by zero");
  case fuzz::ReferenceError::InvalidOp:
    return Fails("Invalid floating point operation");
  case fuzz::ReferenceError::Overflow:
    return Fails("Floating point overflow");
  }
  CalculateOutcome outcome{{},
                           Text(storage.daysText),
                           Text(storage.hoursText),
                           Text(storage.diskText),
                           Text(storage.diskLabel),
                           Text(storage.hoursLabel),
                           {}};
  for (double rate : fuzz::ReferenceCameraRates(s, plan))
    outcome.rates << Text(
        fuzz::ReferenceFormatGeneral(*fuzz::ReferenceRoundToDigits(rate, -2), separator));
  return outcome;
}
