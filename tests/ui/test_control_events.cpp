// When handlers run: the rules of combo boxes, check boxes, radio buttons,
// push buttons and menu items, driven by user input and by code.

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "qt_warnings.h"
#include "ui/control_events.h"
#include "ui/type_ahead_combo_box.h"
#include "user_input.h"

namespace {

// Counts its runs so that a test can compare them after each step. Deriving from QObject lets it
// be the receiver of a member function handler; the tests that need two counters pass a lambda and
// the host instead.
class Receiver : public QObject {
public:
  int runs = 0;
  void Handler() { ++runs; }
};

} // namespace

// Each test builds its controls in a fresh host window, connects a handler, shows the window, then
// drives the controls and compares the count.
class ControlEventsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> host;
  QVBoxLayout *layout = nullptr;

  // Takes a control made without a parent. The layout is installed on the host, so adding the
  // control makes the host its parent and owner. The control's own type is returned, which lets a
  // test create and keep it in one statement.
  template <class Control>
  Control *Add(Control *control) {
    layout->addWidget(control);
    return control;
  }

  // Called after the controls are added, since mouse input needs a window on the screen. A failed
  // check here returns from this helper only; the calling test runs on, already marked as failed.
  void Show() {
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
  }

private slots:
  // Qt Test runs this before each test function, so no control or connection carries over to the
  // next one.
  void init() {
    QtWarningsFail();
    host = std::make_unique<QWidget>();
    layout = new QVBoxLayout(host.get());
  }
  void cleanup() { host.reset(); }

  void comboBoxRunsOnUserSelectionsOnly() {
    auto *box = Add(new QComboBox);
    box->addItems({"a", "b", "c"});
    Receiver receiver;
    OnUserSelection(box, &receiver, &Receiver::Handler);
    Show();

    // The index goes from 0 to 2, to -1 when cleared, and back to 0 when items fill the empty box:
    // three real changes, none made by the user.
    box->setCurrentIndex(2);
    box->clear();
    box->addItems({"a", "b", "c"});
    QCOMPARE(receiver.runs, 0);

    QVERIFY(ChooseFromList(box, "b"));
    QCOMPARE(receiver.runs, 1);
    QVERIFY(ChooseFromList(box, "b")); // the same item again still counts
    QCOMPARE(receiver.runs, 2);
    PressKey(box, Qt::Key_Down); // keyboard on the closed box
    QCOMPARE(box->currentText(), QString("c"));
    QCOMPARE(receiver.runs, 3);
  }

  void editableComboBoxRunsOnTypedText() {
    auto *plain = Add(new QComboBox);
    plain->setEditable(true);
    plain->addItems({"10", "20"});
    auto *typeAhead = Add(new TypeAheadComboBox);
    typeAhead->addItems({"10", "20"});
    int plainRuns = 0;
    int typeAheadRuns = 0;
    OnUserSelection(plain, host.get(), [&] { ++plainRuns; });
    OnUserSelection(typeAhead, host.get(), [&] { ++typeAheadRuns; });
    Show();

    plain->setEditText("99");
    typeAhead->setEditText("99");
    typeAhead->setCurrentIndex(1);
    QCOMPARE(plainRuns, 0);
    QCOMPARE(typeAheadRuns, 0);

    ClickThroughWindow(plain);
    // Selecting the text changes nothing, so the single typed character gives the one run,
    // although "7" matches no item.
    TypeKeys(plain, "<SelAll> 7");
    QCOMPARE(plainRuns, 1);
    ClickThroughWindow(typeAhead);
    // Typing and completion together count as one run, not two.
    TypeKeys(typeAhead, "<SelAll> 2"); // completes "20"
    QCOMPARE(typeAheadRuns, 1);
    TypeKeys(typeAhead, "5"); // "205": no item
    QCOMPARE(typeAheadRuns, 2);
    TypeKeys(typeAhead, "<BS>");
    QCOMPARE(typeAheadRuns, 3);
  }

  void checkBoxRunsOnEveryChangeOfState() {
    auto *box = Add(new QCheckBox("x"));
    Receiver receiver;
    OnStateChange(box, &receiver, &Receiver::Handler);
    Show();

    box->setChecked(true);
    QCOMPARE(receiver.runs, 1);
    box->setChecked(true); // already ticked: no change
    QCOMPARE(receiver.runs, 1);
    ClickThroughWindow(box);
    QVERIFY(!box->isChecked());
    QCOMPARE(receiver.runs, 2);
    box->setChecked(false);
    QCOMPARE(receiver.runs, 2);
  }

  void radioButtonRunsWhenItBecomesChecked() {
    auto *first = Add(new QRadioButton("first"));
    auto *second = Add(new QRadioButton("second"));
    // Checked before the handlers are connected, so this setup is not counted.
    first->setChecked(true);
    int firstRuns = 0;
    int secondRuns = 0;
    OnBecomingChecked(first, host.get(), [&] { ++firstRuns; });
    OnBecomingChecked(second, host.get(), [&] { ++secondRuns; });
    Show();

    ClickThroughWindow(first); // already checked
    QCOMPARE(firstRuns, 0);
    // Radio buttons with the same parent exclude each other, so this click also unchecks the first
    // one.
    ClickThroughWindow(second);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    QCOMPARE(secondRuns, 1);
    QCOMPARE(firstRuns, 0);  // losing the check runs nothing
    first->setChecked(true); // by code
    QCOMPARE(firstRuns, 1);
    QCOMPARE(secondRuns, 1);
  }

  void buttonAndMenuItemRunOnEachUse() {
    auto *button = Add(new QPushButton("go"));
    QAction item("About");
    // The menu bar does not own the action, which is a local and leaves the bar when the test
    // returns, before cleanup deletes the host.
    Add(new QMenuBar)->addAction(&item);
    Receiver buttonReceiver;
    Receiver itemReceiver;
    OnClick(button, &buttonReceiver, &Receiver::Handler);
    OnTriggered(&item, &itemReceiver, &Receiver::Handler);
    Show();

    ClickThroughWindow(button);
    ClickThroughWindow(button);
    QCOMPARE(buttonReceiver.runs, 2);
    QVERIFY(ChooseMenuItem(host.get(), "About"));
    QVERIFY(ChooseMenuItem(host.get(), "About"));
    QCOMPARE(itemReceiver.runs, 2);
  }

  // The receiver is the connection's context: once it is gone its handler
  // no longer runs.
  void connectionEndsWithTheReceiver() {
    auto *button = Add(new QPushButton("go"));
    int runs = 0;
    auto receiver = std::make_unique<QObject>();
    OnClick(button, receiver.get(), [&runs] { ++runs; });
    Show();
    ClickThroughWindow(button);
    receiver.reset();
    ClickThroughWindow(button);
    QCOMPARE(runs, 1);
  }
};

QTEST_MAIN(ControlEventsTest)
#include "test_control_events.moc"
