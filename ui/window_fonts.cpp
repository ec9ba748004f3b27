#include "ui/window_fonts.h"

#include <QFont>

void InstallFontSubstitutes() {
  // Qt tries a family's substitutes only when the family itself is missing.
  QFont::insertSubstitution(kSansSerifFamily, QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(kPalatinoFamily, QStringLiteral("P052"));
}
