// The About dialog as created at start-up: hidden, fixed size, its caption,
// group and texts.

#include <QLabel>
#include <QTest>

#include "ui/Unit2.h"
#include "ui/window_fonts.h"

class AboutDialogTest : public QObject {
  Q_OBJECT

private slots:
  void createdHiddenWithFixedDialogBorder() {
    TForm2 dialog;
    QCOMPARE(dialog.objectName(), QString("Form2"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QString("About"));
    QCOMPARE(dialog.size(), QSize(264, 100));
    QCOMPARE(dialog.minimumSize(), QSize(264, 100));
    QCOMPARE(dialog.maximumSize(), QSize(264, 100));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(dialog.font().family(), kSansSerifFamily);
    QCOMPARE(dialog.font().pixelSize(), 11);
  }

  void contents_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QPoint(60, 14) << "TAMSA  Record  Calculator";
    QTest::newRow("Label2") << "Label2" << QPoint(82, 38) << "Version : 1.03";
    QTest::newRow("Label3") << "Label3" << QPoint(82, 62) << "Date : 2007.5.3";
  }
  void contents() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    TForm2 dialog;
    QCOMPARE(dialog.GroupBox1->geometry(), QRect(8, 2, 249, 89));
    QCOMPARE(dialog.GroupBox1->title(), QString());
    auto *label = dialog.GroupBox1->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->size(), label->sizeHint());
  }
};

QTEST_MAIN(AboutDialogTest)
#include "test_about_dialog.moc"
