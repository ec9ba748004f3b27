// Decimal rounding, truncation to an integer and storing of extended values.
// The expected doubles were worked out with exact rational arithmetic: the
// factor is the double nearest 0.1 (0.01), the quotient is rounded to a 64-bit
// significand, then to the even integer, and the product is rounded to 64 and
// then to 53 bits.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "calc/recording.h"
#include "param_names.h"
#include "test_support.h"

namespace {

using calc_test::Bits;
using calc_test::FailsWith;
using calc_test::Scaled;

struct RoundCase {
  double value;
  int power;
  double expected;
  const char *text; // FormatGeneral of the result
};

void PrintTo(const RoundCase &c, std::ostream *os) {
  *os << "RoundToDigits(" << calc_test::ShortestText(c.value) << " = " << std::hexfloat << c.value
      << ", " << c.power << ") gives " << c.expected << std::defaultfloat << " (\"" << c.text
      << "\")";
}

// Named by the value and the power ("1_875_power_minus2").
std::string RoundCaseName(const ::testing::TestParamInfo<RoundCase> &info) {
  return calc_test::NameOf(info.param.value) + "_power_" +
         calc_test::NameOf(std::to_string(info.param.power));
}

class RoundToDigitsTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDigitsTest, GivesTheMultipleOfTheFactor) {
  const RoundCase &c = GetParam();
  const double got = calc::RoundToDigits(c.value, c.power);
  EXPECT_EQ(got, c.expected) << std::hexfloat << got << " expected " << c.expected;
  EXPECT_EQ(calc::FormatGeneral(got), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundToDigitsTest,
    ::testing::Values(
        // Halves exact in base 2: the factor lies above 0.1 (0.01), so the
        // extended quotient lies just below the half and rounds down. A
        // quotient formed in double precision would round up (1.88, 18.8).
        RoundCase{1.875, -2, 0x1.deb851eb851ecp+0, "1.87"},
        RoundCase{18.75, -1, 0x1.2b33333333333p+4, "18.7"},
        RoundCase{0.75, -1, 0x1.6666666666667p-1, "0.7"},
        RoundCase{1.75, -1, 0x1.b333333333334p+0, "1.7"},
        RoundCase{3.375, -2, 0x1.af5c28f5c28f6p+1, "3.37"},
        RoundCase{0.125, -2, 0x1.eb851eb851eb8p-4, "0.12"},
        RoundCase{0.375, -2, 0x1.7ae147ae147aep-2, "0.37"},
        RoundCase{0.25, -1, 0x1.999999999999ap-3, "0.2"},
        RoundCase{-1.875, -2, -0x1.deb851eb851ecp+0, "-1.87"},
        // Decimal values follow their stored double. 0.05 / factor is
        // exactly one half and goes to the even 0.
        RoundCase{0.05, -1, 0.0, "0"}, RoundCase{0.15, -1, 0.1, "0.1"},
        RoundCase{0.45, -1, 0x1.999999999999ap-2, "0.4"},
        RoundCase{0.55, -1, 0x1.3333333333334p-1, "0.6"},
        RoundCase{0.65, -1, 0x1.3333333333334p-1, "0.6"},
        RoundCase{0.35, -1, 0x1.3333333333334p-2, "0.3"},
        RoundCase{0.95, -1, 0x1.ccccccccccccdp-1, "0.9"},
        RoundCase{2.675, -2, 0x1.55c28f5c28f5cp+1, "2.67"}, RoundCase{1.005, -2, 1.0, "1"},
        RoundCase{0.005, -2, 0.0, "0"}, RoundCase{0.015, -2, 0.01, "0.01"},
        // The stored disk-size margin 1953 * 0.05 lies just above 97.65.
        RoundCase{0x1.869999999999ap+6, -1, 0x1.86ccccccccccdp+6, "97.7"},
        // The result is n times the factor: 33 * factor is the double just
        // above 3.3 and still prints as 3.3.
        RoundCase{3.3068783, -1, 0x1.a666666666667p+1, "3.3"},
        RoundCase{3.3, -1, 0x1.a666666666667p+1, "3.3"},
        RoundCase{60.0 / 7, -2, 0x1.123d70a3d70a4p+3, "8.57"},
        RoundCase{50.0 / 3, -2, 0x1.0ab851eb851ecp+4, "16.67"}, RoundCase{7.5, -2, 7.5, "7.5"},
        RoundCase{30, -2, 30, "30"}, RoundCase{0.04, -1, 0.0, "0"}, RoundCase{1e-5, -2, 0.0, "0"},
        RoundCase{-2.5, -1, -2.5, "-2.5"},
        RoundCase{123456.789, -2, 0x1.e240ca3d70a3ep+16, "123456.79"},
        // Other powers: exact factors, halves to even.
        RoundCase{2.5, 0, 2, "2"}, RoundCase{3.5, 0, 4, "4"}, RoundCase{-2.5, 0, -2, "-2"},
        RoundCase{25, 1, 20, "20"}, RoundCase{1250, 2, 1200, "1200"},
        RoundCase{1350, 2, 1400, "1400"},
        // Largest quotients that still fit the signed 64-bit range: 2^63 -
        // 1280 at power -1, 2^63 - 1600 at power -2, and exactly -2^63.
        RoundCase{0x1.9999999999999p+59, -1, 0x1.9999999999999p+59, "9.22337203685478E17"},
        RoundCase{0x1.47ae147ae147ap+56, -2, 0x1.47ae147ae147ap+56, "9.22337203685477E16"},
        RoundCase{-0x1.999999999999ap+59, -1, -0x1.999999999999ap+59, "-9.22337203685478E17"}),
    RoundCaseName);

TEST(RoundToDigitsTest, QuotientOutsideTheSigned64BitRangeIsAnInvalidOperation) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int power;
  } cases[] = {
      {0x1.999999999999ap+59, -1},  // quotient rounds to 2^63
      {-0x1.999999999999bp+59, -1}, // just below -2^63
      {0x1.47ae147ae147bp+56, -2},  // 2^63 at power -2
      {3.6e17, -2},                 // 3.6e19
      {1e18, -1},
      {-1e300, -1},
      {DBL_MAX, -2},
      {inf, -1},
      {-inf, -2},
      {nan, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hexfloat << c.value << " at " << c.power);
    EXPECT_TRUE(FailsWith<calc::EInvalidOp>([&] { calc::RoundToDigits(c.value, c.power); },
                                            "Invalid floating point operation"));
  }
}

