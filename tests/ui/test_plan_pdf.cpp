// "Save Plan as PDF…" through the window and its save dialog, driven by
// keys: the proposed name, the page read back with poppler's tools (one
// page, the answer and the camera rows as text, every font embedded; for 1,
// 8 and 16 cameras every camera's number, rate and bar inside the printable
// area, the bars measured on the page drawn as a picture), the question
// before replacing a file, and writes that fail: at the start, and halfway
// over an existing file.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "main_window_fixture.h"
#include "modal_script.h"
#include "pdf_readback.h"
#include "ui/Unit1.h"
#include "window_driver.h"

namespace {

QByteArray Head(const QString &path, int bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// Presses Ctrl+S and plays the steps in the dialogs that follow.
bool SaveWithSteps(QWidget *window, std::vector<ModalScript::Step> steps, QStringList *seen) {
  return PressWithSteps(window, Qt::Key_S, Qt::ControlModifier, std::move(steps), seen);
}

// The paper of this run (RC_TEST_PAPER: Letter, else A4), in points.
bool LetterRun() { return qgetenv("RC_TEST_PAPER") == "Letter"; }
QSizeF PaperPoints() { return LetterRun() ? QSizeF(612, 792) : QSizeF(595.276, 841.89); }
constexpr double kMarginPoints = 20 / 25.4 * 72;

// The colour of the page's bars.
const QColor kBarColour(0x3b, 0x6e, 0xa8);

// The rate a window's rate field shows, in this test's full-stop locale.
double RateShown(const QString &text) {
  bool ok = false;
  const double rate = text.toDouble(&ok);
  return ok ? rate : -1;
}

// While it lives, this process cannot write past `bytes` into any file: the
// write fails with EFBIG (SIGXFSZ ignored), as when the disk fills up. The
// limit and the signal's handling are restored afterwards.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0 && saved_.rlim_max >= bytes;
    if (!ok_)
      return;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ok_ = previousHandler_ != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() { Lift(); }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  bool Ok() const { return ok_; }
  void Lift() {
    if (lifted_)
      return;
    lifted_ = true;
    setrlimit(RLIMIT_FSIZE, &saved_);
    if (previousHandler_ != SIG_ERR)
      std::signal(SIGXFSZ, previousHandler_);
  }

private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_ERR;
  bool ok_ = false;
  bool lifted_ = false;
};

} // namespace

class PlanPdfTest : public MainWindowFixture {
  Q_OBJECT

private slots:
  void proposesANameInTheDocumentsFolder() {
    QString proposed;
    QString directory;
    QStringList seen;
    QVERIFY(SaveWithSteps(window.get(), {[&](QWidget *modal) {
                            auto *dialog = qobject_cast<QFileDialog *>(modal);
                            if (dialog) {
                              proposed = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
                              directory = dialog->directory().absolutePath();
                            }
                            PressEscape(modal);
                          }},
                          &seen));
    QCOMPARE(seen, QStringList({"QFileDialog"}));
    QCOMPARE(proposed, "record-plan-" + QDate::currentDate().toString("yyyy-MM-dd") + ".pdf");
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
      documents = QDir::homePath();
    QCOMPARE(directory, QDir(documents).absolutePath());
    // Cancelled: nothing written, but Calculate ran.
    QVERIFY(!QFile::exists(QDir(directory).filePath(proposed)));
    QCOMPARE(window->Edit_Hr->text(), QString("3.3"));
  }

  void savesOnePageWithTheAnswerAndEveryCamera() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(ChooseFromList(window->CBox_CAM, "16"));
    QVERIFY(SetRow(*window, 1, true, "DOUBLE"));
    QVERIFY(SetRow(*window, 15, true, "EXCLUSIVE"));
    const QString path = folder.filePath("plan.pdf");
    QStringList seen;
    QVERIFY(SaveWithSteps(window.get(), {[&](QWidget *modal) { TypePathAndReturn(modal, path); }},
                          &seen));
    QCOMPARE(seen, QStringList({"QFileDialog"}));
    QCOMPARE(Head(path, 5), QByteArray("%PDF-"));

