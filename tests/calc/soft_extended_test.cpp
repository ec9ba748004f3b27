// The integer model of the extended format, on every processor. Expected
// results were worked out with exact rational arithmetic: the exact result
// rounded to a 64-bit significand, nearest with ties to even, the exponent
// range of the format with its subnormals, infinity beyond it; special
// operands follow the x87's rules. (On x86 the fuzz target "extended"
// compares the model with the unit itself.)

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/soft_extended.h"

namespace {

using calc::SoftExtended;

// Bit 15 of signExponent is the sign and the lower 15 bits are the exponent, biased by 16383. The
// significand holds its integer bit openly as bit 63. The value is significand / 2^63 x
// 2^(exponent - 16383), so {0x4000, 0xa000000000000000} is 1.25 x 2 = 2.5. Exponent field 0 has
// the same scale as field 1, which makes {0x0000, 1} the smallest subnormal.
struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};

SoftExtended Make(Bits b) { return SoftExtended::FromBits(b.signExponent, b.significand); }

::testing::AssertionResult HasBits(SoftExtended v, Bits expected) {
  // Compares the patterns rather than the values. The == of SoftExtended takes the two zeros for
  // equal and a NaN for unequal to itself, so with it a wrong sign of zero would pass and a
  // correct NaN would fail.
  if (v.SignExponent() == expected.signExponent && v.Significand() == expected.significand)
    return ::testing::AssertionSuccess();
  char text[96];
  // The text takes 53 characters and the terminator, which fits the 96 of the buffer. The casts
  // are needed because uint64_t is unsigned long on some platforms, while %llx expects unsigned
  // long long.
  std::snprintf(text, sizeof text, "%04x:%016llx, expected %04x:%016llx", v.SignExponent(),
                static_cast<unsigned long long>(v.Significand()), expected.signExponent,
                static_cast<unsigned long long>(expected.significand));
  return ::testing::AssertionFailure() << text;
}

// Works for any case struct with a name member. GoogleTest builds the test name from it and
// accepts only letters, digits and underscores there, with no duplicates inside a suite. A new row
// needs a name that keeps to this.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case> &info) {
  return info.param.name;
}

// What a failing row shows of its input: sign and exponent, then significand.
std::string BitsText(std::uint16_t signExponent, std::uint64_t significand) {
  char text[32];
  // Four digits, a colon and sixteen digits make 21 characters, so 32 leaves room for the
  // terminator. The leading zeros keep the columns aligned with the constants in the tables.
  std::snprintf(text, sizeof text, "%04x:%016llx", signExponent,
                static_cast<unsigned long long>(significand));
  return text;
}
std::string BitsText(Bits b) { return BitsText(b.signExponent, b.significand); }
std::string BitsText(SoftExtended v) { return BitsText(v.SignExponent(), v.Significand()); }

// The biased exponent 0x3fff stands for 2^0 and the significand has just its integer bit set. One
// unit in the last place is 2^-63 here, but 2^-64 directly below one, which the borrow rows depend
// on.
constexpr Bits kOne{0x3fff, 0x8000000000000000};
// The quiet NaN that the x87 delivers for an invalid operation when no operand is a NaN. Its sign
// bit is set, so a result of 7fff:c000000000000000 would fail the comparison.
constexpr Bits kDefaultNaN{0xffff, 0xc000000000000000};
// The highest exponent with a zero fraction. The integer bit has to be set here too, unlike in a
// double, where it is not stored. Setting the sign gives 0xffff for negative infinity.
constexpr Bits kInfinity{0x7fff, 0x8000000000000000};

// One row computes a op b. The order of the operands matters beyond '-' and '/': the NaN rows
// place the operand that must win on either side, so that a rule such as "take the first NaN"
// would fail.
struct BinaryCase {
  const char *name;
  Bits a;
  // One of '+', '-', '*' and '/'. The test does not check it: any character other than the first
  // three ends up in the default branch and divides.
  char op;
  Bits b;
  // For a NaN the payload counts as well. A signalling NaN is made quiet by setting bit 62, so
  // 8000000000000123 turns into c000000000000123 and keeps its low bits and its sign.
  Bits expected;
};

