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
  // Faults stay masked: they are detected by the calculation itself.
  const fpu_control_t masked = wanted | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM |
                               _FPU_MASK_UM | _FPU_MASK_PM;
  // fegetround reads the x87 unit only; where the build uses SSE (x86-64),
  // doubles are rounded by SSE. An i386 build for processors without SSE
  // has only the x87.
#if defined(__SSE__)
  constexpr unsigned kSseRoundingBits = 0x6000;
  const bool sseNearest = (_mm_getcsr() & kSseRoundingBits) == 0;
#else
  const bool sseNearest = true;
#endif
  const bool alreadySet = masked == word && std::fegetround() == FE_TONEAREST && sseNearest;
  if (!alreadySet) {
    _FPU_SETCW(masked);
    std::fesetround(FE_TONEAREST); // sets x87 and SSE alike
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() & ~kSseRoundingBits);
#endif
  }
  return alreadySet;
}

#else

bool EnsureFloatEnvironment() { return true; }

#endif

} // namespace calc
