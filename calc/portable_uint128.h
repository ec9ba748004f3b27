#pragma once
// An unsigned 128-bit integer from two 64-bit halves, for the integer model
// of the extended format where the compiler has no unsigned __int128 (32-bit
// processors) or where the build asks for it (calc/CMakeLists.txt). Products
// are formed from 32-bit pieces and quotients from 64-by-32-bit divisions, so
// nothing wider than 64 bits is needed. Only what the model uses is here:
// shifts by 0 to 127 bits, + and - modulo 2^128, the low 128 bits of a
// product, division by a 64-bit divisor, | and &, comparisons.

#include <bit>
#include <compare>
#include <cstdint>

namespace calc {

class PortableUInt128 {
public:
  constexpr PortableUInt128() = default;
  constexpr PortableUInt128(std::uint64_t low) : low_(low) {}
  static constexpr PortableUInt128 FromHalves(std::uint64_t high, std::uint64_t low) {
    PortableUInt128 r;
    r.high_ = high;
    r.low_ = low;
    return r;
  }
  constexpr std::uint64_t High() const { return high_; }
  constexpr std::uint64_t Low() const { return low_; }

  // The low 64 bits, as a cast of unsigned __int128 gives them.
  explicit constexpr operator std::uint64_t() const { return low_; }

  friend constexpr bool operator==(PortableUInt128, PortableUInt128) = default;
  // Halves compared high first: the order of the numbers, whatever the byte
  // order of the processor.
  friend constexpr std::strong_ordering operator<=>(PortableUInt128 a, PortableUInt128 b) {
    if (a.high_ != b.high_)
      return a.high_ <=> b.high_;
    return a.low_ <=> b.low_;
  }

  friend constexpr PortableUInt128 operator|(PortableUInt128 a, PortableUInt128 b) {
    return FromHalves(a.high_ | b.high_, a.low_ | b.low_);
  }
  friend constexpr PortableUInt128 operator&(PortableUInt128 a, PortableUInt128 b) {
    return FromHalves(a.high_ & b.high_, a.low_ & b.low_);
  }

  // n from 0 to 127, as for the built-in shifts.
  friend constexpr PortableUInt128 operator<<(PortableUInt128 a, int n) {
    if (n == 0)
      return a;
    if (n >= 64)
      return FromHalves(a.low_ << (n - 64), 0);
    return FromHalves((a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n);
  }
  friend constexpr PortableUInt128 operator>>(PortableUInt128 a, int n) {
    if (n == 0)
      return a;
    if (n >= 64)
      return FromHalves(0, a.high_ >> (n - 64));
    return FromHalves(a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n)));
  }
  constexpr PortableUInt128 &operator<<=(int n) { return *this = *this << n; }
  constexpr PortableUInt128 &operator>>=(int n) { return *this = *this >> n; }
  constexpr PortableUInt128 &operator|=(PortableUInt128 b) { return *this = *this | b; }

  friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return FromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b) {
    return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  constexpr PortableUInt128 &operator-=(PortableUInt128 b) { return *this = *this - b; }

  // The full product of two 64-bit numbers.
  static constexpr PortableUInt128 Product(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column: at most 3 * (2^32 - 1), no overflow.
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
    return FromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                      (middle << 32) | (p00 & kLow32));
  }
  // The low 128 bits of the product, as unsigned __int128 gives them.
  friend constexpr PortableUInt128 operator*(PortableUInt128 a, PortableUInt128 b) {
    PortableUInt128 p = Product(a.low_, b.low_);
    p.high_ += a.high_ * b.low_ + a.low_ * b.high_;
    return p;
  }

  // Quotient and remainder by a divisor of 64 bits; the divisor is not 0.
  struct Division;
  static constexpr Division Divide(PortableUInt128 dividend, std::uint64_t divisor);
  friend constexpr PortableUInt128 operator/(PortableUInt128 a, std::uint64_t b);
  friend constexpr PortableUInt128 operator%(PortableUInt128 a, std::uint64_t b);

private:
  static constexpr std::uint64_t kLow32 = 0xFFFFFFFF;

  // (high * 2^64 + low) / divisor where high < divisor: the quotient fits
  // in 64 bits. Two steps of schoolbook division in base 2^32 on the
  // divisor shifted until its top bit is set (Knuth's algorithm D).
  static constexpr std::uint64_t DivideNarrow(std::uint64_t high, std::uint64_t low,
                                              std::uint64_t divisor, std::uint64_t &remainder) {
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    high = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    low <<= shift;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & kLow32;
    std::uint64_t digits[2] = {low >> 32, low & kLow32};
    std::uint64_t quotient[2] = {};
    std::uint64_t partial = high; // below divisor before each step
    for (int i = 0; i < 2; ++i) {
      // Estimate from the top two digits, at most 2 too large.
      std::uint64_t q = partial / d1;
      std::uint64_t r = partial % d1;
      while (q > kLow32 || q * d0 > ((r << 32) | digits[i])) {
        --q;
        r += d1;
        if (r > kLow32)
          break;
      }
      // partial * 2^32 + digit - q * divisor, which lies in [0, divisor).
      partial = ((partial << 32) | digits[i]) - q * divisor;
      quotient[i] = q;
    }
    remainder = partial >> shift;
    return (quotient[0] << 32) | quotient[1];
  }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

struct PortableUInt128::Division {
  PortableUInt128 quotient;
  std::uint64_t remainder;
};

constexpr PortableUInt128::Division PortableUInt128::Divide(PortableUInt128 dividend,
                                                            std::uint64_t divisor) {
  const std::uint64_t high = dividend.high_ / divisor;
  std::uint64_t remainder = 0;
  const std::uint64_t low =
      DivideNarrow(dividend.high_ % divisor, dividend.low_, divisor, remainder);
  return {FromHalves(high, low), remainder};
}

constexpr PortableUInt128 operator/(PortableUInt128 a, std::uint64_t b) {
  return PortableUInt128::Divide(a, b).quotient;
}
constexpr PortableUInt128 operator%(PortableUInt128 a, std::uint64_t b) {
  return PortableUInt128::Divide(a, b).remainder;
}

} // namespace calc
