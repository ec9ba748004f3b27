// A seeded random run of user actions on the real main window: choosing list
// entries with the keyboard and the wheel, ticking rows, switching the target
// by mouse and keyboard, typing any key into any field, committing text from
// an input method, pasting hostile texts and editing through the context
// menu, moving the focus, pressing "Calculate" and opening "About". After
// every action the window must be consistent, and after every calculation it
// must show either its previous results with one of the known error messages
// or exactly the texts a fresh calculation of the settings on screen gives.
//
// RC_MONKEY_STEPS and RC_MONKEY_SEED choose the run; a failure names the
// seed and the step, and lists the actions before it.

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "calc/recording.h"
#include "hostile_texts.h"
#include "main_window_fixture.h"
#include "monkey_oracle.h"
#include "qt_warnings.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/error_display.h"
#include "ui/text_colour.h"
#include "user_input.h"
#include "visible_text.h"
#include "window_driver.h"

namespace {

constexpr quint64 kDefaultSeed = 20070503;
constexpr quint64 kDefaultSteps = 2000;
constexpr int kTypedLimit = 5; // characters a user may type or paste
constexpr size_t kActionsShown = 40;

quint64 EnvironmentNumber(const char *name, quint64 fallback) {
  bool ok = false;
  const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// What a key press types into a field: a digit or Backspace lets it in,
// any other character is refused, keys that type nothing change nothing.
enum class Typed { Nothing, DigitOrBackspace, Other };

struct TypedKey {
  const char *name;
  Qt::Key key;
  QString text; // null: the text QTest gives the key
  Qt::KeyboardModifiers modifiers;
  Typed kind;
};

const std::vector<TypedKey> &TypedKeys() {
  static const std::vector<TypedKey> keys = [] {
    std::vector<TypedKey> k;
    static const char *const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int d = 0; d < 10; ++d)
      k.push_back(
          {digits[d], Qt::Key(Qt::Key_0 + d), digits[d], Qt::NoModifier, Typed::DigitOrBackspace});
    k.push_back({"Backspace", Qt::Key_Backspace, {}, Qt::NoModifier, Typed::DigitOrBackspace});
    k.push_back({"Backspace", Qt::Key_Backspace, {}, Qt::NoModifier, Typed::DigitOrBackspace});
    k.push_back({"Delete", Qt::Key_Delete, {}, Qt::NoModifier, Typed::Nothing});
    k.push_back({"Left", Qt::Key_Left, {}, Qt::NoModifier, Typed::Nothing});
    k.push_back({"Right", Qt::Key_Right, {}, Qt::NoModifier, Typed::Nothing});
    k.push_back({"Home", Qt::Key_Home, {}, Qt::NoModifier, Typed::Nothing});
    k.push_back({"Shift+End", Qt::Key_End, {}, Qt::ShiftModifier, Typed::Nothing});
    k.push_back({"a", Qt::Key_A, "a", Qt::NoModifier, Typed::Other});
    k.push_back({"x", Qt::Key_X, "x", Qt::NoModifier, Typed::Other});
    k.push_back({"e", Qt::Key_E, "e", Qt::NoModifier, Typed::Other});
    k.push_back({"E", Qt::Key_E, "E", Qt::ShiftModifier, Typed::Other});
    k.push_back({"blank", Qt::Key_Space, " ", Qt::NoModifier, Typed::Other});
    k.push_back({"-", Qt::Key_Minus, "-", Qt::NoModifier, Typed::Other});
    k.push_back({"+", Qt::Key_Plus, "+", Qt::ShiftModifier, Typed::Other});
    k.push_back({".", Qt::Key_Period, ".", Qt::NoModifier, Typed::Other});
    k.push_back({",", Qt::Key_Comma, ",", Qt::NoModifier, Typed::Other});
    k.push_back({"$", Qt::Key_Dollar, "$", Qt::ShiftModifier, Typed::Other});
    k.push_back({"!", Qt::Key_Exclam, "!", Qt::ShiftModifier, Typed::Other});
    k.push_back({"e acute", Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier, Typed::Other});
    k.push_back({"euro", Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier, Typed::Other});
    k.push_back(
        {"fullwidth 1", Qt::Key_unknown, QStringLiteral("１"), Qt::NoModifier, Typed::Other});
    k.push_back({"Ctrl+V", Qt::Key_V, "\x16", Qt::ControlModifier, Typed::Other});
    k.push_back({"Ctrl+X", Qt::Key_X, "\x18", Qt::ControlModifier, Typed::Other});
    k.push_back({"Ctrl+Z", Qt::Key_Z, "\x1a", Qt::ControlModifier, Typed::Other});
    k.push_back({"Ctrl+A", Qt::Key_A, "\x01", Qt::ControlModifier, Typed::Other});
    k.push_back({"Ctrl+Backspace", Qt::Key_Backspace, {}, Qt::ControlModifier, Typed::Other});
    k.push_back({"Return", Qt::Key_Return, "\r", Qt::NoModifier, Typed::Other});
    k.push_back({"Esc", Qt::Key_Escape, "\x1b", Qt::NoModifier, Typed::Other});
    return k;
  }();
  return keys;
}

bool IsAscii(const QString &text) {
  for (QChar c : text)
    if (c.unicode() > 0x7f)
      return false;
  return true;
}

bool IsKnownMessage(const QString &shown) {
  static const QRegularExpression known(
      R"(^('.*' is not a valid (integer value|floating point value|disk size: it must not be )"
      R"(negative|number of days: it must not be negative)|Floating point overflow|)"
      R"(Invalid floating point operation|Floating point division by zero)\.$)",
      QRegularExpression::DotMatchesEverythingOption);
  return known.match(shown).hasMatch();
}

// Turns the mouse wheel one notch over the widget, as the window system
// delivers it: to the window, which finds the widget under the pointer (the
// widget may take the focus).
void TurnWheel(QWidget *widget, bool up) {
  QWidget *topLevel = widget->window();
  const QPointF at = widget->mapTo(topLevel, QRectF(widget->rect()).center());
  QWheelEvent wheel(at, topLevel->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(topLevel->windowHandle(), &wheel);
}

// Run reports go straight to the output: the platform's warnings about
// window operations it lacks soon use up Qt Test's allowance of messages.
void Report(const QString &line) {
  std::printf("monkey: %s\n", qPrintable(line));
  std::fflush(stdout);
}

} // namespace

// One run: the window, the random source, what the run knows about the
// window beyond its controls, and the last actions for the report.
class Monkey {
public:
  Monkey(TCalculator &window, quint64 seed) : w(window), random(seed) {}

