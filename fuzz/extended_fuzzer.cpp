// The integer model of the extended format (calc/soft_extended.h) against the
// x87 unit, bit for bit, for every operation the calculation uses: add,
// subtract, multiply, divide, comparison, the exact conversions from
// integers, float and double, the store to a double (whose infinity from a
// finite value is the calculation's overflow), truncation to an integer and
// rounding to the nearest integer (halves to even). The unit's side is
// calc::X87Extended, the type the x86 build computes with; the rounding is
// checked against nearbyintl as well.
//
// Operands are canonical encodings whose exponents are drawn where the
// rounding is hardest: near each other, near the subnormal and the overflow
// limits, at the edges of the double range and of the 64-bit integers; and
// significands with long runs of zeros or ones, so that ties occur.

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "calc/soft_extended.h"
#include "calc/x87_extended.h"
#include "fuzz/extended_operand.h"
#include "fuzz/fuzz_support.h"

namespace {

using calc::SoftExtended;
using calc::X87Extended;
using fuzz::Require;

constexpr int kBias = SoftExtended::kBias;

std::string Show(std::uint16_t signExponent, std::uint64_t significand) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", signExponent,
                static_cast<unsigned long long>(significand));
  return text;
}
std::string Show(SoftExtended v) { return Show(v.SignExponent(), v.Significand()); }
std::string Show(X87Extended v) { return Show(v.SignExponent(), v.Significand()); }

bool SameBits(SoftExtended s, X87Extended h) {
  return s.SignExponent() == h.SignExponent() && s.Significand() == h.Significand();
}

X87Extended OnUnit(SoftExtended v) {
  return X87Extended::FromBits(v.SignExponent(), v.Significand());
}

void CheckBinary(char op, SoftExtended a, SoftExtended b) {
  const X87Extended x = OnUnit(a), y = OnUnit(b);
  SoftExtended soft;
  X87Extended unit;
  switch (op) {
  case '+':
    soft = a + b;
    unit = x + y;
    break;
  case '-':
    soft = a - b;
    unit = x - y;
    break;
  case '*':
    soft = a * b;
    unit = x * y;
    break;
  default:
    soft = a / b;
    unit = x / y;
    break;
  }
  Require(SameBits(soft, unit), [&] {
    return Show(a) + " " + op + " " + Show(b) + ": model " + Show(soft) + ", x87 " + Show(unit);
  });
}

void CheckCompare(SoftExtended a, SoftExtended b) {
  const X87Extended x = OnUnit(a), y = OnUnit(b);
  const bool same = (a == b) == (x == y) && (a < b) == (x < y) && (a > b) == (x > y) &&
                    (a <= b) == (x <= y) && (a >= b) == (x >= y);
  Require(same, [&] { return "comparison of " + Show(a) + " and " + Show(b); });
}

template <class T>
void CheckFrom(T value, const char *what) {
  const SoftExtended soft(value);
  const X87Extended unit(value);
  Require(SameBits(soft, unit), [&] {
    return std::string("from ") + what + ": model " + Show(soft) + ", x87 " + Show(unit);
  });
}

void CheckToDouble(SoftExtended a) {
  const double soft = a.ToDouble();
  const double unit = OnUnit(a).ToDouble();
  Require(std::bit_cast<std::uint64_t>(soft) == std::bit_cast<std::uint64_t>(unit), [&] {
    char text[120];
    std::snprintf(text, sizeof text, "to double: model %a, x87 %a", soft, unit);
    return Show(a) + " " + text;
  });
}

void CheckToInteger(SoftExtended a) {
  const X87Extended x = OnUnit(a);
  std::int64_t soft = 0, unit = 0;
  const bool softTrunc = a.TruncToInt64(soft), unitTrunc = x.TruncToInt64(unit);
  Require(softTrunc == unitTrunc && (!softTrunc || soft == unit), [&] {
    return "truncation of " + Show(a) + ": model " + std::to_string(soft) + ", x87 " +
           std::to_string(unit);
  });

  soft = unit = 0;
  const bool softRound = a.RoundToInt64(soft), unitRound = x.RoundToInt64(unit);
  Require(softRound == unitRound && (!softRound || soft == unit), [&] {
    return "rounding of " + Show(a) + ": model " + std::to_string(soft) + ", x87 " +
           std::to_string(unit);
  });
  // The unit's own round-to-nearest-even instruction.
  const long double nearest = std::nearbyint(x.ToLongDouble());
  const bool fits = nearest >= -0x1p63L && nearest < 0x1p63L;
  Require(softRound == fits && (!fits || static_cast<long double>(soft) == nearest),
          [&] { return "rounding of " + Show(a) + " against nearbyintl"; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  fuzz::ByteReader in(data, size);
  const std::uint8_t op = in.Byte();
  switch (op % 12) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 4: {
    const SoftExtended a = fuzz::ExtendedOperand(in, kBias);
    const SoftExtended b = fuzz::ExtendedOperand(in, a.Exponent());
    if (op % 12 == 4) {
      CheckCompare(a, b);
    } else {
      CheckBinary("+-*/"[op % 12], a, b);
    }
    break;
  }
  case 5:
    CheckFrom(in.Raw<std::int32_t>(), "int32");
    CheckFrom(in.Raw<std::uint32_t>(), "uint32");
    break;
  case 6:
    CheckFrom(in.Raw<std::int64_t>(), "int64");
    CheckFrom(in.Raw<std::uint64_t>(), "uint64");
    break;
  case 7:
    CheckFrom(in.Raw<float>(), "float");
    break;
  case 8:
    CheckFrom(in.Raw<double>(), "double");
    break;
  case 9:
    CheckToDouble(fuzz::ExtendedOperand(in, kBias));
    break;
  case 10:
    CheckToInteger(fuzz::ExtendedOperand(in, kBias));
    break;
  case 11: { // the rounding step as RoundToDigits takes it: a double over a double factor
    const double value = in.Raw<double>();
    const double factor = in.Raw<double>();
    CheckBinary('/', SoftExtended(value), SoftExtended(factor));
    CheckToInteger(SoftExtended(value) / SoftExtended(factor));
    break;
  }
  }
  return 0;
}
