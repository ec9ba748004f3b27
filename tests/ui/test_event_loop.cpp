// Start-up and end, as the program runs them (RunProgram on the program's
// own application object): only the main window shows, and closing it ends
// the event loop with 0 although the hidden About dialog still exists, and
// the font helper has ended before the loop runs.
// (Its own program: after the loop has ended no other test could run one.)

#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/font_warm_up.h"
#include "app/start_up.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

class EventLoopTest : public QObject {
  Q_OBJECT

public:
  EventLoopTest(TApplication &application, FontWarmUp &fonts)
      : application_(application), fonts_(fonts) {}

private slots:
  void closingTheMainWindowEndsTheLoop() {
    QWidgetList shownAtStart;
    bool fontHelperEnded = false;
    // Runs once the loop has started.
    QTimer::singleShot(0, &application_, [&] {
      fontHelperEnded = fonts_.Joined();
      for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
          shownAtStart << widget;
      if (Calculator)
        Calculator->close();
      else
        QApplication::exit(1);
    });
    QCOMPARE(RunProgram(application_, fonts_), 0);
    QVERIFY(Calculator);
    QVERIFY(Form2);
    QCOMPARE(shownAtStart, QWidgetList{Calculator});
    QVERIFY(!Form2->isVisible());
    // No helper thread is left by the time a handler can run.
    QVERIFY(fontHelperEnded);
  }

private:
  TApplication &application_;
  FontWarmUp &fonts_;
};

int main(int argc, char *argv[]) {
  // As the program starts (app/main.cpp).
  FontWarmUp fonts;
  TApplication application(argc, argv);
  EventLoopTest test(application, fonts);
  return QTest::qExec(&test, argc, argv);
}
#include "test_event_loop.moc"
