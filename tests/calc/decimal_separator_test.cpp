// The decimal separator as one character of the user's text: the texts
// written and the days read under the separators of several locales, and
// which UTF-8 texts make one separator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/recording.h"
#include "test_support.h"

namespace {

using calc::DecimalSeparator;
using calc_test::FailsWith;

struct LocaleCase {
  // Serves only to name the case in traces and failures. No system locale is set, so the tests do
  // not depend on the locales installed.
  const char *locale;
  const char *separator; // as the user writes it, UTF-8
};

// The decimal points of these locales; Arabic and Persian write U+066B, two
// bytes in UTF-8.
constexpr LocaleCase kLocales[] = {
    {"en_IN", "."}, {"de_DE", ","}, {"fr_CH", ","}, {"ar_EG", "\u066B"}, {"fa_IR", "\u066B"},
};

// The text with every "." written as the locale's separator.
std::string Written(std::string text, const LocaleCase &c) {
  // The search goes on behind the separator just written, counted in bytes, so two for U+066B.
  // When the separator is itself ".", starting again at the same position would find it forever.
  for (size_t at = text.find('.'); at != std::string::npos;
       at = text.find('.', at + std::string(c.separator).size()))
    text.replace(at, 1, c.separator);
  return text;
}

DecimalSeparator SeparatorOf(const LocaleCase &c) {
  const auto separator = DecimalSeparator::FromUtf8(c.separator);
  EXPECT_TRUE(separator) << c.locale;
  // The failure is already recorded above, and an ASSERT macro cannot be used in a function that
  // returns a value. The '?' gives the caller a valid separator to go on with, instead of reading
  // an empty optional.
  return separator.value_or('?');
}

// FromUtf8 judges the encoding: exactly one code point in well-formed UTF-8 passes. A comma with a
// combining mark looks like one character on the screen but is two code points, so it is refused.
TEST(DecimalSeparatorTest, OneCharacterOfUtf8) {
  const struct {
    const char *name;
    std::string text;
    bool valid;
  } cases[] = {
      {"ASCII", ",", true},
      {"two bytes", "\u066B", true},
      {"three bytes", "\u2396", true},
      {"four bytes", "\U00010101", true},
      {"empty", "", false},
      {"two characters", ",,", false},
      {"two two-byte characters", "\u066B\u066B", false},
      {"a character and a combining mark", ",\u0301", false},
      {"first byte of two only", "\xD9", false},
      {"stray continuation byte", "\xAB", false},
      {"overlong full stop", "\xC0\xAE", false},
      {"overlong three bytes", "\xE0\x81\xAB", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead byte of five", "\xF8\x88\x80\x80\x80", false},
      {"continuation missing", "\xE2\x8E", false},
      {"continuation replaced", "\xD9\x2E", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto separator = DecimalSeparator::FromUtf8(c.text);
    ASSERT_EQ(separator.has_value(), c.valid);
    if (separator) {
      // The separator must give back the same bytes it was made from, because these are what gets
      // written into the texts.
      EXPECT_EQ(separator->Utf8(), c.text);
    }
  }
}

// A separator must not be a character a number's text is made of, nor one
// that hides: with "5" one day would read as "72 GB(s) [+/- 356 GB(s)]".
// The categories by the Unicode Character Database.
TEST(DecimalSeparatorTest, AcceptedKeepsNumbersUnchanged) {
  // Accepted also looks at what the character is. The letter x passes, but e and E do not, as they
  // begin an exponent such as in 1.5E20; plus and minus are signs. Digits of other scripts are
  // refused like the ASCII ones.
  const struct {
    const char *name;
    // A std::string and not a C string, because the NUL case needs a length of 1; read as a C
    // string it would be empty and would test something else.
    std::string text;
    bool accepted;
  } cases[] = {
      {"full stop", ".", true},
      {"comma", ",", true},
      {"Arabic decimal separator", "\u066B", true},
      {"middle dot", "\u00B7", true},
      {"apostrophe", "'", true},
      {"letter x", "x", true},
      {"beyond U+FFFF", "\U00010101", true},
      {"ASCII digit 0", "0", false},
      {"ASCII digit 5", "5", false},
      {"ASCII digit 9", "9", false},
      {"Arabic-Indic digit three", "\u0663", false},
      {"Devanagari digit seven", "\u096D", false},
      {"fullwidth digit one", "\uFF11", false},
      {"mathematical bold digit (beyond U+FFFF)", "\U0001D7CE", false},
      {"plus", "+", false},
      {"minus", "-", false},
      {"small e", "e", false},
      {"capital E", "E", false},
      {"space", " ", false},
      {"no-break space", "\u00A0", false},
      {"em space", "\u2003", false},
      {"ideographic space", "\u3000", false},
      {"line separator", "\u2028", false},
      {"paragraph separator", "\u2029", false},
      {"tab", "\t", false},
      {"NUL", std::string(1, '\0'), false},
      {"delete", "\x7F", false},
      {"next line (C1)", "\u0085", false},
      {"left-to-right mark", "\u200E", false},
      {"zero width space", "\u200B", false},
      {"byte order mark", "\uFEFF", false},
      {"soft hyphen", "\u00AD", false},
      {"combining acute accent", "\u0301", false},
      {"Devanagari sign visarga (spacing mark)", "\u0903", false},
      {"combining enclosing circle", "\u20DD", false},
      {"two characters", ",,", false},
      {"not UTF-8", "\xD9", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto separator = DecimalSeparator::Accepted(c.text);
    ASSERT_EQ(separator.has_value(), c.accepted);
    if (separator) {
      EXPECT_EQ(separator->Utf8(), c.text);
    }
  }
}

TEST(DecimalSeparatorTest, FormatGeneralWritesTheLocalesSeparator) {
  // 30 and 5E-5 contain no separator, so they must look the same in every locale. At the small
  // end, 0.0001 is still written in full while 5e-5 already takes the exponent form.
  const struct {
    double value;
    const char *text;
  } values[] = {
      {3.3, "3.3"},       {30, "30"},     {0.0001, "0.0001"},           {-2.5, "-2.5"},
      {1.5e20, "1.5E20"}, {5e-5, "5E-5"}, {1234567.125, "1234567.125"}, {-1.25e-7, "-1.25E-7"},
  };
  for (const LocaleCase &c : kLocales) {
    for (const auto &v : values) {
      SCOPED_TRACE(std::string(c.locale) + " " + v.text);
      EXPECT_EQ(calc::FormatGeneral(v.value, SeparatorOf(c)), Written(v.text, c));
    }
  }
}

TEST(DecimalSeparatorTest, WholeCalculationWritesTheLocalesSeparator) {
  // 30 days and 12 hours are 732 hours; at 840 kB/s that is 2213.568 GB, shown as 2213 with a
  // margin of 110.7. The disk size has no fraction, so its text is the same for every separator,
  // unlike the margin in its label.
  calc::TRecordSettings diskSize;
  diskSize.CameraCount = 16;
  diskSize.Target = calc::ctHddSize;
  diskSize.Days = 30;
  diskSize.Hours = 12;
  calc::TRecordSettings recordTime;
  recordTime.CameraCount = 7; // 30 images per second for seven: 4.29 each
  for (const LocaleCase &c : kLocales) {
    SCOPED_TRACE(c.locale);
    const calc::TCalculation disk = calc::Calculate(diskSize, SeparatorOf(c));
    EXPECT_EQ(disk.Storage.DiskText, "2213");
    EXPECT_EQ(disk.Storage.DiskLabel, Written("GB(s) [+/- 110.7 GB(s)]", c));
    EXPECT_EQ(disk.CameraRateTexts, std::vector<std::string>(16, Written("1.87", c)));
    const calc::TCalculation time = calc::Calculate(recordTime, SeparatorOf(c));
    EXPECT_EQ(time.Storage.HoursText, Written("3.3", c));
    EXPECT_EQ(time.Storage.HoursLabel, Written("Hr(s) [+/- 0.2 Hr(s)]", c));
    EXPECT_EQ(time.CameraRateTexts, std::vector<std::string>(7, Written("4.29", c)));
    // Copied from the disk size settings because the days are read only for that target. The
    // separator must also reach the number quoted in the error message.
    calc::TRecordSettings negative = diskSize;
    negative.Days = -2.5;
    EXPECT_TRUE(FailsWith<calc::EConvertError>(
        [&] { calc::Calculate(negative, SeparatorOf(c)); },
        Written("'-2.5' is not a valid number of days: it must not be negative", c)));
  }
}

TEST(DecimalSeparatorTest, PastedDaysAreReadWithTheLocalesSeparator) {
  const struct {
    const char *text;
    // All these values are exact in binary, so they can be compared without a tolerance. A
    // separator alone reads as 0, and spaces around the number are ignored.
    long double value;
  } reads[] = {
      {"1.5", 1.5L}, {".", 0}, {" 2.25 ", 2.25L}, {"1.5e1", 15}, {"-.5", -0.5L}, {"7", 7},
  };
  for (const LocaleCase &c : kLocales) {
    for (const auto &r : reads) {
      const std::string text = Written(r.text, c);
      SCOPED_TRACE(std::string(c.locale) + " '" + text + "'");
      // An unexpected exception is turned into a failure here, so the remaining texts and locales
      // are still tried.
      try {
        EXPECT_EQ(calc::ParseFloat(text, SeparatorOf(c)).ToLongDouble(), r.value);
      } catch (const std::exception &e) {
        ADD_FAILURE() << "failed: " << e.what();
      }
    }
    // Other separators, the separator twice, or a part of its bytes.
    const std::string separator = c.separator;
    // The first two texts keep their full stops on purpose: where "." is the separator they have
    // one too many, elsewhere the full stop is a foreign character. The third doubles the locale's
    // own separator.
    std::vector<std::string> refused = {"1..5", "1.5.", "1" + separator + separator + "5"};
    for (const char *other : {".", ",", "\u066B", "\u060C"})
      if (separator != other)
        refused.push_back(std::string("1") + other + "5");
    // Only a separator of several bytes can be cut. For U+066B the first byte alone and the second
    // byte alone are tried between the digits, so a reader that compares just one byte of the
    // separator would be caught.
    if (separator.size() > 1) {
      refused.push_back("1" + separator.substr(0, 1) + "5");
      refused.push_back("1" + separator.substr(1) + "5");
    }
    for (const std::string &text : refused) {
      SCOPED_TRACE(std::string(c.locale) + " '" + text + "'");
      // The message has to quote the text exactly as it was given, with its foreign or incomplete
      // separator, and not a converted form.
      EXPECT_TRUE(
          FailsWith<calc::EConvertError>([&] { calc::ParseFloat(text, SeparatorOf(c)); },
                                         "'" + text + "' is not a valid floating point value"));
    }
  }
}

} // namespace
