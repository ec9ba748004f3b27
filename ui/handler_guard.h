#pragma once
// Every event handler of the windows runs through RunGuarded. Qt is built
// without exceptions, so an exception must never unwind through its code:
// the guard catches whatever the handler throws and shows it (ShowError),
// and the event loop goes on. The handlers themselves catch nothing.

#include <exception>
#include <utility>

#include "ui/error_display.h"

template <class Handler>
void RunGuarded(Handler &&handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ShowError(std::current_exception());
  }
}
