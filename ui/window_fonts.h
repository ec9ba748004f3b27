#pragma once
// The windows name the fonts "MS Sans Serif" and "Palatino Linotype". Where
// those faces are not installed, free faces with matching metrics stand in
// for them (Liberation Sans, and P052 of the URW base fonts), so the layout
// keeps its proportions instead of falling back to an arbitrary face.

#include <QString>

inline const QString kSansSerifFamily = QStringLiteral("MS Sans Serif");
inline const QString kPalatinoFamily = QStringLiteral("Palatino Linotype");

// The family a control asks for in place of a designed one: the designed
// family where it is installed, else its stand-in. Asking for the installed
// face directly spares every font engine the search for a missing family
// and its substitutes. Other families come back unchanged.
QString FormFamily(const QString &designed);

// The same choice, with `installed` telling which families are installed.
QString FormFamily(const QString &designed, bool (*installed)(const QString &family));
