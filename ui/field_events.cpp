#include "ui/field_events.h"

#include <QFocusEvent>
#include <QWidget>

#include "ui/handler_guard.h"

EventCallbackFilter::EventCallbackFilter(QWidget *watched, std::function<void(QEvent *)> callback)
    : QObject(watched), callback_(std::move(callback)) {
  watched->installEventFilter(this);
}

bool EventCallbackFilter::eventFilter(QObject *, QEvent *event) {
  callback_(event);
  return false;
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
