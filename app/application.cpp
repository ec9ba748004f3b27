#include "app/application.h"

#include <exception>

#include "ui/error_display.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

// The windows go before the application object they belong to; the About
// dialog first, the main window last.
TApplication::~TApplication() {
  while (!forms_.empty())
    forms_.pop_back();
}

void TApplication::Run() {
  if (forms_.empty())
    return;
  forms_.front()->show();
  exec();
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowError(std::current_exception());
    return false;
  }
}
