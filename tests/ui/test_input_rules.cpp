// The input rules: the video standard rebuilding the rate lists, the audio
// tick, the two target switches, the digit filter of the typed fields, the
// rule that a field left empty gets "1", and the decimal separator.

#include <memory>

#include <optional>

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include "list_items.h"
#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/regional_separator.h"
#include "ui/text_colour.h"
#include "window_driver.h"

namespace {

QStringList Numbers(int count) {
  QStringList numbers;
  for (int i = 1; i <= count; ++i)
    numbers << QString::number(i);
  return numbers;
}

} // namespace

class InputRulesTest : public MainWindowFixture {
  Q_OBJECT

private slots:
  void videoStandardRebuildsTheRateLists() {
    QVERIFY(ChooseFromList(window->CBox_RR, "12"));
    QVERIFY(ChooseFromList(window->ComboBox7, "PAL"));
    QCOMPARE(ListItems(window->ComboBox5), Numbers(50));
    QCOMPARE(ListItems(window->CBox_RR), Numbers(50));
    QCOMPARE(window->ComboBox5->currentText(), QString("25"));
    QCOMPARE(window->CBox_RR->currentText(), QString("50"));
    QVERIFY(ChooseFromList(window->ComboBox7, "NTSC"));
    QCOMPARE(ListItems(window->ComboBox5), Numbers(60));
    QCOMPARE(ListItems(window->CBox_RR), Numbers(60));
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
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("30"));