TEST(TruncToInt32Test, TruncatesTowardZeroAndKeepsTheLow32Bits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    calc::Extended value;
    std::int32_t expected;
  } cases[] = {
      {0.0, 0},
      {Scaled(13373889453439424922u, -62), 2},   // 2.9
      {-Scaled(13373889453439424922u, -62), -2}, // -2.9
      {Scaled(18446744055262807542u, -64), 0},   // 0.999999999
      {2147483647.75, 2147483647},
      {2147483648.0, -2147483647 - 1},         // 2^31 wraps
      {3000000000.5, -1294967296},             // 3e9 - 2^32
      {4294967301.0, 5},                       // 2^32 + 5
      {-4294967297.0, -1},                     // -(2^32 + 1)
      {-2147483649.0, 2147483647},             // -(2^31 + 1)
      {9223372036854774784.0, -1024},          // 2^63 - 1024
      {0x1p63, 0},                             // outside: -2^63
      {-0x1p63, 0},                            // exactly -2^63
      {Scaled(10000000000000000000u, 0), 0},   // 1e19
      {-Scaled(14551915228366851807u, 36), 0}, // -1e30
      {inf, 0},
      {-inf, 0},
      {nan, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Bits(c.value));
    EXPECT_EQ(calc::TruncToInt32(c.value), c.expected);
  }
}

// Extended values that are no doubles are given as their 64-bit significand
// and power of two, the decimal number they stand for in the comment.
TEST(StoreDoubleTest, RoundsToTheNearestDouble) {
  const struct {
    calc::Extended value;
    double expected;
  } cases[] = {
      {1.5, 1.5},
      {Scaled(0xCCCCCCCCCCCCCCCDu, -67), 0.1},
      {Scaled(11529215046068469645u, -60), 10.0},           // 10 - 1e-16, 10 as a double
      {Scaled((std::uint64_t{1} << 55) - 3, 969), DBL_MAX}, // DBL_MAX + 2^969
      {-DBL_MAX, -DBL_MAX},
      {Scaled(10611707258198326947u, -1093), 1e-310}, // denormal without error
      {Scaled(10808214727639890682u, -1392), 0.0},    // 1e-400: below the smallest double, 0
      {-Scaled(11258281664187991488u, -13351), -0.0}, // -1e-4000
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Bits(c.value));
    EXPECT_EQ(calc::StoreDouble(c.value), c.expected);
  }
}

TEST(StoreDoubleTest, BeyondTheDoubleRangeOverflows) {
  const calc::Extended cases[] = {
      Scaled(9235207802921346561u, 961),         // 1.8e308
      -Scaled(9235207802921346561u, 961),        // -1.8e308
      Scaled((std::uint64_t{1} << 54) - 1, 970), // DBL_MAX + 2^970: halfway, rounds to 2^1024
      Scaled(1, 1024),                           // 2^1024
      Scaled(15112535690209234017u, 13224),      // 1e4000
      -Scaled(std::numeric_limits<std::uint64_t>::max(), 16320), // the largest extended number
  };
  for (const calc::Extended value : cases) {
    SCOPED_TRACE(Bits(value));
    EXPECT_TRUE(
        FailsWith<calc::EOverflow>([&] { calc::StoreDouble(value); }, "Floating point overflow"));
  }
}

} // namespace
