#include "ui/field_events.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "ui/handler_guard.h"

TypedCharacter ClassifyKeyPress(const QKeyEvent &key) {
  const Qt::KeyboardModifiers commands =
      key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Ctrl+Backspace types the character DEL (and would delete a whole word).
  if (key.key() == Qt::Key_Backspace)
    return key.modifiers() & Qt::ControlModifier ? TypedCharacter::Other
                                                 : TypedCharacter::DigitOrBackspace;
  const QString text = key.text();
  if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9' && !commands)
    return TypedCharacter::DigitOrBackspace;
  // Ctrl+letter types a control character (Ctrl+V is character 22), whatever
  // text() the platform reports for it; Return and Esc type CR and ESC.
  if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return TypedCharacter::Other;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape)
    return TypedCharacter::Other;
  // Delete (text "\x7f" on some platforms) moves no character into the
  // field, and Tab moves the focus instead.
  if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ||
      text.isEmpty())
    return TypedCharacter::None;
  return TypedCharacter::Other;
}

EventCallbackFilter::EventCallbackFilter(QWidget *watched, std::function<void(QEvent *)> callback)
    : QObject(watched), callback_(std::move(callback)) {
  watched->installEventFilter(this);
}

bool EventCallbackFilter::eventFilter(QObject *, QEvent *event) {
  callback_(event);
  return false;
}

void OnCharacterKey(QWidget *field, std::function<void(QKeyEvent *)> handler) {
  new EventCallbackFilter(field, [handler](QEvent *event) {
    if (event->type() == QEvent::KeyPress)
      RunGuarded([&] { handler(static_cast<QKeyEvent *>(event)); });
  });
}

void OnLeave(QWidget *field, std::function<void()> handler) {
  new EventCallbackFilter(field, [handler](QEvent *event) {
    if (event->type() != QEvent::FocusOut)
      return;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // Another window took the focus, or a menu (a popup, or the menu bar
    // entered from the keyboard): the field was not left for a control.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason)
      RunGuarded(handler);
  });
}