// GoogleTest finds this overload through the namespace of the argument and uses it to show the
// parameter of a failing row. Without it the struct would be printed as raw bytes.
void PrintTo(const BinaryCase &c, std::ostream *os) {
  *os << c.name << ": " << BitsText(c.a) << ' ' << c.op << ' ' << BitsText(c.b) << " gives "
      << BitsText(c.expected);
}

class SoftExtendedArithmetic : public ::testing::TestWithParam<BinaryCase> {};

// The operands go in and the result comes out as bit patterns, so the arithmetic of the host's own
// floating point has no part in the check.
TEST_P(SoftExtendedArithmetic, RoundsTheExactResultOnce) {
  const BinaryCase &c = GetParam();
  const SoftExtended a = Make(c.a), b = Make(c.b);
  SoftExtended r;
  switch (c.op) {
  case '+':
    r = a + b;
    break;
  case '-':
    r = a - b;
    break;
  case '*':
    r = a * b;
    break;
  default:
    r = a / b;
    break;
  }
  EXPECT_TRUE(HasBits(r, c.expected));
}

// 0x3fff - 0x3fbf is 64, so the first row adds 2^-64 to one, exactly half a unit, and the even
// significand stays. Starting from ...0001 the same tie goes up to ...0002. In
// product_subnormal_rounded_once, (2^63 + 3) / 4 is 2^61 + 0.75 smallest subnormals, which gives
// 2^61 + 1. In product_rounds_up_to_smallest_normal, (2^64 - 1) / 2 is 2^63 - 0.5, a tie that goes
// to the even 2^63. That sets the integer bit, and the exponent field must then become 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedArithmetic,
    ::testing::Values(
        // Ties and the sticky bit.
        BinaryCase{"tie_to_even_stays", kOne, '+', {0x3fbf, 0x8000000000000000}, kOne},
        BinaryCase{"tie_to_even_rounds_up",
                   {0x3fff, 0x8000000000000001},
                   '+',
                   {0x3fbf, 0x8000000000000000},
                   {0x3fff, 0x8000000000000002}},
        BinaryCase{"sticky_bit_of_a_far_operand",
                   {0x3fd0, 0xcda274d134331469},
                   '+',
                   {0xc011, 0xef42674c7a32d563},
                   {0xc011, 0xef42674c7a32d563}},
        BinaryCase{"just_above_half_rounds_up",
                   kOne,
                   '+',
                   {0x3fbf, 0x8000000000000001},
                   {0x3fff, 0x8000000000000001}},
        BinaryCase{"borrow_just_above_half",
                   kOne,
                   '-',
                   {0x3fbe, 0x8000000000000001},
                   {0x3ffe, 0xffffffffffffffff}},
        BinaryCase{"borrow_below_half", kOne, '-', {0x3fb9, 0x8000000000000000}, kOne},
        BinaryCase{"exact_cancellation_is_plus_zero",
                   {0xc005, 0xabcdef0123456789},
                   '-',
                   {0xc005, 0xabcdef0123456789},
                   {0x0000, 0}},
        BinaryCase{
            "negative_zeros_add_to_negative_zero", {0x8000, 0}, '+', {0x8000, 0}, {0x8000, 0}},
        BinaryCase{"subnormals_add_into_the_normals",
                   {0x0000, 0x4000000000000001},
                   '+',
                   {0x0000, 0x4000000000000000},
                   {0x0001, 0x8000000000000001}},
        BinaryCase{"product_tie_to_even",
                   {0x3fff, 0x8000000080000000},
                   '*',
                   {0x3fff, 0x8000000080000000},
                   {0x3fff, 0x8000000100000000}},
        // Overflow and the subnormal range.
        BinaryCase{"product_overflows",
                   {0x7ffe, 0xffffffffffffffff},
                   '*',
                   {0x4000, 0x8000000000000000},
                   kInfinity},
        BinaryCase{"product_subnormal_rounded_once",
                   {0x0001, 0x8000000000000003},
                   '*',
                   {0x3ffd, 0x8000000000000000},
                   {0x0000, 0x2000000000000001}},
        BinaryCase{"product_rounds_up_to_smallest_normal",
                   {0x0001, 0xffffffffffffffff},
                   '*',
                   {0x3ffe, 0x8000000000000000},
                   {0x0001, 0x8000000000000000}},
        BinaryCase{"product_below_half_the_smallest_subnormal",
                   {0x0001, 0x8000000000000000},
                   '*',
                   {0x3fb9, 0x8000000000000000},
                   {0x0000, 0}},
        BinaryCase{
            "one_third", kOne, '/', {0x4000, 0xc000000000000000}, {0x3ffd, 0xaaaaaaaaaaaaaaab}},
        BinaryCase{"two_thirds",
                   {0x4000, 0x8000000000000000},
                   '/',
                   {0x4000, 0xc000000000000000},
                   {0x3ffe, 0xaaaaaaaaaaaaaaab}},
        BinaryCase{"quotient_of_nearby_significands",
                   {0x3fff, 0xffffffffffffffff},
                   '/',
                   {0x3fff, 0xfffffffffffffffe},
                   {0x3fff, 0x8000000000000001}},
        BinaryCase{"quotient_by_a_subnormal_overflows", kOne, '/', {0x0000, 1}, kInfinity},
        BinaryCase{"quotient_into_the_subnormals",
                   {0x0005, 0x8000000000000001},
                   '/',
                   {0x4010, 0xc000000000000000},
                   {0x0000, 0x0002aaaaaaaaaaab}},
        // Special operands as the x87 treats them.
        BinaryCase{"zero_by_zero_is_invalid", {0x0000, 0}, '/', {0x8000, 0}, kDefaultNaN},
        BinaryCase{"infinity_minus_infinity_is_invalid", kInfinity, '-', kInfinity, kDefaultNaN},
        BinaryCase{"infinity_times_zero_is_invalid", kInfinity, '*', {0x0000, 0}, kDefaultNaN},
        BinaryCase{"division_by_zero_gives_infinity",
                   {0xbfff, 0x8000000000000000},
                   '/',
                   {0x0000, 0},
                   {0xffff, 0x8000000000000000}},
        BinaryCase{"division_by_infinity_gives_zero",
                   {0xbfff, 0x8000000000000000},
                   '/',
                   kInfinity,
                   {0x8000, 0}},
        BinaryCase{"quiet_nan_passes_through",
                   {0x7fff, 0xc000000000000123},
                   '+',
                   kOne,
                   {0x7fff, 0xc000000000000123}},
        BinaryCase{"signalling_nan_is_made_quiet",
                   kOne,
                   '*',
                   {0xffff, 0x8000000000000123},
                   {0xffff, 0xc000000000000123}},
        BinaryCase{"quiet_nan_before_signalling",
                   {0x7fff, 0x8000000000000fff},
                   '-',
                   {0xffff, 0xc000000000000001},
                   {0xffff, 0xc000000000000001}},
        BinaryCase{"larger_significand_of_two_nans",
                   {0x7fff, 0xc000000000000001},
                   '/',
                   {0xffff, 0xc000000000000002},
                   {0xffff, 0xc000000000000002}},
        BinaryCase{"positive_of_two_nans_alike",
                   {0xffff, 0xc000000000000001},
                   '+',
                   {0x7fff, 0xc000000000000001},
                   {0x7fff, 0xc000000000000001}}),
    CaseName<BinaryCase>);