    QVERIFY(ChooseFromList(window->ComBox_Hr, "5"));
    TypeIntoField(window->Edit_Day, "3");
    QCOMPARE(PressCalculate(*window), 0);
    const QString diskLabel = window->ALabel5->text();
    QVERIFY(diskLabel.startsWith("GB(s) [+/- "));
    ClickThroughWindow(window->RB_Time);
    QVERIFY(!window->Edit_HDD->isReadOnly());
    QVERIFY(window->Edit_Day->isReadOnly());
    QCOMPARE(TextColour(window->Edit_HDD), text_colour::kPurple);
    QCOMPARE(TextColour(window->Edit_Day), text_colour::kRed);
    QVERIFY(window->Edit_Hr->isVisible());
    QVERIFY(!window->ComBox_Hr->isVisible());
    QCOMPARE(window->Edit_HDD->text(), QString("10"));
    QCOMPARE(window->ComBox_Hr->currentIndex(), 0);
    // The days and the margin labels of the disk size stay as they were.
    QCOMPARE(window->Edit_Day->text(), QString("3"));
    QCOMPARE(window->ALabel5->text(), diskLabel);
    QCOMPARE(window->ALabel7->text(), QString("Hr(s)"));
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("30"));
  }

  void clickingTheCheckedTargetChangesNothing() {
    TypeIntoField(window->Edit_HDD, "123");
    ClickThroughWindow(window->RB_Time);
    QCOMPARE(window->Edit_HDD->text(), QString("123"));
  }

  void digitFilter() {
    QLineEdit *hdd = window->Edit_HDD;
    TypeIntoField(hdd, "5");
    PressKey(hdd, Qt::Key_A);
    QCOMPARE(hdd->text(), QString("5"));
    QVERIFY(hdd->isReadOnly()); // a refused key leaves the field read-only
    PressKey(hdd, Qt::Key_Delete);
    QCOMPARE(hdd->text(), QString("5")); // still read-only: Delete does nothing
    // Pasting has no effect either: the read-only field offers no Paste.
    QCOMPARE(PasteThroughContextMenu(hdd, "9"), std::optional<bool>(false));
    QCOMPARE(hdd->text(), QString("5"));
    PressKey(hdd, Qt::Key_7);
    QVERIFY(!hdd->isReadOnly());
    QCOMPARE(hdd->text(), QString("57"));
    PressKey(hdd, Qt::Key_Backspace);
    QCOMPARE(hdd->text(), QString("5"));
    // Pasting through the context menu types no character: not filtered.
    QCOMPARE(PasteThroughContextMenu(hdd, "x"), std::optional<bool>(true));
    QCOMPARE(hdd->text(), QString("5x"));
  }

  // A key pressed with the whole text "42" selected, in the current input
  // field, editable or read-only after a refused key.
  void keysInTheInputField_data() {
    QTest::addColumn<bool>("diskSize"); // the input field is Edit_Day
    QTest::addColumn<bool>("refusedBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // "" lets Qt Test derive it from the key
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("readOnly");
    const int plain = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // Typed characters other than digits are refused and leave it read-only.
    row("letter") << false << false << int(Qt::Key_X) << plain << ""
                  << "42" << true;
    row("blank") << false << false << int(Qt::Key_Space) << plain << ""
                 << "42" << true;
    row("minus") << false << false << int(Qt::Key_Minus) << plain << ""
                 << "42" << true;
    row("full stop") << false << false << int(Qt::Key_Period) << plain << ""
                     << "42" << true;
    row("comma") << false << false << int(Qt::Key_Comma) << plain << ""
                 << "42" << true;
    row("Return") << false << false << int(Qt::Key_Return) << plain << ""
                  << "42" << true;
    row("Esc") << false << false << int(Qt::Key_Escape) << plain << ""
               << "42" << true;
    row("e acute") << false << false << int(Qt::Key_Eacute) << plain << QString(QChar(0xe9)) << "42"
                   << true;
    row("Arabic-Indic digit") << false << false << int(Qt::Key_unknown) << plain
                              << QString(QChar(0x0663)) << "42" << true;
    row("Ctrl+V") << false << false << int(Qt::Key_V) << ctrl << ""
                  << "42" << true;
    row("Ctrl+X") << false << false << int(Qt::Key_X) << ctrl << ""
                  << "42" << true;
    row("Ctrl+Z") << false << false << int(Qt::Key_Z) << ctrl << ""
                  << "42" << true;
    row("Ctrl+Backspace") << false << false << int(Qt::Key_Backspace) << ctrl << ""
                          << "42" << true;
    row("letter in the days") << true << false << int(Qt::Key_X) << plain << ""
                              << "42" << true;
    // Digits and Backspace get through, also after a refused key.
    row("digit") << false << false << int(Qt::Key_7) << plain << ""
                 << "7" << false;
    row("Backspace") << false << false << int(Qt::Key_Backspace) << plain << ""
                     << "" << false;
    row("digit after a refusal") << false << true << int(Qt::Key_7) << plain << ""
                                 << "7" << false;
    row("Backspace after a refusal") << false << true << int(Qt::Key_Backspace) << plain << ""
                                     << "" << false;
    row("digit in the days after a refusal") << true << true << int(Qt::Key_3) << plain << ""
                                             << "3" << false;
    // Keys that type no character leave the state as it is.
    row("Delete") << false << false << int(Qt::Key_Delete) << plain << ""
                  << "" << false;
    row("Delete after a refusal") << false << true << int(Qt::Key_Delete) << plain << ""
                                  << "42" << true;
    row("Left after a refusal") << false << true << int(Qt::Key_Left) << plain << ""
                                << "42" << true;
    row("Shift after a refusal") << false << true << int(Qt::Key_Shift) << int(Qt::ShiftModifier)
                                 << ""
                                 << "42" << true;
  }
  void keysInTheInputField() {
    QFETCH(bool, diskSize);
    QFETCH(bool, refusedBefore);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, readOnly);
    if (diskSize)
      ClickThroughWindow(window->RB_HDD);
    QLineEdit *field = diskSize ? window->Edit_Day : window->Edit_HDD;
    // Something to paste, so that a paste getting through would show.
    QGuiApplication::clipboard()->setText("9");
    TypeIntoField(field, "42");
    if (refusedBefore) {
      PressKey(field, Qt::Key_Q);
      QVERIFY(field->isReadOnly());
    }
    // Selecting types nothing: the state stays.
    PressKey(field, Qt::Key_Home);
    PressKey(field, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), QString("42"));
    QCOMPARE(field->isReadOnly(), refusedBefore);
    const auto keyModifiers = Qt::KeyboardModifiers(modifiers);
    if (text.isEmpty())
      PressKey(field, Qt::Key(key), keyModifiers);
    else
      PressKey(field, Qt::Key(key), text, keyModifiers);
    QCOMPARE(field->text(), result);
    QCOMPARE(field->isReadOnly(), readOnly);
  }

  void typedLengthIsLimited() {
    TypeIntoField(window->Edit_HDD, "1234567");
    QCOMPARE(window->Edit_HDD->text(), QString("12345"));
  }

  void outputFieldIgnoresTyping() {
    // Record time: the days field is an output, and stays read-only.
    ClickThroughWindow(window->Edit_Day);
    TypeText(window->Edit_Day, "99");
    QCOMPARE(window->Edit_Day->text(), QString("1"));
    QVERIFY(window->Edit_Day->isReadOnly());
    // Disk size: the disk field ignores typing, the days field takes digits.
    ClickThroughWindow(window->RB_HDD);
    ClickThroughWindow(window->Edit_HDD);
    TypeText(window->Edit_HDD, "99");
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
    PressKey(window->Edit_Day, Qt::Key_Tab);
    QCOMPARE(window->Edit_Day->text(), QString("1"));
  }

  void fieldLeftForAnotherWindowStaysEmpty() {
    EraseField(window->Edit_HDD);
    // The user switches to another program's window and back.
    QWidget other;
    other.setGeometry(10, 10, 200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(window->Edit_HDD->text(), QString());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(window->Edit_HDD->hasFocus());
    QCOMPARE(window->Edit_HDD->text(), QString());
    // "About" from the menu bar: the modal dialog takes the focus.
    TForm2 about;
    Form2 = &about;
    bool emptyWhileOpen = false;
    QTimer::singleShot(0, &about, [&] {
      emptyWhileOpen = window->Edit_HDD->text().isEmpty();
      about.close();
    });
    QVERIFY(ChooseMenuItem(window.get(), "About"));
    Form2 = nullptr;
    QVERIFY(emptyWhileOpen);
    QCOMPARE(window->Edit_HDD->text(), QString());
    // The field's own context menu takes the focus too: pasting into the
    // emptied field gives the pasted text alone.
    QCOMPARE(PasteThroughContextMenu(window->Edit_HDD, "25"), std::optional<bool>(true));
    QCOMPARE(window->Edit_HDD->text(), QString("25"));
  }

  void rateBoxCompletionInPal() {
    QVERIFY(ChooseFromList(window->ComboBox7, "PAL"));
    const QLineEdit *rate = window->ComboBox5->lineEdit();
    EraseField(window->ComboBox5);
    PressKey(window.get(), Qt::Key_5);
    QCOMPARE(window->ComboBox5->currentIndex(), 4);
    QCOMPARE(rate->text(), QString("5"));
    PressKey(window.get(), Qt::Key_5);
    QCOMPARE(rate->text(), QString("55"));
    QCOMPARE(window->ComboBox5->currentIndex(), -1);
    // The normal record rate is then 0: with no alarm and no audio the
    // record time divides by zero.
    QString shown;
    QCOMPARE(PressCalculate(*window, &shown), 1);
    QCOMPARE(shown, QString("Floating point division by zero."));
  }

  // The user's decimal point, when it is one character, as the text the
  // calculation writes and reads.
  void decimalSeparatorOfLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("English (US)") << "en_US"
                                  << ".";
    QTest::newRow("English (India)") << "en_IN"
                                     << ".";
    QTest::newRow("German") << "de_DE"
                            << ",";
    QTest::newRow("French") << "fr_FR"
                            << ",";
    QTest::newRow("French (Switzerland)") << "fr_CH"
                                          << ",";
    QTest::newRow("Arabic (Egypt)") << "ar_EG"
                                    << "\u066B";
    QTest::newRow("Arabic (Saudi Arabia)") << "ar_SA"
                                           << "\u066B";
    QTest::newRow("Arabic (United Arab Emirates)") << "ar_AE"
                                                   << ".";
    QTest::newRow("Persian") << "fa_IR"
                             << "\u066B";
    QTest::newRow("Pashto") << "ps_AF"
                            << "\u066B";
  }
  void decimalSeparatorOfLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromUtf8(SeparatorForLocale(QLocale(locale)).Utf8()), separator);
  }

  // No locale of Qt's data has a decimal point of more than one character;
  // the rule for one is checked on the text itself.
  void decimalSeparatorOfText_data() {
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("separator");
    QTest::newRow("full stop") << "."
                               << ".";
    QTest::newRow("comma") << ","
                           << ",";
    QTest::newRow("Arabic decimal separator") << "\u066B"
                                              << "\u066B";
    QTest::newRow("one character beyond U+FFFF") << "\U00010101"
                                                 << "\U00010101";
    QTest::newRow("two characters") << "\u066B\u066B"
                                    << ".";
    QTest::newRow("two ASCII characters") << ",,"
                                          << ".";
    QTest::newRow("a character and a combining mark") << ",\u0301"
                                                      << ".";
    QTest::newRow("none") << ""
                          << ".";
    QTest::newRow("blank") << " "
                           << ".";
    QTest::newRow("no-break space") << "\u00A0"
                                    << ".";
    QTest::newRow("control character") << "\t"
                                       << ".";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << ".";
    // Characters of a number's text, or invisible ones, would change or hide
    // the number: the same rule as the command line's --separator.
    QTest::newRow("digit") << "5"
                           << ".";
    QTest::newRow("Arabic-Indic digit") << "\u0663"
                                        << ".";
    QTest::newRow("minus") << "-"
                           << ".";
    QTest::newRow("exponent's e") << "e"
                                  << ".";
    QTest::newRow("left-to-right mark") << "\u200E"
                                        << ".";
    QTest::newRow("combining mark alone") << "\u0301"
                                          << ".";
  }
  void decimalSeparatorOfText() {
    QFETCH(QString, decimalPoint);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromUtf8(SeparatorForDecimalPoint(decimalPoint).Utf8()), separator);
  }
};

QTEST_MAIN(InputRulesTest)
#include "test_input_rules.moc"
