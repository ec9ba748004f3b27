// The "Plan" menu through the window: where it is and how the keyboard
// reaches it, its shortcuts as commands that leave a typed field as it was,
// Calculate running first (its error stops the command), and the
// clipboard's two formats with the window's decimal separator (this test
// runs under a decimal comma), and every line of the copied and the saved
// plan against the window.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include "main_window_fixture.h"
#include "modal_script.h"
#include "pdf_readback.h"
#include "ui/Unit1.h"
#include "window_driver.h"

namespace {

// What a command did: the clipboard got a plan, or a dialog of the given
// class opened (and was closed with Esc).
enum class Effect { Copied, SaveDialog, PrintDialog };

// Key strokes: "Alt+P", "C", "Down", "Return", "Ctrl+Shift+C", ...
void PressKeys(QWidget *window, const QString &strokes) {
  for (const QString &stroke : strokes.split(' ', Qt::SkipEmptyParts)) {
    const QKeySequence sequence(stroke);
    const QKeyCombination key = sequence[0];
    // Menus are popups: keys go where the window system sends them, to
    // the open popup first.
    QWidget *target =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window;
    PressKey(target, key.key(), key.keyboardModifiers());
  }
}

const QString kMarker = QStringLiteral("on the clipboard before");

void PutMarkerOnClipboard() { QGuiApplication::clipboard()->setText(kMarker); }

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

// Runs the strokes, closing the dialog they may open with Esc; returns the
// classes of the modal windows seen.
QStringList RunCommand(QWidget *window, const QString &strokes) {
  // A window manager gives the window its activation back when a dialog
  // closes; the offscreen platform has none.
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window))
    return {QStringLiteral("the window is not active")};
  ModalScript script({PressEscape});
  PressKeys(window, strokes);
  QTest::qWait(50);
  if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 3000))
    return {QStringLiteral("a dialog stayed open")};
  return script.Seen();
}

// The cells of every row of an HTML table, tags taken off and entities
// read.
QList<QStringList> HtmlRows(const QString &html) {
  static const QRegularExpression row("<tr>(.*?)</tr>");
  static const QRegularExpression cell("<t[hd][^>]*>(.*?)</t[hd]>");
  QList<QStringList> rows;
  for (auto r = row.globalMatch(html); r.hasNext();) {
    QStringList cells;
    for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
      cells << QTextDocumentFragment::fromHtml(c.next().captured(1)).toPlainText();
    rows << cells;
  }
  return rows;
}

} // namespace

Q_DECLARE_METATYPE(Effect)

class PlanMenuTest : public MainWindowFixture {
  Q_OBJECT

private slots:
  // First: no other test function has printed yet.
  void printSupportLoadsOnlyWhenPrinting() {
    const auto loaded = [] {
      QFile maps("/proc/self/maps");
      return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
    };
    QVERIFY(!loaded());
    QCOMPARE(RunCommand(window.get(), "Ctrl+S"), QStringList({"QFileDialog"}));
    QVERIFY(!loaded());
    QCOMPARE(RunCommand(window.get(), "Ctrl+P").size(), 1);
    QVERIFY(loaded());
  }

