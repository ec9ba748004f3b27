// Loaded into the program with LD_PRELOAD: before the program's own code
// runs, sets the x87 unit to double precision.
#include "tests/x87_double_precision.h"

namespace {

__attribute__((constructor)) void ComputeInDoubles() { SetX87DoublePrecision(); }

} // namespace
