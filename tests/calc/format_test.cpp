// Number-to-text rules: the general format with 15 significant digits and the
// integer text.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "calc/recording.h"
#include "param_names.h"

namespace {

struct FormatCase {
  double value;
  const char *text;
};

void PrintTo(const FormatCase &c, std::ostream *os) {
  *os << "FormatGeneral(" << calc_test::ShortestText(c.value) << " = " << std::hexfloat << c.value
      << std::defaultfloat << ") gives \"" << c.text << '"';
}

// Named by the value ("0_0001", "minus1e_minus05").
std::string FormatCaseName(const ::testing::TestParamInfo<FormatCase> &info) {
  return calc_test::NameOf(info.param.value);
}

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, WritesFifteenSignificantDigits) {
  const FormatCase &c = GetParam();
  EXPECT_EQ(calc::FormatGeneral(c.value), c.text) << std::hexfloat << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatGeneralTest,
    ::testing::Values(FormatCase{3.3, "3.3"}, FormatCase{30, "30"}, FormatCase{8.57, "8.57"},
                      FormatCase{0.05, "0.05"}, FormatCase{100, "100"}, FormatCase{-2.5, "-2.5"},
                      FormatCase{0.1, "0.1"}, FormatCase{0.1 + 0.2, "0.3"},
                      FormatCase{1.0 / 3, "0.333333333333333"},
                      FormatCase{2.0 / 3, "0.666666666666667"},
                      FormatCase{1234567.125, "1234567.125"}, FormatCase{0.001234, "0.001234"},
                      // Smallest exponent in fixed notation: 0.0001 and up.
                      FormatCase{0.0001, "0.0001"}, FormatCase{0.00012345, "0.00012345"},
                      FormatCase{0.000123456789012345678, "0.000123456789012346"},
                      // Largest: below 10^15, integers filled up with zeros.
                      FormatCase{1e14, "100000000000000"},
                      FormatCase{999999999999999.0, "999999999999999"},
                      FormatCase{999999999999999.4, "999999999999999"},
                      FormatCase{123456789012345.6, "123456789012346"}),
    FormatCaseName);

INSTANTIATE_TEST_SUITE_P(
    Scientific, FormatGeneralTest,
    ::testing::Values(FormatCase{0.00005, "5E-5"}, FormatCase{0.000099999, "9.9999E-5"},
                      FormatCase{-1e-5, "-1E-5"}, FormatCase{123e-10, "1.23E-8"},
                      FormatCase{1e15, "1E15"}, FormatCase{1e16, "1E16"},
                      FormatCase{1.5e20, "1.5E20"}, FormatCase{-1.5e20, "-1.5E20"},
                      FormatCase{9007199254740992.0, "9.00719925474099E15"},
                      FormatCase{12345678901234567890.0, "1.23456789012346E19"},
                      FormatCase{1e100, "1E100"}, FormatCase{1e-300, "1E-300"},
                      FormatCase{DBL_MAX, "1.79769313486232E308"},
                      FormatCase{DBL_MIN, "2.2250738585072E-308"},
                      FormatCase{4.9406564584124654e-324, "4.94065645841247E-324"}),
    FormatCaseName);

// Cutting to 15 digits carries out of the first digit: the text gets the
// single digit 1 and the exponent, and with it the notation, can change.
INSTANTIATE_TEST_SUITE_P(Carry, FormatGeneralTest,
                         ::testing::Values(
                             // The doubles just below 10 and 1.
                             FormatCase{0x1.3ffffffffffffp+3, "10"},
                             FormatCase{0x1.fffffffffffffp-1, "1"},
                             // 999999999999999.875 becomes 10^15: scientific.
                             FormatCase{0x1.c6bf52633ffffp+49, "1E15"},
                             // The double just below 0.0001 becomes 0.0001: fixed.
                             FormatCase{0x1.a36e2eb1c432cp-14, "0.0001"},
                             FormatCase{-0x1.c6bf52633ffffp+49, "-1E15"}),
                         FormatCaseName);

// The digits are first rounded to 18 and then cut to 15, rounding up on a
// 16th digit of 5: values whose digits 16 to 18 are 499 followed by more than
// half a unit round up, where rounding straight to 15 digits rounds down.
INSTANTIATE_TEST_SUITE_P(EighteenDigitsFirst, FormatGeneralTest,
                         ::testing::Values(
                             // exactly 1.234567890123904998489...
                             FormatCase{0x1.3c0ca428c61dep+0, "1.23456789012391"},
                             // exactly 0.001234567890123874998181...
                             FormatCase{0x1.43a272d9e15dap-10, "0.00123456789012388"},
                             // exactly 0.000370370367037102499706...
                             FormatCase{0x1.845c89d2415e6p-12, "0.000370370367037103"}),
                         FormatCaseName);

TEST(FormatGeneralTest, SpecialValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(calc::FormatGeneral(0.0), "0");
  EXPECT_EQ(calc::FormatGeneral(-0.0), "0");
  EXPECT_EQ(calc::FormatGeneral(nan), "NAN");
  EXPECT_EQ(calc::FormatGeneral(-nan), "NAN");
  EXPECT_EQ(calc::FormatGeneral(inf), "INF");
  EXPECT_EQ(calc::FormatGeneral(-inf), "-INF");
  EXPECT_EQ(calc::FormatGeneral(nan, ','), "NAN");
}

TEST(FormatGeneralTest, UsesTheGivenDecimalSeparator) {
  const FormatCase cases[] = {
      {3.3, "3,3"},       {30, "30"},     {0.0001, "0,0001"},           {-2.5, "-2,5"},
      {1.5e20, "1,5E20"}, {5e-5, "5E-5"}, {1234567.125, "1234567,125"},
  };
  for (const FormatCase &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(calc::FormatGeneral(c.value, ','), c.text);
  }
}

TEST(FormatIntegerTest, DecimalDigitsWithMinusSign) {
  const struct {
    std::int32_t value;
    const char *text;
  } cases[] = {
      {0, "0"},
      {-5, "-5"},
      {42, "42"},
      {1000000, "1000000"},
      {2147483647, "2147483647"},
      {-2147483647 - 1, "-2147483648"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(calc::FormatInteger(c.value), c.text);
  }
}

} // namespace
