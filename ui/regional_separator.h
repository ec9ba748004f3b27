#pragma once
// The decimal separator of the user's regional settings, as the calculation
// reads and writes numbers with it: the locale's when it is one character
// that cannot be part of a number, else a full stop.

#include "calc/decimal_separator.h"

class QLocale;
class QString;

// The separator for a locale's decimal point as Qt gives it: one character
// (one code point, also beyond U+FFFF) that calc::DecimalSeparator::Accepted
// takes, else a full stop.
calc::DecimalSeparator SeparatorForDecimalPoint(const QString &decimalPoint);

// The separator for the locale's decimal point.
calc::DecimalSeparator SeparatorForLocale(const QLocale &locale);
