#include "user_input.h"

#include <memory>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

QWindow *WindowOf(QWidget *widget) { return widget->window()->windowHandle(); }

// A popup (a list, a menu) takes the keys while it is open, as it grabs the
// keyboard; Qt routes them there from whichever window receives them.
void SendKey(QWidget *anyWidget, Qt::Key key, const QString &text,
             Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Click, WindowOf(anyWidget), key, text, modifiers);
}

Qt::Key KeyOf(QChar c) {
  const char16_t code = c.toUpper().unicode();
  return code < 0x100 && code >= 0x20 ? Qt::Key(code) : Qt::Key_unknown;
}

} // namespace

void PressKey(QWidget *anyWidget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(WindowOf(anyWidget), key, modifiers);
}

void PressKey(QWidget *anyWidget, Qt::Key key, const QString &text,
              Qt::KeyboardModifiers modifiers) {
  SendKey(anyWidget, key, text, modifiers);
}

bool ChooseMenuItem(QWidget *window, const QString &caption) {
  auto *bar = window->window()->findChild<QMenuBar *>();
  if (!bar)
    return false;
  for (QAction *item : bar->actions()) {
    if (item->text().remove('&') != caption)
      continue;
    const QPoint at = bar->mapTo(bar->window(), bar->actionGeometry(item).center());
    QTest::mouseClick(WindowOf(bar), Qt::LeftButton, Qt::NoModifier, at);
    return true;
  }
  return false;
}

void TypeText(QWidget *anyWidget, const QString &text) {
  for (const QChar c : text)
    SendKey(anyWidget, KeyOf(c), QString(c), Qt::NoModifier);
}

void TypeKeys(QWidget *anyWidget, const QString &keys) {
  static const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named{
      {"<End>", {Qt::Key_End, Qt::NoModifier}},
      {"<Home>", {Qt::Key_Home, Qt::NoModifier}},
      {"<BS>", {Qt::Key_Backspace, Qt::NoModifier}},
      {"<Del>", {Qt::Key_Delete, Qt::NoModifier}},
      {"<Left>", {Qt::Key_Left, Qt::NoModifier}},
      {"<Right>", {Qt::Key_Right, Qt::NoModifier}},
      {"<Return>", {Qt::Key_Return, Qt::NoModifier}},
      {"<Esc>", {Qt::Key_Escape, Qt::NoModifier}},
      {"<Tab>", {Qt::Key_Tab, Qt::NoModifier}},
      {"<SelAll>", {Qt::Key_A, Qt::ControlModifier}},
      {"<ShiftHome>", {Qt::Key_Home, Qt::ShiftModifier}},
      {"<ShiftEnd>", {Qt::Key_End, Qt::ShiftModifier}},
  };
  for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
    if (const auto found = named.constFind(key); found != named.constEnd())
      PressKey(anyWidget, found->first, found->second);
    else
      TypeText(anyWidget, key);
  }
}

void CommitText(const QString &text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  if (QObject *focus = QGuiApplication::focusObject())
    QCoreApplication::sendEvent(focus, &commit);
}

bool TabTo(QWidget *target) {
  const auto arrived = [target] {
    QWidget *focus = QApplication::focusWidget();
    return focus &&
           (focus == target || focus == target->focusProxy() || focus->focusProxy() == target);
  };
  for (int presses = 0; presses < 200 && !arrived(); ++presses)
    PressKey(target, Qt::Key_Tab);
  return arrived();
}

bool ChooseFromList(QComboBox *box, const QString &text) {
  const int target = box->findText(text, Qt::MatchExactly);
  if (target < 0)
    return false;
  if (!box->hasFocus())
    ClickThroughWindow(box); // a drop-down list opens on the click
  if (!box->view()->isVisible())
    PressKey(box, Qt::Key_F4);
  QAbstractItemView *list = box->view();
  if (!list->isVisible())
    return false;
  // The list opens on the current item; with no current item, the first
  // Down key moves to the first one.
  int at = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
  if (at < 0) {
    PressKey(box, Qt::Key_Down);
    at = list->currentIndex().row();
  }
  for (; at < target; ++at)
    PressKey(box, Qt::Key_Down);
  for (; at > target; --at)
    PressKey(box, Qt::Key_Up);
  PressKey(box, Qt::Key_Return);
  return !list->isVisible() && box->currentIndex() == target;
}

void ClickThroughWindow(QWidget *widget) {
  QWidget *topLevel = widget->window();
  const QPoint at = widget->mapTo(topLevel, widget->rect().center());
  QTest::mouseClick(topLevel->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

std::optional<bool> ChooseFromContextMenu(QLineEdit *field, const QString &entry) {
  QWidget *topLevel = field->window();
  const QPoint at = field->mapTo(topLevel, field->rect().center());
  // The window turns a right-button press into the context menu event; the
  // field pops its menu up and returns.
  QTest::mouseClick(topLevel->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
  // The menu deletes itself once closed, which a click through the window
  // may already have done.
  QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  if (!menu)
    return std::nullopt;
  // The entries of a line edit's standard menu have no names here; no
  // translation is loaded, so an entry reads like "&Paste" and its shortcut.
  QAction *chosen = nullptr;
  for (QAction *action : menu->actions())
    if (action->text().remove('&').startsWith(entry))
      chosen = action;
  const bool enabled = chosen && chosen->isEnabled();
  if (enabled)
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(chosen).center());
  if (menu && menu->isVisible())
    PressKey(menu, Qt::Key_Escape);
  return enabled;
}

std::optional<bool> PasteThroughContextMenu(QLineEdit *field, const QString &text) {
  QGuiApplication::clipboard()->setText(text);
  return ChooseFromContextMenu(field, "Paste");
}

ModalBoxWatcher::ModalBoxWatcher(std::function<void(QMessageBox *)> inspect, int turns)
    : inspect_(std::move(inspect)), turnsLeft_(turns), alive_(std::make_shared<bool>(true)) {
  Poll();
}

ModalBoxWatcher::~ModalBoxWatcher() { *alive_ = false; }

void ModalBoxWatcher::Poll() {
  if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
    ++boxesSeen_;
    inspect_(box);
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
      ClickThroughWindow(ok);
    else
      box->close();
  }
  if (--turnsLeft_ <= 0)
    return;
  // Ask again on the next turn of whichever event loop runs (the message
  // box runs its own).
  std::weak_ptr<bool> alive = alive_;
  QTimer::singleShot(0, [this, alive] {
    if (auto flag = alive.lock(); flag && *flag)
      Poll();
  });
}
