#include "modal_script.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "user_input.h"

ModalScript::ModalScript(std::vector<Step> steps, int turns)
    : steps_(std::move(steps)), turnsLeft_(turns), alive_(std::make_shared<bool>(true)) {
  Poll();
}

ModalScript::~ModalScript() { *alive_ = false; }

void ModalScript::Poll() {
  if (--turnsLeft_ < 0)
    return;
  QWidget *modal = QApplication::activeModalWidget();
  // A dialog under a box that closed is active again by the window
  // manager's doing; the offscreen platform has none, so it is done here.
  if (modal && modal != last_ && last_ && modal->isVisible() && modal->windowHandle() &&
      !modal->windowHandle()->isActive() && !QApplication::activePopupWidget())
    modal->activateWindow();
  if (modal && modal != last_ && modal->windowHandle() && modal->windowHandle()->isActive()) {
    last_ = modal;
    seen_ << QString::fromLatin1(modal->metaObject()->className());
    if (next_ < steps_.size()) {
      // The step may open a nested dialog and run its loop before it
      // returns: the polls go on meanwhile.
      const Step step = steps_[next_++];
      QTimer::singleShot(0, modal, [step, modal] { step(modal); });
    }
  } else if (!modal) {
    last_ = nullptr;
  }
  const std::weak_ptr<bool> alive = alive_;
  QTimer::singleShot(10, [this, alive] {
    if (const auto a = alive.lock(); a && *a)
      Poll();
  });
}

void PressEscape(QWidget *modal) { PressKey(modal, Qt::Key_Escape); }

void TypePathAndReturn(QWidget *modal, const QString &path) {
  PressKey(modal, Qt::Key_A, Qt::ControlModifier);
  TypeText(modal, path);
  // The file name's completion list may be open over the field; Return
  // there takes the completion (the typed name itself) and closes it.
  if (QApplication::activePopupWidget())
    PressKey(QApplication::activePopupWidget(), Qt::Key_Escape);
  PressKey(modal, Qt::Key_Return);
}

bool PressWithSteps(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    std::vector<ModalScript::Step> steps, QStringList *seen) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window))
    return false;
  ModalScript script(std::move(steps));
  PressKey(window, key, modifiers);
  const bool done = QTest::qWaitFor(
      [&] { return script.AllStepsDone() && !QApplication::activeModalWidget(); }, 5000);
  *seen = script.Seen();
  return done;
}
