#pragma once
// The 80-bit extended format on the x87 unit: long double, which computes
// with a 64-bit significand and rounds to nearest in the environment the
// program sets at start-up (calc/float_environment.h). Same interface as
// SoftExtended, which gives the same bits without the unit.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 path needs long double to be the 80-bit extended format");

namespace calc {

class X87Extended {
public:
  constexpr X87Extended() = default;
  static constexpr X87Extended FromLongDouble(long double v) {
    X87Extended r;
    r.value_ = v;
    return r;
  }
  static X87Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return FromLongDouble(v);
  }
  std::uint16_t SignExponent() const {
    std::uint16_t signExponent;
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char *>(&value_) + 8, 2);
    return signExponent;
  }
  std::uint64_t Significand() const {
    std::uint64_t significand;
    std::memcpy(&significand, &value_, 8);
    return significand;
  }

  constexpr X87Extended(std::int32_t v) : value_(v) {}
  constexpr X87Extended(std::uint32_t v) : value_(v) {}
  constexpr X87Extended(std::int64_t v) : value_(static_cast<long double>(v)) {}
  constexpr X87Extended(std::uint64_t v) : value_(static_cast<long double>(v)) {}
  constexpr X87Extended(double v) : value_(v) {}
  constexpr X87Extended(float v) : value_(v) {}

  static constexpr X87Extended Infinity(bool negative = false) {
    return FromLongDouble(negative ? -std::numeric_limits<long double>::infinity()
                                   : std::numeric_limits<long double>::infinity());
  }

  constexpr bool Negative() const { return std::signbit(value_); }
  constexpr bool IsNaN() const { return value_ != value_; }
  constexpr bool IsInf() const {
    return value_ == Infinity().value_ || value_ == -Infinity().value_;
  }
  constexpr bool IsZero() const { return value_ == 0; }

  constexpr X87Extended operator-() const { return FromLongDouble(-value_); }
  X87Extended Abs() const { return FromLongDouble(std::fabs(value_)); }

  friend constexpr X87Extended operator+(X87Extended a, X87Extended b) {
    return FromLongDouble(a.value_ + b.value_);
  }
  friend constexpr X87Extended operator-(X87Extended a, X87Extended b) {
    return FromLongDouble(a.value_ - b.value_);
  }
  friend constexpr X87Extended operator*(X87Extended a, X87Extended b) {
    return FromLongDouble(a.value_ * b.value_);
  }
  friend constexpr X87Extended operator/(X87Extended a, X87Extended b) {
    return FromLongDouble(a.value_ / b.value_);
  }
  friend constexpr bool operator==(X87Extended a, X87Extended b) { return a.value_ == b.value_; }
  friend constexpr bool operator<(X87Extended a, X87Extended b) { return a.value_ < b.value_; }
  friend constexpr bool operator>(X87Extended a, X87Extended b) { return a.value_ > b.value_; }
  friend constexpr bool operator<=(X87Extended a, X87Extended b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>=(X87Extended a, X87Extended b) { return a.value_ >= b.value_; }

  // The x87 store to a double; beyond the double range an infinity.
  double ToDouble() const { return static_cast<double>(value_); }

  bool TruncToInt64(std::int64_t &out) const {
    const long double t = std::trunc(value_);
    if (!FitsInt64(t))
      return false; // also NaN and infinities
    out = IntegralToInt64(t);
    return true;
  }

  // Halves to even whatever the unit's rounding mode.
  bool RoundToInt64(std::int64_t &out) const {
    if (!(std::fabs(value_) < kTwoTo63))
      return FitsInt64(value_) && TruncToInt64(out);
    const long double lower = std::floor(value_);
    const long double diff = value_ - lower; // exact
    long double n = lower;
    if (diff > 0.5L || (diff == 0.5L && (IntegralToInt64(lower) & 1) != 0))
      n = lower + 1;
    if (!FitsInt64(n))
      return false;
    out = IntegralToInt64(n);
    return true;
  }

  constexpr long double ToLongDouble() const { return value_; }

private:
  static constexpr long double kTwoTo63 = 9223372036854775808.0L;
  static constexpr bool FitsInt64(long double v) { return v >= -kTwoTo63 && v < kTwoTo63; }

  // An integral value within the 64-bit range stored as an integer by the
  // unit: exact in every rounding mode, so the rounding mode need not be
  // switched to truncation (which a cast does, at some cost) around it.
  static std::int64_t IntegralToInt64(long double integral) {
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(integral) : "st");
    return result;
  }

  long double value_ = 0;
};

} // namespace calc
