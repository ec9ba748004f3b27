// How errors reach the user: the title and full-stop rules, which errors
// show which text, and an exception thrown by a handler arriving in a real
// message box while the window goes on working.

#include <memory>
#include <stdexcept>

#include <QMessageBox>
#include <QTest>

#include "calc/errors.h"
#include "qt_warnings.h"
#include "ui/Unit1.h"
#include "ui/control_events.h"
#include "ui/error_display.h"
#include "user_input.h"

namespace {

// Copy of the message box's properties, taken while it is open. The watcher's callback fills it
// and the test compares it later, so no check needs the box pointer after the box has closed.
struct SeenBox {
  QString title;
  QString text;
  // The defaults of icon, modality and modalForTheProgram differ from the values the test expects,
  // so a callback that never ran fails those checks.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  Qt::WindowModality modality = Qt::NonModal;
  bool modalForTheProgram = false;
  bool tickedMeanwhile = false;
};

} // namespace

class ErrorDisplayTest : public QObject {
  Q_OBJECT

private slots:
  void init() { QtWarningsFail(); }
  // Expected rule: take the part after the last slash or backslash, cut it at its first full stop,
  // keep the first character and lower the rest. The first row goes from CALC.V2.EXE to CALC to
  // Calc.
  void applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("cut at the first full stop") << R"(C:\TOOLS\CALC.V2.EXE)"
                                                << "Calc";
    QTest::newRow("first character keeps its case") << "/usr/bin/calculator"
                                                    << "calculator";
    QTest::newRow("the rest lower case") << "/opt/rc/Record-CALCULATOR"
                                         << "Record-calculator";
    QTest::newRow("program of this project") << "/build/app/Calculator"
                                             << "Calculator";
    // The folder has to go before the cut: cutting the whole path at its first full stop would
    // leave /home/v1 and give "v1".
    QTest::newRow("full stop in a folder name") << "/home/v1.2/PROG"
                                                << "Prog";
    QTest::newRow("mixed separators") << R"(D:\a/b\XY.Z)"
                                      << "Xy";
    QTest::newRow("no folder") << "TOOL.EXE"
                               << "Tool";
    // É takes two bytes in UTF-8, so the kept first character must be counted in characters, not
    // bytes.
    QTest::newRow("non-ASCII letters") << "/x/ÉCOLE.BIN"
                                       << "École";
    // The cut falls before the first character, so nothing is left for a title.
    QTest::newRow("name starting with a full stop") << "/x/.HIDDEN"
                                                    << "";
    QTest::newRow("empty") << ""
                           << "";
  }
  void applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleFromPath(path), title);
  }

  // The expected text is the name of this test's executable, so renaming the program means
  // changing it here too.
  void runningProgramTitle() { QCOMPARE(ApplicationTitle(), QString("test_error_display")); }

  // The rows surround one boundary: a message gets a full stop when the code of its last character
  // is above 46, the full stop's own code. The numbers in the row names are these codes.
  void fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point division by zero"
                            << "Floating point division by zero.";
    QTest::newRow("quote at the end") << "'12a' is not a valid integer value"
                                      << "'12a' is not a valid integer value.";
    // Only the character code decides, not the punctuation's meaning: 63 is above 46, so "?" is
    // followed by a full stop, while "!" with 33 is not.
    QTest::newRow("question mark (63)") << "Why?"
                                        << "Why?.";
    QTest::newRow("digit (48)") << "code 7"
                                << "code 7.";
    QTest::newRow("slash (47)") << "a/"
                                << "a/.";
    QTest::newRow("full stop (46)") << "Done."
                                    << "Done.";
    QTest::newRow("hyphen (45)") << "x -"
                                 << "x -";
    QTest::newRow("exclamation mark (33)") << "Stop!"
                                           << "Stop!";
    QTest::newRow("closing parenthesis (41)") << "(see above)"
                                              << "(see above)";
    QTest::newRow("double quote (34)") << "say \"hi\""
                                       << "say \"hi\"";
    QTest::newRow("single quote (39)") << "'x'"
                                       << "'x'";
    QTest::newRow("blank (32)") << "trailing "
                                << "trailing ";
    // The last character is U+00FC, well above 46. Compared as signed UTF-8 bytes it would be
    // negative and get no full stop.
    QTest::newRow("non-ASCII") << "Größe ü"
                               << "Größe ü.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(WithFullStop(message), shown);
  }

  // An exception_ptr keeps the type of the object inside it, even a plain int, so one table can
  // hold every kind of error without throwing.
  void errorText_data() {
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("EZeroDivide") << std::make_exception_ptr(calc::EZeroDivide()) << true
                                 << "Floating point division by zero.";
    QTest::newRow("EConvertError")
        << std::make_exception_ptr(calc::EConvertError("'' is not a valid integer value")) << true
        << "'' is not a valid integer value.";
    QTest::newRow("Exception ending in a full stop")
        << std::make_exception_ptr(calc::Exception("Done.")) << true << "Done.";
    QTest::newRow("Exception with an empty message")
        << std::make_exception_ptr(calc::Exception("")) << true << "";
    // Silent differs from empty: here no text is returned at all, while the rows with an empty
    // text and true still stand for a box being shown.
    QTest::newRow("EAbort is silent") << std::make_exception_ptr(calc::EAbort()) << false << "";
    // The what() text "internal" must not appear in the result; only calc's own exceptions show
    // their message.
    QTest::newRow("std::exception: empty text")
        << std::make_exception_ptr(std::runtime_error("internal")) << true << "";
    QTest::newRow("not an exception class: empty text")
        << std::make_exception_ptr(42) << true << "";
  }
  void errorText() {
    QFETCH(std::exception_ptr, error);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    const std::optional<QString> displayed = DisplayedErrorText(error);
    QCOMPARE(displayed.has_value(), shown);
    // QCOMPARE leaves the function when it fails, so this line is reached with shown true only if
    // the optional holds a value.
    if (shown)
      QCOMPARE(*displayed, text);
  }

  // A button whose handler throws: the user sees the error in a message box
  // and the window goes on working.
  void handlerErrorReachesMessageBox() {
    TCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int runs = 0;
    // The count rises before the throw, so a run that ends in an error is counted as well.
    OnClick(window.AButton, &window, [&runs] {
      ++runs;
      throw calc::EZeroDivide();
    });

    SeenBox seen;
    {
      // The watcher has to exist before the click, because the box opens and is counted during it.
      // The block ends its life before the second watcher is made.
      ModalBoxWatcher watcher([&](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.modality = box->windowModality();
        // Compares native windows: the box itself must be the one blocking the program's input.
        seen.modalForTheProgram = QGuiApplication::modalWindow() == box->windowHandle();
        // The main window takes no input while the box shows.
        ClickThroughWindow(window.CameraRow(0).AlarmBox);
        // Read inside the callback, since the question is whether the click got through while the
        // box was still open.
        seen.tickedMeanwhile = window.CameraRow(0).AlarmBox->isChecked();
      });
      ClickThroughWindow(window.AButton);
      QCOMPARE(watcher.BoxesSeen(), 1);
    }
    QCOMPARE(runs, 1);
    QCOMPARE(seen.title, ApplicationTitle());
    QCOMPARE(seen.text, QString("Floating point division by zero."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.modalForTheProgram);
    QVERIFY(!seen.tickedMeanwhile);
    QVERIFY(!QApplication::activeModalWidget());

    // The program goes on: the window reacts to the next input, and the same
    // failing button shows its error again.
    QVERIFY(ChooseFromList(window.CBox_CAM, "3"));
    // Rows are counted from 0, so the third camera is row 2.
    QVERIFY(window.CameraRow(2).Label->isVisible());
    {
      ModalBoxWatcher watcher([](QMessageBox *) {});
      ClickThroughWindow(window.AButton);
      QCOMPARE(watcher.BoxesSeen(), 1);
    }
    QCOMPARE(runs, 2);
  }

  void errorsOutsideTheCalculationShowAnEmptyBox() {
    TCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    OnStateChange(window.CameraRow(0).AlarmBox, &window,
                  [] { throw std::runtime_error("not for the user"); });
    // A start value that is not empty: finding an empty text later shows that the callback ran and
    // the box had none.
    QString text = "unset";
    ModalBoxWatcher watcher([&](QMessageBox *box) { text = box->text(); });
    ClickThroughWindow(window.CameraRow(0).AlarmBox);
    QCOMPARE(watcher.BoxesSeen(), 1);
    QCOMPARE(text, QString());
    // The window's own handler on the same box still ran.
    QCOMPARE(window.AlarmCount, 1);
  }

  void abortIsSilent() {
    TCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int runs = 0;
    OnClick(window.AButton, &window, [&runs] {
      ++runs;
      throw calc::EAbort();
    });
    ModalBoxWatcher watcher([](QMessageBox *) {});
    ClickThroughWindow(window.AButton);
    // Without this check, zero boxes could also mean that the click never reached the handler.
    QCOMPARE(runs, 1);
    QCOMPARE(watcher.BoxesSeen(), 0);
  }
};

QTEST_MAIN(ErrorDisplayTest)
#include "test_error_display.moc"
