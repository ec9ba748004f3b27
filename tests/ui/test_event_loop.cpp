// Start-up and end: only the main window shows, and closing it ends the
// event loop with 0 although the hidden About dialog still exists.
// (Its own program: after the loop has ended no other test could run one.)

#include <QTest>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/Unit2.h"

class EventLoopTest : public QObject {
  Q_OBJECT

private slots:
  void closingTheMainWindowEndsTheLoop() {
    TCalculator calculator;
    TForm2 about;
    calculator.show();
    QWidgetList shownAtStart;
    QTimer::singleShot(0, &calculator, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
          shownAtStart << widget;
      calculator.close();
    });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(shownAtStart, QWidgetList{&calculator});
    QVERIFY(!about.isVisible());
  }
};

QTEST_MAIN(EventLoopTest)
#include "test_event_loop.moc"
