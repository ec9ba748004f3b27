#include "monkey_actions.h"

#include <functional>
#include <memory>
#include <optional>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "hostile_texts.h"
#include "monkey_checks.h"
#include "monkey_keys.h"
#include "monkey_window.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "user_input.h"
#include "visible_text.h"
#include "window_driver.h"

namespace {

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

// Selects the whole text from the keyboard (keys that type nothing).
void SelectAllByKeys(QLineEdit *field) { TypeKeys(field, "<Home> <ShiftEnd>"); }

} // namespace

QString Monkey::Step() {
  record.StartStep();
  struct Action {
    int weight;
    void (Monkey::*run)();
  };
  static const Action actions[] = {
      {18, &Monkey::ChooseListEntry},
      {5, &Monkey::KeyOnList},
      {12, &Monkey::TickRow},
      {8, &Monkey::ClickButton},
      {26, &Monkey::TypeKey},
      {10, &Monkey::PasteIntoField},
      {3, &Monkey::SelectAndErase},
      {8, &Monkey::MoveFocus},
      {12, &Monkey::ClickOrPressCalculate},
      {1, &Monkey::OpenAbout},
      {4, &Monkey::EditFromMenu},
      {4, &Monkey::WheelOnList},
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
    CheckActiveWindow(w, record);
    ActivateAgain();
  }
  CheckWindow(w, inputRefusing, record);
  // Context menus delete themselves later; let them go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return record.Problem();
}

// ---- moving around the window ---------------------------------------------

// Puts the focus into a list as a click does; the click opens it, Esc closes
// it again.
void Monkey::FocusList(QComboBox *box) {
  if (HasFocusOn(w, box))
    return;
  ClickThroughWindow(box);
  if (box->view()->isVisible())
    PressKey(box, Qt::Key_Escape);
  record.Expect(!box->view()->isVisible(), ControlName(box) + ": its list stayed open after Esc");
}

void Monkey::ClickIntoField(QLineEdit *field) {
  if (!HasFocusOn(w, field))
    ClickThroughWindow(field);
  record.Expect(HasFocusOn(w, field), ControlName(field) + " did not take the focus from a click");
}

// The offscreen platform activates every window it shows, list popups too,
// and activates nothing when one closes; a window manager gives the
// activation back to the main window, and so does the run.
void Monkey::ActivateAgain() {
  // Both records of it: the widgets' active window and the window that
  // takes keys and input-method text.
  const auto active = [this] {
    return QApplication::activeWindow() == &w && QGuiApplication::focusWindow() == w.windowHandle();
  };
  if (active())
    return;
  w.activateWindow();
  for (int turn = 0; turn < 100 && !active(); ++turn)
    QTest::qWait(1);
}

std::vector<QLineEdit *> Monkey::TypingFields() {
  std::vector<QLineEdit *> fields{w.Edit_HDD, w.Edit_HDD, w.Edit_Day, w.Edit_Day, RateField(w)};
  if (w.Edit_Hr->isVisibleTo(&w))
    fields.push_back(w.Edit_Hr);
  fields.push_back(w.CameraRow(Below(CamerasInUse(w))).RateEdit);
  return fields;
}