  void menuBeforeAbout() {
    const QList<QAction *> items = window->MainMenu1->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QString("&Plan"));
    QCOMPARE(items[0]->menu(), window->Plan1);
    QCOMPARE(items[1], window->About1);
    QStringList captions;
    QStringList shortcuts;
    for (QAction *item : window->Plan1->actions()) {
      captions << item->text();
      shortcuts << item->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(captions, QStringList({"&Copy Plan", "&Save Plan as PDF…", "P&rint Plan…", "",
                                    "Co&mpare Settings…"}));
    QCOMPARE(shortcuts, QStringList({"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", "", "Ctrl+M"}));
    // What a screen reader speaks for the menu bar's entries.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(window->MainMenu1);
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), 2);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QString("Plan"));
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QString("About"));
  }

  void keysRunTheCommands_data() {
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<Effect>("effect");
    QTest::newRow("copy shortcut") << "Ctrl+Shift+C" << Effect::Copied;
    QTest::newRow("save shortcut") << "Ctrl+S" << Effect::SaveDialog;
    QTest::newRow("print shortcut") << "Ctrl+P" << Effect::PrintDialog;
    QTest::newRow("menu, first item") << "Alt+P Return" << Effect::Copied;
    QTest::newRow("menu, mnemonic c") << "Alt+P C" << Effect::Copied;
    QTest::newRow("menu, mnemonic s") << "Alt+P S" << Effect::SaveDialog;
    QTest::newRow("menu, arrows") << "Alt+P Down Down Return" << Effect::PrintDialog;
    // Up wraps to "Compare Settings…", over the separator to "Print Plan…".
    QTest::newRow("menu, arrow up wraps") << "Alt+P Up Up Return" << Effect::PrintDialog;
  }

  void keysRunTheCommands() {
    QFETCH(QString, strokes);
    QFETCH(Effect, effect);
    PutMarkerOnClipboard();
    // The starting state's answer shows only after Calculate.
    QCOMPARE(window->Edit_Hr->text(), QString("0"));
    const QStringList seen = RunCommand(window.get(), strokes);
    QCOMPARE(window->Edit_Hr->text(), QString("3,3"));
    QCOMPARE(window->CameraRow(0).RateEdit->text(), QString("30"));
    switch (effect) {
    case Effect::Copied:
      QCOMPARE(seen, QStringList());
      QVERIFY(ClipboardText().contains("0 Day(s) 3,3 Hr(s) [+/- 0,2 Hr(s)]"));
      break;
    case Effect::SaveDialog:
      QCOMPARE(seen, QStringList({"QFileDialog"}));
      QCOMPARE(ClipboardText(), kMarker);
      break;
    case Effect::PrintDialog:
      QCOMPARE(seen.size(), 1);
      QVERIFY2(seen[0].contains("PrintDialog"), qPrintable(seen[0]));
      QCOMPARE(ClipboardText(), kMarker);
      break;
    }
    QVERIFY(!window->Plan1->isVisible());
  }

  void shortcutsLeaveTypedFieldsAsTheyWere_data() {
    QTest::addColumn<bool>("diskSize");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<QString>("shortcut");
    for (const char *shortcut : {"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P"}) {
      for (bool diskSize : {false, true}) {
        for (bool frozen : {false, true}) {
          const QString name = QString("%1 in %2%3")
                                   .arg(shortcut, diskSize ? "Edit_Day" : "Edit_HDD",
                                        frozen ? ", read-only after a letter" : "");
          QTest::newRow(qPrintable(name)) << diskSize << frozen << QString(shortcut);
        }
      }
    }
  }

  void shortcutsLeaveTypedFieldsAsTheyWere() {
    QFETCH(bool, diskSize);
    QFETCH(bool, frozen);
    QFETCH(QString, shortcut);
    if (diskSize)
      ClickThroughWindow(window->RB_HDD);
    QLineEdit *field = diskSize ? window->Edit_Day : window->Edit_HDD;
    TypeIntoField(field, "123");
    // Two characters selected, the cursor between them and the first.
    TypeKeys(window.get(), "<Left>");
    PressKey(window.get(), Qt::Key_Left, Qt::ShiftModifier);
    PressKey(window.get(), Qt::Key_Left, Qt::ShiftModifier);
    if (frozen)
      TypeText(window.get(), "x");
    QCOMPARE(field->isReadOnly(), frozen);
    QCOMPARE(field->selectedText(), QString("12"));
    PutMarkerOnClipboard();

    RunCommand(window.get(), shortcut);

    QCOMPARE(field->text(), QString("123"));
    QCOMPARE(field->isReadOnly(), frozen);
    QCOMPARE(field->selectedText(), QString("12"));
    QCOMPARE(field->cursorPosition(), 0);
    // The field keeps the window's focus, to have it again when the window
    // is active again (the window manager's part, which offscreen has none).
    QCOMPARE(window->focusWidget(), field);
    // The command ran on that input: 123 days need more than the starting
    // 10 GB; 123 GB last 41 hours (10 GB, 3.3 hours).
    if (diskSize)
      QVERIFY(window->Edit_HDD->text().size() > 2);
    else
      QCOMPARE(window->Edit_Day->text(), QString("1"));
    QCOMPARE(ClipboardText() == kMarker, shortcut != "Ctrl+Shift+C");
  }

  void calculationErrorStopsTheCommand_data() {
    QTest::addColumn<QString>("strokes");
    QTest::newRow("copy") << "Ctrl+Shift+C";
    QTest::newRow("save") << "Ctrl+S";
    QTest::newRow("print") << "Ctrl+P";
    QTest::newRow("copy from the menu") << "Alt+P C";
  }

  void calculationErrorStopsTheCommand() {
    QFETCH(QString, strokes);
    // The normal rate's typed text matches no list item: rate 0.
    ClickThroughWindow(window->ComboBox5);
    TypeKeys(window.get(), "<End> <BS> <BS>");
    QCOMPARE(window->ComboBox5->currentIndex(), -1);
    PutMarkerOnClipboard();
    QString shown;
    ModalScript script({[&shown](QWidget *modal) {
      if (auto *box = qobject_cast<QMessageBox *>(modal))
        shown = box->text();
      PressKey(modal, Qt::Key_Return);
    }});
    PressKeys(window.get(), strokes);
    QTRY_VERIFY_WITH_TIMEOUT(script.AllStepsDone(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 3000);
    QTest::qWait(100);
    // One box, the error's; no dialog followed it, nothing was copied.
    QCOMPARE(script.Seen(), QStringList({"QMessageBox"}));
    QCOMPARE(shown, QString("Floating point division by zero."));
    QCOMPARE(ClipboardText(), kMarker);
    QCOMPARE(window->Edit_Hr->text(), QString("0"));
  }

  void copyGivesTextAndHtmlWithTheWindowsSeparator() {
    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QVERIFY(SetRow(*window, 0, true, "INTERLEAVED"));
    QVERIFY(SetRow(*window, 1, true, "DOUBLE"));
    QVERIFY(SetRow(*window, 2, false, "INTERLEAVED"));
    QVERIFY(SetRow(*window, 3, true, "NORMAL"));
    RunCommand(window.get(), "Ctrl+Shift+C");
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    const QString text = data->text();
    const QString html = data->html();
    // The rates of the four rows, as the window shows them now.
    const QStringList rates{"30", "15", "7,5", "7,5"};
    const QStringList modes{"INTERLEAVED", "DOUBLE", "INTERLEAVED", "NORMAL"};
    const QStringList alarms{"Yes", "Yes", "No", "Yes"};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(window->CameraRow(i).RateEdit->text(), rates[i]);
      const QRegularExpression row(
          QString("^CAM%1 +%2 +%3 +%4$")
              .arg(i + 1)
              .arg(modes[i], alarms[i], QRegularExpression::escape(rates[i])),
          QRegularExpression::MultilineOption);
      QVERIFY2(row.match(text).hasMatch(), qPrintable(text));
      QVERIFY2(html.contains(QString("<tr><td>CAM%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                                 .arg(i + 1)
                                 .arg(modes[i], alarms[i], rates[i])),
               qPrintable(html));
    }
    QCOMPARE(window->Edit_Hr->text(), QString("1,7"));
    const QString answer = window->Edit_Day->text() + " Day(s) " + window->Edit_Hr->text() + " " +
                           window->ALabel7->text();
    QVERIFY2(text.contains(answer), qPrintable(text));
    QVERIFY2(html.contains(answer.toHtmlEscaped()), qPrintable(html));
    // The columns of the camera table line up: every row's rate starts
    // where the heading's "IPS" does.
    qsizetype column = -1;
    for (const QString &line : text.split('\n')) {
      if (!line.startsWith("CAM"))
        continue;
      const qsizetype start = line.lastIndexOf(' ') + 1;
      if (column < 0)
        column = start;
      QCOMPARE(start, column);
    }
    QVERIFY(column > 0);
  }

  // The disk size for 2,5 days (a fraction reaches the days field only by
  // pasting) and 6 hours with the four cameras' alarm settings, copied and
  // saved: every line as the rules make it from what the window shows.
  void copiedAndSavedPlanAreTheWindowsWhole() {
    QVERIFY(ChooseFromList(window->CBox_CAM, "4"));
    QVERIFY(SetRow(*window, 0, true, "INTERLEAVED"));
    QVERIFY(SetRow(*window, 1, true, "DOUBLE"));
    QVERIFY(SetRow(*window, 2, false, "INTERLEAVED"));
    QVERIFY(SetRow(*window, 3, true, "NORMAL"));
    ClickThroughWindow(window->RB_HDD);
    ClickThroughWindow(window->Edit_Day);
    TypeKeys(window.get(), "<Home> <ShiftEnd>");
    QCOMPARE(PasteThroughContextMenu(window->Edit_Day, "2,5"), std::optional<bool>(true));
    QCOMPARE(window->Edit_Day->text(), QString("2,5"));
    QVERIFY(ChooseFromList(window->ComBox_Hr, "6"));
    PutMarkerOnClipboard();
    QCOMPARE(RunCommand(window.get(), "Ctrl+Shift+C"), QStringList());

    // The window's answer, by the rules: alarm rate 60 at High, 28 kB an
    // image: 1680 kB/s for (2.5 x 24 + 6) h x 3600 s = 399.168 GB, shown
    // truncated; the margin 5 % of it, 19.96, to one decimal: 20.
    QCOMPARE(window->windowTitle(), QString("TAMSA Record Calculator V1.03"));
    QCOMPARE(window->Edit_HDD->text(), QString("399"));
    QCOMPARE(window->ALabel5->text(), QString("GB(s) [+/- 20 GB(s)]"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s)"));
    const QStringList rates{"30", "15", "7,5", "7,5"};
    for (int i = 0; i < 4; ++i)
      QCOMPARE(window->CameraRow(i).RateEdit->text(), rates[i]);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QList<QStringList> settings{
        {"Program", window->windowTitle()},
        {"Date", today},
        {"Firmware", "1.53A & Up"},
        {"TV standard", "NTSC"},
        {"Audio", "off"},
        {"Cameras", "4"},
        {"Normal record rate", "30 IPS"},
        {"Normal record quality", "High"},
        {"Alarm record rate", "60 IPS"},
        {"Alarm record quality", "High"},
        {"Rate and quality used", "Alarm"},
        {"Question", "Disk size for 2,5 Day(s) 6 Hr(s)"},
        {"Answer", "399 GB(s) [+/- 20 GB(s)]"},
    };
    const QList<QStringList> cameras{
        {"CAM NO.", "Alarm Record Mode", "Alarm Active", "IPS"},
        {"CAM1", "INTERLEAVED", "Yes", "30"},
        {"CAM2", "DOUBLE", "Yes", "15"},
        {"CAM3", "INTERLEAVED", "No", "7,5"},
        {"CAM4", "NORMAL", "Yes", "7,5"},
    };

    // The text: captions padded to the longest ("Normal record quality"
    // and "Rate and quality used", 21 characters) and two blanks; a blank
    // line; the camera columns as wide as their widest cell and two blanks.
    QString text;
    for (const QStringList &row : settings)
      text += row[0].leftJustified(23) + row[1] + '\n';
    text += '\n';
    for (const QStringList &row : cameras)
      text += row[0].leftJustified(9) + row[1].leftJustified(19) + row[2].leftJustified(14) +
              row[3] + '\n';
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    // Line by line, so that a failure names the line.
    QCOMPARE(data->text().split('\n'), text.split('\n'));
    QCOMPARE(data->html().count("<table>"), 1);
    QCOMPARE(HtmlRows(data->html()), settings + cameras);

    // The page: the title with the date, the program, the settings, the
    // question as the heading of the answer, the table of cameras.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("plan.pdf");
    QStringList seen;
    QVERIFY(PressWithSteps(window.get(), Qt::Key_S, Qt::ControlModifier,
                           {[&](QWidget *modal) { TypePathAndReturn(modal, path); }}, &seen));
    QCOMPARE(seen, QStringList({"QFileDialog"}));
    QStringList page{"Storage plan " + today, window->windowTitle(), "Settings"};
    for (qsizetype i = 2; i < settings.size() - 2; ++i)
      page << settings[i].join(' ');
    page << "Disk size for 2,5 Day(s) 6 Hr(s)"
         << "399 GB(s) [+/- 20 GB(s)]"
         << "Cameras";
    for (const QStringList &row : cameras)
      page << row.join(' ');
    QCOMPARE(PdfLines(path), page);
  }
};

int main(int argc, char **argv) {
  // Regional settings with a decimal comma, set before Qt reads them.
  qputenv("LC_ALL", "de_DE.UTF-8");
  qputenv("LANG", "de_DE.UTF-8");
  QApplication app(argc, argv);
  PlanMenuTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_plan_menu.moc"
