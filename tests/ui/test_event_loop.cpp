// Start-up and end, as the program runs them (RunProgram on the program's
// own application object): only the main window shows, and closing it ends
// the event loop with 0 although the hidden About dialog still exists.
// (Its own program: after the loop has ended no other test could run one.)

#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/start_up.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

class EventLoopTest : public QObject {
  Q_OBJECT

public:
  explicit EventLoopTest(TApplication &application) : application_(application) {}

private slots:
  void closingTheMainWindowEndsTheLoop() {
    QWidgetList shownAtStart;
    // Runs once the loop has started.
    QTimer::singleShot(0, &application_, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
          shownAtStart << widget;
      if (Calculator)
        Calculator->close();
      else
        QApplication::exit(1);
    });
    QCOMPARE(RunProgram(application_), 0);
    QVERIFY(Calculator);
    QVERIFY(Form2);
    QCOMPARE(shownAtStart, QWidgetList{Calculator});
    QVERIFY(!Form2->isVisible());
  }

private:
  TApplication &application_;
};

int main(int argc, char *argv[]) {
  TApplication application(argc, argv);
  EventLoopTest test(application);
  return QTest::qExec(&test, argc, argv);
}
#include "test_event_loop.moc"
