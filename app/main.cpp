// The program's entry point: sets the calculation's floating-point
// environment, makes the application object and runs the program
// (start_up.h): the main window and the hidden About dialog, until the main
// window closes. Returns 0.

#include <fontconfig/fontconfig.h>

#include <thread>

#include "app/application.h"
#include "app/start_up.h"
#include "calc/float_environment.h"

int main(int argc, char *argv[]) {
  // The calculation's extended precision and rounding, for every handler.
  calc::EnsureFloatEnvironment();
  // Qt finds its fonts through fontconfig, whose set-up (reading its
  // configuration and the list of installed fonts, once per process) the
  // first window's first text waits for. It runs on a second processor
  // while the application object is made; Qt then finds it done.
  std::thread fontSetUp([] { FcInit(); });
  TApplication application(argc, argv);
  fontSetUp.join();
  return RunProgram(application);
}
