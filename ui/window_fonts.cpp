#include "ui/window_fonts.h"

#include <QFontDatabase>
#include <QHash>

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
  // Each family is looked up once for the life of the program: the fonts
  // installed are read once at start-up.
  static QHash<QString, QString> chosen;
  const auto known = chosen.constFind(designed);
  if (known != chosen.cend())
    return *known;
  return chosen.insert(designed, FormFamily(designed, IsInstalled)).value();
}
