// The integer model's own 128-bit integer (calc/portable_uint128.h) against
// the compiler's unsigned __int128, for every operation it has: shifts both
// ways, sum and difference with their wrap-around, the full 64-bit product
// and the low 128 bits of a 128-bit one, quotient and remainder by a 64-bit
// divisor, |, & and the comparisons.
//
// Operands are shaped where carries, borrows and the quotient estimate are
// hardest: halves of all zeros or all ones, runs of ones, single bits, and
// divisors with few significant bits or with their top 32 bits set.

#include <cstdio>
#include <string>

#include "calc/portable_uint128.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/uint128_operand.h"

namespace {

using calc::PortableUInt128;
using fuzz::Require;
__extension__ typedef unsigned __int128 Native;

std::string Show(Native v) {
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(v >> 64),
                static_cast<unsigned long long>(v));
  return text;
}
std::string Show(PortableUInt128 v) { return Show((Native{v.High()} << 64) | v.Low()); }

bool Same(PortableUInt128 p, Native n) {
  return p.High() == static_cast<std::uint64_t>(n >> 64) &&
         p.Low() == static_cast<std::uint64_t>(n);
}

Native AsNative(PortableUInt128 v) { return (Native{v.High()} << 64) | v.Low(); }

void CheckBinary(PortableUInt128 a, PortableUInt128 b) {
  const Native x = AsNative(a), y = AsNative(b);
  const auto check = [&](const char *op, PortableUInt128 p, Native n) {
    Require(Same(p, n), [&] {
      return Show(a) + " " + op + " " + Show(b) + ": ours " + Show(p) + ", __int128 " + Show(n);
    });
  };
  check("+", a + b, x + y);
  check("-", a - b, x - y);
  check("*", a * b, x * y);
  check("|", a | b, x | y);
  check("&", a & b, x & y);
  check("product of the low halves", PortableUInt128::Product(a.Low(), b.Low()),
        Native{a.Low()} * b.Low());
  Require((a == b) == (x == y) && (a != b) == (x != y) && (a < b) == (x < y) &&
              (a > b) == (x > y) && (a <= b) == (x <= y) && (a >= b) == (x >= y),
          [&] { return "comparison of " + Show(a) + " and " + Show(b); });
}

void CheckShifts(PortableUInt128 a, int n) {
  const Native x = AsNative(a);
  Require(Same(a << n, x << n) && Same(a >> n, x >> n),
          [&] { return "shifts of " + Show(a) + " by " + std::to_string(n); });
  PortableUInt128 left = a, right = a;
  left <<= n;
  right >>= n;
  Require(Same(left, x << n) && Same(right, x >> n),
          [&] { return "compound shifts of " + Show(a) + " by " + std::to_string(n); });
}

void CheckDivision(PortableUInt128 a, std::uint64_t divisor) {
  if (divisor == 0)
    divisor = 1;
  const Native x = AsNative(a);
  const PortableUInt128::Division d = PortableUInt128::Divide(a, divisor);
  Require(Same(d.quotient, x / divisor) && d.remainder == static_cast<std::uint64_t>(x % divisor) &&
              Same(a / divisor, x / divisor) && Same(a % divisor, x % divisor),
          [&] {
            return Show(a) + " / " + std::to_string(divisor) + ": ours " + Show(d.quotient) +
                   " rest " + std::to_string(d.remainder) + ", __int128 " + Show(x / divisor) +
                   " rest " + Show(x % divisor);
          });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  const PortableUInt128 a = fuzz::Uint128Operand(in);
  const PortableUInt128 b = fuzz::Uint128Operand(in);
  CheckBinary(a, b);
  CheckShifts(a, in.Byte() & 127);
  CheckDivision(a, b.Low());
  CheckDivision(a, fuzz::Uint128Half(in));
  // The model's division: a 64-bit significand shifted up by 64 bits over
  // another one with its top bit set.
  CheckDivision(PortableUInt128::FromHalves(a.High(), 0), b.High() | (std::uint64_t{1} << 63));
  return 0;
}
