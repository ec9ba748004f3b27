// The main window and the user's regional settings: numbers are read and
// written with the user's decimal separator, read at start and again when
// the user changes the settings.

#include <QEvent>
#include <QLocale>

#include "ui/Unit1.h"
#include "ui/regional_separator.h"

void TCalculator::ReadRegionalSettings() {
  decimalSeparator_ = SeparatorForLocale(QLocale::system());
}

void TCalculator::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LocaleChange)
    ReadRegionalSettings();
  QMainWindow::changeEvent(event);
}
