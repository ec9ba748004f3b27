// Raw events of the typed fields: which key presses type a digit, another
// character or none at all, and which focus changes count as leaving a
// field for another control.

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include "qt_warnings.h"
#include "ui/field_events.h"
#include "ui/typed_field.h"
#include "user_input.h"

// Lets Qt Test keep the enum in a QVariant, which addColumn and QFETCH need for the "typed"
// column.
Q_DECLARE_METATYPE(TypedCharacter)

class FieldEventsTest : public QObject {
  Q_OBJECT

private slots:
  void init() { QtWarningsFail(); }
  // Key presses as the window system reports them: key code, modifiers and
  // the text (which may be empty for Ctrl combinations on some platforms).
  void classifyKeyPress_data() {
    // Key and modifiers travel as int, a type QVariant already knows; the test turns the modifiers
    // back into Qt flags when it builds the event.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TypedCharacter>("typed");
    const auto none = TypedCharacter::None;
    const auto digit = TypedCharacter::DigitOrBackspace;
    const auto other = TypedCharacter::Other;
    const int plain = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("0") << int(Qt::Key_0) << plain << "0" << digit;
    QTest::newRow("9") << int(Qt::Key_9) << plain << "9" << digit;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << digit;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << plain << "\b" << digit;
    QTest::newRow("Shift+Backspace")
        << int(Qt::Key_Backspace) << int(Qt::ShiftModifier) << "\b" << digit;
    // The text here is DEL (0x7f), not "\b", and the result is Other. The Delete row with the same
    // text expects None, so the text alone can't decide; the key code counts too.
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\x7f" << other;
    QTest::newRow("letter") << int(Qt::Key_A) << plain << "a" << other;
    QTest::newRow("blank") << int(Qt::Key_Space) << plain << " " << other;
    // The window system reports the key as Key_Percent with the text "%", so nothing in the event
    // says 5.
    QTest::newRow("Shift+5 types %")
        << int(Qt::Key_Percent) << int(Qt::ShiftModifier) << "%" << other;
    QTest::newRow("full stop") << int(Qt::Key_Period) << plain << "." << other;
    QTest::newRow("Return") << int(Qt::Key_Return) << plain << "\r" << other;
    // Return and Esc count as characters even with an empty text, so they have to be recognised by
    // key code.
    QTest::newRow("Return without text") << int(Qt::Key_Return) << plain << "" << other;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << plain << "\x1b" << other;
    QTest::newRow("Esc without text") << int(Qt::Key_Escape) << plain << "" << other;
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << plain << QString(QChar(0xe9)) << other;
    // Unicode classes this and the fullwidth one as decimal digits, and QChar::isDigit() accepts
    // both. Only "0" to "9" may count as digits here.
    QTest::newRow("Arabic-Indic digit three")
        << int(Qt::Key_unknown) << plain << QString(QChar(0x0663)) << other;
    QTest::newRow("fullwidth digit one")
        << int(Qt::Key_unknown) << plain << QString(QChar(0xff11)) << other;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "\x16" << other;
    QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << ctrl << "" << other;
    QTest::newRow("Ctrl+X without text") << int(Qt::Key_X) << ctrl << "" << other;
    QTest::newRow("Ctrl+Z without text") << int(Qt::Key_Z) << ctrl << "" << other;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << "" << other;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << other;
    // The text is a plain "5", so Ctrl has to be considered before the text is tested for a digit.
    QTest::newRow("Ctrl+5 is no digit") << int(Qt::Key_5) << ctrl << "5" << other;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << plain << "" << none;
    QTest::newRow("Delete with DEL text") << int(Qt::Key_Delete) << plain << "\x7f" << none;
    QTest::newRow("Left") << int(Qt::Key_Left) << plain << "" << none;
    QTest::newRow("Home") << int(Qt::Key_Home) << plain << "" << none;
    QTest::newRow("Shift+End") << int(Qt::Key_End) << int(Qt::ShiftModifier) << "" << none;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << none;
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << ctrl << "" << none;
    // Tab carries the text "\t" but moves the focus instead of typing, so a text that isn't empty
    // does not by itself make a character.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << plain << "\t" << none;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << none;
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << none;
    QTest::newRow("F1") << int(Qt::Key_F1) << plain << "" << none;
  }
  void classifyKeyPress() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(TypedCharacter, typed);
    // The event is built by hand and never sent, so the result depends on these three values and
    // not on the platform's keyboard.
    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(ClassifyKeyPress(press), typed);
  }

  // The key handler sees the press before the field, and the field still
  // gets it.
  void keyHandlerRunsFirstAndSwallowsNothing() {
    QLineEdit field;
    // A start value the field never holds: an empty textSeen later shows both that the handler ran
    // and that the "4" was not yet in the field.
    QString textSeen = "not run";
    MakeTypedField(&field, [&](QKeyEvent *) { textSeen = field.text(); });
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    PressKey(&field, Qt::Key_4);
    QCOMPARE(textSeen, QString());
    QCOMPARE(field.text(), QString("4"));
  }

  // The focus leaves the field by each way a user has; only a move to
  // another control of the same window counts.
  void leavingTheField_data() {
    // "how" selects the branch in leavingTheField() by exact text, so a new row needs a matching
    // branch there or no focus will move.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("counts");
    QTest::newRow("mouse") << "click" << true;
    QTest::newRow("Tab") << "Tab" << true;
    QTest::newRow("Shift+Tab") << "Shift+Tab" << true;
    QTest::newRow("shortcut") << "Alt+N" << true;
    QTest::newRow("another window") << "other window" << false;
    QTest::newRow("context menu") << "right click" << false;
    QTest::newRow("menu bar") << "menu" << false;
  }
  void leavingTheField() {
    QFETCH(QString, how);
    QFETCH(bool, counts);
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *bar = new QMenuBar;
    bar->addMenu("&Menu")->addAction("Item");
    layout->setMenuBar(bar);
    auto *field = new QLineEdit;
    auto *label = new QLabel("&Next");
    auto *next = new QLineEdit;
    // The buddy makes Alt+N, from the "&Next" label, move the focus to this field.
    label->setBuddy(next);
    layout->addWidget(field);
    layout->addWidget(label);
    layout->addWidget(next);
    int leaves = 0;
    OnLeave(field, [&] { ++leaves; });
    host.show();
    // A window must be active before its fields can have the focus, so the clicks and keys have to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    ClickThroughWindow(field);
    QVERIFY(field->hasFocus());
    QCOMPARE(leaves, 0);
    // Declared outside its branch so that it lives until the last check; closing it earlier could
    // hand the activation back to the host.
    QWidget other;
    if (how == "click") {
      ClickThroughWindow(next);
    } else if (how == "Tab") {
      PressKey(&host, Qt::Key_Tab);
    } else if (how == "Shift+Tab") {
      ClickThroughWindow(next);
      // Clicking into the next field was itself a leave and has been counted. Resetting here
      // leaves only the Shift+Tab to count.
      leaves = 0;
      ClickThroughWindow(field);
      PressKey(&host, Qt::Key_Backtab, Qt::ShiftModifier);
      QVERIFY(!field->hasFocus());
    } else if (how == "Alt+N") {
      PressKey(&host, Qt::Key_N, Qt::AltModifier);
    } else if (how == "other window") {
      // Placed 40 pixels below the host's height so that the two windows don't overlap.
      other.setGeometry(host.geometry().translated(0, host.height() + 40));
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (how == "right click") {
      // The click goes to the host's native window, so the field's centre has to be given in the
      // host's coordinates.
      const QPoint at = field->mapTo(&host, field->rect().center());
      QTest::mouseClick(host.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
      // The popup may open a little later; QTRY_VERIFY keeps processing events until it is there,
      // so Escape isn't sent too early.
      QTRY_VERIFY(QApplication::activePopupWidget());
      PressKey(&host, Qt::Key_Escape);
    } else if (how == "menu") {
      QVERIFY(ChooseMenuItem(&host, "Menu"));
      QTRY_VERIFY(QApplication::activePopupWidget());
      PressKey(&host, Qt::Key_Escape);
      // The first Escape closes the open menu, the second one takes the keyboard away from the
      // menu bar.
      PressKey(&host, Qt::Key_Escape);
    }
    // These three ways must end in the next field. For Shift+Tab it is enough that the field lost
    // the focus, and the other rows don't move to another control.
    if (how == "click" || how == "Tab" || how == "Alt+N")
      QVERIFY(next->hasFocus());
    // Exactly one: a leave reported twice fails as well as a missing one, and the last three rows
    // must report none even after the popup has closed.
    QCOMPARE(leaves, counts ? 1 : 0);
  }
};

QTEST_MAIN(FieldEventsTest)
#include "test_field_events.moc"
