// "Save Plan as PDF…" through the window and its save dialog, driven by
// keys: the proposed name, the page read back with poppler's tools (one
// page, the answer and the camera rows as text, every font embedded), the
// question before replacing a file, and a write that fails.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "main_window_fixture.h"
#include "modal_script.h"
#include "ui/Unit1.h"
#include "window_driver.h"

namespace {

// The output of a poppler tool; fails the test when the tool is missing.
QString Run(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return QStringLiteral("<%1 failed: %2>").arg(program, process.errorString());
  return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray Head(const QString &path, int bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// Presses Ctrl+S and plays the steps in the dialogs that follow; true when
// every step ran and every dialog closed.
bool SaveWithSteps(QWidget *window, std::vector<ModalScript::Step> steps, QStringList *seen) {
  // A window manager gives the window its activation back when a dialog
  // closes; the offscreen platform has none.
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window))
    return false;
  ModalScript script(std::move(steps));
  PressKey(window, Qt::Key_S, Qt::ControlModifier);
  const bool done = QTest::qWaitFor(
      [&] { return script.AllStepsDone() && !QApplication::activeModalWidget(); }, 5000);
  *seen = script.Seen();
  return done;
}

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

    const QString info = Run("pdfinfo", {path});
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

    const QString text = Run("pdftotext", {"-layout", path, "-"});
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
    const QStringList fonts = Run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &font : fonts) {
      const QStringList columns = font.split(' ', Qt::SkipEmptyParts);
      QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == "yes", qPrintable(font));
    }
    // Nothing but the file in its folder: the temporary file is gone.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"plan.pdf"}));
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
};

int main(int argc, char **argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "C.UTF-8");
  QApplication app(argc, argv);
  PlanPdfTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_plan_pdf.moc"
