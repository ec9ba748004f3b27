#pragma once
// Sets the x87 unit to round every result to a double's 53-bit significand,
// as a library built for double precision can leave it. Only where there is
// an x87 unit.

#if defined(__x86_64__) || defined(__i386__)
#include <cstdint>

inline void SetX87DoublePrecision() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  cw = static_cast<std::uint16_t>((cw & ~0x0300) | 0x0200);
  asm volatile("fldcw %0" : : "m"(cw));
}
#endif
