#include "user_input.h"

#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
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
