#include "app/start_up.h"

#include <exception>

#include "app/application.h"
#include "calc/float_environment.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/design_palette.h"
#include "ui/error_display.h"
#include "ui/program_icon.h"
#include "ui/program_style.h"

int RunProgram(TApplication &application) {
  // The calculation's extended precision, rounding and masked faults for
  // every handler; set here, after the application object has loaded its
  // platform plug-ins, any of which may have changed them.
  calc::EnsureFloatEnvironment();
  // The icon of every window, and the desktop entry it belongs to.
  TApplication::setWindowIcon(ProgramIcon());
  TApplication::setDesktopFileName("io.github.recordcalculator.RecordCalculator");
  TApplication::setStyle(new ProgramStyle);
  try {
    KeepDesignedColoursReadable();
    Calculator = application.CreateForm<TCalculator>();
    // The main window goes on the screen before the hidden About dialog is
    // made: nobody waits for a dialog that shows only when asked for.
    Calculator->show();
    Form2 = application.CreateForm<TForm2>();
    application.Run();
  } catch (...) {
    // Start-up failed: shown like any other error, and still exit code 0.
    ShowError(std::current_exception());
  }
  return 0;
}
