// The program's entry point: creates the main window and the hidden About
// dialog, runs the event loop until the main window closes, and returns 0.

#include <exception>

#include "app/application.h"
#include "calc/float_environment.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/error_display.h"
#include "ui/program_icon.h"

int main(int argc, char *argv[]) {
  // The calculation's extended precision and rounding, for every handler.
  calc::EnsureFloatEnvironment();
  TApplication application(argc, argv);
  // The icon of every window, and the desktop entry it belongs to.
  TApplication::setWindowIcon(ProgramIcon());
  TApplication::setDesktopFileName("io.github.recordcalculator.RecordCalculator");
  try {
    Calculator = application.CreateForm<TCalculator>();
    Form2 = application.CreateForm<TForm2>();
    application.Run();
  } catch (...) {
    // Start-up failed: shown like any other error, and still exit code 0.
    ShowError(std::current_exception());
  }
  return 0;
}
