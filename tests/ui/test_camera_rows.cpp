// The 16 camera rows: their starting state and look, the camera count
// showing and hiding them, and the alarm ticks driving the running count and
// the colours of the rate and quality labels.

#include <memory>

#include <QAbstractItemView>
#include <QFontInfo>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "ui/text_colour.h"
#include "user_input.h"

class CameraRowsTest : public MainWindowFixture {
  Q_OBJECT

  // A row not made yet is hidden: the window makes rows when a camera count
  // first shows them.
  int VisibleRows() const {
    int visible = 0;
    for (int i = 0; i < TCalculator::kCameraRows; ++i) {
      if (!window->CamLabels[i]) {
        if (window->CamModeBoxes[i] || window->CamAlarmBoxes[i] || window->CamRateEdits[i])
          return -1;
        continue;
      }
      const bool shown = window->CamLabels[i]->isVisible();
      // All four controls of a row are shown or hidden together.
      if (window->CamModeBoxes[i]->isVisible() != shown ||
          window->CamAlarmBoxes[i]->isVisible() != shown ||
          window->CamRateEdits[i]->isVisible() != shown)
        return -1;
      visible += shown ? 1 : 0;
    }
    return visible;
  }

  int TickedBoxes() const {
    int ticked = 0;
    for (QCheckBox *box : window->CamAlarmBoxes)
      ticked += box && box->isChecked() ? 1 : 0;
    return ticked;
  }

  // Whether the normal (true) or the alarm (false) settings are marked red,
  // with the other three labels black.
  bool NormalLabelsRed() const {
    return TextColour(window->GLabel6) == text_colour::kRed &&
           TextColour(window->GLabel7) == text_colour::kRed &&
           TextColour(window->GLabelB) == text_colour::kRed &&
           TextColour(window->GLabel8) != text_colour::kRed &&
           TextColour(window->GLabel9) != text_colour::kRed &&
           TextColour(window->GLabelC) != text_colour::kRed;
  }
  bool AlarmLabelsRed() const {
    return TextColour(window->GLabel6) == text_colour::kBlack &&
           TextColour(window->GLabel7) == text_colour::kBlack &&
           TextColour(window->GLabelB) == text_colour::kBlack &&
           TextColour(window->GLabel8) == text_colour::kRed &&
           TextColour(window->GLabel9) == text_colour::kRed &&
           TextColour(window->GLabelC) == text_colour::kRed;
  }

private slots:
  // Every row as it first shows: all 16 after the user chose 16 cameras.
  void startingState() {
    QCOMPARE(VisibleRows(), 1);
    QCOMPARE(window->AlarmCount, 0);
    QVERIFY(NormalLabelsRed());
    QVERIFY(ChooseFromList(window->CBox_CAM, "16"));
    QCOMPARE(VisibleRows(), 16);
    for (int i = 0; i < TCalculator::kCameraRows; ++i) {
      QCOMPARE(window->CamLabels[i]->text(), QStringLiteral("CAM%1").arg(i + 1));
      QCOMPARE(window->CamModeBoxes[i]->currentText(), QString("INTERLEAVED"));
      QCOMPARE(window->CamModeBoxes[i]->isEditable(), false);
      QCOMPARE(window->CamAlarmBoxes[i]->isChecked(), false);
      QCOMPARE(window->CamAlarmBoxes[i]->text(), QString());
      QCOMPARE(window->CamRateEdits[i]->text(), QString());
    }
    const QStringList modes{"NORMAL", "DOUBLE", "INTERLEAVED", "EXCLUSIVE"};
    for (int m = 0; m < modes.size(); ++m)
      QCOMPARE(window->CamModeBoxes[15]->itemText(m), modes[m]);
  }

  void rowPlacesAndLook_data() {
    QTest::addColumn<int>("row");
    for (int row : {0, 1, 7, 15})
      QTest::addRow("row %d", row) << row;
  }
  void rowPlacesAndLook() {
    QFETCH(int, row);
    QVERIFY(ChooseFromList(window->CBox_CAM, "16"));
    const int y = 25 * row;
    QLabel *label = window->CamLabels[row];
    QComboBox *modeBox = window->CamModeBoxes[row];
    QCheckBox *alarmBox = window->CamAlarmBoxes[row];
    QLineEdit *rateEdit = window->CamRateEdits[row];
    for (QWidget *control : std::initializer_list<QWidget *>{label, modeBox, alarmBox, rateEdit}) {
      QCOMPARE(control->parentWidget(), window->APanel);
      // APanel's face at 9 pt, that is 12 pixels.
      QCOMPARE(control->font().family(), window->APanel->font().family());
      QCOMPARE(control->font().pixelSize(), 12);
      QCOMPARE(control->font().bold(), false);
    }
    // The mode list, built when it first opens, shows the row's font too.
    QCOMPARE(modeBox->view()->font(), modeBox->font());
    QCOMPARE(label->pos(), QPoint(15, 135 + y));
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(modeBox->pos(), QPoint(85, 131 + y));
    QCOMPARE(modeBox->width(), 120);
    QCOMPARE(alarmBox->pos(), QPoint(265, 135 + y));
    QCOMPARE(alarmBox->width(), 20);
    QCOMPARE(rateEdit->pos(), QPoint(342, 131 + y));
    QCOMPARE(rateEdit->width(), 40);
    QCOMPARE(TextColour(rateEdit), text_colour::kRed);
    QVERIFY(rateEdit->isReadOnly());
    QVERIFY(!rateEdit->hasFrame());
    QVERIFY(!(rateEdit->focusPolicy() & Qt::TabFocus));
    QCOMPARE(TextColour(label), QApplication::palette().color(QPalette::WindowText));
  }

