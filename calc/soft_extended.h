#pragma once
// The 80-bit extended format computed with integers only, so that the
// calculation gives the same bits on every processor: a 64-bit significand
// with an explicit integer bit, a 15-bit exponent (bias 16383), every result
// rounded once to nearest with ties to even, subnormal results included.
// Overflow gives an infinity, an invalid operation the x87's default NaN, and
// NaN operands pass through as the x87 passes them. No floating-point unit
// state is read or changed.
//
// Only canonical encodings are produced; operands are expected to be
// canonical too (a non-zero exponent has its integer bit set).

#include <cmath>
#include <cstdint>

#include "calc/bit_cast.h"
#include "calc/portable_uint128.h"

namespace calc {

namespace soft_extended_detail {

// The compiler's 128-bit integer or one of our own, as the build chose
// (calc/CMakeLists.txt).
#if RC_NATIVE_UINT128
__extension__ typedef unsigned __int128 U128;
constexpr U128 Product(std::uint64_t a, std::uint64_t b) { return U128{a} * b; }
// high * 2^64 divided by divisor.
constexpr void DivideShifted(std::uint64_t high, std::uint64_t divisor, U128 &quotient,
                             U128 &remainder) {
  const U128 dividend = U128{high} << 64;
  quotient = dividend / divisor;
  remainder = dividend % divisor;
}
#else
using U128 = PortableUInt128;
constexpr U128 Product(std::uint64_t a, std::uint64_t b) { return U128::Product(a, b); }
constexpr void DivideShifted(std::uint64_t high, std::uint64_t divisor, U128 &quotient,
                             U128 &remainder) {
  const U128::Division d = U128::Divide(U128::FromHalves(high, 0), divisor);
  quotient = d.quotient;
  remainder = d.remainder;
}
#endif

constexpr int CountLeadingZeros(U128 x) { // x != 0
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// x shifted right by n bits; any 1 shifted out is kept in bit 0.
constexpr U128 ShiftRightSticky(U128 x, int n) {
  if (n <= 0)
    return x;
  if (n >= 128)
    return x != 0 ? 1 : 0;
  return (x >> n) | ((x << (128 - n)) != 0 ? 1 : 0);
}

} // namespace soft_extended_detail

class SoftExtended {
  using U128 = soft_extended_detail::U128;

public:
  static constexpr int kBias = 16383;
  static constexpr int kMaxExponent = 0x7FFF; // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  constexpr SoftExtended() = default; // +0

  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    SoftExtended r;
    r.signExponent_ = signExponent;
    r.significand_ = significand;
    return r;
  }
  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  // Exact conversions (defined below the class, where the helpers they use
  // are complete for constant evaluation).
  constexpr SoftExtended(std::int32_t v);
  constexpr SoftExtended(std::uint32_t v);
  constexpr SoftExtended(std::int64_t v);
  constexpr SoftExtended(std::uint64_t v);
  constexpr SoftExtended(double v);
  constexpr SoftExtended(float v);

  static constexpr SoftExtended Infinity(bool negative = false) {
    return FromBits(SignBits(negative) | kMaxExponent, kIntegerBit);
  }
  // The x87's "real indefinite", the result of an invalid operation.
  static constexpr SoftExtended DefaultNaN() { return FromBits(0xFFFF, kIntegerBit | kQuietBit); }

  constexpr bool Negative() const { return (signExponent_ & 0x8000) != 0; }
  constexpr int Exponent() const { return signExponent_ & kMaxExponent; }
  constexpr bool IsNaN() const { return Exponent() == kMaxExponent && (significand_ << 1) != 0; }
  constexpr bool IsInf() const { return Exponent() == kMaxExponent && (significand_ << 1) == 0; }
  constexpr bool IsZero() const { return Exponent() == 0 && significand_ == 0; }

