#pragma once
// Keeps GTK's own accessibility bridge out of the program. A platform theme
// that loads GTK (the gtk3 theme of a GTK desktop) initialises GTK in the
// program, and GTK's bridge then registers a second application for the
// process on the accessibility bus: one without windows, since every window
// and dialog of the program is Qt's (the file dialog is Qt's own, not the
// native one). A screen reader lists it beside the real one, and AT-SPI
// readers that look at it while GTK adds its hidden windows to it can hang.
// The program's windows reach the bus through Qt's accessibility alone.
// Must run before the application object exists.

void KeepGtkAccessibilityBridgeOff();
