// The Calculate command end to end through the window: the worked examples,
// results written only to the fields of the target and the visible rows,
// and errors leaving the previous results whole.

#include <memory>
#include <optional>

#include <QTest>

#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "window_driver.h"

class CalculateTest : public MainWindowFixture {
  Q_OBJECT

  // Every text the Calculate command may write.
  QStringList Results() const { return CalculateResults(*window); }

private slots:
  void freshStartRecordTime() {
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_Day->text(), QString("0"));
    QCOMPARE(window->Edit_Hr->text(), QString("3.3"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 0.2 Hr(s)]"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s)"));
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("30"));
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
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("30"));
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
    const QStringList rates{
        window->CameraRow(0).RateEdit->text(), window->CameraRow(1).RateEdit->text(),
        window->CameraRow(2).RateEdit->text(), window->CameraRow(3).RateEdit->text()};
    QCOMPARE(rates, QStringList({"30", "15", "7.5", "7.5"}));
    QCOMPARE(window->Edit_Day->text(), QString("0"));
    QCOMPARE(window->Edit_Hr->text(), QString("1.7"));
    // Hidden rows are not written.
    for (const TCalculator::TCameraRow &row : window->CameraRows().mid(4))
      QVERIFY(row.RateEdit->text().isEmpty());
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
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("25"));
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

  // Every list of the recording settings and the alarm record modes chosen
  // as a user does, then Calculate. Firmware 1.53A & Up, NTSC; kB per image:
  // Best 40, High 28, Standard 16, Basic 11; the margin is 20 % of the hours
  // (or gigabytes) when the alarm quality is Basic, else 5 %, whether an
  // alarm is ticked or not. A row is "MODE" or "MODE+" (alarm ticked).
  void chosenSettings_data() {
    QTest::addColumn<QString>("normalQuality");
    QTest::addColumn<QString>("alarmRate");
    QTest::addColumn<QString>("alarmQuality");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("diskOrDays"); // the typed field of the target
    QTest::addColumn<QStringList>("results");
    // No alarm: 30 IPS x 16 kB (normal quality) = 480 kB/s. 100 GB:
    // 10^8 / 480 / 3600 = 57.870 h = 2 days + 9.870 h -> 9.9; the alarm
    // quality Basic still sets the margin: 0.2 x 57.870 = 11.574 -> 11.6.
    QTest::newRow("normal quality Standard, alarm quality Basic unused")
        << "Standard"
        << "60"
        << "Basic" << QStringList{"NORMAL"} << "100"
        << QStringList{"2", "9.9", "GB(s)", "Hr(s) [+/- 11.6 Hr(s)]", "30"};
    // CAM1 DOUBLE with its alarm: alarm rate 20 (no EXCLUSIVE camera, no
    // cap) x 16 kB = 320 kB/s. 10 GB: 10^7 / 320 / 3600 = 8.681 h -> 8.7,
    // margin 0.434 -> 0.4. Weight 2 x 1 DOUBLE + 2 others = 4: unit 20 / 4
    // = 5, DOUBLE 10; CAM3's EXCLUSIVE without its alarm counts as ordinary.
    QTest::newRow("alarm rate 20, DOUBLE, EXCLUSIVE without alarm")
        << "High"
        << "20"
        << "Standard" << QStringList{"DOUBLE+", "NORMAL", "EXCLUSIVE"} << "10"
        << QStringList{"0", "8.7", "GB(s)", "Hr(s) [+/- 0.4 Hr(s)]", "10", "5", "5"};
    // One EXCLUSIVE camera: the alarm rate 45 is capped at the single-camera
    // 30, x 11 kB (Basic) = 330 kB/s. 10 GB: 8.418 h -> 8.4, margin 20 %:
    // 1.684 -> 1.7. The EXCLUSIVE camera gets 30 (45 >= 30), all others 0,
    // the DOUBLE one too.
    QTest::newRow("one EXCLUSIVE among four, alarm quality Basic")
        << "High"
        << "45"
        << "Basic" << QStringList{"NORMAL", "EXCLUSIVE+", "DOUBLE+", "NORMAL"} << "10"
        << QStringList{"0", "8.4", "GB(s)", "Hr(s) [+/- 1.7 Hr(s)]", "0", "30", "0", "0"};
    // Two EXCLUSIVE cameras at 40: 80 passes the system cap, 60 IPS x 40 kB
    // (Best) = 2400 kB/s. Disk size for 1 day: 2400 x 24 x 3600 x 10^-6 =
    // 207.36 -> 207, margin 10.368 -> 10.4. Each EXCLUSIVE camera 60 / 2.
    QTest::newRow("two EXCLUSIVE at 40, alarm quality Best, disk size")
        << "High"
        << "40"
        << "Best" << QStringList{"EXCLUSIVE+", "EXCLUSIVE+", "DOUBLE+"} << "1"
        << QStringList{"207", "GB(s) [+/- 10.4 GB(s)]", "Hr(s)", "30", "30", "0"};
  }
  void chosenSettings() {
    QFETCH(QString, normalQuality);
    QFETCH(QString, alarmRate);
    QFETCH(QString, alarmQuality);
    QFETCH(QStringList, rows);
    QFETCH(QString, diskOrDays);
    QFETCH(QStringList, results);
    const bool diskSize = results.size() - rows.size() == 3;
    QVERIFY(ChooseFromList(window->ComboBox1, normalQuality));
    QVERIFY(ChooseFromList(window->CBox_RR, alarmRate));
    QVERIFY(ChooseFromList(window->CBox_RQ, alarmQuality));
    QVERIFY(ChooseFromList(window->CBox_CAM, QString::number(rows.size())));
    for (int i = 0; i < rows.size(); ++i) {
      const bool alarm = rows[i].endsWith('+');
      QVERIFY(SetRow(*window, i, alarm, alarm ? rows[i].chopped(1) : rows[i]));
    }
    if (diskSize)
      ClickThroughWindow(window->RB_HDD);
    TypeIntoField(diskSize ? window->Edit_Day : window->Edit_HDD, diskOrDays);
    QCOMPARE(PressCalculate(*window), 0);
    QStringList shown;
    if (diskSize)
      shown << window->Edit_HDD->text();
    else
      shown << window->Edit_Day->text() << window->Edit_Hr->text();
    shown << window->ALabel5->text() << window->ALabel7->text();
    const QList<TCalculator::TCameraRow> made = window->CameraRows();
    for (int i = 0; i < made.size(); ++i)
      if (i < rows.size())
        shown << made[i].RateEdit->text();
      else
        QVERIFY(made[i].RateEdit->text().isEmpty());
    QCOMPARE(shown, results);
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
    // Three rows: 30 IPS over three cameras, 10 each.
    QVERIFY(ChooseFromList(window->CBox_CAM, "3"));
    if (diskSize)
      ClickThroughWindow(window->RB_HDD);
    QCOMPARE(PressCalculate(*window), 0);
    const QStringList before = Results();
    QCOMPARE(before.mid(5, 3), QStringList({"10", "10", "10"}));
    // Settings that would change every result, the rates included, were
    // they read: an error must leave the old results, not new ones half
    // written.
    QVERIFY(ChooseFromList(window->ComboBox1, "Best"));
    QVERIFY(ChooseFromList(window->CBox_RR, "45"));
    QVERIFY(ChooseFromList(window->CBox_RQ, "Basic"));
    QVERIFY(SetRow(*window, 1, true, "EXCLUSIVE"));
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
    // The window goes on working: a valid input calculates again, with the
    // new settings (CAM2 EXCLUSIVE: 30, the others 0).
    TypeIntoField(field, "1");
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(Results().mid(5, 3), QStringList({"0", "30", "0"}));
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
    QCOMPARE(window->CameraRow(0).RateEdit->text(), cam1);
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
