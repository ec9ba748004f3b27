#pragma once
// Helpers shared by the calculation tests: settings built from a short camera
// code, and a check that a call fails with a given error class and message.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/recording.h"
#include "tests/camera_code.h"

namespace calc_test {

// Settings with the cameras of a camera code (tests/camera_code.h); an
// unknown letter fails the test.
inline calc::TRecordSettings WithCameras(calc::TRecordSettings s, std::string_view code) {
  try {
    return camera_code::WithCameras(s, code);
  } catch (const std::invalid_argument &e) {
    ADD_FAILURE() << e.what();
    return s;
  }
}

inline calc::TRecordSettings WithCameras(std::string_view code) {
  return WithCameras(calc::TRecordSettings{}, code);
}

// A long double of a test table as calc::Extended. The tables keep to values
// of at most 64 significant bits within the extended range, which every
// long double (x87 extended or IEEE quadruple) holds exactly; a longer one is
// cut toward zero to 64 bits.
inline calc::Extended Ext(long double v) {
#if RC_EXTENDED_X87
  return calc::Extended::FromLongDouble(v);
#else
  using calc::SoftExtended;
  if (std::isnan(v))
    return SoftExtended::DefaultNaN();
  if (std::isinf(v))
    return SoftExtended::Infinity(v < 0);
  if (v == 0)
    return std::signbit(v) ? -SoftExtended(0) : SoftExtended(0);
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(v), &exponent); // in [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const SoftExtended magnitude = SoftExtended::FromBits(
      static_cast<std::uint16_t>(SoftExtended::kBias + exponent - 1), significand);
  return v < 0 ? -magnitude : magnitude;
#endif
}

// Passes when fn throws exactly an E (or a subclass) whose message is message.
template <class E, class Fn>
::testing::AssertionResult FailsWith(Fn &&fn, const std::string &message) {
  try {
    fn();
  } catch (const E &e) {
    if (e.what() == message)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "message \"" << e.what() << "\", expected \"" << message << "\"";
  } catch (const std::exception &e) {
    return ::testing::AssertionFailure() << "wrong error class, message \"" << e.what() << "\"";
  } catch (...) {
    return ::testing::AssertionFailure() << "non-standard exception";
  }
  return ::testing::AssertionFailure() << "no error";
}

} // namespace calc_test
