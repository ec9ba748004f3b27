// The whole job by keyboard alone: every key goes to the window the way the
// window system delivers it (to the control with the focus, or to an open
// list), and the focus moves only by Tab and the arrow keys.

#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "user_input.h"

class KeyboardTest : public MainWindowFixture {
  Q_OBJECT

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressKey(window.get(), Qt::Key(key), modifiers);
  }
  void Type(const QString &text) { TypeText(window.get(), text); }
  // Presses Tab (or Shift+Tab) once and tells whether the focus went to the
  // control.
  bool TabOnceTo(QWidget *control) {
    Press(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
  }
  bool BacktabOnceTo(QWidget *control) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    return QApplication::focusWidget() == control;
  }
  QStringList Rates(int rows) const {
    QStringList rates;
    for (int i = 0; i < rows; ++i)
      rates << window->CameraRow(i).RateEdit->text();
    return rates;
  }

private slots:
  void calculateBothWaysByKeysOnly() {
    // Four cameras: type the number into "Camera Numbers".
    QVERIFY(TabTo(window->CBox_CAM));
    Type("4");
    QCOMPARE(window->CBox_CAM->currentText(), QString("4"));
    QVERIFY(window->CameraRow(3).ModeBox->isVisibleTo(window.get()));
    // Row 5 on are hidden.
    for (const TCalculator::TCameraRow &row : window->CameraRows().mid(4))
      QVERIFY(!row.ModeBox->isVisibleTo(window.get()));

    // CAM1 INTERLEAVED as preset, CAM2 DOUBLE, CAM3 without alarm, CAM4
    // NORMAL chosen from its opened list; Space ticks the alarm boxes.
    QVERIFY(TabTo(window->CameraRow(0).ModeBox));
    QVERIFY(TabOnceTo(window->CameraRow(0).AlarmBox));
    Press(Qt::Key_Space);
    QVERIFY(TabOnceTo(window->CameraRow(1).ModeBox));
    Press(Qt::Key_Up);
    QVERIFY(TabOnceTo(window->CameraRow(1).AlarmBox));
    Press(Qt::Key_Space);
    QVERIFY(TabOnceTo(window->CameraRow(2).ModeBox));
    QVERIFY(TabOnceTo(window->CameraRow(2).AlarmBox));
    QVERIFY(TabOnceTo(window->CameraRow(3).ModeBox));
    Press(Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(window->CameraRow(3).ModeBox->view()->isVisible());
    Press(Qt::Key_Home);
    Press(Qt::Key_Return);
    QTRY_VERIFY(!window->CameraRow(3).ModeBox->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), window->CameraRow(3).ModeBox);
    QVERIFY(TabOnceTo(window->CameraRow(3).AlarmBox));
    Press(Qt::Key_Space);
    const QStringList modes{window->CameraRow(0).ModeBox->currentText(),
                            window->CameraRow(1).ModeBox->currentText(),
                            window->CameraRow(3).ModeBox->currentText()};
    QCOMPARE(modes, QStringList({"INTERLEAVED", "DOUBLE", "NORMAL"}));
    QCOMPARE(window->AlarmCount, 3);
    QVERIFY(!window->CameraRow(2).AlarmBox->isChecked());

    // A disk of 100 GB: Tab selects the field's text, typing replaces it.
    QVERIFY(TabTo(window->Edit_HDD));
    Type("100");
    QCOMPARE(window->Edit_HDD->text(), QString("100"));

    // Space on "Calculate". 60 IPS of High alarm images: 1680 kB/s.
    QVERIFY(TabTo(window->AButton));
    Press(Qt::Key_Space);
    QCOMPARE(window->Edit_Day->text(), QString("0"));
    QCOMPARE(window->Edit_Hr->text(), QString("16.5"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 0.8 Hr(s)]"));
    QCOMPARE(Rates(4), QStringList({"30", "15", "7.5", "7.5"}));

    // The arrow key moves the check from "Record Time :" to "HDD Size :".
    QVERIFY(TabTo(window->RB_Time));
    Press(Qt::Key_Down);
    QVERIFY(window->RB_HDD->isChecked());
    QCOMPARE(QApplication::focusWidget(), window->RB_HDD);
    QVERIFY(window->ComBox_Hr->isVisibleTo(window.get()));

    // 2 days and 12 hours, then Enter on "Calculate". The days field comes
    // before the radio button in the tab order, the hours list after it.
    QVERIFY(BacktabOnceTo(window->Edit_Day));
    Type("2");
    QCOMPARE(window->Edit_Day->text(), QString("2"));
    QVERIFY(TabOnceTo(window->RB_HDD));
    QVERIFY(TabOnceTo(window->Edit_HDD));
    QVERIFY(TabOnceTo(window->ComBox_Hr));
    Type("12");
    QCOMPARE(window->ComBox_Hr->currentText(), QString("12"));
    QVERIFY(TabTo(window->AButton));
    Press(Qt::Key_Return);
    QCOMPARE(window->Edit_HDD->text(), QString("362"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s) [+/- 18.1 GB(s)]"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s)"));
    QCOMPARE(Rates(4), QStringList({"30", "15", "7.5", "7.5"}));
  }

  void keysThatPressCalculate_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
  }
  void keysThatPressCalculate() {
    QFETCH(int, key);
    QVERIFY(TabTo(window->AButton));
    Press(key);
    QCOMPARE(window->Edit_Hr->text(), QString("3.3"));
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("30"));
  }

  void returnElsewhereDoesNotCalculate() {
    QVERIFY(TabTo(window->CBox_RQ));
    Press(Qt::Key_Return);
    QCOMPARE(window->Edit_Hr->text(), QString("0"));
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString());
  }

  // The tab stop of a radio pair follows the check the arrow keys move.
  void arrowsChooseTheFirmwareAndTabReturnsToIt() {
    QCOMPARE(QApplication::focusWidget(), window->RB_V2);
    Press(Qt::Key_Up);
    QVERIFY(window->RB_V1->isChecked());
    QVERIFY(!window->RB_V2->isChecked());
    QVERIFY(TabOnceTo(window->ComboBox7));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), window->RB_V1);
    // The 1.44A images are larger: 30 IPS of 32 kB, 10 GB last 2.9 hours.
    QVERIFY(TabTo(window->AButton));
    Press(Qt::Key_Space);
    QCOMPARE(window->Edit_Hr->text(), QString("2.9"));
  }

  void audioSettingsByKeys() {
    QVERIFY(TabTo(window->CheckBox1));
    Press(Qt::Key_Space);
    QVERIFY(window->ComboBox6->isEnabled());
    // The audio lists are tab stops once enabled.
    QVERIFY(TabOnceTo(window->ComboBox6));
    Press(Qt::Key_Up);
    QCOMPARE(window->ComboBox6->currentText(), QString("Stereo"));
    QVERIFY(TabOnceTo(window->ComboBox4));
    Press(Qt::Key_End);
    QCOMPARE(window->ComboBox4->currentText(), QString("44K"));
    // 840 kB/s of pictures and 2 x 44 of sound: 10 GB last 3 hours.
    QVERIFY(TabTo(window->AButton));
    Press(Qt::Key_Space);
    QCOMPARE(window->Edit_Hr->text(), QString("3"));
  }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
