#include "calc/float_environment.h"

#if RC_EXTENDED_X87
#include <cfenv>
#include <cstdint>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#endif

namespace calc {

#if RC_EXTENDED_X87

namespace {

// The x87 control word is read and written with the unit's own instructions
// rather than through the C library (glibc's fpu_control.h, the Windows C
// library's _control87), so that the rule below holds the same on Linux and
// on Windows, where a 64-bit program may start with a 53-bit precision.
std::uint16_t X87ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetX87ControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

// Precision control in bits 8-9 (3: 64-bit significand), rounding control in
// bits 10-11 (0: to nearest), the fault masks in bits 0-5 (invalid,
// denormal, zero divide, overflow, underflow, precision).
constexpr std::uint16_t kX87Precision64 = 0x0300;
constexpr std::uint16_t kX87RoundingBits = 0x0C00;
constexpr std::uint16_t kX87FaultMasks = 0x003F;

// The rule: extended precision, round to nearest, every fault masked; the
// other bits as they were.
constexpr std::uint16_t WantedX87ControlWord(std::uint16_t word) {
  return static_cast<std::uint16_t>((word & ~kX87RoundingBits) | kX87Precision64 | kX87FaultMasks);
}

} // namespace

bool EnsureFloatEnvironment() {
  const std::uint16_t word = X87ControlWord();
  const std::uint16_t wanted = WantedX87ControlWord(word);
  // fegetround reads the x87 unit only; where the build uses SSE (x86-64),
  // doubles are rounded by SSE, whose control register has rounding bits and
  // fault masks of its own. An i386 build for processors without SSE has
  // only the x87.
#if defined(__SSE__)
  constexpr unsigned kSseRoundingBits = 0x6000;
  constexpr unsigned kSseFaultMasks = 0x1F80;
  const unsigned csr = _mm_getcsr();
  const bool sseSet = csr == ((csr & ~kSseRoundingBits) | kSseFaultMasks);
#else
  const bool sseSet = true;
#endif
  const bool alreadySet = wanted == word && std::fegetround() == FE_TONEAREST && sseSet;
  if (!alreadySet) {
    SetX87ControlWord(wanted);
    std::fesetround(FE_TONEAREST); // sets x87 and SSE alike
#if defined(__SSE__)
    _mm_setcsr((_mm_getcsr() & ~kSseRoundingBits) | kSseFaultMasks);
#endif
  }
  return alreadySet;
}

#else

bool EnsureFloatEnvironment() { return true; }

#endif

} // namespace calc