  // One random action and the checks after it. Returns the first problem
  // found, or an empty text.
  QString Step() {
    problem.clear();
    struct Action {
      int weight;
      void (Monkey::*run)();
    };
    static const Action actions[] = {
        {18, &Monkey::ChooseListEntry}, {5, &Monkey::KeyOnList},    {12, &Monkey::TickRow},
        {8, &Monkey::ClickButton},      {26, &Monkey::TypeKey},     {10, &Monkey::Paste},
        {3, &Monkey::SelectAndErase},   {8, &Monkey::MoveFocus},    {12, &Monkey::Calculate},
        {1, &Monkey::OpenAbout},        {4, &Monkey::EditFromMenu}, {4, &Monkey::WheelOnList},
        {4, &Monkey::KeyOnButton},
    };
    int total = 0;
    for (const Action &a : actions)
      total += a.weight;
    int pick = Below(total);
    for (const Action &a : actions) {
      if (pick < a.weight) {
        (this->*a.run)();
        break;
      }
      pick -= a.weight;
    }
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
      CheckActiveWindow();
      ActivateAgain();
    }
    CheckWindow();
    // Context menus delete themselves later; let them go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return problem;
  }

  // How often each kind of thing happened, for the summary of a run.
  QString Summary() const {
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      parts << QString("%1: %2").arg(it.key()).arg(it.value());
    return parts.join(", ");
  }

  QString RecentActions() const {
    QString text;
    for (const QString &action : log)
      text += "\n  " + action;
    return text;
  }

private:
  TCalculator &w;
  std::mt19937_64 random;
  std::deque<QString> log;
  QString problem;
  // The input field was left read-only by a refused key.
  bool inputRefusing = false;
  QMap<QString, int> counts;
  void Count(const QString &what) { ++counts[what]; }

  // ---- helpers ---------------------------------------------------------

  int Below(int n) { return static_cast<int>(random() % static_cast<quint64>(n)); }
  template <class T>
  T Pick(const std::vector<T> &items) {
    return items[Below(int(items.size()))];
  }

  void Note(const QString &action) {
    log.push_back(action);
    if (log.size() > kActionsShown)
      log.pop_front();
  }
  void Expect(bool condition, const QString &what) {
    if (!condition && problem.isEmpty())
      problem = what;
  }

  bool RecordTime() const { return w.RB_Time->isChecked(); }
  QLineEdit *InputField() const { return RecordTime() ? w.Edit_HDD : w.Edit_Day; }
  int CameraCount() const { return w.CBox_CAM->currentIndex() + 1; }
  QWidget *Focus() const { return w.focusWidget(); }
  // The typed field of the normal rate box, for reading its text: input
  // goes to the box, its focus proxy.
  QLineEdit *RateField() const { return w.ComboBox5->lineEdit(); }

  // The typed field of the normal rate box has no name of its own.
  static QString Name(const QObject *control) {
    if (control->objectName().isEmpty() && control->parent())
      return control->parent()->objectName() + "'s field";
    return control->objectName();
  }
  // The focus is on the field, or on the box whose field it is.
  bool Focused(const QWidget *field) const {
    const QWidget *focus = Focus();
    return focus &&
           (focus == field || focus->focusProxy() == field || field->focusProxy() == focus);
  }

  // Every text the Calculate command may write, in a fixed order.
  QStringList Results() const { return CalculateResults(w); }
  // The texts' places in the list CalculateResults gives.
  enum { kDays, kHours, kDisk, kDiskLabel, kHoursLabel, kFirstRate };

  // A field emptied by typing gets "1" when the focus leaves it, before the
  // clicked control's handler runs.
  static bool KeptOrFilled(const QString &before, const QString &after) {
    return after == before || (before.isEmpty() && after == "1");
  }

  std::vector<QComboBox *> Lists() const {
    std::vector<QComboBox *> lists;
    for (QComboBox *box : std::initializer_list<QComboBox *>{w.ComboBox7, w.ComboBox5, w.ComboBox1,
                                                             w.CBox_RR, w.CBox_RQ, w.CBox_CAM,
                                                             w.ComboBox6, w.ComboBox4, w.ComBox_Hr})
      lists.push_back(box);
    for (QComboBox *box : w.CamModeBoxes)
      if (box) // a row not made yet is hidden
        lists.push_back(box);
    std::vector<QComboBox *> usable;
    for (QComboBox *box : lists)
      if (box->isVisibleTo(&w) && box->isEnabled())
        usable.push_back(box);
    return usable;
  }

  // Puts the focus into a list as a click does; the click opens it, Esc
  // closes it again.
  void FocusList(QComboBox *box) {
    if (Focused(box))
      return;
    ClickThroughWindow(box);
    if (box->view()->isVisible())
      PressKey(box, Qt::Key_Escape);
    Expect(!box->view()->isVisible(), Name(box) + ": its list stayed open after Esc");
  }

