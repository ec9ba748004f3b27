#pragma once
// The program's start-up, after the application object exists: gives every
// window the program's icon, creates the main window and then the hidden
// About dialog, and runs the event loop until the main window closes. An
// error while starting is shown like any other; the result is always 0.

class TApplication;

int RunProgram(TApplication &application);
