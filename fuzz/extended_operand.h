#pragma once
// The extended target's operands, decoded from the fuzzer's bytes. Shared by
// the target, which checks the integer model against the x87 unit, and by
// the outcome printer of the replay (fuzz/replay/), which prints the
// model's results.

#include "calc/soft_extended.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

// A canonical encoding: its exponent from one of the regions where rounding
// is hardest, relative to `other` (an exponent) in some of them; its
// significand with runs of zeros or ones, so that ties occur.
calc::SoftExtended ExtendedOperand(ByteReader &in, int other);

} // namespace fuzz
