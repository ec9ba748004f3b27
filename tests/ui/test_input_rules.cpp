// The input rules: the video standard rebuilding the rate lists, the audio
// tick, the two target switches, the digit filter of the typed fields, the
// rule that a field left empty gets "1", and the decimal separator.

#include <memory>

#include <QLocale>
#include <QTest>

#include "ui/Unit1.h"
#include "ui/decimal_separator.h"
#include "ui/text_colour.h"
#include "window_driver.h"

namespace {

QStringList Items(const QComboBox *box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i)
    items << box->itemText(i);
  return items;
}

QStringList Numbers(int count) {
  QStringList numbers;
  for (int i = 1; i <= count; ++i)
    numbers << QString::number(i);
  return numbers;
}

} // namespace

class InputRulesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TCalculator> window;

private slots:
  void init() {
    window = std::make_unique<TCalculator>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() { window.reset(); }

  void videoStandardRebuildsTheRateLists() {
    QVERIFY(ChooseFromList(window->CBox_RR, "12"));
    QVERIFY(ChooseFromList(window->ComboBox7, "PAL"));
    QCOMPARE(Items(window->ComboBox5), Numbers(50));
    QCOMPARE(Items(window->CBox_RR), Numbers(50));
    QCOMPARE(window->ComboBox5->currentText(), QString("25"));
    QCOMPARE(window->CBox_RR->currentText(), QString("50"));
    QVERIFY(ChooseFromList(window->ComboBox7, "NTSC"));
    QCOMPARE(Items(window->ComboBox5), Numbers(60));
    QCOMPARE(Items(window->CBox_RR), Numbers(60));
    QCOMPARE(window->ComboBox5->currentIndex(), 29);
    QCOMPARE(window->CBox_RR->currentIndex(), 59);
  }

  void audioTickEnablesItsSettings() {
    const QList<QWidget *> audio{window->ComboBox4, window->ComboBox6, window->GLabel3,
                                 window->GLabel4, window->GLabelA};
    ClickThroughWindow(window->CheckBox1);
    for (QWidget *control : audio)
      QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QCOMPARE(window->ComboBox6->currentText(), QString("Mono"));
    QCOMPARE(window->ComboBox4->currentText(), QString("22K"));
    ClickThroughWindow(window->CheckBox1);
    for (QWidget *control : audio)
      QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
  }

  void switchingToDiskSizeAndBack() {
    QCOMPARE(PressCalculate(*window), 0);
    const QString marginLabel = window->ALabel7->text();
    ClickThroughWindow(window->RB_HDD);
    QVERIFY(window->Edit_HDD->isReadOnly());
    QVERIFY(!window->Edit_Day->isReadOnly());
    QCOMPARE(TextColour(window->Edit_HDD), text_colour::kRed);
    QCOMPARE(TextColour(window->Edit_Day), text_colour::kPurple);
    QVERIFY(!window->Edit_Hr->isVisible());
    QVERIFY(window->ComBox_Hr->isVisible());
    QCOMPARE(window->Edit_Day->text(), QString("1"));
    QCOMPARE(window->Edit_Hr->text(), QString("0"));
    // The previous results stay until the next calculation.
    QCOMPARE(window->ALabel7->text(), marginLabel);
    QCOMPARE(window->CamRateEdits[0]->text(), QString("30"));

    QVERIFY(ChooseFromList(window->ComBox_Hr, "5"));
    ClickThroughWindow(window->RB_Time);
    QVERIFY(!window->Edit_HDD->isReadOnly());
    QVERIFY(window->Edit_Day->isReadOnly());
    QCOMPARE(TextColour(window->Edit_HDD), text_colour::kPurple);
    QCOMPARE(TextColour(window->Edit_Day), text_colour::kRed);
    QVERIFY(window->Edit_Hr->isVisible());
    QVERIFY(!window->ComBox_Hr->isVisible());
    QCOMPARE(window->Edit_HDD->text(), QString("10"));
    QCOMPARE(window->ComBox_Hr->currentIndex(), 0);
  }

  void clickingTheCheckedTargetChangesNothing() {
    TypeIntoField(window->Edit_HDD, "123");
    ClickThroughWindow(window->RB_Time);
    QCOMPARE(window->Edit_HDD->text(), QString("123"));
  }

  void digitFilter() {
    QLineEdit *hdd = window->Edit_HDD;
    TypeIntoField(hdd, "5");
    QTest::keyClick(hdd, Qt::Key_A);
    QCOMPARE(hdd->text(), QString("5"));
    QVERIFY(hdd->isReadOnly()); // a refused key leaves the field read-only
    QTest::keyClick(hdd, Qt::Key_Delete);
    QCOMPARE(hdd->text(), QString("5")); // still read-only: Delete does nothing
    QTest::keyClick(hdd, Qt::Key_7);
    QVERIFY(!hdd->isReadOnly());
    QCOMPARE(hdd->text(), QString("57"));
    QTest::keyClick(hdd, Qt::Key_Backspace);
    QCOMPARE(hdd->text(), QString("5"));
  }

  void refusedKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("letter") << int(Qt::Key_X) << int(Qt::NoModifier);
    QTest::newRow("blank") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("minus") << int(Qt::Key_Minus) << int(Qt::NoModifier);
    QTest::newRow("full stop") << int(Qt::Key_Period) << int(Qt::NoModifier);
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("undo") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  }
  void refusedKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QLineEdit *hdd = window->Edit_HDD;
    TypeIntoField(hdd, "42");
    hdd->selectAll();
    QTest::keyClick(hdd, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(hdd->text(), QString("42"));
    QVERIFY(hdd->isReadOnly());
  }

  void typedLengthIsLimited() {
    TypeIntoField(window->Edit_HDD, "1234567");
    QCOMPARE(window->Edit_HDD->text(), QString("12345"));
  }

  void outputFieldIgnoresTyping() {
    // Record time: the days field is an output, and stays read-only.
    ClickThroughWindow(window->Edit_Day);
    QTest::keyClicks(window->Edit_Day, "99");
    QCOMPARE(window->Edit_Day->text(), QString("1"));
    QVERIFY(window->Edit_Day->isReadOnly());
    // Disk size: the disk field ignores typing, the days field takes digits.
    ClickThroughWindow(window->RB_HDD);
    ClickThroughWindow(window->Edit_HDD);
    QTest::keyClicks(window->Edit_HDD, "99");
    QCOMPARE(window->Edit_HDD->text(), QString("10"));
    TypeIntoField(window->Edit_Day, "30");
    QCOMPARE(window->Edit_Day->text(), QString("30"));
  }

  void emptiedFieldGetsOneWhenLeft() {
    EraseField(window->Edit_HDD);
    QCOMPARE(window->Edit_HDD->text(), QString());
    // Clicking Calculate moves the focus first: the command reads "1".
    QCOMPARE(PressCalculate(*window), 0);
    QCOMPARE(window->Edit_HDD->text(), QString("1"));
    QCOMPARE(window->Edit_Hr->text(), QString("0.3"));

    ClickThroughWindow(window->RB_HDD);
    EraseField(window->Edit_Day);
    QTest::keyClick(window->Edit_Day, Qt::Key_Tab);
    QCOMPARE(window->Edit_Day->text(), QString("1"));
  }

  void fieldLeftForAnotherWindowStaysEmpty() {
    EraseField(window->Edit_HDD);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(window->Edit_HDD, &away);
    QCOMPARE(window->Edit_HDD->text(), QString());
    QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(window->Edit_HDD, &menu);
    QCOMPARE(window->Edit_HDD->text(), QString());
  }

  void rateBoxCompletionInPal() {
    QVERIFY(ChooseFromList(window->ComboBox7, "PAL"));
    QLineEdit *rate = window->ComboBox5->lineEdit();
    ClickThroughWindow(rate);
    QTest::keyClick(rate, Qt::Key_End);
    while (!rate->text().isEmpty())
      QTest::keyClick(rate, Qt::Key_Backspace);
    QTest::keyClick(rate, Qt::Key_5);
    QCOMPARE(window->ComboBox5->currentIndex(), 4);
    QCOMPARE(rate->text(), QString("5"));
    QTest::keyClick(rate, Qt::Key_5);
    QCOMPARE(rate->text(), QString("55"));
    QCOMPARE(window->ComboBox5->currentIndex(), -1);
    // The normal record rate is then 0: with no alarm and no audio the
    // record time divides by zero.
    QString shown;
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, QString("Floating point division by zero."));
  }

  void decimalSeparatorRule_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("English") << "en_US" << '.';
    QTest::newRow("German") << "de_DE" << ',';
    QTest::newRow("French") << "fr_FR" << ',';
    QTest::newRow("Arabic, not ASCII") << "ar_EG" << '.';
  }
  void decimalSeparatorRule() {
    QFETCH(QString, locale);
    QFETCH(char, separator);
    QCOMPARE(DecimalSeparatorOf(QLocale(locale)), separator);
  }
};

QTEST_MAIN(InputRulesTest)
#include "test_input_rules.moc"
