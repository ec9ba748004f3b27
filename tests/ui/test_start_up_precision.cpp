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
// (Its own program: it runs the program's start-up, whose event loop no other
// test could run after it.)

#include <cstdint>

#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/start_up.h"
#include "qt_warnings.h"
#include "ui/Unit1.h"
#include "window_driver.h"

namespace {

// x87 precision control to a 53-bit significand, as a double-precision
// library sets it. Does nothing where the calculation uses the integer model
// and no unit's state counts.
void ComputeInDoubles() {
#if RC_EXTENDED_X87
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  cw = static_cast<std::uint16_t>((cw & ~0x0300) | 0x0200);
  asm volatile("fldcw %0" : : "m"(cw));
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
        sixteenthRate = Calculator->CamRateEdits[15]->text();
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