  constexpr SoftExtended operator-() const {
    return FromBits(signExponent_ ^ 0x8000, significand_);
  }
  constexpr SoftExtended Abs() const {
    return FromBits(signExponent_ & kMaxExponent, significand_);
  }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return Add(a, b, false);
  }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return Add(a, b, true);
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == 1; }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
    const int c = Compare(a, b);
    return c == -1 || c == 0;
  }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
    const int c = Compare(a, b);
    return c == 1 || c == 0;
  }

  // The nearest double, ties to even, subnormal doubles rounded once; beyond
  // the double range an infinity, which the caller reports as an overflow.
  constexpr double ToDouble() const;

  // Truncation toward zero; false outside the signed 64-bit range, for NaN
  // and for infinities.
  constexpr bool TruncToInt64(std::int64_t &out) const { return ToInt64(out, false); }
  // Rounding to the nearest integer, halves to even; false when the rounded
  // value lies outside the signed 64-bit range, for NaN and infinities.
  constexpr bool RoundToInt64(std::int64_t &out) const { return ToInt64(out, true); }

  // For tests: exact where long double has at least the range and precision
  // of this format (x87 extended, IEEE quadruple); rounded where it has not
  // (a double on 32-bit ARM and MIPS, a pair of doubles on ppc64el).
  long double ToLongDouble() const {
    if (IsNaN())
      return Negative() ? -NAN : NAN;
    if (IsInf())
      return Negative() ? -INFINITY : INFINITY;
    const int exponent = Exponent() == 0 ? 1 : Exponent();
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand_), exponent - kBias - 63);
    return Negative() ? -magnitude : magnitude;
  }

