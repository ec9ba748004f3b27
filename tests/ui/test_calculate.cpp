// The Calculate command end to end through the window: the worked examples,
// results written only to the fields of the target and the visible rows,
// and errors leaving the previous results whole.

#include <memory>
#include <optional>

#include <QTest>

#include "ui/Unit1.h"
#include "window_driver.h"

class CalculateTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TCalculator> window;

  // Every text the Calculate command may write.
  QStringList Results() const { return CalculateResults(*window); }

private slots:
  void init() {
    window = std::make_unique<TCalculator>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() { window.reset(); }

  void freshStartRecordTime() {
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_Day->text(), QString("0"));
    QCOMPARE(window->Edit_Hr->text(), QString("3.3"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 0.2 Hr(s)]"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s)"));
    QCOMPARE(window->CamRateEdits[0]->text(), QString("30"));
    // The label grew to the right with its caption, its left edge kept.
    QCOMPARE(window->ALabel7->x(), 345);
    QCOMPARE(window->ALabel7->size(), window->ALabel7->sizeHint());
    // A second press without changes gives the same texts.
    const QStringList first = Results();
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(Results(), first);
  }

  void diskSizeForOneDay() {
    ClickThroughWindow(window->RB_HDD);
    QVERIFY(window->RB_HDD->isChecked());
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_HDD->text(), QString("72"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s) [+/- 3.6 GB(s)]"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s)"));
    QCOMPARE(window->ALabel5->size(), window->ALabel5->sizeHint());
    QCOMPARE(window->CamRateEdits[0]->text(), QString("30"));
  }

  void diskSizeWithTypedDaysAndChosenHours() {
    ClickThroughWindow(window->RB_HDD);
    TypeIntoField(window->Edit_Day, "30");
    QVERIFY(ChooseFromList(window->ComBox_Hr, "12"));
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_HDD->text(), QString("2213"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s) [+/- 110.7 GB(s)]"));
  }

  void fourRowsOfMixedModes() {
    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QVERIFY(SetRow(*window, 0, true, "INTERLEAVED"));
    QVERIFY(SetRow(*window, 1, true, "DOUBLE"));
    QVERIFY(SetRow(*window, 2, false, "INTERLEAVED"));
    QVERIFY(SetRow(*window, 3, true, "NORMAL"));
    QCOMPARE(window->AlarmCount, 3);
    QCOMPARE(PressCalculate(*window), 0);
    const QStringList rates{window->CamRateEdits[0]->text(), window->CamRateEdits[1]->text(),
                            window->CamRateEdits[2]->text(), window->CamRateEdits[3]->text()};
    QCOMPARE(rates, QStringList({"30", "15", "7.5", "7.5"}));
    QCOMPARE(window->Edit_Day->text(), QString("0"));
    QCOMPARE(window->Edit_Hr->text(), QString("1.7"));
    // Hidden rows (made or not yet) are not written.
    for (int i = 4; i < TCalculator::kCameraRows; ++i)
      QVERIFY(!window->CamRateEdits[i] || window->CamRateEdits[i]->text().isEmpty());
  }

  void settingsAreReadFromEveryList() {
    // PAL with its default rates (700 kB/s) and audio Stereo 44K: 788 kB/s.
    QVERIFY(ChooseFromList(window->ComboBox7, "PAL"));
    ClickThroughWindow(window->CheckBox1);
    QVERIFY(ChooseFromList(window->ComboBox6, "Stereo"));
    QVERIFY(ChooseFromList(window->ComboBox4, "44K"));
    TypeIntoField(window->Edit_HDD, "500");
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_Day->text(), QString("7"));
    QCOMPARE(window->Edit_Hr->text(), QString("8.3"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 8.8 Hr(s)]"));
    QCOMPARE(window->CamRateEdits[0]->text(), QString("25"));
  }

  void alarmQualityBasicWidensTheMargin() {
    QVERIFY(ChooseFromList(window->CBox_RQ, "Basic"));
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 0.7 Hr(s)]"));
    // Firmware 1.44A uses the narrow margin at every quality (and 32 kB per
    // High image: 960 kB/s, 2.9 hours).
    ClickThroughWindow(window->RB_V1);
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_Hr->text(), QString("2.9"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 0.1 Hr(s)]"));
  }

  void errorsKeepThePreviousResults_data() {
    QTest::addColumn<bool>("diskSize");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters in the disk size") << false << "12a"
                                              << "'12a' is not a valid integer value.";
    QTest::newRow("blank after the disk size") << false << "42 "
                                               << "'42 ' is not a valid integer value.";
    QTest::newRow("negative disk size")
        << false << "-1"
        << "'-1' is not a valid disk size: it must not be negative.";
    QTest::newRow("days beyond a double") << true << "1e400"
                                          << "Floating point overflow.";
    QTest::newRow("days too large for the margin") << true << "1e18"
                                                   << "Invalid floating point operation.";
    QTest::newRow("letters in the days") << true << "1x"
                                         << "'1x' is not a valid floating point value.";
    QTest::newRow("negative days")
        << true << "-2"
        << "'-2' is not a valid number of days: it must not be negative.";
  }
  void errorsKeepThePreviousResults() {
    QFETCH(bool, diskSize);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    if (diskSize)
      ClickThroughWindow(window->RB_HDD);
    QCOMPARE(PressCalculate(*window), 0);
    const QStringList before = Results();
    // Pasting is the one way such a text gets past the digit filter.
    QLineEdit *field = diskSize ? window->Edit_Day : window->Edit_HDD;
    EraseField(field);
    QCOMPARE(PasteThroughContextMenu(field, pasted), std::optional<bool>(true));
    QCOMPARE(field->text(), pasted);
    QString shown;
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, message);
    QStringList after = Results();
    after[diskSize ? 0 : 2] = before[diskSize ? 0 : 2]; // the pasted field itself
    QCOMPARE(after, before);
    // The window goes on working: a valid input calculates again.
    TypeIntoField(field, "1");
    QCOMPARE(PressCalculate(*window), 0);
  }

  // A rate typed into "Normal Record Rate" completes to a list item, which
  // the calculation takes. One camera, no alarm, quality High (28 kB per
  // image), 10 GB = 10,000,000 kB:
  //   25 IPS: 700 kB/s, 14285.7 s = 3.97 h -> "4", margin 0.198 -> "0.2"
  //    5 IPS: 140 kB/s, 71428.6 s = 19.84 h -> "19.8", margin 0.992 -> "1"
  //   60 IPS: one camera is capped at 30 IPS, 840 kB/s, 3.31 h -> "3.3"
  void typedRate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("cam1");
    QTest::newRow("25") << "25"
                        << "4"
                        << "Hr(s) [+/- 0.2 Hr(s)]"
                        << "25";
    QTest::newRow("5") << "5"
                       << "19.8"
                       << "Hr(s) [+/- 1 Hr(s)]"
                       << "5";
    QTest::newRow("60, capped") << "60"
                                << "3.3"
                                << "Hr(s) [+/- 0.2 Hr(s)]"
                                << "30";
  }
  void typedRate() {
    QFETCH(QString, typed);
    QFETCH(QString, hours);
    QFETCH(QString, margin);
    QFETCH(QString, cam1);
    TypeIntoField(window->ComboBox5, typed);
    QCOMPARE(window->ComboBox5->currentText(), typed);
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_Day->text(), QString("0"));
    QCOMPARE(window->Edit_Hr->text(), hours);
    QCOMPARE(window->ALabel7->text(), margin);
    QCOMPARE(window->CamRateEdits[0]->text(), cam1);
  }

  void zeroDataRate() {
    // The typed rate matches no item of the list: no selection, rate 0.
    ClickThroughWindow(window->ComboBox5);
    TypeKeys(window.get(), "<End> <BS>");
    QCOMPARE(window->ComboBox5->currentIndex(), -1);
    QString shown;
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, QString("Floating point division by zero."));
    QCOMPARE(window->Edit_Day->text(), QString("1"));
    TypeIntoField(window->Edit_HDD, "0");
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, QString("Invalid floating point operation."));
    // Disk size with no data rate is 0, without an error.
    ClickThroughWindow(window->RB_HDD);
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_HDD->text(), QString("0"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s) [+/- 0 GB(s)]"));
  }

  void largeResultsAreShownWhole() {
    ClickThroughWindow(window->RB_HDD);
    EraseField(window->Edit_Day);
    QCOMPARE(PasteThroughContextMenu(window->Edit_Day, "1e6"), std::optional<bool>(true));
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_HDD->text(), QString("> 30000000"));
  }
};

QTEST_MAIN(CalculateTest)
#include "test_calculate.moc"
