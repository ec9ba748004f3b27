#include "ui/regional_separator.h"

#include <QLocale>
#include <QString>

calc::DecimalSeparator SeparatorForDecimalPoint(const QString &decimalPoint) {
  // A lone surrogate would become a replacement character in UTF-8.
  if (decimalPoint.isValidUtf16()) {
    if (const auto separator = calc::DecimalSeparator::Accepted(decimalPoint.toStdString()))
      return *separator;
  }
  return '.';
}

calc::DecimalSeparator SeparatorForLocale(const QLocale &locale) {
  return SeparatorForDecimalPoint(locale.decimalPoint());
}
