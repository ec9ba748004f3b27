#pragma once
// The program's start-up, after the application object exists: sets the
// calculation's floating-point environment (calc/float_environment.h), gives
// every window the program's icon and style, creates and shows the main
// window, then creates the hidden About dialog, and runs the event loop until
// the main window closes. An error while starting is shown like any other;
// the result is always 0. `fonts`, started before the application object,
// is joined before the first window is made.

class FontWarmUp;
class TApplication;

int RunProgram(TApplication &application, FontWarmUp &fonts);
