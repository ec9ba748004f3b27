/*
 * Turns the fuzzer's bytes into a settings record, a separator and two texts, then runs the
 * conversion and the calculation on them. Decoding takes its reads from one ByteReader in a fixed
 * order, so adding or moving a read changes what the later bytes of a saved input mean. The raw
 * flags tie the two steps together: where one is set, decoding fills the number itself and the
 * command skips that text.
 */
#include "fuzz/calculation_input.h"

#include "fuzz/fuzz_support.h"

namespace fuzz {
namespace {

// Mostly a value of first..last, sometimes any integer.
int Pick(ByteReader &r, int first, int last) {
  const std::uint8_t b = r.Byte();
  // Bytes below 0xF0 wrap into the range: for -1..17, byte 20 gives -1 + 20 % 19 = 0. The other 16
  // byte values read an integer from the input.
  return b < 0xF0 ? first + b % (last - first + 1) : r.Raw<std::int32_t>();
}

std::uint32_t Rate(ByteReader &r) {
  const std::uint8_t b = r.Byte();
  return b < 0xF0 ? b % 62 : r.Raw<std::uint32_t>();
}

} // namespace

CalculationInput DecodeCalculationInput(const std::uint8_t *data, std::size_t size) {
  ByteReader r(data, size);
  CalculationInput in;
  calc::TRecordSettings &s = in.settings;
  const std::uint8_t flags = r.Byte();
  // A comma, or the two bytes of "\u066B" (Arabic, Persian).
  in.separator = !(flags & 1) ? calc::DecimalSeparator('.')
                 : flags & 16 ? *calc::DecimalSeparator::FromUtf8("\u066B")
                              : calc::DecimalSeparator(',');
  in.rawDays = flags & 2;
  in.rawDisk = flags & 4;
  s.AudioEnabled = flags & 8;
  // Ordinals: the listed ones, one beyond the list, -1 (no selection), any.
  s.Version = static_cast<calc::TFirmwareVersion>(Pick(r, -1, 2));
  s.TvStandard = static_cast<calc::TTvStandard>(Pick(r, -1, 2));
  s.AudioMode = static_cast<calc::TAudioMode>(Pick(r, -1, 2));
  s.SamplingRate = static_cast<calc::TSamplingRate>(Pick(r, -1, 3));
  s.CameraCount = Pick(r, -1, 17);
  s.NormalRecordRate = Rate(r);
  s.NormalRecordQuality = static_cast<calc::TRecordQuality>(Pick(r, -1, 4));
  s.AlarmRecordRate = Rate(r);
  s.AlarmRecordQuality = static_cast<calc::TRecordQuality>(Pick(r, -1, 4));
  for (calc::TCameraSetting &camera : s.Cameras) {
    const std::uint8_t b = r.Byte();
    camera.AlarmActive = b & 1;
    // Bits 1 to 3 give 0..7: 0..6 become the ordinals -1..5, and 7 reads any integer. Byte 0x0D
    // sets the alarm and gives mode 5.
    const int mode = (b >> 1) % 8;
    camera.Mode = static_cast<calc::TAlarmRecordMode>(mode < 7 ? mode - 1 : r.Raw<std::int32_t>());
  }
  s.Target = static_cast<calc::TCalcTarget>(Pick(r, 0, 1));
  s.Hours = Pick(r, -1, 24);
  if (in.rawDays)
    s.Days = r.Raw<double>();
  if (in.rawDisk)
    s.DiskSizeGB = r.Raw<std::int32_t>();
  in.diskText = r.Text(32);
  in.daysText = r.Text(64);
  return in;
}

// Works on its own copy, so the caller's settings keep their values from before the conversion.
calc::TCalculation RunCalculateCommand(CalculationInput in) {
  calc::TRecordSettings &s = in.settings;
  if (s.Target == calc::ctRecordTime) {
    if (!in.rawDisk)
      s.DiskSizeGB = calc::ParseInteger(in.diskText);
  } else if (!in.rawDays) {
    s.Days = calc::StoreDouble(calc::ParseFloat(in.daysText, in.separator));
  }
  return calc::Calculate(s, in.separator);
}

} // namespace fuzz
