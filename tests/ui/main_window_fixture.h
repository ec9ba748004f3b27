#pragma once
// The start of most window tests: before each test function a fresh main
// window, shown and active; after it the window is gone. Qt's warnings fail
// the test function (qt_warnings.h).

#include <memory>

#include <QObject>

#include "ui/Unit1.h"

class MainWindowFixture : public QObject {
  Q_OBJECT

protected:
  std::unique_ptr<TCalculator> window;

private slots:
  void init();
  void cleanup();
};
