#pragma once
// The windows' fixed text colours (red, purple, blue, black) were drawn for
// light system colours. On a dark desktop the system gives dark backgrounds,
// on which purple, blue and black texts can hardly be read; there the
// program shows the light palette it has on a light desktop, so that every
// window and message box looks exactly as there.

class QPalette;

// True when the palette's window text is lighter than its window background.
bool IsDarkPalette(const QPalette &palette);

// The light palette the windows are drawn with on a light desktop: Qt's own
// (Fusion) colours when no platform theme gives others.
QPalette DesignPalette();

// Gives the application the design palette while the system's is dark; a
// light system palette stays. Run before the windows are made.
void KeepDesignedColoursReadable();
