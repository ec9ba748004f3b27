#include "ui/program_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    // The format is named: a reader left to guess it from the contents asks
    // every image-format plugin installed, and so loads them all.
    QImageReader reader(QStringLiteral(":/icons/record-calculator-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}
