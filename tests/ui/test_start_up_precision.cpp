// The running program computes in the 80-bit extended format even when the
// floating-point unit was left computing in doubles before its start-up, as
// a library or plug-in loaded into the process can leave it: the start-up
// sets the precision back. Texts that differ in doubles (worked out by hand):
//   1134 GB, one camera at 840 kB/s: exactly 375 hours, 15 days 15 hours,
//     margin 18.75 -> "18.7": 18.75 / 0.1 (the double just above 0.1) lies
//     just below 187.5 in extended precision, but rounds to 187.5 in a
//     double, and the tie goes to 188: "18.8".
//   16 cameras sharing 30 IPS: exactly 1.875 each -> "1.87" ("1.88" in
//     doubles, likewise).
// Where the calculation runs on the integer model (RC_EXTENDED_X87 off) no
// unit's precision counts and the preparation does nothing: there the test
// checks only that the program gives those texts.
// (Its own program: it runs the program's start-up, whose event loop no other
// test could run after it.)

#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/start_up.h"
#include "qt_warnings.h"
#include "tests/x87_double_precision.h"
#include "ui/Unit1.h"
#include "window_driver.h"

namespace {

void ComputeInDoubles() {
#if RC_EXTENDED_X87
  SetX87DoublePrecision();
#else
  qInfo("the integer model computes the extended format: no unit to set to doubles");
#endif
}

} // namespace

class StartUpPrecisionTest : public QObject {
  Q_OBJECT

public:
  explicit StartUpPrecisionTest(TApplication &application) : application_(application) {}

private slots:
  void init() { QtWarningsFail(); }

  void calculatesInExtendedPrecision() {
    ComputeInDoubles();
    QStringList recordTime;
    QString sixteenthRate;
    // Runs once the loop has started, as a user would.
    QTimer::singleShot(0, &application_, [&] {
      if (!Calculator || !QTest::qWaitForWindowActive(Calculator))
        return QApplication::exit(1);
      TypeIntoField(Calculator->Edit_HDD, "1134");
      if (PressCalculate(*Calculator) == 0)
        recordTime << Calculator->Edit_Day->text() << Calculator->Edit_Hr->text()
                   << Calculator->ALabel7->text();
      if (ChooseFromList(Calculator->CBox_CAM, "16") && PressCalculate(*Calculator) == 0)
        sixteenthRate = Calculator->CameraRow(15).RateEdit->text();
      Calculator->close();
    });
    QCOMPARE(RunProgram(application_), 0);
    QCOMPARE(recordTime, QStringList({"15", "15", "Hr(s) [+/- 18.7 Hr(s)]"}));
    QCOMPARE(sixteenthRate, QString("1.87"));
  }

private:
  TApplication &application_;
};

int main(int argc, char *argv[]) {
  TApplication application(argc, argv);
  StartUpPrecisionTest test(application);
  return QTest::qExec(&test, argc, argv);
}
#include "test_start_up_precision.moc"
