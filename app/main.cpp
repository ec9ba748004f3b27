// The program's entry point: sets the calculation's floating-point
// environment, makes the application object and runs the program
// (start_up.h): the main window and the hidden About dialog, until the main
// window closes. Returns 0.

#include "app/application.h"
#include "app/start_up.h"
#include "calc/float_environment.h"

int main(int argc, char *argv[]) {
  // The calculation's extended precision and rounding, for every handler.
  calc::EnsureFloatEnvironment();
  TApplication application(argc, argv);
  return RunProgram(application);
}