private:
  // A finite non-zero value as sign, significand with bit 63 set and
  // exponent: value = significand * 2^(exponent - kBias - 63). The exponent
  // is below 1 for subnormals.
  struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
  };

  static constexpr std::uint16_t SignBits(bool negative) { return negative ? 0x8000 : 0; }

  template <class Int>
  static constexpr std::uint64_t Magnitude(Int v) {
    const auto u = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    return v < 0 ? ~u + 1 : u;
  }

  static constexpr SoftExtended Zero(bool negative) { return FromBits(SignBits(negative), 0); }

  static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0)
      return Zero(false);
    const int shift = std::countl_zero(magnitude);
    return FromBits(static_cast<std::uint16_t>(SignBits(negative) | (kBias + 63 - shift)),
                    magnitude << shift);
  }

  // From an IEEE binary format with FractionBits stored fraction bits and
  // ExponentBits exponent bits, given as its bit pattern.
  template <int FractionBits, int ExponentBits, class Bits>
  static constexpr SoftExtended FromBinary(Bits bits) {
    constexpr int kFormatBias = (1 << (ExponentBits - 1)) - 1;
    constexpr int kFormatMaxExponent = (1 << ExponentBits) - 1;
    const bool negative = (bits >> (FractionBits + ExponentBits)) != 0;
    const int exponent = static_cast<int>((bits >> FractionBits) & kFormatMaxExponent);
    const std::uint64_t fraction =
        static_cast<std::uint64_t>(bits & ((Bits{1} << FractionBits) - 1)) << (63 - FractionBits);
    const std::uint16_t sign = SignBits(negative);
    if (exponent == kFormatMaxExponent) {
      if (fraction == 0)
        return Infinity(negative);
      return FromBits(sign | kMaxExponent,
                      kIntegerBit | kQuietBit | fraction); // loaded NaNs are quiet
    }
    if (exponent == 0) {
      if (fraction == 0)
        return Zero(negative);
      const int shift = std::countl_zero(fraction);
      return FromBits(static_cast<std::uint16_t>(sign | (kBias - kFormatBias + 1 - shift)),
                      fraction << shift);
    }
    return FromBits(static_cast<std::uint16_t>(sign | (exponent - kFormatBias + kBias)),
                    kIntegerBit | fraction);
  }

  constexpr Unpacked Unpack() const {
    if (Exponent() == 0) {
      const int shift = std::countl_zero(significand_);
      return {Negative(), 1 - shift, significand_ << shift};
    }
    return {Negative(), Exponent(), significand_};
  }

  // Rounds m * 2^(exponent - kBias - 127), m having bit 127 set, to the
  // format: nearest, ties to even, once, also where the result is subnormal.
  static constexpr SoftExtended RoundAndPack(bool negative, int exponent, U128 m) {
    if (exponent >= kMaxExponent)
      return Infinity(negative);
    if (exponent <= 0) {
      m = soft_extended_detail::ShiftRightSticky(m, 1 - exponent);
      exponent = 0;
    }
    auto kept = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    if (rest > kIntegerBit || (rest == kIntegerBit && (kept & 1) != 0)) {
      if (++kept == 0) { // carried out of the significand
        kept = kIntegerBit;
        if (++exponent >= kMaxExponent)
          return Infinity(negative);
      }
    }
    if (exponent == 0 && (kept & kIntegerBit) != 0)
      exponent = 1; // rounded up to the smallest normal
    return FromBits(static_cast<std::uint16_t>(SignBits(negative) | exponent), kept);
  }

  // The x87's choice among NaN operands, made quiet: of a signalling and a
  // quiet NaN the quiet one, of two alike the one with the larger
  // significand, the positive one when only the signs differ.
  static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    SoftExtended chosen = a.IsNaN() ? a : b;
    if (a.IsNaN() && b.IsNaN()) {
      const bool quietA = (a.significand_ & kQuietBit) != 0,
                 quietB = (b.significand_ & kQuietBit) != 0;
      if (quietA != quietB) {
        chosen = quietA ? a : b;
      } else if (b.significand_ > a.significand_ ||
                 (b.significand_ == a.significand_ && !b.Negative())) {
        chosen = b;
      }
    }
    return FromBits(chosen.signExponent_, chosen.significand_ | kQuietBit);
  }

  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
    if (a.IsNaN() || b.IsNaN())
      return PropagateNaN(a, b);
    const bool negativeA = a.Negative();
    const bool negativeB = b.Negative() != subtract;
    if (a.IsInf()) {
      if (b.IsInf() && negativeA != negativeB)
        return DefaultNaN();
      return a;
    }
    if (b.IsInf())
      return Infinity(negativeB);
    if (b.IsZero()) {
      if (a.IsZero())
        return Zero(negativeA && negativeB);
      return a;
    }
    if (a.IsZero())
      return FromBits(static_cast<std::uint16_t>(SignBits(negativeB) | b.Exponent()),
                      b.significand_);

    Unpacked x = a.Unpack(), y = b.Unpack();
    x.negative = negativeA;
    y.negative = negativeB;
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
      const Unpacked t = x;
      x = y;
      y = t;
    }
    // |x| >= |y|. The significands sit at bits 126..63, leaving room for a
    // carry above and 63 bits plus a sticky bit below.
    const U128 large = U128{x.significand} << 63;
    const U128 small =
        soft_extended_detail::ShiftRightSticky(U128{y.significand} << 63, x.exponent - y.exponent);
    const U128 sum = x.negative == y.negative ? large + small : large - small;
    if (sum == 0)
      return Zero(false); // exact cancellation gives +0 when rounding to nearest
    const int shift = soft_extended_detail::CountLeadingZeros(sum);
    return RoundAndPack(x.negative, x.exponent + 1 - shift, sum << shift);
  }

  static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN())
      return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInf() || b.IsInf()) {
      if (a.IsZero() || b.IsZero())
        return DefaultNaN();
      return Infinity(negative);
    }
    if (a.IsZero() || b.IsZero())
      return Zero(negative);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    U128 product = soft_extended_detail::Product(x.significand, y.significand); // in [2^126, 2^128)
    int exponent = x.exponent + y.exponent - kBias + 1;
    if ((product >> 127) == 0) {
      product <<= 1;
      --exponent;
    }
    return RoundAndPack(negative, exponent, product);
  }

  static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN())
      return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInf())
      return b.IsInf() ? DefaultNaN() : Infinity(negative);
    if (b.IsInf())
      return Zero(negative);
    if (b.IsZero())
      return a.IsZero() ? DefaultNaN() : Infinity(negative);
    if (a.IsZero())
      return Zero(negative);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    // 64 or 65 quotient bits from the first division, one more from the
    // remainder, and whether anything remains.
    U128 quotient, remainder;
    soft_extended_detail::DivideShifted(x.significand, y.significand, quotient, remainder);
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= y.significand) {
      remainder -= y.significand;
      quotient |= 1;
    }
    const int shift = soft_extended_detail::CountLeadingZeros(quotient);
    const U128 m = (quotient << shift) | (remainder != 0 ? 1 : 0);
    return RoundAndPack(negative, x.exponent - y.exponent + kBias + 62 - shift, m);
  }

  // -1, 0, 1, or 2 when unordered.
  static constexpr int Compare(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN())
      return 2;
    if (a.IsZero() && b.IsZero())
      return 0;
    if (a.Negative() != b.Negative())
      return a.Negative() ? -1 : 1;
    int magnitude = 0; // of |a| against |b|
    if (a.Exponent() != b.Exponent()) {
      magnitude = a.Exponent() < b.Exponent() ? -1 : 1;
    } else if (a.significand_ != b.significand_) {
      magnitude = a.significand_ < b.significand_ ? -1 : 1;
    }
    return a.Negative() ? -magnitude : magnitude;
  }

  constexpr bool ToInt64(std::int64_t &out, bool roundToNearest) const {
    if (Exponent() == kMaxExponent)
      return false;
    if (IsZero()) {
      out = 0;
      return true;
    }
    const Unpacked u = Unpack();
    const int e = u.exponent - kBias; // value = significand * 2^(e - 63)
    std::uint64_t magnitude;
    if (e >= 63) {
      if (e > 63)
        return false;            // 2^64 and above
      magnitude = u.significand; // an integer already
    } else if (e < -1) {
      magnitude = 0; // below one half
    } else {
      // Integer part in the high word, fraction in the low word.
      const U128 fixed = (U128{u.significand} << 64) >> (63 - e);
      magnitude = static_cast<std::uint64_t>(fixed >> 64);
      const auto fraction = static_cast<std::uint64_t>(fixed);
      if (roundToNearest &&
          (fraction > kIntegerBit || (fraction == kIntegerBit && (magnitude & 1) != 0))) {
        ++magnitude; // at most 2^63, no wrap
      }
    }
    if (u.negative) {
      if (magnitude > kIntegerBit)
        return false;
      out = static_cast<std::int64_t>(~magnitude + 1);
    } else {
      if (magnitude >= kIntegerBit)
        return false;
      out = static_cast<std::int64_t>(magnitude);
    }
    return true;
  }

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

