// What a screen reader can say about the windows, and the order Tab visits
// their controls: every control that shows has a name, the names tell the
// camera rows apart, every combo box is labelled, and Tab walks the settings,
// then the calculation, then the rows, forwards and backwards.

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "user_input.h"

namespace {

QAccessibleInterface *Accessible(QObject *object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The name a screen reader reads for a control, through the accessibility
// interface.
QString NameOf(QWidget *control) { return Accessible(control)->text(QAccessible::Name); }

// The captions of the labels that point to a control.
QStringList LabelsOf(QWidget *control) {
  QStringList captions;
  const auto relations = Accessible(control)->relations(QAccessible::Label);
  for (const auto &[label, relation] : relations)
    if (qobject_cast<QLabel *>(label->object()))
      captions << label->text(QAccessible::Name);
  return captions;
}

// What tells a control apart for a screen reader. A combo box's name on
// this platform is the item it shows; the reader announces the box by the
// labels that point to it.
QString IdentityOf(QWidget *control) {
  if (qobject_cast<QComboBox *>(control))
    return LabelsOf(control).join(' ');
  return NameOf(control);
}

// The controls of a window the user can see: everything but the plain
// container of the client area and the parts a combo box is made of.
QList<QWidget *> VisibleControls(QWidget *window) {
  QList<QWidget *> controls;
  for (QWidget *widget : window->findChildren<QWidget *>()) {
    if (!widget->isVisibleTo(window) || widget->parentWidget() == nullptr ||
        qobject_cast<QComboBox *>(widget->parentWidget()))
      continue;
    if (auto *main = qobject_cast<QMainWindow *>(window); main && widget == main->centralWidget())
      continue;
    controls << widget;
  }
  return controls;
}

QStringList RowTabStops(int rows) {
  QStringList names;
  for (int n = 1; n <= rows; ++n)
    names << QString("CamModeBox%1").arg(n) << QString("CamAlarmBox%1").arg(n);
  return names;
}

} // namespace

class AccessibilityTest : public MainWindowFixture {
  Q_OBJECT

  // Shows every row, the audio settings and the hours list.
  void ShowEverything() {
    QVERIFY(TabTo(window->CBox_CAM));
    PressKey(window.get(), Qt::Key_End);
    QCOMPARE(window->CBox_CAM->currentText(), QString("16"));
    ClickThroughWindow(window->CheckBox1);
    ClickThroughWindow(window->RB_HDD);
    QVERIFY(window->CheckBox1->isChecked());
    QVERIFY(window->RB_HDD->isChecked());
  }