  // Each step chooses a count in "Camera Numbers :" as the user does.
  void countShowsRows_data() {
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("visible");
    QTest::newRow("4") << QStringList{"4"} << 4;
    QTest::newRow("4 then 2") << QStringList{"4", "2"} << 2;
    QTest::newRow("16") << QStringList{"16"} << 16;
    QTest::newRow("16 then 1") << QStringList{"16", "1"} << 1;
    QTest::newRow("1 again") << QStringList{"1"} << 1;
  }
  void countShowsRows() {
    QFETCH(QStringList, choices);
    QFETCH(int, visible);
    for (const QString &count : choices)
      QVERIFY(ChooseFromList(window->CBox_CAM, count));
    QCOMPARE(VisibleRows(), visible);
    for (int i = 0; i < visible; ++i)
      QCOMPARE(window->CamRateEdits[i]->text(), QString());
  }

  void countSetByCodeRunsNothing() {
    window->CBox_CAM->setCurrentIndex(5);
    QCOMPARE(VisibleRows(), 1);
  }

  // A new count clears every tick and rate field, also when the same count is
  // chosen again; the mode choices stay, also across hiding.
  void countClearsTicksAndRatesKeepsModes() {
    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QVERIFY(ChooseFromList(window->CamModeBoxes[2], "EXCLUSIVE"));
    QVERIFY(ChooseFromList(window->CamModeBoxes[3], "NORMAL"));
    ClickThroughWindow(window->CamAlarmBoxes[0]);
    ClickThroughWindow(window->CamAlarmBoxes[2]);
    QCOMPARE(window->AlarmCount, 2);
    for (int i = 0; i < 4; ++i)
      window->CamRateEdits[i]->setText("7.5"); // as a calculation leaves them

    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QCOMPARE(TickedBoxes(), 0);
    QCOMPARE(window->AlarmCount, 0);
    QVERIFY(NormalLabelsRed());
    for (int i = 0; i < 4; ++i)
      QCOMPARE(window->CamRateEdits[i]->text(), QString());

    ClickThroughWindow(window->CamAlarmBoxes[3]);
    window->CamRateEdits[3]->setText("30");
    QVERIFY(ChooseFromList(window->CBox_CAM, "2"));
    QCOMPARE(VisibleRows(), 2);
    QCOMPARE(TickedBoxes(), 0);
    QCOMPARE(window->CamRateEdits[3]->text(), QString());
    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QCOMPARE(window->CamModeBoxes[2]->currentText(), QString("EXCLUSIVE"));
    QCOMPARE(window->CamModeBoxes[3]->currentText(), QString("NORMAL"));
    QCOMPARE(window->CamModeBoxes[0]->currentText(), QString("INTERLEAVED"));
  }

  // Ticks and unticks by mouse; after each the running count and which
  // labels are red.
  void labelColoursFollowTicks_data() {
    QTest::addColumn<QList<int>>("clicks"); // row indexes
    QTest::addColumn<int>("alarmCount");
    QTest::addColumn<bool>("alarmRed");
    QTest::newRow("tick row 1") << QList<int>{0} << 1 << true;
    QTest::newRow("tick and untick row 1") << QList<int>{0, 0} << 0 << false;
    QTest::newRow("tick rows 1 and 3") << QList<int>{0, 2} << 2 << true;
    QTest::newRow("tick 1 and 3, untick 1") << QList<int>{0, 2, 0} << 1 << true;
    QTest::newRow("tick 1 and 3, untick both") << QList<int>{0, 2, 0, 2} << 0 << false;
  }
  void labelColoursFollowTicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, alarmCount);
    QFETCH(bool, alarmRed);
    QVERIFY(ChooseFromList(window->CBox_CAM, "3"));
    for (int row : clicks)
      ClickThroughWindow(window->CamAlarmBoxes[row]);
    QCOMPARE(window->AlarmCount, alarmCount);
    QVERIFY(alarmRed ? AlarmLabelsRed() : NormalLabelsRed());
  }

  void countResetsColoursAfterTicks() {
    QVERIFY(ChooseFromList(window->CBox_CAM, "2"));
    ClickThroughWindow(window->CamAlarmBoxes[0]);
    ClickThroughWindow(window->CamAlarmBoxes[1]);
    QVERIFY(AlarmLabelsRed());
    QVERIFY(ChooseFromList(window->CBox_CAM, "3"));
    QCOMPARE(window->AlarmCount, 0);
    QVERIFY(NormalLabelsRed());
  }

  // A tick set by code counts as well: the handler runs on every change.
  void tickByCodeRunsTheHandler() {
    window->CamAlarmBoxes[0]->setChecked(true);
    QCOMPARE(window->AlarmCount, 1);
    QVERIFY(AlarmLabelsRed());
  }
};

QTEST_MAIN(CameraRowsTest)
#include "test_camera_rows.moc"
