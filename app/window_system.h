#pragma once
// Which of Qt's window-system plug-ins the program asks for, decided from
// the environment before the application object is made.
//
// In a Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland)
// the program prefers X11 through XWayland when the session offers it
// (DISPLAY set): there the program places its own windows (the main window
// centred on the screen, the About dialog over it). Without XWayland it runs
// natively on Wayland, where the compositor places every window. A plug-in
// the user names (QT_QPA_PLATFORM, or -platform on the command line) is left
// alone, and outside a Wayland session Qt's own choice (X11) stands.

#include <functional>
#include <string>

// What QT_QPA_PLATFORM is to be (Qt tries a list "a;b" in order), or empty
// to leave it as it is. `variable` gives an environment variable's value, or
// nullptr when it is not set; `argc` and `argv` are the command line.
std::string ChooseWindowSystem(const std::function<const char *(const char *)> &variable, int argc,
                               const char *const *argv);

// Chooses from this process's environment and command line and sets
// QT_QPA_PLATFORM to the choice, if there is one.
void PreferWindowSystem(int argc, const char *const *argv);
