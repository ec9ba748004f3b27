/*
 * Builds the window after QtWarningsFail, so that warnings from its construction count too.
 */
#include "main_window_fixture.h"

#include <QTest>

#include "qt_warnings.h"

void MainWindowFixture::init() {
  QtWarningsFail();
  window = std::make_unique<TCalculator>();
  window->show();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void MainWindowFixture::cleanup() { window.reset(); }
