/*
 * Turns typed text into numbers in two separate ways. Integer text is checked character by
 * character, stripped of leading zeros and bounded by length before conversion, so the conversion
 * itself cannot overflow. Decimal text is first split into sign, digits, fraction length and
 * exponent; the value functions then rebuild a plain "digits e exponent" string from those parts
 * for strtold. Callers check the valid flag before using the parts, since an early return can
 * leave some of them filled.
 */
#include "tests/reference/reference_numbers.h"

#include <charconv>
#include <cstdlib>

namespace reference {
namespace {

constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
// No text can start with two of these, so the order of the entries does not affect the match.
constexpr std::string_view kHexPrefixes[] = {"0x", "0X", "$", "x", "X"};

bool OnlyOf(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

// A text of zeros alone gives an empty view. from_chars then leaves its target untouched, so the
// callers' initial 0 stands as the result.
std::string_view WithoutLeadingZeros(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

size_t CountOf(std::string_view text, size_t pos, std::string_view allowed) {
  size_t n = 0;
  while (pos + n < text.size() && allowed.find(text[pos + n]) != std::string_view::npos)
    ++n;
  return n;
}

} // namespace

std::optional<std::int32_t> ReferenceParseInteger(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return std::nullopt;
  const std::string_view s = text.substr(first);

  for (std::string_view prefix : kHexPrefixes) {
    if (s.substr(0, prefix.size()) != prefix)
      continue;
    const std::string_view hex = s.substr(prefix.size());
    if (hex.empty() || !OnlyOf(hex, kHexDigits))
      return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(hex);
    // Eight significant digits fill exactly 32 bits. "$FFFFFFFF" is accepted and the cast gives
    // -1, while "$000000001" passes because its zeros are not counted.
    if (significant.size() > 8)
      return std::nullopt;
    std::uint32_t pattern = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), pattern, 16);
    return static_cast<std::int32_t>(pattern);
  }

  const bool negative = s[0] == '-';
  const std::string_view digits = (s[0] == '+' || s[0] == '-') ? s.substr(1) : s;
  if (digits.empty() || !OnlyOf(digits, kDecimalDigits))
    return std::nullopt;
  const std::string_view significant = WithoutLeadingZeros(digits);
  // Ten digits reach at most 9999999999, which fits 64 bits, so negating and range checking happen
  // without overflow: "-2147483648" passes and "2147483648" does not.
  if (significant.size() > 10)
    return std::nullopt;
  std::int64_t magnitude = 0;
  std::from_chars(significant.data(), significant.data() + significant.size(), magnitude);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX)
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

FloatSyntax ReferenceFloatSyntax(std::string_view text, std::string_view decimalSeparator) {
  FloatSyntax syntax;
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return syntax;
  // Blanks are cut at both ends here, whereas the integer reading skips only leading ones.
  const std::string_view s = text.substr(first, text.find_last_not_of(' ') - first + 1);

  size_t pos = 0;
  if (s[pos] == '+' || s[pos] == '-')
    syntax.negative = s[pos++] == '-';
  const size_t integerDigits = CountOf(s, pos, kDecimalDigits);
  syntax.digits = s.substr(pos, integerDigits);
  pos += integerDigits;
  bool separator = false;
  if (s.compare(pos, decimalSeparator.size(), decimalSeparator) == 0) {
    separator = true;
    pos += decimalSeparator.size();
    const size_t fraction = CountOf(s, pos, kDecimalDigits);
    syntax.digits += s.substr(pos, fraction);
    syntax.fractionDigits = static_cast<int>(fraction);
    pos += fraction;
  }
  // A separator with no digits around it still counts as a number; its digits stay empty and the
  // value functions read them as 0.
  if (integerDigits == 0 && !separator)
    return syntax;

  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
      negativeExponent = s[pos++] == '-';
    int exponent = 0;
    // The limit is tested before each digit: "4999" is read whole, but "5000" stops at 500 and the
    // leftover 0 makes the text invalid below.
    while (pos < s.size() && exponent < 500 &&
           kDecimalDigits.find(s[pos]) != std::string_view::npos) {
      exponent = exponent * 10 + (s[pos++] - '0');
    }
    syntax.exponent = negativeExponent ? -exponent : exponent;
  }
  syntax.valid = pos == s.size();
  return syntax;
}

// For "1.5" with shift 0 the digits are "15" and the fraction length 1, so strtold gets "15e-1"
// and no separator.
long double ReferenceFloatValue(const FloatSyntax &syntax, int shift) {
  const std::string text = (syntax.negative ? "-" : "") +
                           (syntax.digits.empty() ? "0" : syntax.digits) + "e" +
                           std::to_string(syntax.exponent - syntax.fractionDigits + shift);
  return std::strtold(text.c_str(), nullptr);
}

bool ReadInOneRounding(const FloatSyntax &syntax) {
  const size_t first = syntax.digits.find_first_not_of('0');
  if (first == std::string::npos)
    return true; // zero, whatever the scale
  // Without leading zeros, texts of equal length compare as strings just as their numbers would.
  const std::string_view significant = std::string_view(syntax.digits).substr(first);
  // 2^64 - 1 has 20 digits.
  if (significant.size() > 20 ||
      (significant.size() == 20 && significant > std::string_view("18446744073709551615")))
    return false;
  const int scale = syntax.exponent - syntax.fractionDigits;
  return scale >= -27 && scale <= 27;
}

// Sign, fraction length and exponent are ignored: "-1.50" gives 150.
long double ReferenceMantissa(const FloatSyntax &syntax, int shift) {
  const std::string text =
      (syntax.digits.empty() ? "0" : syntax.digits) + "e" + std::to_string(shift);
  return std::strtold(text.c_str(), nullptr);
}

} // namespace reference
