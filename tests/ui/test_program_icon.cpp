// The windows' icon is built into the program at the sizes window systems
// ask for, drawn, not an empty placeholder.

#include <QIcon>
#include <QImage>
#include <QTest>

#include "ui/program_icon.h"

class ProgramIconTest : public QObject {
  Q_OBJECT

private slots:
  void everySizeIsDrawn() {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}};
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize &size : sizes) {
      const QImage image = icon.pixmap(size, 1.0).toImage();
      QCOMPARE(image.size(), size);
      // The disk and the camera cover well over a third of the square.
      int opaque = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          opaque += qAlpha(image.pixel(x, y)) > 128;
      QVERIFY2(opaque * 3 > size.width() * size.height(), qPrintable(QString::number(opaque)));
    }
  }
};

QTEST_MAIN(ProgramIconTest)
#include "test_program_icon.moc"
