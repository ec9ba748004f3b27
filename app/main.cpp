// The program's entry point: chooses the window system (window_system.h),
// makes the application object and runs the program (start_up.h): the
// calculation's floating-point environment, the main window and the hidden
// About dialog, until the main window closes. Returns 0.

#include "app/application.h"
#include "app/start_up.h"
#include "app/window_system.h"

int main(int argc, char *argv[]) {
  // Before the application object: it loads the window system's plug-in.
  PreferWindowSystem(argc, argv);
  TApplication application(argc, argv);
  return RunProgram(application);
}
