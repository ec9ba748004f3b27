// The user's decimal separator end to end: the program runs under German
// regional settings (set before the application starts, as a user's
// session would), so results show a comma and pasted days are read with one.

#include <memory>
#include <optional>

#include <QLocale>
#include <QTest>

#include "ui/Unit1.h"
#include "window_driver.h"

class RegionalSettingsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TCalculator> window;

private slots:
  void initTestCase() {
    QVERIFY2(QLocale::system().decimalPoint() == ",",
             "the German regional settings did not take effect");
  }
  void init() {
    window = std::make_unique<TCalculator>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() { window.reset(); }

  void resultsShowTheComma() {
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_Hr->text(), QString("3,3"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 0,2 Hr(s)]"));
  }

  void pastedDaysAreReadWithTheComma() {
    ClickThroughWindow(window->RB_HDD);
    EraseField(window->Edit_Day);
    QCOMPARE(PasteThroughContextMenu(window->Edit_Day, "1,5"), std::optional<bool>(true));
    // 36 hours at 840 kB/s: 108.864 GB.
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_HDD->text(), QString("108"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s) [+/- 5,4 GB(s)]"));

    EraseField(window->Edit_Day);
    QCOMPARE(PasteThroughContextMenu(window->Edit_Day, "1.5"), std::optional<bool>(true));
    QString shown;
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, QString("'1.5' is not a valid floating point value."));
    QCOMPARE(window->Edit_HDD->text(), QString("108"));
  }
};

int main(int argc, char *argv[]) {
  // Before anything reads the system locale.
  qputenv("LC_ALL", "de_DE.UTF-8");
  qputenv("LANG", "de_DE.UTF-8");
  QApplication application(argc, argv);
  QTEST_SET_MAIN_SOURCE_PATH
  RegionalSettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_regional_settings.moc"
