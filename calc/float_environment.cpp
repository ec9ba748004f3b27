#include "calc/float_environment.h"

#include <cfenv>
#include <fpu_control.h>

namespace calc {

bool EnsureFloatEnvironment() {
  fpu_control_t word;
  _FPU_GETCW(word);
  const fpu_control_t wanted =
      static_cast<fpu_control_t>((word & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_EXTENDED | _FPU_RC_NEAREST);
  // Faults stay masked: they are detected by the calculation itself.
  const fpu_control_t masked = wanted | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
                               _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  const bool alreadySet = masked == word && std::fegetround() == FE_TONEAREST;
  if (!alreadySet) {
    _FPU_SETCW(masked);
    std::fesetround(FE_TONEAREST);
  }
  return alreadySet;
}

} // namespace calc
