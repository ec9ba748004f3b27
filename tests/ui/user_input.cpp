#include "user_input.h"

#include <memory>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

bool ChooseFromList(QComboBox *box, const QString &text) {
  const int target = box->findText(text, Qt::MatchExactly);
  if (target < 0)
    return false;
  QTest::keyClick(box, Qt::Key_F4); // opens the list
  QAbstractItemView *list = box->view();
  if (!list->isVisible())
    return false;
  // The list opens on the current item; with no current item, the first
  // Down key moves to the first one.
  int at = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
  if (at < 0) {
    QTest::keyClick(list, Qt::Key_Down);
    at = list->currentIndex().row();
  }
  for (; at < target; ++at)
    QTest::keyClick(list, Qt::Key_Down);
  for (; at > target; --at)
    QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Return);
  return !list->isVisible() && box->currentIndex() == target;
}

void ClickThroughWindow(QWidget *widget) {
  QWidget *topLevel = widget->window();
  const QPoint at = widget->mapTo(topLevel, widget->rect().center());
  QTest::mouseClick(topLevel->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

std::optional<bool> PasteThroughContextMenu(QLineEdit *field, const QString &text) {
  QGuiApplication::clipboard()->setText(text);
  QWidget *topLevel = field->window();
  const QPoint at = field->mapTo(topLevel, field->rect().center());
  // The window turns a right-button press into the context menu event; the
  // field pops its menu up and returns.
  QTest::mouseClick(topLevel->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  if (!menu)
    return std::nullopt;
  // The entries of a line edit's standard menu have no names here; no
  // translation is loaded, so the entry reads "&Paste" and its shortcut.
  QAction *paste = nullptr;
  for (QAction *entry : menu->actions())
    if (entry->text().remove('&').startsWith("Paste"))
      paste = entry;
  const bool enabled = paste && paste->isEnabled();
  if (enabled)
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
  if (menu->isVisible())
    QTest::keyClick(menu, Qt::Key_Escape);
  return enabled;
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
      QTest::mouseClick(ok, Qt::LeftButton);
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
