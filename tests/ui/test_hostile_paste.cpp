// Texts that reach the disk size and days fields without a typed key press.
// Pasted through the context menu, in both targets: the field the target
// reads gives exactly the expected result or error message, and an error
// leaves every previous result as it was; the other field is read-only, it
// offers no Paste, and even a text put there some other way is not read.
// Committed by an input method (dead keys, compose sequences, IMEs): each
// character counts as typed, so only digits get in.

#include <memory>
#include <optional>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "hostile_texts.h"
#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "visible_text.h"
#include "window_driver.h"

namespace {

// The run with regional settings whose decimal separator is a comma.
bool DecimalComma() { return qgetenv("RC_DECIMAL_COMMA") == "1"; }

} // namespace

class HostilePasteTest : public MainWindowFixture {
  Q_OBJECT

  // Every text the Calculate command may write.
  QStringList Results() const { return CalculateResults(*window); }

private slots:
  void initTestCase() {
    // The regional settings main() chose took effect.
    QVERIFY(TCalculator().CurrentDecimalSeparator() ==
            calc::DecimalSeparator(DecimalComma() ? ',' : '.'));
  }
  void pastedText_data() {
    QTest::addColumn<bool>("diskSize");
    QTest::addColumn<bool>("intoDays");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("results");
    // The results of the starting texts, "10" GB and "1" day.
    const QStringList kTenGigabytes{"0", DecimalComma() ? "3,3" : "3.3",
                                    DecimalComma() ? "Hr(s) [+/- 0,2 Hr(s)]"
                                                   : "Hr(s) [+/- 0.2 Hr(s)]"};
    const QStringList kOneDay{"72",
                              DecimalComma() ? "GB(s) [+/- 3,6 GB(s)]" : "GB(s) [+/- 3.6 GB(s)]"};
    for (const HostileText &row : DecimalComma() ? HostileTextsWithComma() : HostileTexts()) {
      const QByteArray name = Visible(row.text).toUtf8();
      QTest::addRow("record time, disk size field: %s", name.constData())
          << false << false << row.text << row.asDiskSize.message << row.asDiskSize.results;
      QTest::addRow("disk size, days field: %s", name.constData())
          << true << true << row.text << row.asDays.message << row.asDays.results;
      QTest::addRow("record time, days field (not read): %s", name.constData())
          << false << true << row.text << QString() << kTenGigabytes;
      QTest::addRow("disk size, disk size field (not read): %s", name.constData())
          << true << false << row.text << QString() << kOneDay;
    }
  }
  void pastedText() {
    QFETCH(bool, diskSize);
    QFETCH(bool, intoDays);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QFETCH(QStringList, results);
    if (diskSize)
      ClickThroughWindow(window->RB_HDD);
    // Results for an error to keep.
    QCOMPARE(PressCalculate(*window), 0);

    QLineEdit *field = intoDays ? window->Edit_Day : window->Edit_HDD;
    const bool read = diskSize == intoDays;
    const QString before = field->text();
    // The paste replaces the whole text, selected from the keyboard.
    ClickThroughWindow(field);
    TypeKeys(field, "<Home> <ShiftEnd>");
    QCOMPARE(field->selectedText(), before);
    if (read) {
      // An empty clipboard greys Paste out; more than 5 characters are
      // refused whole.
      QCOMPARE(PasteThroughContextMenu(field, pasted), std::optional<bool>(!pasted.isEmpty()));
      QCOMPARE(field->text(), !pasted.isEmpty() && pasted.size() <= 5 ? pasted : before);
    } else {
      QCOMPARE(PasteThroughContextMenu(field, pasted), std::optional<bool>(false));
      QCOMPARE(field->text(), before);
      // insert() ignores the read-only state (and the length limit, which
      // cannot take an edit of a read-only field back): the text is there,
      // unread.
      field->selectAll();
      field->insert(pasted);
      QCOMPARE(field->text(), pasted);
    }

    const QStringList kept = Results();
    QString shown;
    const int boxes = PressCalculate(*window, &shown);
    if (!message.isEmpty()) {
      QCOMPARE(boxes, 1);
      QCOMPARE(shown, message);
      QCOMPARE(Results(), kept);
      return;
    }
    QCOMPARE(boxes, 0);
    if (diskSize) {
      QCOMPARE(QStringList({window->Edit_HDD->text(), window->ALabel5->text()}), results);
      QCOMPARE(window->ALabel7->text(), QString("Hr(s)"));
    } else {
      QCOMPARE(
          QStringList({window->Edit_Day->text(), window->Edit_Hr->text(), window->ALabel7->text()}),
          results);
      QCOMPARE(window->ALabel5->text(), QString("GB(s)"));
    }
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("30"));
  }

  void committedText_data() {
    QTest::addColumn<bool>("diskSize");
    QTest::addColumn<QString>("before"); // typed first
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refusing"); // read-only after the last character
    QTest::newRow("digit") << false << "10"
                           << "5"
                           << "105" << false;
    QTest::newRow("two digits") << false << "10"
                                << "12"
                                << "1012" << false;
    QTest::newRow("accented letter") << false << "10" << QStringLiteral("é") << "10" << true;
    QTest::newRow("letter, then digit") << false << "10"
                                        << "x1"
                                        << "101" << false;
    QTest::newRow("digit, then letter") << false << "10"
                                        << "1x"
                                        << "101" << true;
    QTest::newRow("fullwidth digit") << false << "10" << QStringLiteral("１") << "10" << true;
    QTest::newRow("Arabic-Indic digit") << false << "10" << QStringLiteral("٣") << "10" << true;
    QTest::newRow("digits beyond 5 characters") << false << "1234"
                                                << "56"
                                                << "1234" << false;
    // The field is read-only when it would take the text: still 5 at most.
    QTest::newRow("full field: digit, then full stop") << true << "12345"
                                                       << "9."
                                                       << "12345" << true;
    QTest::newRow("days: exponent") << true << "1"
                                    << "e5"
                                    << "15" << false;
    QTest::newRow("days: minus") << true << "1"
                                 << "-"
                                 << "1" << true;
  }
  void committedText() {
    QFETCH(bool, diskSize);
    QFETCH(QString, before);
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QFETCH(bool, refusing);
    if (diskSize)
      ClickThroughWindow(window->RB_HDD);
    QLineEdit *field = diskSize ? window->Edit_Day : window->Edit_HDD;
    TypeIntoField(field, before);
    QCOMPARE(field->text(), before);
    // A dead key starts a composition, the next key completes it; the input
    // method sends both to the focus object.
    QVERIFY(field->hasFocus());
    QInputMethodEvent composing(QStringLiteral("´"), {});
    QApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    CommitText(committed);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->isReadOnly(), refusing);
  }
};

int main(int argc, char *argv[]) {
  // Regional settings with a full stop for the decimals, or with a comma
  // when RC_DECIMAL_COMMA is 1, set before Qt reads them.
  const char *locale = DecimalComma() ? "de_DE.UTF-8" : "C.UTF-8";
  qputenv("LC_ALL", locale);
  qputenv("LANG", locale);
  QApplication app(argc, argv);
  HostilePasteTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_hostile_paste.moc"
