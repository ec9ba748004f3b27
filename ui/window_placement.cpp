#include "ui/window_placement.h"

#include <utility>

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Where the client area goes when the frame is `frame`.
QPoint ClientPlace(const OuterPlace &place, QSize client, QMargins frame) {
  return place(client.grownBy(frame)) + QPoint(frame.left(), frame.top());
}

// Waits for the window's first exposure, then puts it where its real frame
// asks for, and goes.
class ExposurePlacement : public QObject {
public:
  ExposurePlacement(QWidget *widget, OuterPlace place)
      : QObject(widget), widget_(widget), place_(std::move(place)) {
    widget->windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *window = qobject_cast<QWindow *>(watched);
    if (event->type() == QEvent::Expose && window && window->isExposed()) {
      window->removeEventFilter(this);
      const QPoint client = ClientPlace(place_, widget_->size(), window->frameMargins());
      if (window->geometry().topLeft() != client)
        window->setPosition(client);
      deleteLater();
    }
    return false;
  }

private:
  QWidget *widget_;
  OuterPlace place_;
};

} // namespace

void PlaceOuter(QWidget *widget, OuterPlace place, QMargins frameGuess) {
  QWindow *window = widget->windowHandle();
  const QMargins known = window ? window->frameMargins() : QMargins();
  const QPoint client = ClientPlace(place, widget->size(), known.isNull() ? frameGuess : known);
  // QWidget::move places the frame as far as the widget knows it; the
  // difference of geometry() and pos() is that frame's top left part.
  widget->move(client - (widget->geometry().topLeft() - widget->pos()));
  if (window)
    new ExposurePlacement(widget, std::move(place));
}
