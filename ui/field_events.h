#pragma once
// Raw events of a field turned into handler calls, by event filters (see
// control_events.h for the rules of the signals; the typed fields' key
// handlers are connected in typed_field.h):
//
//   OnLeave  an edit's leave handler runs when the focus moves to another
//            control of the same window. Activating another window (another
//            program, a modal dialog) or opening a menu (a popup, the menu
//            bar) does not count. Qt moves the focus on mouse press, so this
//            runs before the clicked control's handler.

#include <functional>

#include <QObject>

class QEvent;
class QWidget;

// Runs a callback for events of one type reaching a widget; the event goes on
// to the widget unchanged.
class EventCallbackFilter : public QObject {
public:
  EventCallbackFilter(QWidget *watched, std::function<void(QEvent *)> callback);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::function<void(QEvent *)> callback_;
};

void OnLeave(QWidget *field, std::function<void()> handler);