    const QString info = RunTool("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)),
             qPrintable(info));
    // The title and the creator a printed page carries too.
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    QVERIFY2(info.contains(QRegularExpression("^Title: +Storage plan " + today + "$",
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("^Creator: +TAMSA Record Calculator V1\\.03$",
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    // Under the C locale the user's paper is A4: 595 x 842 points.
    QVERIFY2(info.contains("595 x 842 pts (A4)") || info.contains("595.276 x 841.89 pts (A4)"),
             qPrintable(info));

    const QString text = RunTool("pdftotext", {"-layout", path, "-"});
    // The answer exactly as the window shows it.
    const QString answer = window->Edit_Day->text() + " Day(s) " + window->Edit_Hr->text() + " " +
                           window->ALabel7->text();
    QVERIFY2(text.contains(answer), qPrintable(text));
    QVERIFY(text.contains("Record time of a 10 GB disk"));
    // Every camera's row: number, mode, alarm, rate as the window shows it.
    for (int i = 0; i < 16; ++i) {
      const QString mode = i == 1 ? "DOUBLE" : i == 15 ? "EXCLUSIVE" : "INTERLEAVED";
      const QString alarm = i == 1 || i == 15 ? "Yes" : "No";
      const QRegularExpression row(
          QString("^ *CAM%1 +%2 +%3 +%4$")
              .arg(i + 1)
              .arg(mode, alarm, QRegularExpression::escape(window->CameraRow(i).RateEdit->text())),
          QRegularExpression::MultilineOption);
      QVERIFY2(row.match(text).hasMatch(),
               qPrintable(QString("CAM%1 in\n%2").arg(i + 1).arg(text)));
    }
    QVERIFY2(text.contains("TAMSA Record Calculator V1.03"), qPrintable(text));
    QVERIFY(text.contains(QDate::currentDate().toString("yyyy-MM-dd")));

    // Every font is embedded.
    const QStringList fonts = RunTool("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &font : fonts) {
      const QStringList columns = font.split(' ', Qt::SkipEmptyParts);
      QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == "yes", qPrintable(font));
    }
    // Nothing but the file in its folder: the temporary file is gone.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"plan.pdf"}));
  }

  // Every camera's row on the page, with its number, its rate and its bar
  // inside the printable area, and each bar as long against the longest as
  // its camera's rate is against the largest; CAM2 and CAM5 alarmed.
  void everyCameraOnThePage_data() {
    QTest::addColumn<int>("cameras");
    for (const int cameras : {1, 8, 16})
      QTest::addRow("%d cameras", cameras) << cameras;
  }

  void everyCameraOnThePage() {
    QFETCH(int, cameras);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(ChooseFromList(window->CBox_CAM, QString::number(cameras)));
    for (const int alarmed : {1, 4})
      if (alarmed < cameras)
        QVERIFY(SetRow(*window, alarmed, true, "INTERLEAVED"));
    const QString path = folder.filePath("plan.pdf");
    QStringList seen;
    QVERIFY(SaveWithSteps(window.get(), {[&](QWidget *modal) { TypePathAndReturn(modal, path); }},
                          &seen));
    QCOMPARE(seen, QStringList({"QFileDialog"}));

    const TPdfPage page = PdfWords(path);
    QVERIFY2(qAbs(page.Size.width() - PaperPoints().width()) < 0.5 &&
                 qAbs(page.Size.height() - PaperPoints().height()) < 0.5,
             qPrintable(QString("%1 x %2 pt").arg(page.Size.width()).arg(page.Size.height())));
    QCOMPARE(RunTool("pdfinfo", {path})
                 .count(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)),
             1);
    const QRectF printable =
        QRectF(QPointF(0, 0), page.Size)
            .adjusted(kMarginPoints, kMarginPoints, -kMarginPoints, -kMarginPoints);
    const QImage picture = PdfPicture(path, 144);
    QVERIFY(!picture.isNull());

    // Each camera's number and rate on one line, and its bar.
    QList<double> rates;
    QList<double> bars;
    QList<double> ends;
    for (int i = 0; i < cameras; ++i) {
      const QString number = QString("CAM%1").arg(i + 1);
      const QString rate = window->CameraRow(i).RateEdit->text();
      QList<TPdfWord> labels;
      for (const TPdfWord &word : page.Words)
        if (word.Text == number)
          labels << word;
      QVERIFY2(labels.size() == 1,
               qPrintable(QString("%1 is on the page %2 times").arg(number).arg(labels.size())));
      const QRectF label = labels[0].Box;
      QVERIFY2(printable.contains(label), qPrintable(number));
      const TPdfWord *shown = nullptr;
      for (const TPdfWord &word : page.Words)
        if (word.Text == rate && qAbs(word.Box.center().y() - label.center().y()) < 2)
          shown = &word;
      QVERIFY2(shown, qPrintable(number + ": no " + rate + " on its line"));
      QVERIFY2(printable.contains(shown->Box), qPrintable(number));
      // The bar starts right of the rate, in the printable area.
      const TColourRun bar =
          ColourRun(picture, 144, shown->Box.right(), label.center().y(), kBarColour);
      QVERIFY2(bar.Left + bar.Length <= printable.right() + 1, qPrintable(number));
      rates << RateShown(rate);
      bars << bar.Length;
      ends << bar.Left + bar.Length;
    }
    const auto largest = std::max_element(rates.begin(), rates.end());
    const double largestRate = *largest;
    const double longestBar = *std::max_element(bars.begin(), bars.end());
    QVERIFY(largestRate > 0);
    // The largest rate's bar runs to the right edge of the printable area,
    // and is a good part of its width.
    const double end = ends[largest - rates.begin()];
    QVERIFY2(qAbs(end - printable.right()) <= 1,
             qPrintable(QString("the longest bar ends at %1 pt").arg(end)));
    QVERIFY2(longestBar > printable.width() / 4, qPrintable(QString::number(longestBar)));
    if (cameras > 4) // CAM2 and CAM5 alarmed: rates differ
      QVERIFY(*std::min_element(rates.begin(), rates.end()) < largestRate);
    for (int i = 0; i < cameras; ++i)
      // A pixel at each end at 144 dots per inch.
      QVERIFY2(qAbs(bars[i] - longestBar * rates[i] / largestRate) <= 1.0,
               qPrintable(QString("CAM%1: a bar of %2 pt for %3 IPS; %4 pt for %5 IPS")
                              .arg(i + 1)
                              .arg(bars[i])
                              .arg(rates[i])
                              .arg(longestBar)
                              .arg(largestRate)));
  }

  void replacesAFileOnlyAfterTheQuestion() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("existing.pdf");
    for (const bool replace : {false, true}) {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write("old");
      old.close();
      QString question;
      std::vector<ModalScript::Step> steps{[&](QWidget *modal) { TypePathAndReturn(modal, path); },
                                           [&](QWidget *modal) {
                                             if (auto *box = qobject_cast<QMessageBox *>(modal))
                                               question = box->text();
                                             PressKey(modal, replace ? Qt::Key_Y : Qt::Key_N,
                                                      replace ? "y" : "n");
                                           }};
      if (!replace)
        steps.push_back(PressEscape); // back in the file dialog
      QStringList seen;
      const bool done = SaveWithSteps(window.get(), steps, &seen);
      QVERIFY2(done, qPrintable(QString("replace %1: %2").arg(replace).arg(seen.join(", "))));
      QStringList expected{"QFileDialog", "QMessageBox"};
      if (!replace)
        expected << "QFileDialog";
      QCOMPARE(seen, expected);
      QVERIFY2(question.contains("existing.pdf") && question.contains("replace"),
               qPrintable(question));
      QCOMPARE(Head(path, 5), replace ? QByteArray("%PDF-") : QByteArray("old"));
    }
  }

  void failedWriteShowsAnErrorAndLeavesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A folder in the path is a regular file: no one can write there, not
    // even the superuser.
    QFile blocker(folder.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath("not-a-folder/plan.pdf");
    QString message;
    QStringList seen;
    QVERIFY(SaveWithSteps(window.get(),
                          {[&](QWidget *modal) { TypePathAndReturn(modal, path); },
                           [&](QWidget *modal) {
                             if (auto *box = qobject_cast<QMessageBox *>(modal))
                               message = box->text();
                             PressKey(modal, Qt::Key_Return);
                           }},
                          &seen));
    QCOMPARE(seen, QStringList({"QFileDialog", "QMessageBox"}));
    QVERIFY2(message.startsWith(QString("Cannot save the plan as \"%1\": ").arg(path)),
             qPrintable(message));
    QVERIFY(message.endsWith('.'));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"not-a-folder"}));
  }

  // The disk fills up while the page is written over an existing plan: the
  // old plan stays as it was, and no part of the new one is left behind.
  void writeFailingHalfwayKeepsTheOldFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("plan.pdf");
    QByteArray old;
    for (int line = 0; line < 1000; ++line)
      old += QByteArray::number(line) + " the plan saved before\n";
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(old), old.size());
    }
    // The page is tens of kilobytes: its first 4 KiB go out, then the
    // writes fail.
    constexpr rlim_t kRoom = 4096;
    std::unique_ptr<FileSizeLimit> limit;
    QString message;
    QStringList seen;
    QVERIFY(SaveWithSteps(window.get(),
                          {[&](QWidget *modal) { TypePathAndReturn(modal, path); },
                           [&](QWidget *modal) {
                             // Yes, replace it.
                             limit = std::make_unique<FileSizeLimit>(kRoom);
                             PressKey(modal, Qt::Key_Y, "y");
                           },
                           [&](QWidget *modal) {
                             limit->Lift();
                             if (auto *box = qobject_cast<QMessageBox *>(modal))
                               message = box->text();
                             PressKey(modal, Qt::Key_Return);
                           }},
                          &seen));
    QVERIFY(limit && limit->Ok());
    QCOMPARE(seen, QStringList({"QFileDialog", "QMessageBox", "QMessageBox"}));
    QVERIFY2(message.startsWith(QString("Cannot save the plan as \"%1\": ").arg(path)),
             qPrintable(message));
    QVERIFY2(message.contains("too large"), qPrintable(message));
    QCOMPARE(Head(path, old.size() + 1), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"plan.pdf"}));

    // The same page fits without the limit, so it was the limit that failed
    // the write (halfway through).
    QVERIFY(SaveWithSteps(window.get(),
                          {[&](QWidget *modal) { TypePathAndReturn(modal, path); },
                           [&](QWidget *modal) { PressKey(modal, Qt::Key_Y, "y"); }},
                          &seen));
    QVERIFY(QFileInfo(path).size() > qint64(kRoom));
    QCOMPARE(Head(path, 5), QByteArray("%PDF-"));
  }
};

int main(int argc, char **argv) {
  // The user's paper is A4 under the C locale, Letter in the United States
  // (by LC_PAPER, or by the territory where en_US is not installed).
  const char *locale = LetterRun() ? "en_US.UTF-8" : "C.UTF-8";
  qputenv("LC_ALL", locale);
  qputenv("LANG", locale);
  QApplication app(argc, argv);
  PlanPdfTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_plan_pdf.moc"
