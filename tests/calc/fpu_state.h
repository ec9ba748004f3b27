#pragma once
// Reads the x87 control word and the SSE control register, for tests that
// check the floating-point environment the calculation runs in.

#include <cstdint>
#include <xmmintrin.h>

namespace calc_test {

inline std::uint16_t X87ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

inline void SetX87ControlWord(std::uint16_t cw) {
  asm volatile("fldcw %0" : : "m"(cw));
}

struct FpuState {
  std::uint16_t x87;
  std::uint32_t sse; // control bits only, without the sticky flags
  bool operator==(const FpuState &) const = default;
};

inline FpuState CurrentFpuState() {
  return {X87ControlWord(), _mm_getcsr() & ~0x3Fu};
}

// x87 control word: precision control in bits 8-9 (3 = 64-bit significand),
// rounding control in bits 10-11 (0 = nearest).
inline constexpr std::uint16_t kX87PrecisionMask = 0x0300;
inline constexpr std::uint16_t kX87RoundingMask = 0x0C00;
inline constexpr std::uint16_t kX87ExceptionMasks = 0x003F;
// MXCSR rounding control in bits 13-14, exception masks in bits 7-12.
inline constexpr std::uint32_t kSseRoundingMask = 0x6000;
inline constexpr std::uint32_t kSseExceptionMasks = 0x1F80;

} // namespace calc_test