constexpr SoftExtended::SoftExtended(std::int32_t v)
    : SoftExtended(FromInteger(v < 0, Magnitude(v))) {}
constexpr SoftExtended::SoftExtended(std::uint32_t v) : SoftExtended(FromInteger(false, v)) {}
constexpr SoftExtended::SoftExtended(std::int64_t v)
    : SoftExtended(FromInteger(v < 0, Magnitude(v))) {}
constexpr SoftExtended::SoftExtended(std::uint64_t v) : SoftExtended(FromInteger(false, v)) {}
constexpr SoftExtended::SoftExtended(double v)
    : SoftExtended(FromBinary<52, 11>(BitCast<std::uint64_t>(v))) {}
constexpr SoftExtended::SoftExtended(float v)
    : SoftExtended(FromBinary<23, 8>(BitCast<std::uint32_t>(v))) {}

constexpr double SoftExtended::ToDouble() const {
  const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
  constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
  if (IsNaN()) { // the x87 store keeps the top of the significand, quiet
    return BitCast<double>(sign | kInfinity | (std::uint64_t{1} << 51) |
                           ((significand_ >> 11) & kFractionMask));
  }
  if (IsInf())
    return BitCast<double>(sign | kInfinity);
  if (IsZero())
    return BitCast<double>(sign);
  const Unpacked u = Unpack();
  int e = u.exponent - kBias; // value = significand * 2^(e - 63)
  if (e > 1023)
    return BitCast<double>(sign | kInfinity);
  std::uint64_t kept;
  std::uint64_t rest;
  if (e >= -1022) {
    kept = u.significand >> 11;
    rest = u.significand << 53; // the 11 dropped bits at the top of a word
  } else {
    // A subnormal double counts units of 2^-1074.
    const U128 m = soft_extended_detail::ShiftRightSticky(U128{u.significand} << 64, -1011 - e);
    kept = static_cast<std::uint64_t>(m >> 64);
    rest = static_cast<std::uint64_t>(m);
  }
  if (rest > kIntegerBit || (rest == kIntegerBit && (kept & 1) != 0))
    ++kept;
  if (e >= -1022) {
    if (kept == (std::uint64_t{1} << 53)) {
      kept >>= 1;
      ++e;
    }
    if (e > 1023)
      return BitCast<double>(sign | kInfinity);
    return BitCast<double>(sign | (static_cast<std::uint64_t>(e + 1023) << 52) |
                           (kept & kFractionMask));
  }
  return BitCast<double>(sign | kept); // 2^52 here is the smallest normal
}

} // namespace calc
