#pragma once
// The windows name the fonts "MS Sans Serif" and "Palatino Linotype". Where
// those faces are not installed, free faces with matching metrics stand in
// for them (Liberation Sans, and P052 of the URW base fonts), so the layout
// keeps its proportions instead of falling back to an arbitrary face.

#include <QString>

inline const QString kSansSerifFamily = QStringLiteral("MS Sans Serif");
inline const QString kPalatinoFamily = QStringLiteral("Palatino Linotype");

// Registers the stand-in faces. Safe to call more than once; must run before
// the first window is built.
void InstallFontSubstitutes();