struct ToDoubleCase {
  const char *name;
  Bits value;
  // Kept as an integer so that the table can state the sign of a zero and the payload of a NaN.
  std::uint64_t expected; // bits of the double
};

void PrintTo(const ToDoubleCase &c, std::ostream *os) {
  *os << c.name << ": " << BitsText(c.value) << " gives the double " << std::hex << c.expected
      << std::dec;
}

class SoftExtendedToDouble : public ::testing::TestWithParam<ToDoubleCase> {};

TEST_P(SoftExtendedToDouble, RoundsToNearestEvenOnce) {
  const ToDoubleCase &c = GetParam();
  // Compares bits for the same reason as HasBits: as doubles, -0.0 would equal 0.0 and the NaN row
  // could not match. The hexfloat output adds the value in readable form when a row fails.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(Make(c.value).ToDouble()), c.expected)
      << std::hexfloat << Make(c.value).ToDouble();
}

// A normal double keeps 53 of the 64 bits, so one unit is 0x800 and half a unit 0x400. Thus
// ...0400 goes down to the even neighbour, while ...0c00, one and a half units, goes up to 2.
// Subnormal results must be rounded once, at their own last place: 3bcc:8000000000000001 lies just
// above 2^-1075 and gives 1. Rounding it to 53 bits first would leave an exact half, which then
// goes to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedToDouble,
    ::testing::Values(
        ToDoubleCase{"tie_to_even_stays", {0x3fff, 0x8000000000000400}, 0x3ff0000000000000},
        ToDoubleCase{"tie_to_even_rounds_up", {0x3fff, 0x8000000000000c00}, 0x3ff0000000000002},
        ToDoubleCase{"just_below_half", {0x3fff, 0x80000000000003ff}, 0x3ff0000000000000},
        ToDoubleCase{"largest_double", {0x43fe, 0xfffffffffffff800}, 0x7fefffffffffffff},
        ToDoubleCase{
            "just_below_the_overflow_tie", {0x43fe, 0xfffffffffffffbff}, 0x7fefffffffffffff},
        ToDoubleCase{
            "overflow_tie_gives_infinity", {0x43fe, 0xfffffffffffffc00}, 0x7ff0000000000000},
        ToDoubleCase{"beyond_the_double_range", {0x43ff, 0x8000000000000000}, 0x7ff0000000000000},
        ToDoubleCase{"negative_beyond_the_range", {0xd387, 0x8000000000000000}, 0xfff0000000000000},
        ToDoubleCase{"subnormal_tie_to_even", {0x3bcd, 0xc000000000000000}, 0x0000000000000002},
        ToDoubleCase{
            "half_the_smallest_subnormal", {0x3bcc, 0x8000000000000000}, 0x0000000000000000},
        ToDoubleCase{
            "above_half_the_smallest_subnormal", {0x3bcc, 0x8000000000000001}, 0x0000000000000001},
        ToDoubleCase{
            "rounds_up_to_the_smallest_normal", {0x3c00, 0xffffffffffffffff}, 0x0010000000000000},
        ToDoubleCase{"extended_subnormal_to_negative_zero",
                     {0x8000, 0x0000000000000001},
                     0x8000000000000000},
        ToDoubleCase{"infinity", {0xffff, 0x8000000000000000}, 0xfff0000000000000},
        ToDoubleCase{"nan_keeps_the_top_of_its_significand",
                     {0x7fff, 0xc000000000000800},
                     0x7ff8000000000001}),
    CaseName<ToDoubleCase>);

