#pragma once
// Simulated user input for the window tests, and a watcher that reads and
// closes the modal message box an error handler shows.
//
// Input goes where the window system sends it: keys and mouse events to a
// top-level window, which Qt hands to its focus widget (or to an open popup)
// through focus proxies, shortcuts and event filters; input-method text to
// the application's focus object. The focus moves by a click or by Tab.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

class QComboBox;
class QLineEdit;
class QMessageBox;
class QWidget;

// Presses and releases a key in the window of `anyWidget`.
void PressKey(QWidget *anyWidget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The same with the text the key press carries given (a key whose character
// the keyboard layout decides, or a character without a key code).
void PressKey(QWidget *anyWidget, Qt::Key key, const QString &text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks an item of the window's menu bar.
bool ChooseMenuItem(QWidget *window, const QString &caption);

// Types text key by key into the window of `anyWidget`: each character is a
// key press carrying it (Latin-1 letters and digits with their key code).
void TypeText(QWidget *anyWidget, const QString &text);

// Keys separated by blanks, sent to the window of `anyWidget`: <End>, <Home>,
// <BS>, <Del>, <Left>, <Right>, <Return>, <Esc>, <Tab>, <SelAll> (Ctrl+A),
// <ShiftHome> (Shift+Home), <ShiftEnd> (Shift+End), or characters typed one
// by one.
void TypeKeys(QWidget *anyWidget, const QString &keys);

// Commits text the way a platform input method does (dead keys, compose,
// IMEs): one input-method event to the application's focus object.
void CommitText(const QString &text);

// Moves the focus by pressing Tab in the target's window until the target
// (or the widget it proxies for) has it. False after a whole round.
bool TabTo(QWidget *target);

// Chooses the item with the given text from a combo box's list as a user
// does: clicks the box when it does not have the focus (which opens a
// drop-down list), opens the list with F4 when still closed, moves to the
// item with the arrow keys and presses Return. The box's change handler runs
// once. Returns false when the item is missing or the list did not open.
bool ChooseFromList(QComboBox *box, const QString &text);

// Clicks the centre of a widget through its top-level window, the way the
// window system delivers a click: a modal window elsewhere blocks it.
void ClickThroughWindow(QWidget *widget);

// Right-clicks the field through its window and clicks the entry of its
// context menu whose text (without the shortcut mark) starts with `entry`.
// Returns nothing when no menu opened, else whether the entry was there and
// enabled; the menu is closed either way.
std::optional<bool> ChooseFromContextMenu(QLineEdit *field, const QString &entry);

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
