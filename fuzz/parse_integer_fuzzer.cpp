// ParseInteger (the disk size field) against the reference reading of its
// grammar, and FormatInteger read back through ParseInteger.

#include "fuzz/fuzz_support.h"
#include "tests/reference/reference_numbers.h"

namespace {

// Both directions are checked: a text the reference accepts must read as the same value, and one
// it rejects must fail. The value counts only when read is true, and the error only when it is
// false.
void CheckParse(std::string_view text) {
  std::int32_t value = 0;
  fuzz::Error error{};
  const bool read = fuzz::Run([&] { value = calc::ParseInteger(text); }, error);
  const std::optional<std::int32_t> expected = reference::ReferenceParseInteger(text);
  const auto shown = [&] { return "'" + fuzz::Printable(text) + "'"; };
  if (expected) {
    fuzz::Require(read, [&] {
      return shown() + " fails (" + fuzz::Name(error.kind) + ") but reads as " +
             std::to_string(*expected);
    });
    fuzz::Require(value == *expected, [&] {
      return shown() + " reads as " + std::to_string(value) + ", expected " +
             std::to_string(*expected);
    });
  } else {
    fuzz::Require(!read, [&] {
      return shown() + " is not an integer but reads as " + std::to_string(value);
    });
    // The error must quote the input byte for byte, so trimming or cutting the text in the message
    // would fail here.
    fuzz::Require(error.kind == fuzz::ErrorKind::InvalidInteger && error.quoted == text, [&] {
      return shown() + " fails with the wrong error: " + fuzz::Name(error.kind) + " for '" +
             fuzz::Printable(error.quoted) + "'";
    });
  }
}

// Decimal digits, "-" for a negative value, no "+", no leading zeros.
std::string ReferenceIntegerText(std::int32_t value) {
  // Widened before negating, because -2147483648 has no positive counterpart in 32 bits.
  std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  std::string digits;
  // The body runs at least once, so 0 gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return value < 0 ? "-" + digits : digits;
}

// The text of an integer reads back to the same integer.
void CheckFormat(std::int32_t value) {
  const std::string text = calc::FormatInteger(value);
  fuzz::Require(text == ReferenceIntegerText(value),
                [&] { return "FormatInteger(" + ReferenceIntegerText(value) + ") gives " + text; });
  std::int32_t back = 0;
  fuzz::Error error{};
  // Run comes first in the condition because it fills back, which is compared only after a
  // successful read.
  fuzz::Require(fuzz::Run([&] { back = calc::ParseInteger(text); }, error) && back == value,
                [&] { return "FormatInteger text " + text + " does not read back"; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  // The whole input serves as the text; its first four bytes are then used again as an integer to
  // format. Inputs shorter than four bytes are filled up with zeros, so an empty one formats 0.
  CheckParse(std::string_view(reinterpret_cast<const char *>(data), size));
  fuzz::ByteReader reader(data, size);
  CheckFormat(reader.Raw<std::int32_t>());
  return 0;
}
