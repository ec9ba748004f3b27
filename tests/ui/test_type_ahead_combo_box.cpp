// Typing into the editable rate box: completion from its list, Backspace and
// other edits leaving the list without a selection, and leaving the field
// never selecting an item by its text.

#include <memory>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "qt_warnings.h"
#include "ui/type_ahead_combo_box.h"
#include "user_input.h"

namespace {

// Both ends are included, so item n stands at index n - first: in Numbers(1, 60) the text "30" has
// index 29. With last below first the list is empty.
QStringList Numbers(int first, int last) {
  QStringList numbers;
  for (int n = first; n <= last; ++n)
    numbers << QString::number(n);
  return numbers;
}

// The order matters to the rows below: "Best" (0) and "Basic" (3) share their first letter, so a
// lone "b" shows which of them the lookup takes.
const QStringList kQualities{"Best", "High", "Standard", "Basic"};

} // namespace

class TypeAheadComboBoxTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> host;
  // Both are owned by host once the layout has taken them in; they dangle between cleanup() and
  // the next init().
  TypeAheadComboBox *box = nullptr;
  QLineEdit *other = nullptr;

  // Appends to the box, which is empty here because init() builds a new one for every data row.
  // The second argument is an index, not a rate.
  void Fill(const QStringList &items, int selected) {
    box->addItems(items);
    box->setCurrentIndex(selected);
  }

private slots:
  // Runs before each data row. The focus it leaves in the box is what the typed keys and the
  // committed text rely on.
  void init() {
    QtWarningsFail();
    host = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(host.get());
    box = new TypeAheadComboBox;
    other = new QLineEdit;
    layout->addWidget(box);
    layout->addWidget(other);
    host->show();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    ClickThroughWindow(box); // into the field: the focus goes to the box
    QVERIFY(box->hasFocus());
  }
  // Deletes the box, the line edit and the layout with their parent, also after a failed check.
  void cleanup() { host.reset(); }

  void typing_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("completed"); // the selected remainder
    const QStringList rates = Numbers(1, 60);
    QTest::newRow("emptied, then 5") << rates << 29 << "<End> <BS> <BS> 5"
                                     << "5" << 4 << "";
    // The first 5 is the whole of item "5", so nothing is left selected and the second 5 appends:
    // "55", index 54.
    QTest::newRow("5 then 5") << rates << 29 << "<End> <BS> <BS> 5 5"
                              << "55" << 54 << "";
    // The 6 alone finds an item; the 1 must then drop that selection while the text stays.
    QTest::newRow("61 begins no item") << rates << 29 << "<End> <BS> <BS> 6 1"
                                       << "61" << -1 << "";
    QTest::newRow("whole text selected") << rates << 29 << "<SelAll> 4"
                                         << "4" << 3 << "";
    // Nothing selected: the whole text plus the character is looked up
    // ("302"); no item, so the character goes in at the caret.
    QTest::newRow("caret at the start") << rates << 29 << "<Home> 2"
                                        << "230" << -1 << "";
    QTest::newRow("Backspace") << rates << 29 << "<End> <BS>"
                               << "3" << -1 << "";
    // The text is unchanged, yet the selection still goes.
    QTest::newRow("Backspace deleting nothing") << rates << 29 << "<Home> <BS>"
                                                << "30" << -1 << "";
    QTest::newRow("Delete") << rates << 29 << "<Home> <Del>"
                            << "0" << -1 << "";
    // What remains, "5", is exactly the item at index 4, and Return must still not select it.
    QTest::newRow("Return selects nothing") << rates << 29 << "<End> <BS> <BS> 5 5 <BS> <Return>"
                                            << "5" << -1 << "";
    // Case is ignored in the lookup, and the text takes the item's spelling: "s" becomes "S".
    QTest::newRow("completes the rest") << kQualities << 1 << "<SelAll> s"
                                        << "Standard" << 2 << "tandard";
    // The b gives "Best" with "est" selected; the a is then looked up as "Ba", not "Besta", and
    // finds "Basic".
    QTest::newRow("looks up in front of the completion") << kQualities << 1 << "<SelAll> b a"
                                                         << "Basic" << 3 << "sic";
    // The box starts on "Basic", which also begins with B; a search from the current item would
    // stay there.
    QTest::newRow("first item from the top") << kQualities << 3 << "<SelAll> B"
                                             << "Best" << 0 << "est";
    // After b and a the field holds "Basic" with "sic" selected. The x replaces that remainder,
    // and the capital B from the item stays.
    QTest::newRow("no item replaces the completion") << kQualities << 1 << "<SelAll> b a x"
                                                     << "Bax" << -1 << "";
  }
  void typing() {
    QFETCH(QStringList, items);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, selection);
    QFETCH(QString, completed);
    Fill(items, start);
    TypeKeys(host.get(), keys);
    const QLineEdit *edit = box->lineEdit();
    QCOMPARE(edit->text(), text);
    QCOMPARE(box->currentIndex(), selection);
    QCOMPARE(edit->selectedText(), completed);
  }

  // Text an input method commits completes like typed keys, character by
  // character.
  void inputMethodCommit_data() {
    QTest::addColumn<QStringList>("commits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection");
    QTest::newRow("2 then 5") << QStringList{"2", "5"} << "25" << 24;
    // One event carrying two characters must end at the same item as two events.
    QTest::newRow("25 at once") << QStringList{"25"} << "25" << 24;
    QTest::newRow("61 begins no item") << QStringList{"61"} << "61" << -1;
    QTest::newRow("a letter") << QStringList{QString(QChar(0xe4))} << QString(QChar(0xe4)) << -1;
  }
  void inputMethodCommit() {
    QFETCH(QStringList, commits);
    QFETCH(QString, text);
    QFETCH(int, selection);
    Fill(Numbers(1, 60), 29);
    // Empties the field, so that the first commit is looked up alone and not after "30".
    TypeKeys(host.get(), "<End> <BS> <BS>");
    for (const QString &commit : commits)
      CommitText(commit);
    QCOMPARE(box->lineEdit()->text(), text);
    QCOMPARE(box->currentIndex(), selection);
  }

  void leavingTheFieldSelectsNothing() {
    Fill(Numbers(1, 60), 29);
    TypeKeys(host.get(), "<End> <BS>"); // "3", an item's exact text
    ClickThroughWindow(other);
    // Without the focus having moved, the checks below would pass without testing anything.
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->lineEdit()->text(), QString("3"));
  }

  void choosingFromTheListSelectsAgain() {
    Fill(Numbers(1, 60), 29);
    TypeKeys(host.get(), "<End> <BS> <BS> 6 1");
    QCOMPARE(box->currentIndex(), -1);
    // Starts from no current item, so the list is walked from its first entry to index 44.
    QVERIFY(ChooseFromList(box, "45"));
    QCOMPARE(box->currentIndex(), 44);
    QCOMPARE(box->lineEdit()->text(), QString("45"));
  }
};

QTEST_MAIN(TypeAheadComboBoxTest)
#include "test_type_ahead_combo_box.moc"
