#include "ui/plan/plan_paper.h"

#include <algorithm>
#include <array>

#ifdef __GLIBC__
#include <clocale>
#include <cstdint>
#include <string_view>

#include <langinfo.h>
#endif

QPageSize::PageSizeId PaperOfSize(int widthMillimetres, int heightMillimetres) {
  // LC_PAPER gives whole millimetres: Letter is 215.9 x 279.4 mm.
  return widthMillimetres == 216 && heightMillimetres == 279 ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId PaperOfTerritory(QLocale::Territory territory) {
  static constexpr std::array kLetter{
      QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,      QLocale::Chile,
      QLocale::Colombia,     QLocale::Venezuela, QLocale::Philippines, QLocale::PuertoRico,
      QLocale::Belize,       QLocale::CostaRica, QLocale::ElSalvador,  QLocale::Guatemala,
      QLocale::Nicaragua,    QLocale::Panama};
  return std::find(kLetter.begin(), kLetter.end(), territory) != kLetter.end() ? QPageSize::Letter
                                                                               : QPageSize::A4;
}

QPageSize::PageSizeId UserPaper() {
#ifdef __GLIBC__
  // The C locale (also when the user's is not installed) says A4 for
  // everyone: then the territory knows better.
  const char *locale = std::setlocale(LC_PAPER, nullptr);
  const std::string_view name = locale ? locale : "C";
  if (name != "C" && name != "POSIX" && !name.starts_with("C.")) {
    // glibc hands the numbers out as the pointer's value.
    const auto width = static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto height = static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    if (width > 0 && height > 0)
      return PaperOfSize(width, height);
  }
#endif
  return PaperOfTerritory(QLocale::system().territory());
}
