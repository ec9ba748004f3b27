// The program's entry point: makes the application object and runs the
// program (start_up.h): the calculation's floating-point environment, the
// main window and the hidden About dialog, until the main window closes.
// Returns 0.

#include "app/application.h"
#include "app/start_up.h"

int main(int argc, char *argv[]) {
  TApplication application(argc, argv);
  return RunProgram(application);
}
