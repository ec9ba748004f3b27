#include "cli/user_separator.h"

#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <langinfo.h>
#endif

#include "cli/program_io.h"

namespace cli {
namespace {

#ifndef _WIN32

// The UTF-8 bytes of one character of the locale's own encoding.
std::string Utf8Of(const char *multibyte) {
  std::mbstate_t state{};
  wchar_t wide = 0;
  const std::size_t length = std::strlen(multibyte);
  if (length == 0 || std::mbrtowc(&wide, multibyte, length, &state) != length)
    return {};
  const auto c = static_cast<char32_t>(wide);
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

#endif

} // namespace

#ifdef _WIN32

// Windows keeps the decimal separator in the user's regional settings, which
// the window's Qt reads as well. They are read here directly, in UTF-16: the
// C library's locale would hand the character over in the ANSI code page,
// where a "٫" mostly does not fit.
calc::DecimalSeparator UserDecimalSeparator() {
  calc::DecimalSeparator separator('.');
  wchar_t text[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, LOCALE_NAME_MAX_LENGTH) >
      0) {
    if (const auto read = calc::DecimalSeparator::Accepted(Utf8OfWide(text)))
      separator = *read;
  }
  std::setlocale(LC_ALL, "C");
  return separator;
}

#else

// Only the two categories the separator needs are read, each on its own:
// setlocale(LC_ALL, "") fails as a whole when any one category names a
// locale that is not installed (LC_TIME=en_DK.UTF-8, say), and the separator
// must not be lost for that. Without the encoding (LC_CTYPE) only an ASCII
// separator can be read.
calc::DecimalSeparator UserDecimalSeparator() {
  calc::DecimalSeparator separator('.');
  std::setlocale(LC_CTYPE, "");
  if (std::setlocale(LC_NUMERIC, "") != nullptr) {
    if (const auto read = calc::DecimalSeparator::Accepted(Utf8Of(nl_langinfo(RADIXCHAR))))
      separator = *read;
  }
  std::setlocale(LC_ALL, "C");
  return separator;
}

#endif

} // namespace cli
