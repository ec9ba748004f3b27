#include "app/start_up.h"

#include <exception>

#include "app/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/error_display.h"
#include "ui/program_icon.h"

int RunProgram(TApplication &application) {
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