QString Monkey::PasteText() {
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

// ---- the actions ------------------------------------------------------------

void Monkey::ChooseListEntry() {
  QComboBox *box = Pick(UsableLists(w));
  const int item = Below(box->count());
  const QString text = box->itemText(item);
  record.Note(QString("choose %1 from %2").arg(text, ControlName(box)));
  const int before = box->currentIndex();
  FocusList(box);
  record.Expect(ChooseFromList(box, text), ControlName(box) + ": choosing " + text + " failed");
  record.Expect(box->currentIndex() == item, ControlName(box) + ": wrong entry selected");
  CheckSelectionHandler(w, box, before, record);
}

void Monkey::KeyOnList() {
  std::vector<QComboBox *> lists;
  for (QComboBox *box : UsableLists(w))
    if (!box->isEditable())
      lists.push_back(box);
  QComboBox *box = Pick(lists);
  static const std::vector<std::pair<Qt::Key, const char *>> keys{
      {Qt::Key_Up, "Up"},   {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"},
      {Qt::Key_End, "End"}, {Qt::Key_P, "p"},       {Qt::Key_N, "n"},
      {Qt::Key_1, "1"},     {Qt::Key_5, "5"},       {Qt::Key_E, "e"}};
  const auto [key, name] = Pick(keys);
  record.Note(QString("key %1 on %2").arg(name, ControlName(box)));
  const int before = box->currentIndex();
  FocusList(box);
  QTest::qSleep(2); // a new search: see the keyboard input interval
  PressKey(box, key);
  record.Expect(box->currentIndex() >= 0, ControlName(box) + " lost its selection");
  if (box->currentIndex() != before)
    CheckSelectionHandler(w, box, before, record);
}

void Monkey::TickRow() {
  const int row = Below(CamerasInUse(w));
  QCheckBox *box = w.CameraRow(row).AlarmBox;
  const bool before = box->isChecked();
  record.Note(QString("click the alarm box of CAM%1").arg(row + 1));
  ClickThroughWindow(box);
  record.Expect(box->isChecked() != before,
                QString("the alarm box of CAM%1 did not change").arg(row + 1));
}

void Monkey::ClickButton() {
  QAbstractButton *button =
      Pick(std::vector<QAbstractButton *>{w.RB_Time, w.RB_HDD, w.RB_V1, w.RB_V2, w.CheckBox1});
  record.Note("click " + ControlName(button));
  const TargetBefore target = ReadTarget(w);
  const bool wasChecked = button->isChecked();
  ClickThroughWindow(button);
  if (button == w.CheckBox1) {
    record.Expect(button->isChecked() != wasChecked, "the audio tick did not change");
    for (QWidget *control : {static_cast<QWidget *>(w.ComboBox4),
                             static_cast<QWidget *>(w.ComboBox6), static_cast<QWidget *>(w.GLabel3),
                             static_cast<QWidget *>(w.GLabel4), static_cast<QWidget *>(w.GLabelA)})
      record.Expect(control->isEnabled() == button->isChecked(),
                    ControlName(control) + " does not follow the audio tick");
    return;
  }
  record.Expect(button->isChecked(), ControlName(button) + " is not checked after a click");
  if (button == w.RB_Time || button == w.RB_HDD) {
    if (ShowsRecordTime(w) != target.recordTime)
      inputRefusing = false; // the new input field starts over
    CheckTargetClick(w, target, record);
  }
}

void Monkey::TypeKey() {
  QLineEdit *field = Pick(TypingFields());
  // An input method is active only in a field that takes text.
  if (Below(8) == 0 && !field->isReadOnly()) {
    CommitFromInputMethod(field);
    return;
  }
  const TypedKey &key = Pick(TypedKeys());
  // The rate box completes from the start of its text: often start over.
  const bool overAll = field == RateField(w) && Below(3) == 0;
  record.Note(
      QString("type %1 into %2%3").arg(key.name, ControlName(field), overAll ? " over all" : ""));
  ClickIntoField(field);
  if (overAll)
    SelectAllByKeys(field);
  const FieldState before = ReadField(field);
  const int indexBefore = w.ComboBox5->currentIndex();
  if (key.text.isNull())
    PressKey(field, key.key, key.modifiers);
  else
    PressKey(field, key.key, key.text, key.modifiers);
  // A refused key leaves the input field read-only until a digit or
  // Backspace.
  if (field == InputField(w) && key.kind != Typed::Nothing)
    inputRefusing = key.kind == Typed::Other;
  CheckTypedKey(w, field, key, before, indexBefore, record);
}

// Characters composed by an input method (dead keys, compose sequences,
// IMEs) arrive as committed text, without key presses; each counts as
// typed, so only the digits get into the input field.
void Monkey::CommitFromInputMethod(QLineEdit *field) {
  static const QString alphabet = QStringLiteral("0123456789e.-x é１٣");
  QString committed;
  for (int n = 1 + Below(3); n > 0; --n)
    committed += alphabet[Below(int(alphabet.size()))];
  record.Note(QString("commit %1 from an input method into %2")
                  .arg(Visible(committed), ControlName(field)));
  ClickIntoField(field);
  const FieldState before = ReadField(field);
  CommitText(committed);
  record.Count("input method commit");
  if (field != InputField(w))
    return; // the normal rate box: checked with the window
  const QChar last = committed.back();
  inputRefusing = !(last >= u'0' && last <= u'9');
  CheckCommittedText(field, committed, before, record);
}

void Monkey::PasteIntoField() {
  QLineEdit *field = Pick(std::vector<QLineEdit *>{w.Edit_HDD, w.Edit_Day, RateField(w)});
  const QString text = PasteText();
  const bool selectAll = Below(2) == 0;
  record.Note(QString("paste %1 into %2%3")
                  .arg(Visible(text), ControlName(field), selectAll ? " over all" : ""));
  if (selectAll) {
    ClickIntoField(field);
    SelectAllByKeys(field);
  }
  const FieldState before = ReadField(field);
  const int indexBefore = w.ComboBox5->currentIndex();
  const std::optional<bool> pasted = PasteThroughContextMenu(field, text);
  CheckPaste(w, field, text, before, indexBefore, pasted, record);
}

void Monkey::SelectAndErase() {
  QLineEdit *field = Pick(std::vector<QLineEdit *>{w.Edit_HDD, w.Edit_Day});
  record.Note("erase " + ControlName(field));
  ClickIntoField(field);
  const QString before = field->text();
  SelectAllByKeys(field);
  PressKey(field, Qt::Key_Backspace);
  if (field == InputField(w)) {
    inputRefusing = false;
    record.Expect(field->text().isEmpty(), ControlName(field) + " was not erased");
  } else {
    record.Expect(field->text() == before,
                  ControlName(field) + " was erased although it shows a result");
  }
}

void Monkey::MoveFocus() {
  if (w.focusWidget() && Below(2) == 0) {
    const bool back = Below(2) == 0;
    record.Note(
        QString("%1 from %2").arg(back ? "Shift+Tab" : "Tab", ControlName(w.focusWidget())));
    PressKey(&w, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return;
  }
  std::vector<QLineEdit *> fields{w.Edit_HDD, w.Edit_Day, RateField(w),
                                  w.CameraRow(Below(CamerasInUse(w))).RateEdit};
  if (w.Edit_Hr->isVisibleTo(&w))
    fields.push_back(w.Edit_Hr);
  QLineEdit *field = Pick(fields);
  record.Note("click into " + ControlName(field));
  ClickIntoField(field);
}

// Undo, Redo, Cut, Delete or Select All from the field's context menu: edits
// that type no character.
void Monkey::EditFromMenu() {
  QLineEdit *field = Pick(std::vector<QLineEdit *>{w.Edit_HDD, w.Edit_Day, RateField(w)});
  static const std::vector<QString> entries{"Undo", "Redo", "Cut", "Delete", "Select All"};
  const QString entry = Pick(entries);
  const bool selectAll = Below(2) == 0;
  record.Note(QString("%1 from the menu of %2%3")
                  .arg(entry, ControlName(field), selectAll ? " after selecting all" : ""));
  if (selectAll) {
    ClickIntoField(field);
    SelectAllByKeys(field);
  }
  const FieldState before = ReadField(field);
  const std::optional<bool> chosen = ChooseFromContextMenu(field, entry);
  CheckMenuEdit(w, field, entry, before, chosen, record);
}

// The wheel over a list steps its selection, like a choice.
void Monkey::WheelOnList() {
  QComboBox *box = Pick(UsableLists(w));
  const bool up = Below(2) == 0;
  record.Note(QString("wheel %1 over %2").arg(up ? "up" : "down", ControlName(box)));
  const int before = box->currentIndex();
  TurnWheel(box, up);
  if (box->currentIndex() != before) {
    record.Count("wheel changed a list");
    record.Expect(box->currentIndex() >= 0, ControlName(box) + " lost its selection to the wheel");
    CheckSelectionHandler(w, box, before, record);
  }
}

// Space or an arrow key on the focused radio button or check box.
void Monkey::KeyOnButton() {
  const auto focusedButton = [this] {
    auto *button = qobject_cast<QAbstractButton *>(w.focusWidget());
    return button == w.AButton ? nullptr : button;
  };
  // Reaches one with Tab, as a keyboard user does.
  for (int tabs = 0; tabs < 80 && w.focusWidget() && !focusedButton(); ++tabs)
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
  record.Note(QString("key %1 on %2").arg(name, ControlName(button)));
  const TargetBefore target = ReadTarget(w);
  const bool wasChecked = button->isChecked();
  PressKey(&w, key);
  if (qobject_cast<QCheckBox *>(button) && key == Qt::Key_Space)
    record.Expect(button->isChecked() != wasChecked,
                  ControlName(button) + " did not change on Space");
  if (ShowsRecordTime(w) != target.recordTime) {
    record.Count("target switched from the keyboard");
    inputRefusing = false; // the new input field starts over
    CheckTargetClick(w, target, record);
  }
}

void Monkey::ClickOrPressCalculate() {
  const bool byKey = w.focusWidget() == w.AButton && Below(2) == 0;
  record.Note(byKey ? "press Space on Calculate" : "click Calculate");
  const QStringList before = CalculateResults(w);
  QStringList shown;
  {
    ModalBoxWatcher watcher([&shown](QMessageBox *box) { shown << box->text(); });
    if (byKey)
      PressKey(&w, Qt::Key_Space);
    else
      ClickThroughWindow(w.AButton);
  }
  CheckCalculation(w, before, shown, record);
}

void Monkey::OpenAbout() {
  record.Note("open About from the menu");
  const QStringList before = CalculateResults(w);
  QWidget *focusBefore = w.focusWidget();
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
  record.Expect(ChooseMenuItem(&w, "About"), "the menu bar has no About");
  *turns = 0; // stops the poll if the dialog never showed
  *poll = nullptr;
  record.Count("About");
  record.Expect(*seen == 1, "the About dialog did not show");
  record.Expect(!Form2->isVisible(), "the About dialog stayed open");
  record.Expect(CalculateResults(w) == before, "opening About changed the window");
  record.Expect(w.focusWidget() == focusBefore, "opening About moved the focus");
}
