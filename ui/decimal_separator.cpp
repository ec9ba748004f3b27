/*
 * Reduces a locale's decimal point to one char: codes 33 to 126 pass, others become '.'.
 */
#include "ui/decimal_separator.h"

#include <QLocale>

char DecimalSeparatorOf(const QLocale &locale) {
  const QString point = locale.decimalPoint();
  if (point.size() == 1 && point.front().unicode() > 32 && point.front().unicode() < 127)
    return static_cast<char>(point.front().unicode());
  return '.';
}
