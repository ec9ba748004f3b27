#pragma once
// The uint128 target's operands, decoded from the fuzzer's bytes. Shared by
// the target, which checks the model's 128-bit integer against the
// compiler's, and by the outcome printer of the replay (fuzz/replay/).

#include <cstdint>

#include "calc/portable_uint128.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

// A 64-bit half shaped where carries, borrows and the quotient estimate are
// hardest: any bits, all zeros or all ones, a low run of ones, few bits.
std::uint64_t Uint128Half(ByteReader &in);

// Two such halves, the high one first.
calc::PortableUInt128 Uint128Operand(ByteReader &in);

} // namespace fuzz
