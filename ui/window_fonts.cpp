#include "ui/window_fonts.h"

#include <QFontDatabase>

namespace {

bool IsInstalled(const QString &family) { return QFontDatabase::hasFamily(family); }

} // namespace

QString FormFamily(const QString &designed, bool (*installed)(const QString &family)) {
  QString standIn;
  if (designed == kSansSerifFamily)
    standIn = QStringLiteral("Liberation Sans");
  else if (designed == kPalatinoFamily)
    standIn = QStringLiteral("P052");
  if (standIn.isEmpty() || installed(designed))
    return designed;
  return standIn;
}

QString FormFamily(const QString &designed) {
  // Asked once per family for the life of the program: the fonts installed
  // are read once at start-up.
  static const QString sansSerif = FormFamily(kSansSerifFamily, IsInstalled);
  static const QString palatino = FormFamily(kPalatinoFamily, IsInstalled);
  if (designed == kSansSerifFamily)
    return sansSerif;
  if (designed == kPalatinoFamily)
    return palatino;
  return designed;
}