  // The offscreen platform activates every window it shows, list popups
  // too, and activates nothing when one closes; a window manager gives the
  // activation back to the main window, and so does the run.
  void ActivateAgain() {
    // Both records of it: the widgets' active window and the window that
    // takes keys and input-method text.
    const auto active = [this] {
      return QApplication::activeWindow() == &w &&
             QGuiApplication::focusWindow() == w.windowHandle();
    };
    if (active())
      return;
    w.activateWindow();
    for (int turn = 0; turn < 100 && !active(); ++turn)
      QTest::qWait(1);
  }

  void ClickIntoField(QLineEdit *field) {
    if (!Focused(field))
      ClickThroughWindow(field);
    Expect(Focused(field), Name(field) + " did not take the focus from a click");
  }

  // What a change of selection by the user must have done.
  void CheckSelectionHandler(QComboBox *box, int before) {
    if (box == w.CBox_CAM) {
      for (int i = 0; i < TCalculator::kCameraRows; ++i) {
        if (!w.CamAlarmBoxes[i])
          continue; // not made yet: unticked and empty
        Expect(!w.CamAlarmBoxes[i]->isChecked(),
               QString("row %1 still ticked after choosing a camera count").arg(i + 1));
        Expect(w.CamRateEdits[i]->text().isEmpty(),
               QString("row %1 kept its rate after choosing a camera count").arg(i + 1));
      }
    } else if (box == w.ComboBox7 && box->currentIndex() != before) {
      const bool ntsc = box->currentText() == "NTSC";
      Expect(w.ComboBox5->count() == (ntsc ? 60 : 50) && w.CBox_RR->count() == (ntsc ? 60 : 50),
             "the rate lists do not match the video standard");
      Expect(w.ComboBox5->currentIndex() == (ntsc ? 29 : 24) &&
                 w.CBox_RR->currentIndex() == (ntsc ? 59 : 49),
             "the rates were not reset with the video standard");
    }
  }

  // ---- actions ---------------------------------------------------------

  void ChooseListEntry() {
    QComboBox *box = Pick(Lists());
    const int item = Below(box->count());
    const QString text = box->itemText(item);
    Note(QString("choose %1 from %2").arg(text, Name(box)));
    const int before = box->currentIndex();
    FocusList(box);
    Expect(ChooseFromList(box, text), Name(box) + ": choosing " + text + " failed");
    Expect(box->currentIndex() == item, Name(box) + ": wrong entry selected");
    CheckSelectionHandler(box, before);
  }