struct FromCase {
  const char *name;
  // Converted while the table is built, so the type of the argument written in the row selects the
  // constructor under test. Changing 0.1f to 0.1 would test another conversion.
  SoftExtended value;
  Bits expected;
};

void PrintTo(const FromCase &c, std::ostream *os) {
  *os << c.name << ": " << BitsText(c.value) << ", expected " << BitsText(c.expected);
}

class SoftExtendedFrom : public ::testing::TestWithParam<FromCase> {};

TEST_P(SoftExtendedFrom, ConvertsExactly) {
  EXPECT_TRUE(HasBits(GetParam().value, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedFrom,
    ::testing::Values(
        FromCase{
            "int32_min", SoftExtended(std::int32_t{-2147483647 - 1}), {0xc01e, 0x8000000000000000}},
        FromCase{
            "uint32_max", SoftExtended(std::uint32_t{0xffffffff}), {0x401e, 0xffffffff00000000}},
        FromCase{"int64_min",
                 SoftExtended(std::numeric_limits<std::int64_t>::min()),
                 {0xc03e, 0x8000000000000000}},
        FromCase{"uint64_max",
                 SoftExtended(std::numeric_limits<std::uint64_t>::max()),
                 {0x403e, 0xffffffffffffffff}},
        FromCase{"int_zero", SoftExtended(0), {0x0000, 0}},
        FromCase{"double_tenth", SoftExtended(0.1), {0x3ffb, 0xccccccccccccd000}},
        FromCase{
            "double_smallest_subnormal", SoftExtended(0x1p-1074), {0x3bcd, 0x8000000000000000}},
        FromCase{"double_negative_zero", SoftExtended(-0.0), {0x8000, 0}},
        FromCase{"double_signalling_nan_made_quiet",
                 SoftExtended(std::bit_cast<double>(std::uint64_t{0x7ff0000000000001})),
                 {0x7fff, 0xc000000000000800}},
        FromCase{"float_tenth", SoftExtended(0.1f), {0x3ffb, 0xcccccd0000000000}},
        FromCase{"float_smallest_subnormal", SoftExtended(0x1p-149f), {0x3f6a, 0x8000000000000000}},
        FromCase{"float_negative_infinity",
                 SoftExtended(-std::numeric_limits<float>::infinity()),
                 {0xffff, 0x8000000000000000}}),
    CaseName<FromCase>);

struct IntegerCase {
  const char *name;
  Bits value;
  // The expected return value of TruncToInt64. Where it is false, the number beside it is a filler
  // that the test does not read.
  bool truncates;
  std::int64_t truncated;
  // Separate from truncates because the two can differ. 2^63 - 0.5 truncates to the largest 64-bit
  // integer, but as a tie it rounds to the even 2^63, which is out of range.
  bool rounds;
  std::int64_t rounded; // nearest, halves to even
};

void PrintTo(const IntegerCase &c, std::ostream *os) {
  *os << c.name << ": " << BitsText(c.value) << " truncates to ";
  if (c.truncates)
    *os << c.truncated;
  else
    *os << "nothing";
  *os << ", rounds to ";
  if (c.rounds)
    *os << c.rounded;
  else
    *os << "nothing";
}

class SoftExtendedToInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(SoftExtendedToInteger, TruncatesAndRounds) {
  const IntegerCase &c = GetParam();
  // No row expects 12345, so a conversion that returns true without storing a result fails the
  // comparison below.
  std::int64_t truncated = 12345, rounded = 12345;
  EXPECT_EQ(Make(c.value).TruncToInt64(truncated), c.truncates);
  // After a refused conversion just the return value is checked. The tests make no demand on what
  // the output variable then holds.
  if (c.truncates) {
    EXPECT_EQ(truncated, c.truncated);
  }
  EXPECT_EQ(Make(c.value).RoundToInt64(rounded), c.rounds);
  if (c.rounds) {
    EXPECT_EQ(rounded, c.rounded);
  }
}

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// 4000:a000000000000000 is 2.5 and rounds to the even 2, while 4000:e000000000000000 is 3.5 and
// rounds to 4. 403c:ffffffffffffffff is (2^64 - 1) / 4 = 2^62 - 0.25, which truncates to 2^62 - 1
// and rounds to 2^62. The range is not symmetric: -2^63 fits and 2^63 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedToInteger,
    ::testing::Values(
        IntegerCase{"two_and_a_half", {0x4000, 0xa000000000000000}, true, 2, true, 2},
        IntegerCase{"three_and_a_half", {0x4000, 0xe000000000000000}, true, 3, true, 4},
        IntegerCase{"minus_two_and_a_half", {0xc000, 0xa000000000000000}, true, -2, true, -2},
        IntegerCase{"minus_three_and_a_half", {0xc000, 0xe000000000000000}, true, -3, true, -4},
        IntegerCase{"one_half", {0x3ffe, 0x8000000000000000}, true, 0, true, 0},
        IntegerCase{"just_above_one_half", {0x3ffe, 0x8000000000000001}, true, 0, true, 1},
        IntegerCase{"just_below_one_half", {0x3ffd, 0xffffffffffffffff}, true, 0, true, 0},
        IntegerCase{"a_quarter", {0x3ffd, 0x8000000000000000}, true, 0, true, 0},
        IntegerCase{"tiny_negative", {0x8000, 1}, true, 0, true, 0},
        IntegerCase{"quarter_below_two_to_62",
                    {0x403c, 0xffffffffffffffff},
                    true,
                    (std::int64_t{1} << 62) - 1,
                    true,
                    std::int64_t{1} << 62},
        IntegerCase{"half_below_two_to_63_rounds_out_of_range",
                    {0x403d, 0xffffffffffffffff},
                    true,
                    kInt64Max,
                    false,
                    0},
        IntegerCase{"two_to_63_is_outside", {0x403e, 0x8000000000000000}, false, 0, false, 0},
        IntegerCase{"minus_two_to_63_is_inside",
                    {0xc03e, 0x8000000000000000},
                    true,
                    kInt64Min,
                    true,
                    kInt64Min},
        IntegerCase{"below_minus_two_to_63", {0xc03e, 0x8000000000000001}, false, 0, false, 0},
        IntegerCase{"infinity", {0x7fff, 0x8000000000000000}, false, 0, false, 0},
        IntegerCase{"nan", {0xffff, 0xc000000000000000}, false, 0, false, 0}),
    CaseName<IntegerCase>);

TEST(SoftExtendedCompare, OrdersLikeTheRealNumbers) {
  const SoftExtended nan = Make(kDefaultNaN), one = Make(kOne), zero = 0, minusZero = -zero;
  // The largest gap in pattern at the lower end of the range: exponent field 0 with the lowest bit
  // set, and field 1 with just the integer bit set.
  const SoftExtended subnormal = Make({0x0000, 1}),
                     smallestNormal = Make({0x0001, 0x8000000000000000});
  EXPECT_TRUE(zero == minusZero);
  // Together with the line above this excludes an order taken from the sign bit alone, which would
  // place minus zero below zero.
  EXPECT_FALSE(zero < minusZero);
  EXPECT_TRUE(subnormal < smallestNormal);
  // For negative values the larger magnitude is the smaller number, so the comparison of exponent
  // and significand has to be reversed.
  EXPECT_TRUE(-smallestNormal < -subnormal);
  EXPECT_TRUE(-one < zero);
  EXPECT_TRUE(one <= one);
  EXPECT_TRUE(Make(kInfinity) > one);
  EXPECT_FALSE(nan == nan);
  // A NaN is unordered, so all four relations are false. An operator >= written as the negation of
  // < would return true here and fail.
  EXPECT_FALSE(nan < one || nan > one || nan <= one || nan >= one);
}

// The constants the calculation folds at compile time.
TEST(SoftExtendedConstants, ReciprocalsAreTheNearestExtendedValues) {
  // constexpr makes the compiler carry out the conversions and the division, so the test stops
  // compiling if one of them can no longer be evaluated at compile time.
  constexpr SoftExtended oneOver3600 = SoftExtended(1) / SoftExtended(3600);
  constexpr SoftExtended millionth = SoftExtended(1) / SoftExtended(1000000);
  // 0x3ff3 stands for 2^-12, and 4096 / 3600 is about 1.1378, the value of the significand divided
  // by 2^63. The quotient has no finite binary form, so the last digit depends on correct
  // rounding.
  EXPECT_TRUE(HasBits(oneOver3600, {0x3ff3, 0x91a2b3c4d5e6f809}));
  EXPECT_TRUE(HasBits(millionth, {0x3feb, 0x8637bd05af6c69b6}));
}

} // namespace
