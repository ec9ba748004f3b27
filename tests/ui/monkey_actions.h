#pragma once
// The monkey: random user actions on the main window, each followed by the
// checks of monkey_checks.h. The seed decides every action, so the same
// seed replays the same run.

#include <random>
#include <vector>

#include <QString>

#include "monkey_record.h"

class QComboBox;
class QLineEdit;
class TCalculator;

class Monkey {
public:
  Monkey(TCalculator &window, quint64 seed) : w(window), random(seed) {}

  // One random action and the checks after it. Returns the first problem
  // found, or an empty text.
  QString Step();

  const MonkeyRecord &Record() const { return record; }

private:
  TCalculator &w;
  std::mt19937_64 random;
  MonkeyRecord record;
  // The input field was left read-only by a refused key.
  bool inputRefusing = false;

  int Below(int n) { return static_cast<int>(random() % static_cast<quint64>(n)); }
  template <class T>
  T Pick(const std::vector<T> &items) {
    return items[Below(int(items.size()))];
  }

  // How the run moves around the window, as a user does.
  void FocusList(QComboBox *box);
  void ClickIntoField(QLineEdit *field);
  void ActivateAgain();
  std::vector<QLineEdit *> TypingFields();
  QString PasteText();

  // The actions.
  void ChooseListEntry();
  void KeyOnList();
  void TickRow();
  void ClickButton();
  void TypeKey();
  void CommitFromInputMethod(QLineEdit *field);
  void PasteIntoField();
  void SelectAndErase();
  void MoveFocus();
  void EditFromMenu();
  void WheelOnList();
  void KeyOnButton();
  void ClickOrPressCalculate();
  void OpenAbout();
};
