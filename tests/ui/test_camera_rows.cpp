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
    for (const TCalculator::TCameraRow &row : window->CameraRows()) {
      const bool shown = row.Label->isVisible();
      // All four controls of a row are shown or hidden together.
      if (row.ModeBox->isVisible() != shown || row.AlarmBox->isVisible() != shown ||
          row.RateEdit->isVisible() != shown)
        return -1;
      visible += shown ? 1 : 0;
    }
    return visible;
  }

  int TickedBoxes() const {
    int ticked = 0;
    for (const TCalculator::TCameraRow &row : window->CameraRows())
      ticked += row.AlarmBox->isChecked() ? 1 : 0;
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
      QCOMPARE(window->CameraRow(i).Label->text(), QStringLiteral("CAM%1").arg(i + 1));
      QCOMPARE(window->CameraRow(i).ModeBox->currentText(), QString("INTERLEAVED"));
      QCOMPARE(window->CameraRow(i).ModeBox->isEditable(), false);
      QCOMPARE(window->CameraRow(i).AlarmBox->isChecked(), false);
      QCOMPARE(window->CameraRow(i).AlarmBox->text(), QString());
      QCOMPARE(window->CameraRow(i).RateEdit->text(), QString());
    }
    const QStringList modes{"NORMAL", "DOUBLE", "INTERLEAVED", "EXCLUSIVE"};
    for (int m = 0; m < modes.size(); ++m)
      QCOMPARE(window->CameraRow(15).ModeBox->itemText(m), modes[m]);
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
    QLabel *label = window->CameraRow(row).Label;
    QComboBox *modeBox = window->CameraRow(row).ModeBox;
    QCheckBox *alarmBox = window->CameraRow(row).AlarmBox;
    QLineEdit *rateEdit = window->CameraRow(row).RateEdit;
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
      QCOMPARE(window->CameraRow(i).RateEdit->text(), QString());
  }

  void countSetByCodeRunsNothing() {
    window->CBox_CAM->setCurrentIndex(5);
    QCOMPARE(VisibleRows(), 1);
  }

  // A new count clears every tick and rate field, also when the same count is
  // chosen again; the mode choices stay, also across hiding.
  void countClearsTicksAndRatesKeepsModes() {
    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QVERIFY(ChooseFromList(window->CameraRow(2).ModeBox, "EXCLUSIVE"));
    QVERIFY(ChooseFromList(window->CameraRow(3).ModeBox, "NORMAL"));
    ClickThroughWindow(window->CameraRow(0).AlarmBox);
    ClickThroughWindow(window->CameraRow(2).AlarmBox);
    QCOMPARE(window->AlarmCount, 2);
    for (int i = 0; i < 4; ++i)
      window->CameraRow(i).RateEdit->setText("7.5"); // as a calculation leaves them

    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QCOMPARE(TickedBoxes(), 0);
    QCOMPARE(window->AlarmCount, 0);
    QVERIFY(NormalLabelsRed());
    for (int i = 0; i < 4; ++i)
      QCOMPARE(window->CameraRow(i).RateEdit->text(), QString());

    ClickThroughWindow(window->CameraRow(3).AlarmBox);
    window->CameraRow(3).RateEdit->setText("30");
    QVERIFY(ChooseFromList(window->CBox_CAM, "2"));
    QCOMPARE(VisibleRows(), 2);
    QCOMPARE(TickedBoxes(), 0);
    QCOMPARE(window->CameraRow(3).RateEdit->text(), QString());
    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QCOMPARE(window->CameraRow(2).ModeBox->currentText(), QString("EXCLUSIVE"));
    QCOMPARE(window->CameraRow(3).ModeBox->currentText(), QString("NORMAL"));
    QCOMPARE(window->CameraRow(0).ModeBox->currentText(), QString("INTERLEAVED"));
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
      ClickThroughWindow(window->CameraRow(row).AlarmBox);
    QCOMPARE(window->AlarmCount, alarmCount);
    QVERIFY(alarmRed ? AlarmLabelsRed() : NormalLabelsRed());
  }

  void countResetsColoursAfterTicks() {
    QVERIFY(ChooseFromList(window->CBox_CAM, "2"));
    ClickThroughWindow(window->CameraRow(0).AlarmBox);
    ClickThroughWindow(window->CameraRow(1).AlarmBox);
    QVERIFY(AlarmLabelsRed());
    QVERIFY(ChooseFromList(window->CBox_CAM, "3"));
    QCOMPARE(window->AlarmCount, 0);
    QVERIFY(NormalLabelsRed());
  }

  // A tick set by code counts as well: the handler runs on every change.
  void tickByCodeRunsTheHandler() {
    window->CameraRow(0).AlarmBox->setChecked(true);
    QCOMPARE(window->AlarmCount, 1);
    QVERIFY(AlarmLabelsRed());
  }
};

QTEST_MAIN(CameraRowsTest)
#include "test_camera_rows.moc"
