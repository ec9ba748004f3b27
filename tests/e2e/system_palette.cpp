// Prints the window background and window text colours the platform theme
// of this environment gives ("#rrggbb #rrggbb"): the colours a program gets
// when it keeps the system's palette. The dark-desktop journey runs it to
// know that the desktop it starts the calculator on really is dark.

#include <cstdio>

#include <QGuiApplication>
#include <QPalette>

int main(int argc, char **argv) {
  QGuiApplication application(argc, argv);
  const QPalette palette = QGuiApplication::palette();
  std::printf("%s %s\n", qPrintable(palette.color(QPalette::Active, QPalette::Window).name()),
              qPrintable(palette.color(QPalette::Active, QPalette::WindowText).name()));
  return 0;
}
