#pragma once
// Record time of a disk, or disk size for a recording time, with the error
// margin, as the texts the window shows.

#include <string>

#include "calc/decimal_separator.h"
#include "calc/settings.h"

namespace calc {

// Texts of the answer; members the chosen target does not produce stay empty.
struct TStorageResult {
  std::string DaysText;   // record time: whole days
  std::string HoursText;  // record time: remaining hours, one decimal
  std::string DiskText;   // disk size: whole gigabytes
  std::string DiskLabel;  // "GB(s)" or "GB(s) [+/- m GB(s)]"
  std::string HoursLabel; // "Hr(s) [+/- m Hr(s)]" or "Hr(s)"
  std::string MarginText; // m of the label that carries the margin
};

double MarginFactor(const TRecordSettings &settings);

// Throws EConvertError for a negative disk size, EZeroDivide / EInvalidOp
// for a data rate of 0.
TStorageResult ComputeRecordTime(const TRecordSettings &settings, const TRatePlan &plan,
                                 DecimalSeparator decimalSeparator = {});

// Throws EConvertError for negative days, EOverflow for a size beyond the
// double range, EInvalidOp when the margin cannot be rounded.
TStorageResult ComputeDiskSize(const TRecordSettings &settings, const TRatePlan &plan,
                               DecimalSeparator decimalSeparator = {});

} // namespace calc
