#pragma once
// The decimal separator the calculation reads and writes numbers with: the
// user's when it is one character the calculation can carry (ASCII), else a
// full stop.

class QLocale;

char DecimalSeparatorOf(const QLocale &locale);
