// The About dialog as created at start-up: hidden, fixed size, its caption,
// group and texts.

#include <functional>

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "modal_script.h"
#include "qt_warnings.h"
#include "ui/Unit1.h"
#include "user_input.h"

#include "ui/Unit2.h"
#include "ui/window_fonts.h"

class AboutDialogTest : public QObject {
  Q_OBJECT

private slots:
  void init() { QtWarningsFail(); }
  // That start-up leaves it hidden is the event-loop test's check.
  void fixedDialogBorder() {
    TForm2 dialog;
    QCOMPARE(dialog.objectName(), QString("Form2"));
    QCOMPARE(dialog.windowTitle(), QString("About"));
    QCOMPARE(dialog.size(), QSize(264, 100));
    QCOMPARE(dialog.minimumSize(), QSize(264, 100));
    QCOMPARE(dialog.maximumSize(), QSize(264, 100));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The designed face where it is installed, else its stand-in.
    QCOMPARE(dialog.font().family(), QFontDatabase::hasFamily(kSansSerifFamily)
                                         ? kSansSerifFamily
                                         : QStringLiteral("Liberation Sans"));
    QCOMPARE(dialog.font().pixelSize(), 11);
  }

  void contents_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QPoint(60, 14) << "TAMSA  Record  Calculator";
    QTest::newRow("Label2") << "Label2" << QPoint(82, 38) << "Version : 1.03";
    QTest::newRow("Label3") << "Label3" << QPoint(82, 62) << "Date : 2007.5.3";
  }
  void contents() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    TForm2 dialog;
    QCOMPARE(dialog.GroupBox1->geometry(), QRect(8, 2, 249, 89));
    QCOMPARE(dialog.GroupBox1->title(), QString());
    auto *label = dialog.GroupBox1->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->size(), label->sizeHint());
  }

  // "About" from the menu: modal, centred over the main window the first
  // time, afterwards where it was closed; Esc and Enter do not close it.
  void placementModalityAndKeys() {
    TCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TForm2 dialog;
    Form2 = &dialog;

    const QRect frame = window.frameGeometry();
    const Showing first = OpenAbout(window, dialog, QPoint(40, 30));
    QVERIFY(first.Modal());
    const QPoint centred(frame.x() + (frame.width() - first.outerSize.width()) / 2,
                         frame.y() + (frame.height() - first.outerSize.height()) / 2);
    QCOMPARE(first.place, centred);
    QVERIFY(!dialog.isVisible());

    // The main window moves; the dialog opens where it was closed.
    window.move(window.pos() + QPoint(100, 50));
    const Showing second = OpenAbout(window, dialog, QPoint());
    QVERIFY(second.Modal());
    QCOMPARE(second.place, QPoint(40, 30));
    // Also when it was not moved while open.
    window.move(window.pos() - QPoint(60, 20));
    const Showing third = OpenAbout(window, dialog, QPoint());
    QVERIFY(third.Modal());
    QCOMPARE(third.place, QPoint(40, 30));
    Form2 = nullptr;
  }

  // Centred over a main window partly off the screen's top left corner, the
  // dialog would start at negative coordinates: it starts at 0 instead.
  void centringNeverGoesNegative() {
    TCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(-600, -500);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(-600, -500));
    TForm2 dialog;
    Form2 = &dialog;
    const Showing first = OpenAbout(window, dialog, QPoint());
    QVERIFY(first.Modal());
    QCOMPARE(first.place, QPoint(0, 0));
    Form2 = nullptr;
  }

  // Opened from the keyboard (Alt, then the arrows to "About", Enter) and
  // closed, the dialog gives the focus back to the field that had it before
  // Alt, not to the menu bar.
  void focusComesBackAfterTheMenuByKeys() {
    TCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TForm2 dialog;
    Form2 = &dialog;
    ClickThroughWindow(window.Edit_HDD);
    QCOMPARE(QApplication::focusWidget(), window.Edit_HDD);
    // The dialog ignores Esc: it is closed as its close box would.
    const ModalScript closing({[](QWidget *modal) { modal->close(); }});
    PressKey(&window, Qt::Key_Alt);
    PressKey(&window, Qt::Key_Right);
    PressKey(&window, Qt::Key_Return);
    QVERIFY(closing.AllStepsDone());
    QCOMPARE(closing.Seen(), QStringList{"TForm2"});
    QTRY_COMPARE(window.focusWidget(), window.Edit_HDD);
    Form2 = nullptr;
  }

private:
  // What one opening of the dialog showed. Nothing is recorded when it
  // did not open: `shown` stays false and the place is no real one.
  struct Showing {
    bool chosen = false; // the menu had an enabled "About"
    bool shown = false;
    QPoint place{-99999, -99999};
    QSize outerSize;
    bool openAfterKeys = false;
    bool mainTookClick = true;
    // Shown from the menu, still open after Esc and Enter, and the main
    // window took no click meanwhile.
    bool Modal() const { return chosen && shown && openAfterKeys && !mainTookClick; }
  };

  // Chooses "About" and, inside the dialog's modal loop, looks at it,
  // presses Esc and Enter, tries to click the main window, optionally moves
  // the dialog, then closes it with its close command.
  static Showing OpenAbout(TCalculator &window, TForm2 &dialog, QPoint moveTo) {
    Showing seen;
    QTimer::singleShot(0, &dialog, [&] {
      seen.shown = dialog.isVisible();
      seen.place = dialog.pos();
      seen.outerSize = dialog.frameGeometry().size();
      PressKey(&dialog, Qt::Key_Escape);
      PressKey(&dialog, Qt::Key_Return);
      seen.openAfterKeys = dialog.isVisible();
      const bool ticked = window.CameraRow(0).AlarmBox->isChecked();
      ClickThroughWindow(window.CameraRow(0).AlarmBox);
      seen.mainTookClick = window.CameraRow(0).AlarmBox->isChecked() != ticked;
      if (!moveTo.isNull())
        dialog.move(moveTo);
      dialog.close();
    });
    seen.chosen = ChooseMenuItem(&window, "About");
    return seen;
  }
};

QTEST_MAIN(AboutDialogTest)
#include "test_about_dialog.moc"
