#pragma once
// The program's start-up, after the application object exists: sets the
// calculation's floating-point environment (calc/float_environment.h), gives
// every window the program's icon and style, creates and shows the main
// window, then creates the hidden About dialog, and runs the event loop until
// the main window closes. An error while starting is shown like any other;
// the result is always 0. Everything runs on the main thread: no helper
// thread shares the environment or the locale with the application object
// while it starts (tests/e2e/test_start_up.py).

class TApplication;

int RunProgram(TApplication &application);
