// The user's decimal separator end to end: the program runs under the
// regional settings of one locale (RC_TEST_LOCALE, set before the application
// starts, as a user's session would), so results show that locale's
// separator (RC_TEST_SEPARATOR) and pasted days are read with it. The
// locales and their separators: regional_locales.txt.

#include <memory>
#include <optional>

#include <QLocale>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "window_driver.h"

namespace {

// The decimal separator the user of the locale writes.
QString Separator() { return qEnvironmentVariable("RC_TEST_SEPARATOR"); }

// The text with every "." written as the locale's separator.
QString Written(const char *text) { return QString::fromUtf8(text).replace(u'.', Separator()); }

} // namespace

class RegionalSettingsTest : public MainWindowFixture {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("RC_TEST_LOCALE") && Separator().size() == 1,
             "RC_TEST_LOCALE and RC_TEST_SEPARATOR name no locale and separator");
    QVERIFY2(QLocale::system().decimalPoint() == Separator(),
             "the regional settings did not take effect");
  }
  void resultsShowTheSeparator() {
    // Seven cameras share 30 images per second: 4.29 each.
    QVERIFY(ChooseFromList(window->CBox_CAM, "7"));
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_Hr->text(), Written("3.3"));
    QCOMPARE(window->ALabel7->text(), Written("Hr(s) [+/- 0.2 Hr(s)]"));
    QCOMPARE(window->CameraRow(0).RateEdit->text(), Written("4.29"));
    QCOMPARE(window->CameraRow(6).RateEdit->text(), Written("4.29"));
  }

  void pastedDaysAreReadWithTheSeparator() {
    ClickThroughWindow(window->RB_HDD);
    EraseField(window->Edit_Day);
    QCOMPARE(PasteThroughContextMenu(window->Edit_Day, Written("1.5")), std::optional<bool>(true));
    // 36 hours at 840 kB/s: 108.864 GB.
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_HDD->text(), QString("108"));
    QCOMPARE(window->ALabel5->text(), Written("GB(s) [+/- 5.4 GB(s)]"));

    // A negative count of days is named in the message as it was written.
    EraseField(window->Edit_Day);
    QCOMPARE(PasteThroughContextMenu(window->Edit_Day, Written("-2.5")), std::optional<bool>(true));
    QString shown;
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, Written("'-2.5'") + " is not a valid number of days: it must not be negative.");
  }

  // Another separator than the user's is not read; the results stay.
  void otherSeparatorsAreRefused_data() {
    QTest::addColumn<QString>("pasted");
    for (const char *other : {".", ",", "\u066B", "\u060C" /* Arabic comma */}) {
      if (QString::fromUtf8(other) != Separator())
        QTest::addRow("%s", other) << QString::fromUtf8("1") + QString::fromUtf8(other) + "5";
    }
    QTest::addRow("the separator twice") << Written("1..5");
  }
  void otherSeparatorsAreRefused() {
    QFETCH(QString, pasted);
    ClickThroughWindow(window->RB_HDD);
    QCOMPARE(PressCalculate(*window), 0);
    const QStringList before = CalculateResults(*window);
    EraseField(window->Edit_Day);
    QCOMPARE(PasteThroughContextMenu(window->Edit_Day, pasted), std::optional<bool>(true));
    QString shown;
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, "'" + window->Edit_Day->text() + "' is not a valid floating point value.");
    // Every result but the days field, which holds the pasted text.
    QCOMPARE(CalculateResults(*window).mid(1), before.mid(1));
  }
};

int main(int argc, char *argv[]) {
  const QByteArray locale = qgetenv("RC_TEST_LOCALE");
  // Before anything reads the system locale.
  qputenv("LC_ALL", locale + ".UTF-8");
  qputenv("LANG", locale + ".UTF-8");
  QApplication application(argc, argv);
  QTEST_SET_MAIN_SOURCE_PATH
  RegionalSettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_regional_settings.moc"
