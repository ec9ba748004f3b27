#pragma once
// The program's icon for its windows, drawn from the packaged SVG icon at
// the sizes window systems ask for (16, 32 and 48 pixels) and built into
// the program as PNG images, read as PNG by name: no image-format plugin is
// loaded for it at start-up.

#include <QIcon>

QIcon ProgramIcon();
