#pragma once
// The calculation target's input: a settings record and the disk size or days
// text decoded from the fuzzer's bytes, and the Calculate command run on it.
// Shared by the target, which checks the outcome against the reference
// rules, and by the outcome printer of the replay (fuzz/replay/), which
// prints it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/recording.h"

namespace fuzz {

struct CalculationInput {
  calc::TRecordSettings settings;
  calc::DecimalSeparator separator = '.';
  bool rawDays = false; // Days taken as any double instead of a days text
  bool rawDisk = false; // DiskSizeGB taken as any integer instead of a disk text
  std::string diskText, daysText;
};

CalculationInput DecodeCalculationInput(const std::uint8_t *data, std::size_t size);

// What the Calculate command does: convert the input field of the target,
// then calculate. Throws the calculation's errors.
calc::TCalculation RunCalculateCommand(CalculationInput in);

} // namespace fuzz
