// A seeded random run of user actions on the real main window: choosing list
// entries with the keyboard and the wheel, ticking rows, switching the target
// by mouse and keyboard, typing any key into any field, committing text from
// an input method, pasting hostile texts and editing through the context
// menu, moving the focus, pressing "Calculate" and opening "About". After
// every action the window must be consistent, and after every calculation it
// must show either its previous results with one of the known error messages
// or exactly the texts that a second reading of the rules (tests/reference/)
// gives for the settings on screen.
//
// RC_MONKEY_STEPS and RC_MONKEY_SEED choose the run; a failure names the
// seed and the step, and lists the actions before it. The actions are in
// monkey_actions.*, what must hold after them in monkey_checks.*, and what
// the window must show in monkey_oracle.*.

#include <cstdio>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "calc/recording.h"
#include "monkey_actions.h"
#include "qt_warnings.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

constexpr quint64 kDefaultSeed = 20070503;
constexpr quint64 kDefaultSteps = 2000;

quint64 EnvironmentNumber(const char *name, quint64 fallback) {
  bool ok = false;
  const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// Run reports go straight to the output: the platform's warnings about
// window operations it lacks soon use up Qt Test's allowance of messages.
void Report(const QString &line) {
  std::printf("monkey: %s\n", qPrintable(line));
  std::fflush(stdout);
}

} // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { calc::EnsureFloatEnvironment(); }
  void init() { QtWarningsFail(); }
  void randomUserActions() {
    const quint64 steps = EnvironmentNumber("RC_MONKEY_STEPS", kDefaultSteps);
    const quint64 seed = EnvironmentNumber("RC_MONKEY_SEED", kDefaultSeed);
    Report(QString("%1 steps, seed %2").arg(steps).arg(seed));

    TCalculator window;
    TForm2 about;
    Form2 = &about;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A list's keyboard search adds a key to the previous ones when it
    // follows within this interval: a matter of the machine's speed. The
    // run makes each key a search of its own, so that the seed alone decides
    // what a key selects.
    QApplication::setKeyboardInputInterval(0);

    // A modal window still open after a second means the run would hang:
    // close it, and fail.
    int forced = 0;
    QTimer guard;
    connect(&guard, &QTimer::timeout, [&forced] {
      if (QWidget *modal = QApplication::activeModalWidget()) {
        ++forced;
        modal->close();
      }
    });
    guard.start(1000);

    Monkey monkey(window, seed);
    for (quint64 step = 1; step <= steps; ++step) {
      QString problem = monkey.Step();
      if (forced > 0 && problem.isEmpty())
        problem = "a modal window stayed open and had to be closed";
      if (!problem.isEmpty()) {
        Form2 = nullptr;
        QFAIL(qPrintable(QString("seed %1, step %2: %3\nlast actions:%4\nreplay: RC_MONKEY_SEED=%1 "
                                 "RC_MONKEY_STEPS=%2")
                             .arg(seed)
                             .arg(step)
                             .arg(problem, monkey.Record().RecentActions())));
      }
      if (step % 10000 == 0)
        Report(QString("%1 steps done").arg(step));
    }
    Form2 = nullptr;
    Report(monkey.Record().Summary());
  }
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
