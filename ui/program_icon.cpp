#include "ui/program_icon.h"

#include <QSize>
#include <QString>

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48})
    icon.addFile(QStringLiteral(":/icons/record-calculator-%1.png").arg(size), QSize(size, size));
  return icon;
}
