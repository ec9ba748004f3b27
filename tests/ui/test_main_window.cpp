// The main window as it starts: every control's text, list, state, place,
// font and colour, the window's size and placement, and its behaviour when
// resized.

#include <memory>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "list_items.h"
#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "ui/text_colour.h"
#include "ui/type_ahead_combo_box.h"
#include "ui/window_fonts.h"
#include "user_input.h"

namespace {

// Both ends are included and the numbers are joined by bare commas, the same form lists() builds
// from a box's items: NumbersText(0, 3) gives "0,1,2,3". If first is greater than last, the loop
// does not run and the result is an empty string.
QString NumbersText(int first, int last) {
  QStringList numbers;
  for (int n = first; n <= last; ++n)
    numbers << QString::number(n);
  return numbers.join(',');
}

// The face that must draw a family: the family itself when it is installed,
// else its free stand-in.
QString ExpectedFace(const QString &family) {
  // The answer depends on the fonts of the machine that runs the test, so the same row of fonts()
  // can expect "P052" on one machine and the designed family on another.
  if (QFontDatabase::hasFamily(family))
    return family;
  // Any family other than kPalatinoFamily falls to the sans serif face here, so this helper fits
  // only rows that use one of the two designed families. A name such as "Courier", which
  // FormFamily leaves alone, would get the wrong expectation.
  return family == kPalatinoFamily ? QStringLiteral("P052") : QStringLiteral("Liberation Sans");
}

} // namespace

// Qt Test runs the private slots; a slot named x_data fills a table once, and x then runs once for
// each of its rows, reading the columns by name with QFETCH. Rows find their control by object
// name through Control(), so renaming a control in the form breaks its rows. The expected values
// are those of a newly started window: the rows of lists() for ComboBox6 and ComboBox4 both click
// CheckBox1 to turn audio on, and a second click on the same window would turn it off again.
class MainWindowTest : public MainWindowFixture {
  Q_OBJECT

