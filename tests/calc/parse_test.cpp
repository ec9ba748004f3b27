// Text-to-number rules of the two typed inputs: the disk size (integer) and
// the days (floating point), with the messages of their failures.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "calc/recording.h"
#include "test_support.h"

namespace {

using calc_test::Bits;
using calc_test::FailsWith;
using calc_test::Scaled;

// ParseInteger skips blanks in front of the number but not behind it: " 42" is accepted here, "42
// " is refused in the next test. A sign goes with decimal digits, and leading zeros do not count
// towards the length.
TEST(ParseIntegerTest, AcceptedForms) {
  const struct {
    const char *text;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {" 42", 42},
      {"   7", 7},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"00012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0000000000002147483647", 2147483647},
      {"-00002147483648", -2147483647 - 1},
      // Hexadecimal: a 32-bit pattern of at most eight significant digits.
      {"$FFFFFFFF", -1},
      {"$ffffffff", -1},
      {"$80000000", -2147483647 - 1},
      {"$7FFFFFFF", 2147483647},
      {"$0", 0},
      {"$aBcD", 0xABCD},
      {"$000000001", 1},
      {"0x00000000FFFFFFFF", -1},
      {"x1F", 31},
      {"X1f", 31},
      {"0x1F", 31},
      {"0X10", 16},
      {" $10", 16},
      {"  0x10", 16},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    // An exception that left the loop would end the test at the first refused text. Caught here,
    // it fails that row and the remaining rows still run.
    try {
      EXPECT_EQ(calc::ParseInteger(c.text), c.value);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
    }
  }
}

// The decimal rows around the limits lie one beyond the 32-bit range. "$100000000" has nine
// significant digits, one more than a 32-bit pattern holds, while "$000000001" passes above
// because its zeros are not significant. A sign cannot be combined with a hexadecimal prefix.
TEST(ParseIntegerTest, RejectedTextsNameTheText) {
  const char *const cases[] = {
      "",       " ",    "12a",   "42 ",   "2147483648", "-2147483649", "99999999999", "$100000000",
      "$",      "0x",   "x",     "$G",    "- 5",        "+",           "-",           "1.0",
      "1e3",    "\t5",  "5\t",   "+$10",  "-$10",       "$-1",         "0x-1",        "1 2",
      "10,000", "$ 10", "0x 10", "00x10", "--1",        "+-1",
  };
  for (const char *text : cases) {
    SCOPED_TRACE(std::string("text '") + text + "'");
    // The expected message is built from the row's own text, so blanks and tabs must come back in
    // the quotes exactly as they were typed.
    EXPECT_TRUE(
        FailsWith<calc::EConvertError>([&] { calc::ParseInteger(text); },
                                       std::string("'") + text + "' is not a valid integer value"));
  }
}

TEST(ParseIntegerTest, EmptyTextMessage) {
  EXPECT_TRUE(FailsWith<calc::EConvertError>([] { calc::ParseInteger(""); },
                                             "'' is not a valid integer value"));
}

