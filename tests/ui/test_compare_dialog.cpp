// "Compare Settings…" through the window: the menu item and its shortcut,
// Calculate first (its error opens no comparison), "Use These Settings"
// from the keyboard, the copy's two formats; and the chart's layout as its
// painter gets it. Expected answers by hand: one camera on firmware 1.53A &
// Up, High images of 28 kB.

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "calc/float_environment.h"
#include "main_window_fixture.h"
#include "modal_script.h"
#include "ui/Unit1.h"
#include "ui/plan/compare_chart.h"
#include "ui/plan/compare_dialog.h"
#include "ui/plan/compare_page.h"
#include "ui/plan/plan_pdf.h"
#include "window_driver.h"

namespace {

// Key strokes to the open popup, else the window: "Alt+P", "M", "Down", ...
void PressKeys(QWidget *window, const QString &strokes) {
  for (const QString &stroke : strokes.split(' ', Qt::SkipEmptyParts)) {
    const QKeyCombination key = QKeySequence(stroke)[0];
    QWidget *target =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window;
    PressKey(target, key.key(), key.keyboardModifiers());
  }
}

// Opens the dialog with the strokes and runs `inDialog` with it open; the
// classes of the modal windows seen.
QStringList WithDialog(QWidget *window, const QString &strokes,
                       const std::function<void(QWidget *)> &inDialog) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window))
    return {QStringLiteral("the window is not active")};
  ModalScript script({[&inDialog](QWidget *modal) { inDialog(modal); }});
  PressKeys(window, strokes);
  QTest::qWait(50);
  if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000))
    return {QStringLiteral("a dialog stayed open")};
  return script.Seen();
}

