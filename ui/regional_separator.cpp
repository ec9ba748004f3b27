#include "ui/regional_separator.h"

#include <QLocale>
#include <QString>

calc::DecimalSeparator SeparatorForDecimalPoint(const QString &decimalPoint) {
  const QList<uint> characters = decimalPoint.toUcs4();
  // A blank or a control character could not be told from the field's
  // blanks or seen at all.
  if (decimalPoint.isValidUtf16() && characters.size() == 1 && QChar::isPrint(characters.front()) &&
      !QChar::isSpace(characters.front())) {
    if (const auto separator = calc::DecimalSeparator::FromUtf8(decimalPoint.toStdString()))
      return *separator;
  }
  return '.';
}

calc::DecimalSeparator SeparatorForLocale(const QLocale &locale) {
  return SeparatorForDecimalPoint(locale.decimalPoint());
}
