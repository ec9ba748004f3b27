#pragma once
// Simulated user input for the window tests, and a watcher that reads and
// closes the modal message box an error handler shows.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

class QComboBox;
class QLineEdit;
class QMessageBox;
class QWidget;

// Chooses the item with the given text from a combo box's list as a user
// does with the keyboard: opens the list, moves to the item, presses Return.
// The box's change handler runs once. Returns false when the item is missing
// or the list did not open.
bool ChooseFromList(QComboBox *box, const QString &text);

// Clicks the centre of a widget through its top-level window, the way the
// window system delivers a click: a modal window elsewhere blocks it.
void ClickThroughWindow(QWidget *widget);

// Pastes text the way that bypasses a field's key handling: puts it on the
// clipboard, right-clicks the field and clicks "Paste" in its context menu.
// Returns nothing when no menu opened, else whether its Paste entry was
// enabled (a read-only field offers none); the menu is closed either way.
std::optional<bool> PasteThroughContextMenu(QLineEdit *field, const QString &text);

// Watches for the application-modal message box: once it is shown, hands it
// to `inspect` and closes it by clicking its OK button (or by closing it when
// there is none). Gives up after `turns` turns of the event loop without a
// box. Destroying the watcher stops it.
class ModalBoxWatcher {
public:
  explicit ModalBoxWatcher(std::function<void(QMessageBox *)> inspect, int turns = 200);
  ~ModalBoxWatcher();
  ModalBoxWatcher(const ModalBoxWatcher &) = delete;
  ModalBoxWatcher &operator=(const ModalBoxWatcher &) = delete;

  int BoxesSeen() const { return boxesSeen_; }

private:
  void Poll();

  std::function<void(QMessageBox *)> inspect_;
  int turnsLeft_;
  int boxesSeen_ = 0;
  std::shared_ptr<bool> alive_;
};
