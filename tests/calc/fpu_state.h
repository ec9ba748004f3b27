#pragma once
// Reads the floating-point unit's control state, for tests and fuzz targets
// that check the environment the calculation runs in and that it leaves that
// environment as it found it: on x86 the x87 control word and the SSE control
// register (where the build uses SSE: not on i386), on arm64 the FPCR,
// elsewhere the rounding mode.

#include <cfenv>
#include <cstdint>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace calc_test {

#if defined(__x86_64__) || defined(__i386__)

inline std::uint16_t X87ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

inline void SetX87ControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }

struct FpuState {
  std::uint16_t x87;
  std::uint32_t sse; // control bits only, without the sticky flags
  bool operator==(const FpuState &) const = default;
};

// The SSE control register, 0 where the build does not use SSE.
inline std::uint32_t SseControl() {
#if defined(__SSE__)
  return _mm_getcsr();
#else
  return 0;
#endif
}

inline FpuState CurrentFpuState() { return {X87ControlWord(), SseControl() & ~0x3Fu}; }

// x87 control word: precision control in bits 8-9 (3 = 64-bit significand),
// rounding control in bits 10-11 (0 = nearest).
inline constexpr std::uint16_t kX87PrecisionMask = 0x0300;
inline constexpr std::uint16_t kX87RoundingMask = 0x0C00;
inline constexpr std::uint16_t kX87ExceptionMasks = 0x003F;
// MXCSR rounding control in bits 13-14, exception masks in bits 7-12.
inline constexpr std::uint32_t kSseRoundingMask = 0x6000;
inline constexpr std::uint32_t kSseExceptionMasks = 0x1F80;

#elif defined(__aarch64__)

struct FpuState {
  std::uint64_t fpcr;
  bool operator==(const FpuState &) const = default;
};

inline FpuState CurrentFpuState() {
  std::uint64_t fpcr;
  asm volatile("mrs %0, fpcr" : "=r"(fpcr));
  return {fpcr};
}

#else

struct FpuState {
  int rounding;
  bool operator==(const FpuState &) const = default;
};

inline FpuState CurrentFpuState() { return {std::fegetround()}; }

#endif

} // namespace calc_test