// Values exact in extended precision: the digits as one integer scaled once.
TEST(ParseFloatTest, AcceptedFormsExactValues) {
  // Unlike ParseInteger, ParseFloat accepts blanks on both sides. A separator without digits gives
  // 0, and an exponent without digits counts as 0. For "12.5e-1" the digits 125 are scaled by
  // 10^-2, one place for the decimal and one for the exponent, which gives 1.25.
  const struct {
    const char *text;
    calc::Extended value;
  } cases[] = {
      {"1", 1},
      {"1.5", 1.5},
      {" 1.5 ", 1.5},
      {"+2", 2},
      {"-2", -2},
      {".", 0},
      {" . ", 0},
      {"-.", 0},
      {"1.", 1},
      {".5", 0.5},
      {"0", 0},
      {"00001.2500", 1.25},
      {"1.875", 1.875},
      {"99999", 99999},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1e+3", 1000},
      {"12.5e-1", 1.25},
      {"0.000001e6", 1},
      {"1E", 1},
      {"1e+", 1},
      {"1e-", 1},
      {"0E1000", 0},
      // 18 digits are kept in extended precision, not cut to a double.
      {"123456789012345678", Scaled(123456789012345678u, 0)},
      {"-123456789012345678", -Scaled(123456789012345678u, 0)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    try {
      const calc::Extended v = calc::ParseFloat(c.text);
      // The comparison is made in extended precision. Storing both sides as doubles first would
      // hide a lost low bit, as in the 18-digit rows, whose values lie above 2^56 and need more
      // than the 53 bits of a double.
      EXPECT_TRUE(v == c.value) << Bits(v) << ", expected " << Bits(c.value);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
    }
  }
}

// Values checked once stored as doubles.
TEST(ParseFloatTest, AcceptedFormsStoredAsDoubles) {
  // Decimals such as 0.1 have no exact binary value, so the result is compared after storing. The
  // tiny rows show that a value below the double range becomes 0 without a failure, whereas one
  // above it raises EOverflow.
  const struct {
    const char *text;
    double value;
  } cases[] = {
      {"0.1", 0.1},
      {"1e-3", 0.001},
      {"0.3", 0.3},
      {"2.5e-3", 0.0025},
      {"1e22", 1e22},
      {"1e23", 1e23},
      {"0.30000000000000000000000001", 0.3},
      {"99999999999999999999", 1e20},
      {"9.9999999999999999", 10},
      {"1e-310", 1e-310},
      {"1E-400", 0},
      {"1E-500", 0},
      {"1E-4950", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    try {
      EXPECT_EQ(calc::StoreDouble(calc::ParseFloat(c.text)), c.value);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
    }
  }
}

TEST(ParseFloatTest, BuildsTheValueInExtendedPrecision) {
  // 10 - 1e-16 is a different number from 10 in extended precision only.
  // 9.9999999999999998 rounded to 64 bits: 11529215046068469529 * 2^-60.
  const calc::Extended v = calc::ParseFloat("9.9999999999999999");
  // In units of 2^-60, 10 is 11529215046068469760 and 1e-16 is about 115. Doubles just below 10
  // are 2048 units apart, so a value formed in double precision would be 10 itself and fail here.
  EXPECT_TRUE(v < calc::Extended(10)) << Bits(v);
  // This bound is 231 units below 10, about 2e-16. A parser that dropped the last 9 would give 10
  // - 1e-15 and fall under it.
  EXPECT_TRUE(v > Scaled(11529215046068469529u, -60)) << Bits(v);
}

// The exponent's digits are read until its value reaches 500; the value may
// then lie beyond the double range, which only storing it reveals.
TEST(ParseFloatTest, ExponentsUpToTheExtendedRange) {
  // For "1E4932" the exponent grows 4, 49, 493, 4932: 493 is still below 500, so the fourth digit
  // is read. For "1E5000" it is 500 after three digits, the last 0 is left over, and the text is
  // refused in the next test.
  const char *const cases[] = {"1E499", "1e500", "1E0500", "1E1000", "1E4932", "1.1E4932"};
  for (const char *text : cases) {
    SCOPED_TRACE(std::string("text '") + text + "'");
    calc::Extended v = 0;
    try {
      v = calc::ParseFloat(text);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
      // After a failed parse v is still 0, and the checks below would only add misleading
      // failures.
      continue;
    }
    // Parsing has to succeed with a value no double can hold; the overflow belongs to StoreDouble,
    // checked next.
    EXPECT_TRUE(v > calc::Extended(DBL_MAX)) << Bits(v);
    EXPECT_TRUE(
        FailsWith<calc::EOverflow>([&] { calc::StoreDouble(v); }, "Floating point overflow"));
  }
  EXPECT_EQ(Bits(calc::ParseFloat("1E0500")), Bits(calc::ParseFloat("1e500")));
}

TEST(ParseFloatTest, RejectedTextsNameTheText) {
  // The exponent rule applies whatever the digits before it say: "0E5000" is refused although its
  // value would be 0, while "0E1000" is accepted above. "1.2E4932" is just over the largest
  // extended number, about 1.19E4932, and "1.1E4932" just under it.
  const char *const cases[] = {
      "",
      " ",
      "+",
      "-",
      "e5",
      "E",
      "abc",
      "1a",
      "INF",
      "inf",
      "NAN",
      "1 2",
      "1..2",
      "1.2.3",
      "--1",
      "+-1",
      "+ 1",
      "1e5e5",
      "1e2.5",
      "1e++5",
      "\t1",
      "1\t",
      "0x10",
      "$10",
      "1,000",
      "1,5",
      "1E 5",
      "1 E5",
      "..",
      // A digit left after the exponent reached 500.
      "1E5000",
      "1E10000",
      "1E-5000",
      "0E5000",
      "1E5001",
      // Beyond the extended range.
      "1E4933",
      "1.2E4932",
      "2E4932",
      "-2E4932",
  };
  for (const char *text : cases) {
    SCOPED_TRACE(std::string("text '") + text + "'");
    EXPECT_TRUE(FailsWith<calc::EConvertError>([&] { calc::ParseFloat(text); },
                                               std::string("'") + text +
                                                   "' is not a valid floating point value"));
  }
}

TEST(ParseFloatTest, CommaAsDecimalSeparator) {
  const struct {
    const char *text;
    calc::Extended value;
  } cases[] = {
      {"1,5", 1.5}, {",", 0}, {" 2,25 ", 2.25}, {"1,5e1", 15}, {"7", 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    try {
      const calc::Extended v = calc::ParseFloat(c.text, ',');
      EXPECT_TRUE(v == c.value) << Bits(v) << ", expected " << Bits(c.value);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
    }
  }
  // The given separator replaces the point instead of joining it, so "1.5" is refused here. A
  // comma does not group thousands either: "1,000.5" fails at the point and "1,5,0" at the second
  // comma.
  for (const char *text : {"1.5", ".", "1,000.5", "1,5,0"}) {
    SCOPED_TRACE(std::string("text '") + text + "'");
    EXPECT_TRUE(FailsWith<calc::EConvertError>([&] { calc::ParseFloat(text, ','); },
                                               std::string("'") + text +
                                                   "' is not a valid floating point value"));
  }
}

} // namespace