// The program's standard output; empty when it fails.
QString Run(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class CompareDialogTest : public MainWindowFixture {
  Q_OBJECT

private slots:
  void menuItemAndShortcut_data() {
    QTest::addColumn<QString>("strokes");
    QTest::newRow("shortcut") << "Ctrl+M";
    QTest::newRow("menu") << "Alt+P M";
  }

  // The table has the focus when the dialog opens, on the first cell
  // (1 IPS, Best); nine rows down and one right is 10 IPS, High. Using it
  // sets the normal rate list to 10 and the quality to High, and calculates:
  // 280 kB/s fill 10 GB in 9.92 hours, margin 0.5.
  void menuItemAndShortcut() {
    QFETCH(QString, strokes);
    QString question, summary;
    const QStringList seen = WithDialog(window.get(), strokes, [&](QWidget *modal) {
      auto *dialog = qobject_cast<TCompareDialog *>(modal);
      if (!dialog)
        return PressKey(modal, Qt::Key_Escape);
      question = dialog->findChild<QLabel *>("CompareQuestion")->text();
      PressKeys(modal, "Down Down Down Down Down Down Down Down Down Right Alt+U");
    });
    QCOMPARE(seen, QStringList({"TCompareDialog"}));
    QCOMPARE(question, QString("Record time of a 10 GB disk – Normal record rate and quality"));
    QCOMPARE(window->ComboBox5->currentText(), QString("10"));
    QCOMPARE(window->ComboBox1->currentText(), QString("High"));
    QCOMPARE(window->Edit_Hr->text(), QString("9.9"));
    QCOMPARE(window->ALabel7->text(), QString("Hr(s) [+/- 0.5 Hr(s)]"));
  }

  // With an alarm active the alarm pair is compared and set.
  void usesTheAlarmPairWhenAnAlarmIsActive() {
    QVERIFY(SetRow(*window, 0, true, "INTERLEAVED"));
    WithDialog(window.get(), "Ctrl+M",
               [](QWidget *modal) { PressKeys(modal, "Down Right Right Right Alt+U"); });
    // 2 IPS Basic: the alarm lists.
    QCOMPARE(window->CBox_RR->currentText(), QString("2"));
    QCOMPARE(window->CBox_RQ->currentText(), QString("Basic"));
    QCOMPARE(window->ComboBox5->currentText(), QString("30"));
  }

  // Close leaves the lists as they were.
  void closeChangesNothing() {
    WithDialog(window.get(), "Ctrl+M",
               [](QWidget *modal) { PressKeys(modal, "Down Down Escape"); });
    QCOMPARE(window->ComboBox5->currentText(), QString("30"));
  }

  // The need ticked (30 days by default): a 2000 GB disk keeps 30 days at
  // worst up to 18 IPS at Best.
  void copyPutsTextAndHtml() {
    TypeIntoField(window->Edit_HDD, "2000");
    QGuiApplication::clipboard()->setText("before");
    const QStringList seen = WithDialog(window.get(), "Ctrl+M", [](QWidget *modal) {
      ClickThroughWindow(modal->findChild<QWidget *>("NeedBox"));
      ClickThroughWindow(modal->findChild<QWidget *>("CopyComparison"));
      PressKeys(modal, "Escape");
    });
    QCOMPARE(seen, QStringList({"TCompareDialog"}));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY2(data->text().startsWith("Question  Record time of a 2000 GB disk\n"),
             qPrintable(data->text().left(200)));
    QVERIFY(data->text().contains(
        "Highest rate that meets the need: Best 18 IPS, High 26 IPS, Standard 30 IPS, "
        "Basic 30 IPS"));
    QVERIFY(data->html().contains("<strong>32 Day(s) 3.6 Hr(s) [+/- 38.6 Hr(s)] *</strong>"));
  }

  // Every text fits: each column is at least as wide as the view's own
  // sizing to the contents would make it (the best in bold, with the need
  // ticked), and the rates' heading holds its longest label in bold, as the
  // current row's heading shows it. One camera: 1 to 29 IPS and 30–60 IPS.
  void everyTextFitsItsColumnAndHeading() {
    TypeIntoField(window->Edit_HDD, "2000");
    QStringList tooNarrow;
    int rows = 0;
    WithDialog(window.get(), "Ctrl+M", [&](QWidget *modal) {
      ClickThroughWindow(modal->findChild<QWidget *>("NeedBox"));
      auto *table = modal->findChild<QTableWidget *>("CompareTable");
      rows = table->rowCount();
      const QAbstractItemView *view = table; // its own sizing
      for (int column = 0; column < table->columnCount(); ++column)
        if (table->columnWidth(column) < view->sizeHintForColumn(column))
          tooNarrow << QStringLiteral("column %1: %2 < %3")
                           .arg(column)
                           .arg(table->columnWidth(column))
                           .arg(view->sizeHintForColumn(column));
      QFont bold = table->verticalHeader()->font();
      bold.setBold(true);
      for (int row = 0; row < table->rowCount(); ++row) {
        const QString label = table->verticalHeaderItem(row)->text();
        if (QFontMetrics(bold).horizontalAdvance(label) >= table->verticalHeader()->width())
          tooNarrow << label;
      }
      PressKeys(modal, "Escape");
    });
    QCOMPARE(rows, 30);
    QVERIFY2(tooNarrow.isEmpty(), qPrintable(tooNarrow.join(", ")));
  }

  // On a dark palette the cells' texts are drawn in its light text colour
  // on its dark base.
  void cellsTakeTheDarkPalette() {
    QImage cells;
    QRect cell;
    WithDialog(window.get(), "Ctrl+M", [&](QWidget *modal) {
      QPalette dark = modal->palette();
      dark.setColor(QPalette::Base, QColor(30, 30, 30));
      dark.setColor(QPalette::Text, QColor(240, 240, 240));
      dark.setColor(QPalette::Window, QColor(50, 50, 50));
      dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
      modal->setPalette(dark);
      auto *table = modal->findChild<QTableWidget *>("CompareTable");
      cell = table->visualRect(table->model()->index(1, 1)); // neither chosen nor focused
      cells = table->viewport()->grab().toImage();
      PressKeys(modal, "Escape");
    });
    QVERIFY(!cells.isNull() && cell.isValid());
    const qreal ratio = cells.devicePixelRatio();
    int light = 0, dark = 0;
    for (int y = int(cell.top() * ratio); y < int(cell.bottom() * ratio); ++y)
      for (int x = int(cell.left() * ratio); x < int(cell.right() * ratio); ++x) {
        const int grey = qGray(cells.pixel(x, y));
        light += grey > 200;
        dark += grey < 60;
      }
    QVERIFY2(light > 20, qPrintable(QString::number(light)));  // the text
    QVERIFY2(dark > light, qPrintable(QString::number(dark))); // the base around it
  }

  // Calculate fails first: its box, no comparison.
  void calculationErrorOpensNoComparison() {
    ClickThroughWindow(window->ComboBox5);
    TypeKeys(window.get(), "<End> <BS> <BS>");
    QCOMPARE(window->ComboBox5->currentIndex(), -1);
    QString shown;
    const QStringList seen = WithDialog(window.get(), "Ctrl+M", [&shown](QWidget *modal) {
      if (auto *box = qobject_cast<QMessageBox *>(modal))
        shown = box->text();
      PressKey(modal, Qt::Key_Return);
    });
    QCOMPARE(seen, QStringList({"QMessageBox"}));
    QCOMPARE(shown, QString("Floating point division by zero."));
  }

  // A point per row and quality in the rows' order, at the row's rate on
  // the rate axis; the need's line at its value. One camera: rows 1..29
  // and 30–60 (drawn at 30); 2000 GB at 30 IPS Best lasts 19 d 7 h.
  void chartLayoutHasAPointPerRateAndQuality() {
    calc::EnsureFloatEnvironment();
    calc::TRecordSettings s;
    s.DiskSizeGB = 2000;
    const plan::TComparison c = plan::Compare(s, '.', {plan::TNeedKind::AtLeastTime, 30, 0, 0});
    const TChartLayout layout = LayoutCompareChart(c, QRectF(0, 0, 800, 400), QFont());
    QCOMPARE(layout.Lines.size(), std::size_t(4));
    QCOMPARE(layout.TopRate, 60u);
    const QRectF &plot = layout.Plot;
    QVERIFY(QRectF(0, 0, 800, 400).contains(plot));
    for (const TChartLine &line : layout.Lines) {
      QCOMPARE(line.Points.size(), std::size_t(30));
      for (std::size_t i = 0; i < line.Points.size(); ++i) {
        const double rate = i < 29 ? double(i + 1) : 30.0;
        QCOMPARE(line.Points[i].x(), plot.left() + plot.width() * rate / 60);
        QVERIFY(line.Points[i].y() >= plot.top() && line.Points[i].y() <= plot.bottom());
        // More images a second, a shorter record time.
        if (i > 0)
          QVERIFY(line.Points[i].y() > line.Points[i - 1].y());
      }
    }
    const double days30 = (19 * 24 + 7) / 24.0;
    QCOMPARE(layout.Lines[0].Points.back().y(),
             plot.bottom() - plot.height() * days30 / layout.Top);
    QVERIFY(layout.NeedY);
    QCOMPARE(*layout.NeedY, plot.bottom() - plot.height() * 30 / layout.Top);
    // The page of its own, read back from the PDF as text.
    QTemporaryDir folder;
    const QString path = folder.filePath("comparison.pdf");
    WritePagePdf(
        path, {"Comparison", "test", "the comparison", [&c](QPainter &painter, const QRectF &area) {
                 PaintComparePage(painter, area, c);
               }});
    const QString text = Run("pdftotext", {"-layout", path, "-"});
    QVERIFY2(text.contains("Question: Record time of a 2000 GB disk"), qPrintable(text));
    QVERIFY(text.contains("Need: At least 30 Day(s) 0 Hr(s)"));
    QVERIFY(
        QRegularExpression("18 IPS +32 Day\\(s\\) 3\\.6 Hr\\(s\\) \\[\\+/- 38\\.6 Hr\\(s\\)\\] \\*")
            .match(text)
            .hasMatch());
    QVERIFY(text.contains(QString::fromUtf8("30\u201360 IPS")));
    QVERIFY(text.contains("Highest rate that meets the need: Best 18 IPS, High 26 IPS"));
    QVERIFY(text.contains("Standard")); // the chart's legend and the heading
    // Each line differs by its dash and its mark, not by colour alone.
    for (std::size_t i = 1; i < layout.Lines.size(); ++i) {
      QVERIFY(layout.Lines[i].Dash != layout.Lines[i - 1].Dash);
      QVERIFY(layout.Lines[i].Mark != layout.Lines[i - 1].Mark);
    }
  }
};

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  CompareDialogTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_compare_dialog.moc"
