#include "calc/float_environment.h"

#if RC_EXTENDED_X87
#include <cfenv>
#include <fpu_control.h>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#endif

namespace calc {

#if RC_EXTENDED_X87

bool EnsureFloatEnvironment() {
  fpu_control_t word;
  _FPU_GETCW(word);
  const fpu_control_t wanted = static_cast<fpu_control_t>((word & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) |
                                                          _FPU_EXTENDED | _FPU_RC_NEAREST);
  // Every fault masked: the calculation detects them itself.
  const fpu_control_t masked = wanted | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM |
                               _FPU_MASK_UM | _FPU_MASK_PM;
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
  const bool alreadySet = masked == word && std::fegetround() == FE_TONEAREST && sseSet;
  if (!alreadySet) {
    _FPU_SETCW(masked);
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
