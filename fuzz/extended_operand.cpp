/*
 * Turns a control byte, a shape byte, eight significand bytes and a signed offset into one
 * operand. The low three control bits pick the exponent region and the top bit the sign, while the
 * shape byte picks a bit pattern for the significand's low end. Exponent 0 has to be settled last,
 * because it decides the integer bit.
 */
#include "fuzz/extended_operand.h"

namespace fuzz {

calc::SoftExtended ExtendedOperand(ByteReader &in, int other) {
  const std::uint8_t control = in.Byte();
  const std::uint8_t shape = in.Byte();
  std::uint64_t significand = in.Raw<std::uint64_t>();
  const auto offset = static_cast<std::int8_t>(in.Byte());
  int exponent = 0;
  switch (control & 7) {
  case 0:
    exponent = in.Raw<std::uint16_t>() & 0x7FFF;
    break;
  case 1:
    exponent = calc::SoftExtended::kBias + offset;
    break; // ordinary magnitudes
  case 2:
    exponent = (offset & 0x7F) - 40;
    break; // subnormals and the smallest normals
  case 3:
    exponent = 0x7FFF - (offset & 0x7F) + 40;
    break; // overflow, infinities, NaNs
  case 4:
    exponent = calc::SoftExtended::kBias + 1023 + offset / 8;
    break; // largest doubles
  case 5:
    exponent = calc::SoftExtended::kBias - 1022 - 52 + offset / 2;
    break; // smallest doubles
  case 6:
    exponent = other + offset / 2;
    break; // near the other operand
  case 7:
    exponent = calc::SoftExtended::kBias + 62 + offset / 16;
    break; // edge of the 64-bit integers
  }
  // Offsets can leave the 15-bit field: region 3 reaches 0x7FFF + 40 and region 2 goes down to
  // -40.
  exponent = exponent < 0 ? 0 : exponent > 0x7FFF ? 0x7FFF : exponent;
  const int run = shape & 63;
  switch ((shape >> 6) & 3) {
  case 1:
    // The extra shift clears run + 1 bits: run 3 clears the low four, and run 63 clears the whole
    // significand.
    significand &= ~((std::uint64_t{1} << run) - 1) << 1;
    break; // trailing zeros
  case 2:
    significand |= (std::uint64_t{1} << run) - 1;
    break; // trailing ones
  case 3:
    // Replaces the low run bits with a one followed by zeros, exactly half their range: run 4
    // gives 1000.
    significand = (significand & ~((std::uint64_t{1} << run) - 1)) |
                  (std::uint64_t{1} << (run ? run - 1 : 0));
    break;
  default:
    break;
  }
  // Follows the shaping, which may have changed bit 63.
  if (exponent == 0) {
    significand &= ~calc::SoftExtended::kIntegerBit;
  } else {
    significand |= calc::SoftExtended::kIntegerBit;
  }
  const std::uint16_t sign = (control & 0x80) ? 0x8000 : 0;
  return calc::SoftExtended::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

} // namespace fuzz
