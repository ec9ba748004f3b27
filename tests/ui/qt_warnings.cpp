#include "qt_warnings.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

// Warnings the platform gives for things it cannot do, each matched by its
// exact message. Anything else Qt warns about is a fault of the program.
const QStringList &ExpectedPlatformWarnings() {
  static const QStringList warnings{
      // The offscreen platform has no window manager to tell a window's
      // fixed size to; the main window and the About dialog have one.
      "This plugin does not support propagateSizeHints()",
      // A list or menu that opens grabs the keyboard; the platform cannot,
      // and Qt routes the keys to the open popup itself.
      "This plugin does not support grabbing the keyboard",
      // Bringing a window to the front is the window manager's work, and
      // the offscreen platform has none.
      "This plugin does not support raise()",
  };
  return warnings;
}

} // namespace

void QtWarningsFail() {
  QStringList allowed;
  for (const QString &message : ExpectedPlatformWarnings())
    allowed << QRegularExpression::escape(message);
  // A warning fails unless it is one of the allowed messages, whole.
  const QString pattern = allowed.isEmpty() ? QStringLiteral("^")
                                            : QStringLiteral("^(?!(?:%1)$)").arg(allowed.join('|'));
  QTest::failOnWarning(QRegularExpression(pattern));
}
