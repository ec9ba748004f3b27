// The windows' icon is built into the program at the sizes window systems
// ask for, drawn, not an empty placeholder.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>

#include "qt_warnings.h"
#include "ui/program_icon.h"
#include "ui/program_style.h"

class ProgramIconTest : public QObject {
  Q_OBJECT

  // The image-format plugins this process has loaded, from its memory map.
  static QStringList LoadedImagePlugins() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
      return {"(no /proc/self/maps)"};
    QStringList plugins;
    for (const QString &line : QString::fromLocal8Bit(maps.readAll()).split('\n')) {
      const QString file = line.section(' ', -1);
      if (file.contains("/imageformats/") && !plugins.contains(file))
        plugins << file;
    }
    return plugins;
  }

private slots:
  void init() { QtWarningsFail(); }
  // Reading an image of unnamed format asks every image-format plugin
  // installed, which loads them all; the icon names its format, so start-up
  // loads none of them. Runs first, before anything else reads an image.
  void loadsNoImagePlugin() {
    QCOMPARE(LoadedImagePlugins(), QStringList());
    const QIcon icon = ProgramIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(LoadedImagePlugins(), QStringList());
  }

  // Nor does the menu bar, whose hidden overflow button reads its icon when
  // the bar is made.
  void menuBarLoadsNoImagePlugin() {
    QApplication::setStyle(new ProgramStyle);
    QMainWindow window;
    window.menuBar()->addMenu("About");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(LoadedImagePlugins(), QStringList());
  }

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

  // The menu bar's overflow arrow is the style's own, read without guessing
  // its format from Qt's images, and the base style's arrow pixel for pixel
  // at every size and in both directions. Over a base style with another
  // arrow, the program's style still gives the images' arrow: when a later
  // Qt renames or drops the images, the style falls back to the base style's
  // icon and this test fails.
  void overflowArrowIsTheStylesOwn_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
  }
  void overflowArrowIsTheStylesOwn() {
    QFETCH(Qt::LayoutDirection, direction);
    QStyleOption option;
    option.direction = direction;
    constexpr auto kArrow = QStyle::SP_ToolBarHorizontalExtensionButton;
    ProgramStyle style;
    const QIcon ours = style.standardIcon(kArrow, &option, nullptr);
    const QIcon base = style.baseStyle()->standardIcon(kArrow, &option, nullptr);
    QVERIFY(!base.availableSizes().isEmpty());
    QCOMPARE(ours.availableSizes(), base.availableSizes());
    for (const QSize &size : base.availableSizes())
      QVERIFY2(SamePixels(ours, base, size), qPrintable(SizeText(size)));

    ProgramStyle overOther;
    overOther.setBaseStyle(new OtherArrowStyle);
    const QIcon ownArrow = overOther.standardIcon(kArrow, &option, nullptr);
    QCOMPARE(ownArrow.availableSizes(), base.availableSizes());
    for (const QSize &size : base.availableSizes())
      QVERIFY2(SamePixels(ownArrow, base, size),
               qPrintable("the base style's arrow, not the style's own, at " + SizeText(size)));
  }

private:
  // A base style whose overflow arrow is a plain square.
  class OtherArrowStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override {
      if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
      QPixmap square(16, 16);
      square.fill(Qt::magenta);
      return QIcon(square);
    }
  };

  static bool SamePixels(const QIcon &a, const QIcon &b, const QSize &size) {
    const QImage first = a.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    return first.size() == size && first == second;
  }
  static QString SizeText(const QSize &size) {
    return QString("%1 x %2").arg(size.width()).arg(size.height());
  }
};

QTEST_MAIN(ProgramIconTest)
#include "test_program_icon.moc"
