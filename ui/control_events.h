#pragma once
// When the window's handlers run. Every handler is connected through one of
// these, and so through RunGuarded, by the rule its control follows (the
// connections themselves are all in Unit1_handlers.cpp):
//
//   OnUserSelection   combo box change: every selection the user makes
//                     (mouse, keyboard, type-ahead) and every typed change of
//                     an editable box's text; never when code sets the
//                     selection, clears or fills the list.
//   OnStateChange     check box click: every change of the checked state, by
//                     the user or by code; not when code sets the state the
//                     box already has.
//   OnBecomingChecked radio button click: only when the button goes from
//                     unchecked to checked; the sibling that loses its check
//                     runs nothing, nor does clicking the checked button.
//   OnClick           push button: every click by the user.
//   OnTriggered       menu item: every time the user chooses it.
//
// Handlers that react to raw events (typed characters, the focus leaving a
// field) live in event filters, mapped in typed_field.h (MakeTypedField) and
// field_events.h (OnLeave); those call RunGuarded themselves.
//
// A handler is a member function of the window taking no arguments
// (OnUserSelection(CBox_CAM, this, &TCalculator::CBox_CAMChange)), or any
// callable taking none; the receiver is the connection's context, so the
// connection ends with it.

#include <functional>
#include <type_traits>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>

#include "ui/handler_guard.h"
#include "ui/type_ahead_combo_box.h"

namespace control_events_detail {

template <class Receiver, class Handler>
auto Guarded(Receiver *receiver, Handler handler) {
  return [receiver, handler] {
    RunGuarded([&] {
      if constexpr (std::is_member_function_pointer_v<Handler>)
        std::invoke(handler, receiver);
      else
        handler();
    });
  };
}

} // namespace control_events_detail

template <class Receiver, class Handler>
void OnUserSelection(QComboBox *box, Receiver *receiver, Handler handler) {
  const auto run = control_events_detail::Guarded(receiver, handler);
  // activated, unlike currentIndexChanged, is emitted for the user only.
  QObject::connect(box, &QComboBox::activated, receiver, [run](int) { run(); });
  if (auto *typeAhead = qobject_cast<TypeAheadComboBox *>(box))
    QObject::connect(typeAhead, &TypeAheadComboBox::textTyped, receiver, run);
  else if (QLineEdit *edit = box->lineEdit())
    QObject::connect(edit, &QLineEdit::textEdited, receiver, [run](const QString &) { run(); });
}

template <class Receiver, class Handler>
void OnStateChange(QAbstractButton *box, Receiver *receiver, Handler handler) {
  const auto run = control_events_detail::Guarded(receiver, handler);
  // toggled, unlike clicked, is also emitted for a change made by code.
  QObject::connect(box, &QAbstractButton::toggled, receiver, [run](bool) { run(); });
}

template <class Receiver, class Handler>
void OnBecomingChecked(QAbstractButton *button, Receiver *receiver, Handler handler) {
  const auto run = control_events_detail::Guarded(receiver, handler);
  QObject::connect(button, &QAbstractButton::toggled, receiver, [run](bool checked) {
    if (checked)
      run();
  });
}

template <class Receiver, class Handler>
void OnClick(QAbstractButton *button, Receiver *receiver, Handler handler) {
  const auto run = control_events_detail::Guarded(receiver, handler);
  QObject::connect(button, &QAbstractButton::clicked, receiver, [run](bool) { run(); });
}

template <class Receiver, class Handler>
void OnTriggered(QAction *item, Receiver *receiver, Handler handler) {
  const auto run = control_events_detail::Guarded(receiver, handler);
  QObject::connect(item, &QAction::triggered, receiver, [run](bool) { run(); });
}
