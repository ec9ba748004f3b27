#pragma once
// Texts in test names and failure messages: quoted, with control characters
// and the no-break space written as \uXXXX so that blanks can be told apart.

#include <QString>

inline QString Visible(const QString &text) {
  QString shown;
  for (QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0xA0)
      shown += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    else
      shown += c;
  }
  return "'" + shown + "'";
}
