#include "app/gtk_accessibility.h"

#include <QByteArray>
#include <QtGlobal>

void KeepGtkAccessibilityBridgeOff() {
  // GTK reads it when it initialises, inside the platform theme's start.
  qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
}
