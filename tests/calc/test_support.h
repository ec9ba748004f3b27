#pragma once
// Helpers shared by the calculation tests: settings built from a short camera
// code, and a check that a call fails with a given error class and message.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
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

// The same settings on a PAL recorder.
inline calc::TRecordSettings Pal(calc::TRecordSettings s) {
  s.TvStandard = calc::tsPAL;
  return s;
}

// m * 2^power in the extended format, built from its bits: the test tables
// hold extended values this way so that every processor reads the same
// values, also where long double is narrower than the extended format (a
// double on 32-bit ARM and MIPS). m has at most 64 bits and the result must be
// a normal extended number; a negative value is the negation of Scaled.
inline calc::Extended Scaled(std::uint64_t m, int power) {
  if (m == 0)
    return calc::Extended::FromBits(0, 0);
  constexpr int kBias = 16383;
  const int shift = std::countl_zero(m);
  const int exponent = kBias + 63 - shift + power;
  if (exponent < 1 || exponent > 0x7FFE) {
    ADD_FAILURE() << m << " * 2^" << power << " lies outside the normal extended range";
    return calc::Extended::FromBits(0, 0);
  }
  return calc::Extended::FromBits(static_cast<std::uint16_t>(exponent), m << shift);
}

// The bits of an extended value, for messages: sign and exponent, significand.
inline std::string Bits(calc::Extended v) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", static_cast<unsigned>(v.SignExponent()),
                static_cast<unsigned long long>(v.Significand()));
  return text;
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
