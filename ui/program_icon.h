#pragma once
// The program's icon for its windows, drawn from the packaged SVG icon at
// the sizes window systems ask for (16, 32 and 48 pixels) and built into
// the program, so no image plugin is needed at start-up.

#include <QIcon>

QIcon ProgramIcon();
