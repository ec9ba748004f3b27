#pragma once
// The decimal separator the calculation reads and writes numbers with: the
// user's when it is one character, else a full stop.

#include "calc/decimal_separator.h"

class QLocale;
class QString;

// The separator for a locale's decimal point as Qt gives it: one character
// (one code point, also beyond U+FFFF) that is neither blank nor a control
// character, else a full stop.
calc::DecimalSeparator DecimalSeparatorFor(const QString &decimalPoint);

calc::DecimalSeparator DecimalSeparatorOf(const QLocale &locale);