  QWidget *Control(const QString &name) {
    // findChild looks only at descendants, so the window's own name needs this branch; the
    // "Calculator" row of fonts() depends on it. An unknown name gives null, which the callers
    // check before they use the result.
    if (name == window->objectName())
      return window.get();
    return window->findChild<QWidget *>(name);
  }

private slots:
  void texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The texts are compared exactly, including the outer spaces of " General Settings " and the
    // double space in ALabel8. The "&&" of RB_V2 is Qt's escape for one visible ampersand, and
    // text() returns it still doubled.
    const std::pair<const char *, const char *> rows[] = {
        {"GBox", " General Settings "},
        {"GLabel1", "Version :"},
        {"RB_V1", "1.44A"},
        {"RB_V2", "1.53A && Up"},
        {"GLabel2", "TV Standard :"},
        {"CheckBox1", "Enable Audio"},
        {"GLabel3", "Mode :"},
        {"GLabel4", "Sampling Rate :"},
        {"GLabelA", "Hz"},
        {"GLabel5", "Camera Numbers :"},
        {"GLabel6", "Normal Record Rate :"},
        {"GLabelB", "IPS"},
        {"GLabel7", "Normal Record Quality :"},
        {"GLabel8", "Alarm Record Rate :"},
        {"GLabelC", "IPS"},
        {"GLabel9", "Alarm Record Quality :"},
        {"AButton", "Calculate"},
        {"APanel", ""},
        {"ALabel8", "Click on the radio button you  wish to calculate below "},
        {"RB_Time", "Record Time :"},
        {"Edit_Day", "1"},
        {"ALabel6", "Day(s)"},
        {"Edit_Hr", "0"},
        {"ALabel7", "Hr(s)"},
        {"RB_HDD", "HDD Size :"},
        {"Edit_HDD", "10"},
        {"ALabel5", "GB(s)"},
        {"ALabel1", "CAM NO."},
        {"ALabel2", "Alarm Record Mode"},
        {"ALabel3", "Alarm Active"},
        {"ALabel4", "IPS"},
    };
    for (const auto &[name, text] : rows)
      QTest::newRow(name) << QString(name) << QString(text);
  }
  void texts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *control = Control(name);
    QVERIFY2(control, qPrintable(name));
    QString shown;
    // The text has a different getter in each widget family, so the casts pick the one that fits.
    // QAbstractButton covers push buttons, radio buttons and check boxes at once. A control of any
    // other type ends in QFAIL, so a row cannot pass without a text having been read.
    if (auto *label = qobject_cast<QLabel *>(control))
      shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
      shown = button->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
      shown = edit->text();
    else if (auto *group = qobject_cast<QGroupBox *>(control))
      shown = group->title();
    else
      QFAIL("no text to read");
    QCOMPARE(shown, text);
  }

  void lists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("editable");
    const QString qualities = "Best,High,Standard,Basic";
    // Each row holds the object name, the items joined by commas in list order, the item selected
    // at the start, and whether the user can type into the box.
    QTest::newRow("ComboBox7") << "ComboBox7"
                               << "NTSC,PAL"
                               << "NTSC" << false;
    QTest::newRow("ComboBox6") << "ComboBox6"
                               << "Stereo,Mono"
                               << "Mono" << false;
    QTest::newRow("ComboBox4") << "ComboBox4"
                               << "8K,22K,44K"
                               << "22K" << false;
    QTest::newRow("CBox_CAM") << "CBox_CAM" << NumbersText(1, 16) << "1" << false;
    // Filled by the constructor; the form's own text "1" gives way to "30".
    QTest::newRow("ComboBox5") << "ComboBox5" << NumbersText(1, 60) << "30" << true;
    QTest::newRow("ComboBox1") << "ComboBox1" << qualities << "High" << false;
    QTest::newRow("CBox_RR") << "CBox_RR" << NumbersText(1, 60) << "60" << false;
    QTest::newRow("CBox_RQ") << "CBox_RQ" << qualities << "High" << false;
    QTest::newRow("ComBox_Hr") << "ComBox_Hr" << NumbersText(0, 23) << "0" << false;
  }
  void lists() {
    QFETCH(QString, name);
    QFETCH(QString, items);
    QFETCH(QString, selected);
    QFETCH(bool, editable);
    // The cast gives null both for a name that is not found and for a control that is not a combo
    // box, so the one check below covers both.
    auto *box = qobject_cast<QComboBox *>(Control(name));
    QVERIFY(box);
    QCOMPARE(ListItems(box).join(','), items);
    QCOMPARE(box->currentText(), selected);
    // In an editable box currentText() is whatever the edit field holds, which need not be the
    // selected item. Looking the text up again by index proves that the selection agrees; with no
    // selection the index is -1 and the text is empty.
    QCOMPARE(box->itemText(box->currentIndex()), selected);
    QCOMPARE(box->isEditable(), editable);
    if (editable) {
      QCOMPARE(box->lineEdit()->text(), selected);
      QVERIFY(qobject_cast<TypeAheadComboBox *>(box));
    }
    // The list items are 18 pixels high when the list opens. The audio
    // lists open once audio is on, the hours list once it shows.
    if (name == "ComboBox6" || name == "ComboBox4")
      ClickThroughWindow(window->CheckBox1);
    // ComBox_Hr starts hidden and occupies the same rectangle as Edit_Hr, so RB_HDD must be chosen
    // before a click can reach the list.
    if (name == "ComBox_Hr")
      ClickThroughWindow(window->RB_HDD);
    ClickThroughWindow(box); // a drop-down list opens on the click
    // A click on the editable box lands in its edit field and opens nothing, but it does give the
    // box the focus, so F4 sent to the window reaches it.
    if (!box->view()->isVisible())
      PressKey(window.get(), Qt::Key_F4); // the typed one on F4
    QTRY_VERIFY(box->view()->isVisible());
    // The item rectangles are read only after the wait for the visible list, because the view must
    // be laid out before they mean anything.
    const QRect first = box->view()->visualRect(box->model()->index(0, 0));
    const QRect second = box->view()->visualRect(box->model()->index(1, 0));
    QCOMPARE(first.height(), 18);
    // The distance between the tops is checked as well as the height, since spacing between items
    // would leave each 18 pixels high but put the second further down than 18.
    QCOMPARE(second.top() - first.top(), 18);
    // Escape closes the list without choosing an item. Waiting until it is gone keeps an open
    // popup from outlasting the row.
    PressKey(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
  }

  void states_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("checked");  // -1: not a button
    QTest::addColumn<int>("readOnly"); // -1: not an edit
    // The last two columns are int rather than bool to allow a third value: 0 and 1 are the
    // expected states, and -1 makes states() leave that check out.
    const struct {
      const char *name;
      bool enabled, shown;
      int checked, readOnly;
    } rows[] = {
        {"RB_V1", true, true, 0, -1},      {"RB_V2", true, true, 1, -1},
        {"ComboBox7", true, true, -1, -1}, {"CheckBox1", true, true, 0, -1},
        {"GLabel3", false, true, -1, -1},  {"ComboBox6", false, true, -1, -1},
        {"GLabel4", false, true, -1, -1},  {"ComboBox4", false, true, -1, -1},
        {"GLabelA", false, true, -1, -1},  {"CBox_CAM", true, true, -1, -1},
        {"ComboBox5", true, true, -1, -1}, {"CBox_RR", true, true, -1, -1},
        {"AButton", true, true, -1, -1},   {"RB_Time", true, true, 1, -1},
        {"RB_HDD", true, true, 0, -1},     {"Edit_Day", true, true, -1, 1},
        {"Edit_Hr", true, true, -1, 1},    {"ComBox_Hr", true, false, -1, -1},
        {"Edit_HDD", true, true, -1, 0},
    };
    for (const auto &row : rows)
      QTest::newRow(row.name) << QString(row.name) << row.enabled << row.shown << row.checked
                              << row.readOnly;
  }
  void states() {
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, shown);
    QFETCH(int, checked);
    QFETCH(int, readOnly);
    QWidget *control = Control(name);
    QVERIFY(control);
    QCOMPARE(control->isEnabled(), enabled);
    // isVisible() is true only if the control and all its parents are shown, so this also needs
    // the window to be on screen. ComBox_Hr is the one row that expects false.
    QCOMPARE(control->isVisible(), shown);
    // The guard keeps the cast from being used on controls that are not buttons, where it would
    // give null. The readOnly check below works the same way for edit fields.
    if (checked >= 0)
      QCOMPARE(qobject_cast<QAbstractButton *>(control)->isChecked(), checked == 1);
    if (readOnly >= 0)
      QCOMPARE(qobject_cast<QLineEdit *>(control)->isReadOnly(), readOnly == 1);
  }

  void colours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    // Labels without a colour of their own are expected to follow the application's palette, so
    // the value is read at run time instead of being fixed. This needs a running QApplication,
    // which exists by the time the data slots are called.
    const QColor windowText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    const std::pair<const char *, QColor> rows[] = {
        {"GLabel1", windowText},
        {"GLabel5", windowText},
        {"GLabel6", text_colour::kRed},
        {"GLabelB", text_colour::kRed},
        {"GLabel7", text_colour::kRed},
        {"GLabel8", windowText},
        {"GLabelC", windowText},
        {"GLabel9", windowText},
        {"ALabel8", text_colour::kBlue},
        {"ALabel4", text_colour::kBlack},
        {"ALabel1", windowText},
        {"Edit_Day", text_colour::kRed},
        {"Edit_Hr", text_colour::kRed},
        {"Edit_HDD", text_colour::kPurple},
        {"ComboBox7", text_colour::kPurple},
        {"ComboBox6", text_colour::kPurple},
        {"ComboBox4", text_colour::kPurple},
        {"CBox_CAM", text_colour::kPurple},
        {"ComboBox5", text_colour::kPurple},
        {"ComboBox1", text_colour::kPurple},
        {"CBox_RR", text_colour::kPurple},
        {"CBox_RQ", text_colour::kPurple},
        {"ComBox_Hr", text_colour::kPurple},
    };
    for (const auto &[name, colour] : rows)
      QTest::newRow(name) << QString(name) << colour;
  }
  void colours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QWidget *control = Control(name);
    QVERIFY(control);
    QCOMPARE(TextColour(control), colour);
    // The colour stays while the window is not the active one.
    const QPalette palette = control->palette();
    // Qt keeps the text of labels and the text of input fields in different palette roles; reading
    // the wrong one would compare a colour that the control does not draw with.
    const QPalette::ColorRole role =
        qobject_cast<QLabel *>(control) ? QPalette::WindowText : QPalette::Text;
    // A palette has separate active and inactive colours. A colour set for the active group alone
    // would pass the check above and still change when another window is activated.
    QCOMPARE(palette.color(QPalette::Inactive, role), colour);
    if (qobject_cast<QComboBox *>(control)) {
      // A drop-down list draws its shown text in the button text colour.
      QCOMPARE(palette.color(QPalette::Active, QPalette::ButtonText), colour);
      QCOMPARE(palette.color(QPalette::Inactive, QPalette::ButtonText), colour);
    }
  }

  void places_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Each rectangle is x, y, width and height relative to the control's parent, not to the
    // window. The two panels stand side by side: GBox ends at 313, where APanel begins, and 313 +
    // 489 gives the 802 pixels that windowFrame() expects of the central widget.
    const std::pair<const char *, QRect> rows[] = {
        {"GBox", {0, 0, 313, 552}},        {"APanel", {313, 0, 489, 552}},
        {"RB_V1", {189, 25, 61, 17}},      {"RB_V2", {189, 48, 116, 17}},
        {"ComboBox7", {189, 88, 89, 26}},  {"CheckBox1", {50, 140, 121, 17}},
        {"ComboBox6", {189, 162, 89, 26}}, {"ComboBox4", {189, 200, 89, 26}},
        {"CBox_CAM", {188, 250, 89, 26}},  {"ComboBox5", {189, 287, 89, 26}},
        {"ComboBox1", {189, 324, 89, 26}}, {"CBox_RR", {188, 361, 89, 26}},
        {"CBox_RQ", {188, 398, 89, 26}},   {"AButton", {8, 448, 297, 33}},
        {"RB_Time", {8, 40, 97, 17}},      {"Edit_Day", {116, 32, 89, 26}},
        {"Edit_Hr", {252, 32, 89, 26}},    {"ComBox_Hr", {252, 32, 89, 26}},
        {"RB_HDD", {8, 80, 97, 17}},       {"Edit_HDD", {116, 72, 89, 26}},
    };
    for (const auto &[name, geometry] : rows)
      QTest::newRow(name) << QString(name) << geometry;
  }
  void places() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget *control = Control(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // A button's caption fits beside its indicator, uncut.
    if (auto *button = qobject_cast<QAbstractButton *>(control);
        qobject_cast<QRadioButton *>(control) || qobject_cast<QCheckBox *>(control)) {
      // The style needs the button's real rectangle, state and font to work out its layout, so the
      // option is filled from the button before the style is asked.
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QStyle::SubElement contents = qobject_cast<QRadioButton *>(control)
                                              ? QStyle::SE_RadioButtonContents
                                              : QStyle::SE_CheckBoxContents;
      // The contents rectangle is what the style leaves for the caption after the indicator and
      // its gap, so it is narrower than the button itself.
      const int room = button->style()->subElementRect(contents, &option, button).width();
      // TextShowMnemonic measures the caption as it is drawn: "1.53A && Up" counts as one
      // ampersand. Without the flag both would be measured and the caption would seem wider than
      // it is.
      const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
      QVERIFY2(caption <= room, qPrintable(QStringLiteral("%1 > %2").arg(caption).arg(room)));
    }
  }

  // Labels keep their left and top edges and size themselves to their
  // caption; in the stand-in faces the caption is close to the form's width.
  void labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    // Only the top left corner of these rectangles must match exactly. Width and height are
    // compared with a tolerance in labels(), because they depend on the face that draws the
    // caption.
    const std::pair<const char *, QRect> rows[] = {
        {"GLabel1", {117, 33, 63, 21}},  {"GLabel2", {81, 88, 99, 21}},
        {"GLabel3", {133, 164, 47, 21}}, {"GLabel4", {70, 202, 110, 21}},
        {"GLabelA", {279, 202, 21, 21}}, {"GLabel5", {48, 251, 132, 21}},
        {"GLabel6", {30, 288, 150, 21}}, {"GLabelB", {279, 288, 24, 21}},
        {"GLabel7", {6, 325, 174, 21}},  {"GLabel8", {39, 362, 141, 21}},
        {"GLabelC", {279, 362, 24, 21}}, {"GLabel9", {15, 399, 165, 21}},
        {"ALabel8", {8, 9, 326, 18}},    {"ALabel6", {209, 40, 36, 17}},
        {"ALabel7", {345, 40, 28, 17}},  {"ALabel5", {209, 80, 31, 17}},
        {"ALabel1", {10, 110, 56, 17}},  {"ALabel2", {88, 110, 111, 17}},
        {"ALabel3", {232, 110, 71, 17}}, {"ALabel4", {352, 110, 20, 17}},
    };
    for (const auto &[name, designed] : rows)
      QTest::newRow(name) << QString(name) << designed;
  }
  void labels() {
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    auto *label = qobject_cast<QLabel *>(Control(name));
    QVERIFY(label);
    QCOMPARE(label->pos(), designed.topLeft());
    // Equality with the size hint shows that the label is fitted to its caption, with no text cut
    // off and no spare room.
    QCOMPARE(label->size(), label->sizeHint());
    // A tenth of the designed width is allowed, but at least 4 pixels so that short captions are
    // not held too tightly. GLabel6, 150 wide, may differ by 15; for ALabel4, 20 wide, a tenth is
    // only 2, so 4 applies.
    const int tolerance = std::max(4, designed.width() / 10);
    QVERIFY2(std::abs(label->width() - designed.width()) <= tolerance,
             qPrintable(QStringLiteral("width %1").arg(label->width())));
    QVERIFY2(std::abs(label->height() - designed.height()) <= 2,
             qPrintable(QStringLiteral("height %1").arg(label->height())));
  }

  void fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    const struct {
      const char *name;
      const QString &family;
      int pixels;
      bool bold;
    } rows[] = {
        {"Calculator", kSansSerifFamily, 11, false}, {"GBox", kSansSerifFamily, 15, true},
        {"GLabel1", kPalatinoFamily, 15, true},      {"GLabel7", kPalatinoFamily, 15, true},
        {"RB_V1", kSansSerifFamily, 15, false},      {"RB_V2", kSansSerifFamily, 15, false},
        {"ComboBox7", kPalatinoFamily, 13, false},   {"ComboBox5", kPalatinoFamily, 13, false},
        {"CheckBox1", kSansSerifFamily, 15, true},   {"AButton", kSansSerifFamily, 15, true},
        {"APanel", kSansSerifFamily, 15, false},     {"ALabel8", kPalatinoFamily, 13, true},
        {"RB_Time", kSansSerifFamily, 12, true},     {"RB_HDD", kSansSerifFamily, 12, true},
        {"Edit_Day", kPalatinoFamily, 13, false},    {"Edit_HDD", kPalatinoFamily, 13, false},
        {"ComBox_Hr", kPalatinoFamily, 13, false},   {"ALabel6", kPalatinoFamily, 12, true},
        {"ALabel4", kPalatinoFamily, 12, true},
    };
    for (const auto &row : rows)
      QTest::newRow(row.name) << QString(row.name) << row.family << row.pixels << row.bold;
  }
  // The font is checked twice: first what the control asks for, then through QFontInfo what the
  // system really supplies. The first alone would pass even if the family were missing and
  // something else were drawn.
  void fonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QWidget *control = Control(name);
    QVERIFY(control);
    const QFont font = control->font();
    // Asked for by the face that draws it: the designed family where it is
    // installed, else its stand-in.
    QCOMPARE(font.family(), ExpectedFace(family));
    // pixelSize() returns -1 for a font whose size was set in points, so this also requires the
    // size to have been given in pixels, which keeps it independent of the screen's resolution.
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    // Drawn in the face that matches the form's metrics, not a fallback.
    const QFontInfo drawn(font);
    // Qt adds the foundry ("P052 [urw]") when several foundries offer a face.
    QVERIFY2(drawn.family() == ExpectedFace(family) ||
                 drawn.family().startsWith(ExpectedFace(family) + " ["),
             qPrintable(drawn.family()));
    QCOMPARE(drawn.pixelSize(), pixels);
    QCOMPARE(drawn.bold(), bold);
  }

  // Where the designed faces are installed they are used; where not, their
  // stand-ins; other families are left alone.
  void formFamily_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("asked");
    QTest::newRow("MS Sans Serif installed") << kSansSerifFamily << true << kSansSerifFamily;
    QTest::newRow("MS Sans Serif missing") << kSansSerifFamily << false << "Liberation Sans";
    QTest::newRow("Palatino installed") << kPalatinoFamily << true << kPalatinoFamily;
    QTest::newRow("Palatino missing") << kPalatinoFamily << false << "P052";
    QTest::newRow("other family missing") << "Courier" << false << "Courier";
  }
  void formFamily() {
    QFETCH(QString, designed);
    QFETCH(bool, installed);
    QFETCH(QString, asked);
    // A static can be read inside the lambda without being captured, and a lambda without captures
    // can still be converted to a plain function pointer.
    static bool everyFamilyInstalled;
    // The static outlives the call, so it must be assigned anew for each row; an initialiser would
    // run only once and keep the first row's value.
    everyFamilyInstalled = installed;
    // The lambda stands in for the real font lookup and gives the same answer for any family, so
    // both outcomes can be tested whatever fonts the machine has.
    QCOMPARE(FormFamily(designed, [](const QString &) { return everyFamilyInstalled; }), asked);
  }

  void tabOrder() {
    // The rows join the chain when a camera count first shows them.
    QVERIFY(ChooseFromList(window->CBox_CAM, "2"));
    // Edit_Hr belongs here although Tab skips it: nextInFocusChain() walks the chain whatever the
    // focus policy of a widget is. Only two camera rows appear because the count was set to 2.
    const QStringList expected{
        "RB_V1",       "RB_V2",        "ComboBox7",   "CheckBox1",   "ComboBox6", "ComboBox4",
        "CBox_CAM",    "ComboBox5",    "ComboBox1",   "CBox_RR",     "CBox_RQ",   "AButton",
        "RB_Time",     "Edit_Day",     "Edit_Hr",     "RB_HDD",      "Edit_HDD",  "ComBox_Hr",
        "CamModeBox1", "CamAlarmBox1", "CamModeBox2", "CamAlarmBox2"};
    QStringList chain;
    QWidget *start = window->RB_V1;
    QWidget *widget = start;
    // The focus chain is a ring, so the walk ends when it is back at its start; the test comes
    // last because the two are equal at the beginning. Widgets not in the expected list, such as
    // labels and panels, are passed over.
    do {
      if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
        chain << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != start);
    // Comparing the whole lists checks order and presence together: a control missing from the
    // chain shortens the result.
    QCOMPARE(chain, expected);
    // Tab skips the hours field and the rate fields; a click still focuses them.
    QCOMPARE(window->Edit_Hr->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(window->CameraRow(0).RateEdit->focusPolicy(), Qt::ClickFocus);
  }

  void windowFrame() {
    QCOMPARE(window->objectName(), QString("Calculator"));
    QCOMPARE(window->windowTitle(), QString("TAMSA Record Calculator V1.03"));
    // The central widget is measured rather than the window, so the height of the menu bar and the
    // width of the frame do not matter.
    QCOMPARE(window->centralWidget()->size(), QSize(802, 552));
    // "Plan" (a menu, test_plan_menu.cpp), then "About", an item of its own.
    const QList<QAction *> items = window->menuBar()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.front()->menu(), window->Plan1);
    QCOMPARE(items.back(), window->About1);
    QCOMPARE(items.back()->text(), QString("About"));
    // With no menu attached, "About" acts directly when it is clicked instead of opening a list.
    QVERIFY(!items.back()->menu());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  }

  void startsCentredOnScreen() {
    const QRect screen = window->screen()->geometry();
    // If the window were as wide as the screen or wider, the expected left offset would be zero or
    // negative, and the check would say little about centring.
    QVERIFY2(screen.width() > window->frameGeometry().width(),
             "the test screen must be wider than the window");
    const QRect frame = window->frameGeometry();
    // The screen's own origin is subtracted because it need not be zero when there are several
    // screens. The division rounds down: a frame 802 wide on a screen 1280 wide starts at 239.
    QCOMPARE(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
  }

  void resizingWidensOnlyTheRightPanel() {
    // Taken before the resize, so that the last checks can show that the field neither moved nor
    // grew with its panel.
    const QRect hddField = window->Edit_HDD->geometry();
    window->resize(window->width() + 200, window->height() + 100);
    // The new size may arrive only after events have been processed, so this waits for it; the
    // geometry checks that follow rely on the layout being finished. The numbers are 802 + 200 and
    // 552 + 100.
    QTRY_COMPARE(window->centralWidget()->size(), QSize(1002, 652));
    QCOMPARE(window->GBox->geometry(), QRect(0, 0, 313, 652));
    // The panel takes all the added width, 1002 - 313 = 689, while GBox keeps its 313 and both
    // grow in height.
    QCOMPARE(window->APanel->geometry(), QRect(313, 0, 689, 652));
    QCOMPARE(window->Edit_HDD->geometry(), hddField);
    QCOMPARE(window->AButton->geometry(), QRect(8, 448, 297, 33));
  }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