  void ApplyState(const QString &state) {
    if (state == "everything shown")
      ShowEverything();
  }

private slots:
  // Named after the caption beside them; the rows by their camera number.
  // Combo boxes are read by their labels (comboBoxLabels).
  void names_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("RB_V2") << "RB_V2"
                           << "Version 1.53A & Up";
    QTest::newRow("CheckBox1 by its caption") << "CheckBox1"
                                              << "Enable Audio";
    QTest::newRow("ComboBox5's typed field") << "ComboBox5 field"
                                             << "Normal Record Rate in images per second";
    QTest::newRow("AButton by its caption") << "AButton"
                                            << "Calculate";
    QTest::newRow("Edit_Day") << "Edit_Day"
                              << "Record Time days";
    QTest::newRow("Edit_Hr") << "Edit_Hr"
                             << "Record Time hours";
    QTest::newRow("Edit_HDD") << "Edit_HDD"
                              << "HDD Size in GB";
    QTest::newRow("third row alarm") << "CamAlarmBox3"
                                     << "CAM3 alarm active";
    QTest::newRow("third row rate") << "CamRateEdit3"
                                    << "CAM3 images per second";
    QTest::newRow("last row alarm") << "CamAlarmBox16"
                                    << "CAM16 alarm active";
    QTest::newRow("last row rate") << "CamRateEdit16"
                                   << "CAM16 images per second";
  }
  void names() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    ShowEverything(); // the rows of 16 cameras and the hours list
    QWidget *widget = control == "ComboBox5 field" ? window->ComboBox5->lineEdit()
                                                   : window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(NameOf(widget), name);
  }

  // A combo box is read by the labels beside it, the units with it, and
  // then the item it shows.
  void comboBoxLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("ComboBox7") << "ComboBox7" << QStringList{"TV Standard :"};
    QTest::newRow("ComboBox4") << "ComboBox4" << QStringList{"Sampling Rate :", "Hz"};
    QTest::newRow("ComboBox5") << "ComboBox5" << QStringList{"Normal Record Rate :", "IPS"};
    QTest::newRow("CBox_RR") << "CBox_RR" << QStringList{"Alarm Record Rate :", "IPS"};
    QTest::newRow("ComBox_Hr") << "ComBox_Hr" << QStringList{"Hr(s)"};
    QTest::newRow("first row mode") << "CamModeBox1" << QStringList{"CAM1"};
    QTest::newRow("third row mode") << "CamModeBox3" << QStringList{"CAM3"};
  }
  void comboBoxLabels() {
    QFETCH(QString, control);
    QFETCH(QStringList, labels);
    ShowEverything();
    auto *box = window->findChild<QComboBox *>(control);
    QVERIFY(box);
    QCOMPARE(LabelsOf(box), labels);
    QCOMPARE(NameOf(box), box->currentText());
  }

  void everyVisibleControlIsNamed_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("at start") << "at start";
    QTest::newRow("everything shown") << "everything shown";
  }
  void everyVisibleControlIsNamed() {
    QFETCH(QString, state);
    ApplyState(state);
    QStringList focusableNames;
    for (QWidget *control : VisibleControls(window.get())) {
      const QString name = IdentityOf(control).trimmed();
      QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + " has no name"));
      if (control->focusPolicy() != Qt::NoFocus) {
        QVERIFY2(!focusableNames.contains(name), qPrintable("two controls are named " + name));
        focusableNames << name;
      }
    }
    // The rows' controls are among those checked.
    const int rows = window->CBox_CAM->currentIndex() + 1;
    QCOMPARE(focusableNames.filter(" alarm active").size(), rows);
  }

  void aboutDialogIsNamed() {
    TForm2 dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Accessible(&dialog)->text(QAccessible::Name), QString("About"));
    const QList<QWidget *> controls = VisibleControls(&dialog);
    QCOMPARE(controls.size(), 4); // the group and its three texts
    for (QWidget *control : controls)
      QVERIFY2(!NameOf(control).trimmed().isEmpty(), qPrintable(control->objectName()));
  }

  void tabOrder_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("order");
    // One radio button of each pair is a tab stop, the checked one; the
    // hours field and the rate fields are none; disabled and hidden
    // controls are skipped.
    QTest::newRow("at start") << "at start"
                              << (QStringList{"RB_V2", "ComboBox7", "CheckBox1", "CBox_CAM",
                                              "ComboBox5", "ComboBox1", "CBox_RR", "CBox_RQ",
                                              "AButton", "RB_Time", "Edit_Day", "Edit_HDD"}
                                  << RowTabStops(1));
    QTest::newRow("everything shown")
        << "everything shown"
        << (QStringList{"RB_V2", "ComboBox7", "CheckBox1", "ComboBox6", "ComboBox4", "CBox_CAM",
                        "ComboBox5", "ComboBox1", "CBox_RR", "CBox_RQ", "AButton", "Edit_Day",
                        "RB_HDD", "Edit_HDD", "ComBox_Hr"}
            << RowTabStops(16));
  }
  void tabOrder() {
    QFETCH(QString, state);
    QFETCH(QStringList, order);
    // The window starts with the focus on its first tab stop.
    QCOMPARE(QApplication::focusWidget(), window->RB_V2);
    ApplyState(state);
    QVERIFY(TabTo(window->RB_V2));

    QStringList forwards;
    for (int n = 0; n < order.size(); ++n) {
      QVERIFY(QApplication::focusWidget());
      forwards << QApplication::focusWidget()->objectName();
      QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }
    QCOMPARE(forwards, order);
    // Round the end back to the first control.
    QCOMPARE(QApplication::focusWidget(), window->RB_V2);

    QStringList backwards;
    for (int n = 0; n < order.size(); ++n) {
      QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
      QVERIFY(QApplication::focusWidget());
      backwards.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backwards, order);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
