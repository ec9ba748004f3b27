// Loaded into the program with LD_PRELOAD: before the program's own code
// runs, sets the x87 unit to round every result to a double's 53-bit
// significand, as a library built for double precision can leave it.
#include <cstdint>

namespace {

__attribute__((constructor)) void ComputeInDoubles() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  cw = static_cast<std::uint16_t>((cw & ~0x0300) | 0x0200);
  asm volatile("fldcw %0" : : "m"(cw));
}

} // namespace
