/*
 * Shapes fuzzer bytes into 128-bit operands: for each half, a shape byte picks the pattern and
 * eight raw bytes supply the bits.
 */
#include "fuzz/uint128_operand.h"

namespace fuzz {

std::uint64_t Uint128Half(ByteReader &in) {
  const std::uint8_t shape = in.Byte();
  const std::uint64_t bits = in.Raw<std::uint64_t>();
  const int run = shape & 63;
  switch (shape >> 6) {
  case 0:
    return bits;
  case 1:
    return (shape & 1) != 0 ? ~std::uint64_t{0} : 0;
  case 2:
    return bits | ((std::uint64_t{1} << run) - 1); // low run of ones
  default:
    // Shape 0xFC shifts by 60 and leaves four bits; a zero result becomes a single bit instead.
    return (bits >> run) == 0 ? std::uint64_t{1} << run : bits >> run; // few bits
  }
}

calc::PortableUInt128 Uint128Operand(ByteReader &in) {
  // Read in its own statement, since the evaluation order of arguments is unspecified.
  const std::uint64_t high = Uint128Half(in);
  return calc::PortableUInt128::FromHalves(high, Uint128Half(in));
}

} // namespace fuzz