  void KeyOnList() {
    std::vector<QComboBox *> lists;
    for (QComboBox *box : Lists())
      if (!box->isEditable())
        lists.push_back(box);
    QComboBox *box = Pick(lists);
    static const std::vector<std::pair<Qt::Key, const char *>> keys{
        {Qt::Key_Up, "Up"},   {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"}, {Qt::Key_P, "p"},       {Qt::Key_N, "n"},
        {Qt::Key_1, "1"},     {Qt::Key_5, "5"},       {Qt::Key_E, "e"}};
    const auto [key, name] = Pick(keys);
    Note(QString("key %1 on %2").arg(name, Name(box)));
    const int before = box->currentIndex();
    FocusList(box);
    PressKey(box, key);
    Expect(box->currentIndex() >= 0, Name(box) + " lost its selection");
    if (box->currentIndex() != before)
      CheckSelectionHandler(box, before);
  }

  void TickRow() {
    const int row = Below(CameraCount());
    QCheckBox *box = w.CamAlarmBoxes[row];
    const bool before = box->isChecked();
    Note(QString("click the alarm box of CAM%1").arg(row + 1));
    ClickThroughWindow(box);
    Expect(box->isChecked() != before,
           QString("the alarm box of CAM%1 did not change").arg(row + 1));
  }

  void ClickButton() {
    QAbstractButton *button =
        Pick(std::vector<QAbstractButton *>{w.RB_Time, w.RB_HDD, w.RB_V1, w.RB_V2, w.CheckBox1});
    Note("click " + Name(button));
    const bool wasRecordTime = RecordTime();
    const bool wasChecked = button->isChecked();
    const QStringList before = Results();
    const int hoursBefore = w.ComBox_Hr->currentIndex();
    ClickThroughWindow(button);
    if (button == w.CheckBox1) {
      Expect(button->isChecked() != wasChecked, "the audio tick did not change");
      for (QWidget *control :
           {static_cast<QWidget *>(w.ComboBox4), static_cast<QWidget *>(w.ComboBox6),
            static_cast<QWidget *>(w.GLabel3), static_cast<QWidget *>(w.GLabel4),
            static_cast<QWidget *>(w.GLabelA)})
        Expect(control->isEnabled() == button->isChecked(),
               Name(control) + " does not follow the audio tick");
      return;
    }
    Expect(button->isChecked(), Name(button) + " is not checked after a click");
    if (button == w.RB_Time || button == w.RB_HDD)
      CheckTargetClick(wasRecordTime, before, hoursBefore);
  }

  // A target button was clicked or chosen from the keyboard: a switch resets
  // the fields of the new target, clicking the checked one changes nothing,
  // and the results stay either way.
  void CheckTargetClick(bool wasRecordTime, const QStringList &before, int hoursBefore) {
    const QStringList after = Results();
    if (RecordTime() == wasRecordTime) {
      // Clicking the checked target changes nothing.
      Expect(KeptOrFilled(before[kDisk], after[kDisk]) &&
                 KeptOrFilled(before[kDays], after[kDays]) && after[kHours] == before[kHours] &&
                 w.ComBox_Hr->currentIndex() == hoursBefore,
             "clicking the checked target changed the fields");
      return;
    }
    inputRefusing = false;
    if (RecordTime()) {
      Expect(after[kDisk] == "10" && w.ComBox_Hr->currentIndex() == 0,
             "switching to record time did not reset the disk size and hours");
    } else {
      Expect(after[kDays] == "1" && after[kHours] == "0",
             "switching to disk size did not reset the days and hours");
    }
    // The previous results stay until the next calculation.
    Expect(after[kDiskLabel] == before[kDiskLabel] && after[kHoursLabel] == before[kHoursLabel] &&
               after.mid(kFirstRate) == before.mid(kFirstRate),
           "switching the target changed the results");
  }

  std::vector<QLineEdit *> TypingFields() {
    std::vector<QLineEdit *> fields{w.Edit_HDD, w.Edit_HDD, w.Edit_Day, w.Edit_Day, RateField()};
    if (w.Edit_Hr->isVisibleTo(&w))
      fields.push_back(w.Edit_Hr);
    fields.push_back(w.CamRateEdits[Below(CameraCount())]);
    return fields;
  }

  void TypeKey() {
    QLineEdit *field = Pick(TypingFields());
    // An input method is active only in a field that takes text.
    if (Below(8) == 0 && !field->isReadOnly()) {
      CommitText(field);
      return;
    }
    const TypedKey &key = Pick(TypedKeys());
    // The rate box completes from the start of its text: often start over.
    const bool overAll = field == RateField() && Below(3) == 0;
    Note(QString("type %1 into %2%3").arg(key.name, Name(field), overAll ? " over all" : ""));
    ClickIntoField(field);
    if (overAll)
      SelectAllByKeys(field);
    const QString before = field->text();
    const bool wasReadOnly = field->isReadOnly();
    const int cursor = field->cursorPosition();
    const int selStart = field->hasSelectedText() ? field->selectionStart() : cursor;
    const int selEnd = field->hasSelectedText() ? field->selectionEnd() : cursor;
    const int indexBefore = w.ComboBox5->currentIndex();
    if (key.text.isNull())
      PressKey(field, key.key, key.modifiers);
    else
      PressKey(field, key.key, key.text, key.modifiers);
    const QString after = field->text();

    if (field == RateField()) {
      CheckRateTyping(key, before, cursor, selStart, selEnd, indexBefore);
      return;
    }
    if (field != InputField()) {
      Expect(after == before && field->isReadOnly(), Name(field) + " took a typed key");
      return;
    }
    if (key.kind == Typed::DigitOrBackspace)
      inputRefusing = false;
    else if (key.kind == Typed::Other)
      inputRefusing = true;
    if (key.kind == Typed::Other) {
      Expect(after == before, Name(field) + " took a refused key");
      return;
    }
    if (!IsAscii(before))
      return; // characters of two code units: editing moves by whole characters
    QString expected = before;
    if (key.kind == Typed::DigitOrBackspace && key.key != Qt::Key_Backspace) {
      const QString typed = before.left(selStart) + key.text + before.mid(selEnd);
      if (typed.size() <= kTypedLimit)
        expected = typed;
    } else if (key.key == Qt::Key_Backspace) {
      expected = selStart != selEnd ? before.left(selStart) + before.mid(selEnd)
                 : cursor > 0       ? before.left(cursor - 1) + before.mid(cursor)
                                    : before;
    } else if (key.key == Qt::Key_Delete && !wasReadOnly) {
      expected = selStart != selEnd ? before.left(selStart) + before.mid(selEnd)
                                    : before.left(cursor) + before.mid(cursor + 1);
    }
    Expect(after == expected,
           QString("%1: typing %2 into %3 gave %4, not %5")
               .arg(Name(field), key.name, Visible(before), Visible(after), Visible(expected)));
  }

  // A key typed into the normal rate box: a character completes from the
  // list when the text in front of the selection (the whole text when
  // nothing is selected) followed by it begins an item, else it goes into
  // the field and the list has no selection; Backspace and any other edit
  // leave the list without a selection.
  void CheckRateTyping(const TypedKey &key, const QString &before, int cursor, int selStart,
                       int selEnd, int indexBefore) {
    const QComboBox *box = w.ComboBox5;
    const QString after = box->lineEdit()->text();
    const QString what =
        QString("typing %1 into the normal rate %2").arg(key.name, Visible(before));
    const bool command = key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = key.text.isNull() ? QString(QChar(QTest::keyToAscii(key.key))) : key.text;
    if (!command && key.key == Qt::Key_Backspace) {
      const QString expected = selStart != selEnd ? before.left(selStart) + before.mid(selEnd)
                               : cursor > 0       ? before.left(cursor - 1) + before.mid(cursor)
                                                  : before;
      Expect(after == expected && box->currentIndex() == -1,
             what + QString(" gave %1 (item %2)").arg(Visible(after)).arg(box->currentIndex()));
      return;
    }
    if (!command && typed.size() == 1 && typed.front().isPrint()) {
      const QString lookup = (selStart != selEnd ? before.left(selStart) : before) + typed;
      int item = -1;
      for (int i = 0; i < box->count() && item < 0; ++i)
        if (box->itemText(i).startsWith(lookup, Qt::CaseInsensitive))
          item = i;
      const QString expected =
          item >= 0 ? box->itemText(item) : before.left(selStart) + typed + before.mid(selEnd);
      Count(item >= 0 ? "rate completed" : "rate matched nothing");
      Expect(after == expected && box->currentIndex() == item,
             what + QString(" gave %1 (item %2), not %3 (item %4)")
                        .arg(Visible(after))
                        .arg(box->currentIndex())
                        .arg(Visible(expected))
                        .arg(item));
      return;
    }
    Expect(box->currentIndex() == (after == before ? indexBefore : -1),
           what + QString(" gave %1 (item %2)").arg(Visible(after)).arg(box->currentIndex()));
  }

  // Characters composed by an input method (dead keys, compose sequences,
  // IMEs) arrive as committed text, without key presses; each counts as
  // typed, so only the digits get into the input field.
  void CommitText(QLineEdit *field) {
    static const QString alphabet = QStringLiteral("0123456789e.-x é１٣");
    QString committed;
    for (int n = 1 + Below(3); n > 0; --n)
      committed += alphabet[Below(int(alphabet.size()))];
    Note(QString("commit %1 from an input method into %2").arg(Visible(committed), Name(field)));
    ClickIntoField(field);
    const QString before = field->text();
    const int cursor = field->cursorPosition();
    const int selStart = field->hasSelectedText() ? field->selectionStart() : cursor;
    const int selEnd = field->hasSelectedText() ? field->selectionEnd() : cursor;
    ::CommitText(committed);
    Count("input method commit");
    if (field != InputField())
      return; // the normal rate box: checked with the window
    QString digits;
    for (QChar c : committed)
      if (c >= u'0' && c <= u'9')
        digits += c;
    const QChar last = committed.back();
    inputRefusing = !(last >= u'0' && last <= u'9');
    QString expected = before;
    const QString typed = before.left(selStart) + digits + before.mid(selEnd);
    if (!digits.isEmpty() && typed.size() <= kTypedLimit)
      expected = typed;
    Expect(field->text() == expected, QString("%1: committing %2 into %3 gave %4, not %5")
                                          .arg(Name(field), Visible(committed), Visible(before),
                                               Visible(field->text()), Visible(expected)));
  }

  QString PasteText() {
    if (Below(5) < 3) {
      static const std::vector<HostileText> table = HostileTexts();
      return table[Below(int(table.size()))].text;
    }
    // Random texts of the characters the number readers look at.
    static const QString alphabet = QStringLiteral("0123456789012345+-.,eE$xXfF \té１");
    QString text;
    for (int n = Below(9); n > 0; --n)
      text += alphabet[Below(int(alphabet.size()))];
    return text;
  }

  // Selects the whole text from the keyboard (keys that type nothing).
  void SelectAllByKeys(QLineEdit *field) { TypeKeys(field, "<Home> <ShiftEnd>"); }

  void Paste() {
    QLineEdit *field = Pick(std::vector<QLineEdit *>{w.Edit_HDD, w.Edit_Day, RateField()});
    const QString text = PasteText();
    const bool selectAll = Below(2) == 0;
    Note(QString("paste %1 into %2%3")
             .arg(Visible(text), Name(field), selectAll ? " over all" : ""));
    if (selectAll) {
      ClickIntoField(field);
      SelectAllByKeys(field);
    }
    const QString before = field->text();
    const bool wasReadOnly = field->isReadOnly();
    const int cursor = field->cursorPosition();
    const int selStart = field->hasSelectedText() ? field->selectionStart() : cursor;
    const int selEnd = field->hasSelectedText() ? field->selectionEnd() : cursor;
    const int indexBefore = w.ComboBox5->currentIndex();
    const std::optional<bool> pasted = PasteThroughContextMenu(field, text);
    Expect(pasted.has_value(), Name(field) + ": no context menu opened");
    Expect(Focused(field), Name(field) + " did not take the focus from a right click");
    const bool available = !wasReadOnly && !text.isEmpty();
    Count(available ? "pasted" : "paste unavailable");
    Expect(pasted.value_or(false) == available,
           Name(field) + (available ? ": Paste was not offered" : ": Paste was offered"));
    if (field == RateField()) {
      // Any edit but typing leaves the rate list without a selection.
      Expect(!available || field->text() == before || w.ComboBox5->currentIndex() == -1,
             "a paste into the normal rate left it with a selection");
      Expect(available || w.ComboBox5->currentIndex() == indexBefore,
             "the normal rate changed without a paste");
      return;
    }
    QString expected = before;
    if (available) {
      const QString replaced = before.left(selStart) + text + before.mid(selEnd);
      if (replaced.size() <= kTypedLimit)
        expected = replaced;
    }
    Expect(field->text() == expected, QString("%1: pasting %2 into %3 gave %4, not %5")
                                          .arg(Name(field), Visible(text), Visible(before),
                                               Visible(field->text()), Visible(expected)));
  }

  void SelectAndErase() {
    QLineEdit *field = Pick(std::vector<QLineEdit *>{w.Edit_HDD, w.Edit_Day});
    Note("erase " + Name(field));
    ClickIntoField(field);
    const QString before = field->text();
    SelectAllByKeys(field);
    PressKey(field, Qt::Key_Backspace);
    if (field == InputField()) {
      inputRefusing = false;
      Expect(field->text().isEmpty(), Name(field) + " was not erased");
    } else {
      Expect(field->text() == before, Name(field) + " was erased although it shows a result");
    }
  }

  void MoveFocus() {
    if (Focus() && Below(2) == 0) {
      const bool back = Below(2) == 0;
      Note(QString("%1 from %2").arg(back ? "Shift+Tab" : "Tab", Name(Focus())));
      PressKey(&w, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
      return;
    }
    std::vector<QLineEdit *> fields{w.Edit_HDD, w.Edit_Day, RateField(),
                                    w.CamRateEdits[Below(CameraCount())]};
    if (w.Edit_Hr->isVisibleTo(&w))
      fields.push_back(w.Edit_Hr);
    QLineEdit *field = Pick(fields);
    Note("click into " + Name(field));
    ClickIntoField(field);
  }

  // Undo, Redo, Cut, Delete or Select All from the field's context menu:
  // edits that type no character.
  void EditFromMenu() {
    QLineEdit *field = Pick(std::vector<QLineEdit *>{w.Edit_HDD, w.Edit_Day, RateField()});
    static const std::vector<QString> entries{"Undo", "Redo", "Cut", "Delete", "Select All"};
    const QString entry = Pick(entries);
    const bool selectAll = Below(2) == 0;
    Note(QString("%1 from the menu of %2%3")
             .arg(entry, Name(field), selectAll ? " after selecting all" : ""));
    if (selectAll) {
      ClickIntoField(field);
      SelectAllByKeys(field);
    }
    const QString before = field->text();
    const bool wasReadOnly = field->isReadOnly();
    const QString selected = field->selectedText();
    const int selStart = field->selectionStart();
    const std::optional<bool> chosen = ChooseFromContextMenu(field, entry);
    Expect(chosen.has_value(), Name(field) + ": no context menu opened");
    Expect(Focused(field), Name(field) + " did not take the focus from a right click");
    Count(chosen.value_or(false) ? "menu edit" : "menu edit unavailable");
    if (wasReadOnly && entry != "Select All")
      Expect(!chosen.value_or(false) && field->text() == before,
             Name(field) + ": " + entry + " edited a read-only field");
    if (field == RateField() || !chosen.value_or(false))
      return;
    if (entry == "Cut" || entry == "Delete")
      Expect(field->text() == before.left(selStart) + before.mid(selStart + selected.size()),
             Name(field) + ": " + entry + " did not remove the selection");
    else if (entry == "Select All")
      Expect(field->text() == before && field->selectedText() == before,
             Name(field) + ": Select All went wrong");
  }

  // The wheel over a list steps its selection, like a choice.
  void WheelOnList() {
    QComboBox *box = Pick(Lists());
    const bool up = Below(2) == 0;
    Note(QString("wheel %1 over %2").arg(up ? "up" : "down", Name(box)));
    const int before = box->currentIndex();
    TurnWheel(box, up);
    if (box->currentIndex() != before) {
      Count("wheel changed a list");
      Expect(box->currentIndex() >= 0, Name(box) + " lost its selection to the wheel");
      CheckSelectionHandler(box, before);
    }
  }

  // Space or an arrow key on the focused radio button or check box.
  void KeyOnButton() {
    const auto focusedButton = [this] {
      auto *button = qobject_cast<QAbstractButton *>(Focus());
      return button == w.AButton ? nullptr : button;
    };
    // Reaches one with Tab, as a keyboard user does.
    for (int tabs = 0; tabs < 80 && Focus() && !focusedButton(); ++tabs)
      PressKey(&w, Qt::Key_Tab);
    QAbstractButton *button = focusedButton();
    if (!button)
      return;
    static const std::vector<std::pair<Qt::Key, const char *>> keys{{Qt::Key_Space, "Space"},
                                                                    {Qt::Key_Up, "Up"},
                                                                    {Qt::Key_Down, "Down"},
                                                                    {Qt::Key_Left, "Left"},
                                                                    {Qt::Key_Right, "Right"}};
    const auto [key, name] = Pick(keys);
    Note(QString("key %1 on %2").arg(name, Name(button)));
    const bool wasRecordTime = RecordTime();
    const QStringList before = Results();
    const int hoursBefore = w.ComBox_Hr->currentIndex();
    const bool wasChecked = button->isChecked();
    PressKey(&w, key);
    if (qobject_cast<QCheckBox *>(button) && key == Qt::Key_Space)
      Expect(button->isChecked() != wasChecked, Name(button) + " did not change on Space");
    if (RecordTime() != wasRecordTime) {
      Count("target switched from the keyboard");
      CheckTargetClick(wasRecordTime, before, hoursBefore);
    }
  }

  void Calculate() {
    const bool byKey = Focus() == w.AButton && Below(2) == 0;
    Note(byKey ? "press Space on Calculate" : "click Calculate");
    const QStringList before = Results();
    QStringList shown;
    {
      ModalBoxWatcher watcher([&shown](QMessageBox *box) { shown << box->text(); });
      if (byKey)
        PressKey(&w, Qt::Key_Space);
      else
        ClickThroughWindow(w.AButton);
    }
    const QStringList after = Results();
    const int input = RecordTime() ? kDisk : kDays;
    Expect(KeptOrFilled(before[input], after[input]), "Calculate changed the input field");

    const calc::TRecordSettings settings = SettingsOnScreen();
    // The run's regional settings have a one-byte separator (a full stop),
    // which is what the second reading of the rules takes.
    const CalculateOutcome outcome = ExpectedCalculate(
        settings, w.Edit_HDD->text(), w.Edit_Day->text(), w.DecimalSeparator().Utf8().front());
    const QString &error = outcome.error;
    if (error.isEmpty())
      Count(settings.Target == calc::ctRecordTime ? "record time" : "disk size");
    else
      Count("error: " +
            (error.startsWith('\'') ? error.mid(error.lastIndexOf("' is ") + 5) : error));
    if (!error.isEmpty()) {
      Expect(shown == QStringList{error},
             QString("expected the error %1, shown: %2").arg(error, shown.join(" | ")));
      Expect(IsKnownMessage(error), "an unknown error: " + error);
      for (int i = 0; i < before.size(); ++i)
        Expect(i == input || after[i] == before[i],
               QString("a failed calculation changed text %1: %2 -> %3")
                   .arg(i)
                   .arg(Visible(before[i]), Visible(after[i])));
      return;
    }
    Expect(shown.isEmpty(), "an error was shown: " + shown.join(" | "));
    QStringList expected = before;
    expected[input] = after[input];
    if (settings.Target == calc::ctRecordTime) {
      expected[kDays] = outcome.days;
      expected[kHours] = outcome.hours;
    } else {
      expected[kDisk] = outcome.disk;
    }
    expected[kDiskLabel] = outcome.diskLabel;
    expected[kHoursLabel] = outcome.hoursLabel;
    Expect(outcome.rates.size() == CameraCount(), "one rate per camera expected");
    for (int i = 0; i < CameraCount() && i < outcome.rates.size(); ++i)
      expected[kFirstRate + i] = outcome.rates[i];
    for (int i = 0; i < expected.size(); ++i)
      Expect(after[i] == expected[i],
             QString("after Calculate text %1 is %2, a fresh calculation gives %3")
                 .arg(i)
                 .arg(Visible(after[i]), Visible(expected[i])));
    for (QLabel *label : {w.ALabel5, w.ALabel7})
      Expect(label->width() >= label->sizeHint().width(), Name(label) + " cuts its caption");
  }

  // The settings the controls show, worked out from what each control means
  // to the Calculate command: the captions and entries on screen, looked up
  // in the tables below, not the list positions the window reads. The typed
  // fields are left to ExpectedCalculate.
  calc::TRecordSettings SettingsOnScreen() {
    using namespace calc;
    // The meaning of the entry a control shows; an entry the table does not
    // know is a problem of its own.
    const auto meaning = [this](const QWidget *control, const QString &shown, const auto &table) {
      for (const auto &[text, value] : table)
        if (text == shown)
          return value;
      Expect(false, Name(control) + " shows an entry with no meaning: " + Visible(shown));
      return table.front().second;
    };
    const std::vector<std::pair<QString, TRecordQuality>> qualities{
        {"Best", rqBest}, {"High", rqHigh}, {"Standard", rqStandard}, {"Basic", rqBasic}};
    const std::vector<std::pair<QString, TAlarmRecordMode>> modes{{"NORMAL", amNormal},
                                                                  {"DOUBLE", amDouble},
                                                                  {"INTERLEAVED", amInterleaved},
                                                                  {"EXCLUSIVE", amExclusive}};
    // A number list shows its numbers; the selected entry, never typed text.
    const auto number = [](const QComboBox *box) {
      return box->currentIndex() < 0 ? 0u : box->itemText(box->currentIndex()).toUInt();
    };

    TRecordSettings s;
    const QAbstractButton *firmware = w.RB_V1->isChecked() ? w.RB_V1 : w.RB_V2;
    s.Version = meaning(firmware, firmware->text(),
                        std::vector<std::pair<QString, TFirmwareVersion>>{
                            {"1.44A", fv144A}, {"1.53A && Up", fv153AUp}});
    s.TvStandard =
        meaning(w.ComboBox7, w.ComboBox7->currentText(),
                std::vector<std::pair<QString, TTvStandard>>{{"NTSC", tsNTSC}, {"PAL", tsPAL}});
    s.AudioEnabled = w.CheckBox1->isChecked();
    if (s.AudioEnabled) {
      s.AudioMode = meaning(
          w.ComboBox6, w.ComboBox6->currentText(),
          std::vector<std::pair<QString, TAudioMode>>{{"Stereo", auStereo}, {"Mono", auMono}});
      s.SamplingRate = meaning(w.ComboBox4, w.ComboBox4->currentText(),
                               std::vector<std::pair<QString, TSamplingRate>>{
                                   {"8K", sr8K}, {"22K", sr22K}, {"44K", sr44K}});
    }
    s.CameraCount = int(number(w.CBox_CAM));
    s.NormalRecordRate = number(w.ComboBox5);
    s.NormalRecordQuality = meaning(w.ComboBox1, w.ComboBox1->currentText(), qualities);
    s.AlarmRecordRate = number(w.CBox_RR);
    s.AlarmRecordQuality = meaning(w.CBox_RQ, w.CBox_RQ->currentText(), qualities);
    for (int i = 0; i < s.CameraCount && i < TCalculator::kCameraRows; ++i) {
      s.Cameras[i].AlarmActive = w.CamAlarmBoxes[i]->isChecked();
      s.Cameras[i].Mode = meaning(w.CamModeBoxes[i], w.CamModeBoxes[i]->currentText(), modes);
    }
    if (w.RB_Time->isChecked()) {
      s.Target = ctRecordTime;
    } else {
      s.Target = ctHddSize;
      s.Hours = int(number(w.ComBox_Hr));
    }
    return s;
  }

  void OpenAbout() {
    Note("open About from the menu");
    const QStringList before = Results();
    QWidget *focusBefore = Focus();
    // Closes the dialog from inside its modal loop.
    auto seen = std::make_shared<int>(0);
    auto turns = std::make_shared<int>(200);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [seen, turns, poll] {
      if (QApplication::activeModalWidget() == Form2 && Form2->isVisible()) {
        ++*seen;
        Form2->close();
        return;
      }
      if (--*turns > 0)
        QTimer::singleShot(0, *poll);
    };
    QTimer::singleShot(0, *poll);
    Expect(ChooseMenuItem(&w, "About"), "the menu bar has no About");
    *turns = 0; // stops the poll if the dialog never showed
    *poll = nullptr;
    Count("About");
    Expect(*seen == 1, "the About dialog did not show");
    Expect(!Form2->isVisible(), "the About dialog stayed open");
    Expect(Results() == before, "opening About changed the window");
    Expect(Focus() == focusBefore, "opening About moved the focus");
  }

  // ---- what must hold after every action -------------------------------

  // After an action, before the run gives the activation back: the main
  // window is active, or (where a popup or dialog closed: this platform
  // gives the activation back to no one) none is, or the closed one still
  // counts as active. Any other window active is a fault of the program.
  void CheckActiveWindow() {
    QWidget *active = QApplication::activeWindow();
    Expect(active == &w || active == nullptr || !active->isVisible(),
           "the main window is not active" +
               QString(" (%1, %2)")
                   .arg(active ? active->metaObject()->className() : "none")
                   .arg(QGuiApplication::focusWindow()
                            ? QGuiApplication::focusWindow()->objectName()
                            : "none"));
  }

  void CheckWindow() {
    Expect(!QApplication::activeModalWidget(), "a modal window is still open");
    Expect(!QApplication::activePopupWidget(), "a popup is still open");

    const int count = CameraCount();
    int ticked = 0;
    for (int i = 0; i < TCalculator::kCameraRows; ++i) {
      const bool shown = i < count;
      const QString row = QString("row %1").arg(i + 1);
      // A row is made when a count first shows it: until then it is hidden,
      // unticked and empty by having no controls at all.
      if (!w.CamLabels[i]) {
        Expect(!shown, row + " is shown but was never made");
        Expect(!w.CamModeBoxes[i] && !w.CamAlarmBoxes[i] && !w.CamRateEdits[i],
               row + " is made in part");
        continue;
      }
      for (QWidget *control :
           {static_cast<QWidget *>(w.CamLabels[i]), static_cast<QWidget *>(w.CamModeBoxes[i]),
            static_cast<QWidget *>(w.CamAlarmBoxes[i]), static_cast<QWidget *>(w.CamRateEdits[i])})
        Expect(control->isVisibleTo(&w) == shown,
               row + (shown ? " is not shown whole" : " is not hidden whole"));
      if (!shown) {
        Expect(!w.CamAlarmBoxes[i]->isChecked(), row + " is hidden but ticked");
        Expect(w.CamRateEdits[i]->text().isEmpty(), row + " is hidden but shows a rate");
      } else if (w.CamAlarmBoxes[i]->isChecked()) {
        ++ticked;
      }
      Expect(w.CamModeBoxes[i]->currentIndex() >= 0, row + " has no alarm record mode");
    }
    Expect(w.AlarmCount == ticked,
           QString("AlarmCount is %1 with %2 rows ticked").arg(w.AlarmCount).arg(ticked));
    const QColor normal = ticked > 0 ? text_colour::kBlack : text_colour::kRed;
    const QColor alarm = ticked > 0 ? text_colour::kRed : text_colour::kBlack;
    for (QLabel *label : {w.GLabel6, w.GLabel7, w.GLabelB})
      Expect(TextColour(label) == normal, Name(label) + " has the wrong colour");
    for (QLabel *label : {w.GLabel8, w.GLabel9, w.GLabelC})
      Expect(TextColour(label) == alarm, Name(label) + " has the wrong colour");

    Expect(w.RB_Time->isChecked() != w.RB_HDD->isChecked(), "not exactly one target is checked");
    QLineEdit *input = InputField();
    Expect(TextColour(input) == text_colour::kPurple, Name(input) + " is the input but not purple");
    Expect(input->isReadOnly() == inputRefusing,
           Name(input) + (inputRefusing ? " takes keys after a refused one"
                                        : " is read-only without a refused key"));
    Expect(input->text().size() <= kTypedLimit, Name(input) + " holds more than the user may type");
    std::vector<QLineEdit *> outputs{w.Edit_Hr};
    outputs.push_back(RecordTime() ? w.Edit_Day : w.Edit_HDD);
    for (QLineEdit *output : outputs) {
      Expect(TextColour(output) == text_colour::kRed, Name(output) + " is an output but not red");
      Expect(output->isReadOnly(), Name(output) + " is an output but not read-only");
    }
    Expect(w.Edit_Hr->isVisibleTo(&w) == RecordTime() &&
               w.ComBox_Hr->isVisibleTo(&w) == !RecordTime(),
           "the hours control does not match the target");
    for (QLineEdit *field : {w.Edit_HDD, w.Edit_Day})
      Expect(Focus() == field || !field->text().isEmpty(), Name(field) + " was left empty");

    const int rate = w.ComboBox5->currentIndex();
    Expect(rate == -1 || w.ComboBox5->currentText() == w.ComboBox5->itemText(rate),
           "the normal rate shows another text than its selection");
  }
};

class MonkeyTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { calc::EnsureFloatEnvironment(); }
  void init() { QtWarningsFail(); }
  void randomUserActions() {
    const quint64 steps = EnvironmentNumber("RC_MONKEY_STEPS", kDefaultSteps);
    const quint64 seed = EnvironmentNumber("RC_MONKEY_SEED", kDefaultSeed);
    Report(QString("%1 steps, seed %2").arg(steps).arg(seed));

    TCalculator window;
    TForm2 about;
    Form2 = &about;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // A modal window still open after a second means the run would hang:
    // close it, and fail.
    int forced = 0;
    QTimer guard;
    connect(&guard, &QTimer::timeout, [&forced] {
      if (QWidget *modal = QApplication::activeModalWidget()) {
        ++forced;
        modal->close();
      }
    });
    guard.start(1000);

    Monkey monkey(window, seed);
    for (quint64 step = 1; step <= steps; ++step) {
      QString problem = monkey.Step();
      if (forced > 0 && problem.isEmpty())
        problem = "a modal window stayed open and had to be closed";
      if (!problem.isEmpty()) {
        Form2 = nullptr;
        QFAIL(qPrintable(QString("seed %1, step %2: %3\nlast actions:%4\nreplay: RC_MONKEY_SEED=%1 "
                                 "RC_MONKEY_STEPS=%2")
                             .arg(seed)
                             .arg(step)
                             .arg(problem, monkey.RecentActions())));
      }
      if (step % 10000 == 0)
        Report(QString("%1 steps done").arg(step));
    }
    Form2 = nullptr;
    Report(monkey.Summary());
  }
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
