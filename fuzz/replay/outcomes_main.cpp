// Prints, for every saved input of the fuzz targets that exercise the
// calculation, what the calculation makes of it: its texts and figures, or
// the error message, and the integer model's bits. Nothing is checked here:
// the output of a build for another architecture must be the x86-64 output
// byte for byte (scripts/ci/architectures.sh). That needs no reference
// model, so it also runs where long double is only a double.
//
//   fuzz_outcomes <the corpus directory, with one directory per target>
//
// Every value printed is computed by the code under test, or from the input
// bytes in double arithmetic alone (which rounds alike everywhere).

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "calc/portable_uint128.h"
#include "calc/soft_extended.h"
#include "fuzz/calculation_input.h"
#include "fuzz/extended_operand.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/uint128_operand.h"

namespace {

using calc::PortableUInt128;
using calc::SoftExtended;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// U+066B takes two bytes in UTF-8, so unlike '.' and ',' it cannot be passed as one char and is
// built from text.
const calc::DecimalSeparator kArabic = *calc::DecimalSeparator::FromUtf8("\u066B");

// %a writes the exact binary value, so doubles that differ in the last bit, or only in the sign of
// zero, print differently; a decimal text of limited length could hide that.
std::string Hex(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// Four hex digits, a colon and sixteen more, each padded with zeros so that the fields keep their
// width: 1.0 in the x87 format prints as 3fff:8000000000000000.
std::string Bits(std::uint16_t signExponent, std::uint64_t significand) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", signExponent,
                static_cast<unsigned long long>(significand));
  return text;
}
// calc::Extended (the x87 unit's or the model's) and the model.
template <class Float>
std::string Bits(Float v) {
  // Two arguments select the overload above, so the template does not call itself.
  return Bits(v.SignExponent(), v.Significand());
}

// Both halves are padded to sixteen digits and joined, high half first; without the padding, 1:0
// and 0:10 would both read as 10. As an exact match that is no template, this overload wins over
// the template above.
std::string Bits(PortableUInt128 v) {
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(v.High()),
                static_cast<unsigned long long>(v.Low()));
  return text;
}

// fn's text, or the calculation's error message.
std::string Outcome(const std::function<std::string()> &fn) {
  try {
    return fn();
  } catch (const calc::Exception &e) {
    return std::string("error: ") + fuzz::Printable(e.what());
  }
}

// The range constructor keeps zero bytes inside the input; a C string would stop at the first one.
std::string Text(const Bytes &bytes) { return std::string(bytes.begin(), bytes.end()); }

// --- one function per target: the same decoding as the target's ----------

void Calculation(const Bytes &bytes, Lines &out) {
  const fuzz::CalculationInput in = fuzz::DecodeCalculationInput(bytes.data(), bytes.size());
  // The whole line is built inside Outcome, so a calculation that throws leaves just its error
  // message and no half-written line.
  out.push_back(Outcome([&] {
    const calc::TCalculation r = fuzz::RunCalculateCommand(in);
    const calc::TRatePlan &p = r.Plan;
    std::string line = "plan " + std::to_string(p.Census.Exclusive) + "/" +
                       std::to_string(p.Census.Interleaved) + "/" +
                       std::to_string(p.Census.Double) + "/" + std::to_string(p.Census.Other) +
                       (p.AlarmInEffect ? " alarm " : " normal ") + std::to_string(p.TotalRate) +
                       "/" + std::to_string(p.ImageSize) + "/" + std::to_string(p.AudioRate) + "/" +
                       std::to_string(p.DataRate);
    const calc::TStorageResult &s = r.Storage;
    for (const std::string *text :
         {&s.DaysText, &s.HoursText, &s.DiskText, &s.DiskLabel, &s.HoursLabel, &s.MarginText})
      line += " | " + fuzz::Printable(*text);
    // The bar separates the fixed six texts from the camera rates, whose number varies.
    line += " |";
    for (const std::string &rate : r.CameraRateTexts)
      line += " " + fuzz::Printable(rate);
    return line;
  }));
}

void ParseInteger(const Bytes &bytes, Lines &out) {
  out.push_back("read " + Outcome([&] { return std::to_string(calc::ParseInteger(Text(bytes))); }));
  // The same bytes serve twice: all of them as text to read above, and here, from the start again,
  // as a raw int32 to write.
  fuzz::ByteReader reader(bytes.data(), bytes.size());
  out.push_back("text " + calc::FormatInteger(reader.Raw<std::int32_t>()));
}

void ParseFloat(const Bytes &bytes, Lines &out) {
  const std::string text = Text(bytes);
  for (const calc::DecimalSeparator separator : {calc::DecimalSeparator('.'), kArabic}) {
    // The two Outcome calls are nested on purpose: if the text cannot be read, the error replaces
    // the value, but if only storing it as a double fails, the extended bits stay in the line
    // before the error.
    out.push_back("separator '" + fuzz::Printable(separator.Utf8()) + "': " + Outcome([&] {
                    const calc::Extended value = calc::ParseFloat(text, separator);
                    return Bits(value) + " stored " +
                           Outcome([&] { return Hex(calc::StoreDouble(value)); });
                  }));
  }
  // The same text with its full stops written as a comma and the Arabic
  // separator, as the target reads it again.
  for (const calc::DecimalSeparator other : {calc::DecimalSeparator(','), kArabic}) {
    std::string written;
    // The swap goes both ways in one pass, so no replaced character is replaced again: with a
    // comma as the other separator, "1.5,2" becomes "1,5.2".
    for (char c : text)
      written += c == '.'   ? std::string(other.Utf8())
                 : c == ',' ? std::string(".")
                            : std::string(1, c);
    out.push_back("written with '" + fuzz::Printable(other.Utf8()) +
                  "': " + Outcome([&] { return Bits(calc::ParseFloat(written, other)); }));
  }
}

void Formatted(double value, calc::DecimalSeparator separator, Lines &out) {
  std::string line = Hex(value) + ": " + fuzz::Printable(calc::FormatGeneral(value, separator));
  for (const int power : {-1, -2}) {
    // Each rounding has its own Outcome, so an error for one power still leaves the value's text
    // and the other power's result in the line.
    line += " | " + Outcome([&] {
              const double rounded = calc::RoundToDigits(value, power);
              return Hex(rounded) + " " + fuzz::Printable(calc::FormatGeneral(rounded, separator));
            });
  }
  out.push_back(line);
}

void FormatGeneral(const Bytes &bytes, Lines &out) {
  fuzz::ByteReader reader(bytes.data(), bytes.size());
  // The reads follow a fixed order: eight bytes of value, the selector, the separator byte and,
  // for some selectors, a power. Another order would give saved inputs another meaning.
  const auto bits = reader.Raw<std::uint64_t>();
  const std::uint8_t selector = reader.Byte();
  const calc::DecimalSeparator separators[4] = {'.', ',', kArabic, kArabic};
  // The mask keeps the index within the four entries; 2 and 3 both choose the Arabic separator.
  const calc::DecimalSeparator separator = separators[reader.Byte() & 3];
  const double value = std::bit_cast<double>(bits);
  Formatted(value, separator, out);
  // A value of the window's range from the same bits, spread over the
  // decades as the target spreads them, but formed in double arithmetic: a
  // 53-bit fraction (exact) times a power of ten (one rounding).
  static const double kDecades[21] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,
                                      1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14};
  // Dropping 11 bits leaves 53, which a double holds exactly, and scaling by 2^-53 gives a
  // fraction from 0 up to but not including 1.
  const double fraction = std::ldexp(static_cast<double>(bits >> 11), -53);
  // The sign comes from the lowest bit, which the fraction has dropped. For bits
  // 0x8000000000000001 and selector 27 the fraction is 0.5, the decade is entry 6 (1e0), and the
  // value is -0.5.
  Formatted((bits & 1 ? -fraction : fraction) * kDecades[selector % 21], separator, out);
  // A quarter of the selectors (192 to 255) also round the original value, not the scaled one, to
  // a power that can be any int32.
  if (selector >= 0xC0) {
    const std::int32_t power = reader.Raw<std::int32_t>();
    out.push_back("power " + std::to_string(power) + ": " +
                  Outcome([&] { return Hex(calc::RoundToDigits(value, power)); }));
  }
}

std::string Integer(bool ok, std::int64_t value) {
  return ok ? std::to_string(value) : std::string("out of range");
}

void Extended(const Bytes &bytes, Lines &out) {
  fuzz::ByteReader in(bytes.data(), bytes.size());
  const std::uint8_t op = in.Byte();
  const auto toInteger = [&](SoftExtended a) {
    std::int64_t truncated = 0, rounded = 0;
    // Each conversion has its own success flag, because one can fail alone: 2^63 - 0.5 truncates
    // to the largest int64 but rounds to 2^63, which is out of range.
    const bool truncates = a.TruncToInt64(truncated), rounds = a.RoundToInt64(rounded);
    out.push_back(Bits(a) + " truncated " + Integer(truncates, truncated) + " rounded " +
                  Integer(rounds, rounded));
  };
  // Five of the twelve remainders lead to the arithmetic case; op 27, for example, leaves 3 and
  // lands there.
  switch (op % 12) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 4: {
    const SoftExtended a = fuzz::ExtendedOperand(in, SoftExtended::kBias);
    // The second operand is decoded with the first one's exponent, so a must be read before b.
    const SoftExtended b = fuzz::ExtendedOperand(in, a.Exponent());
    const std::string operands = Bits(a) + " " + Bits(b);
    out.push_back(operands + " + " + Bits(a + b) + " - " + Bits(a - b) + " * " + Bits(a * b) +
                  " / " + Bits(a / b));
    // One digit per comparison, in the order named: equal operands give 10011, and a smaller first
    // operand gives 01010.
    out.push_back(operands + " == < > <= >= " + std::to_string(a == b) + std::to_string(a < b) +
                  std::to_string(a > b) + std::to_string(a <= b) + std::to_string(a >= b));
    break;
  }
  case 5: {
    // Separate statements fix which bytes go to which number; the order of reads within one
    // expression would be unspecified.
    const auto i = in.Raw<std::int32_t>();
    const auto u = in.Raw<std::uint32_t>();
    out.push_back("int32 " + Bits(SoftExtended(i)) + " uint32 " + Bits(SoftExtended(u)));
    break;
  }
  case 6: {
    const auto i = in.Raw<std::int64_t>();
    const auto u = in.Raw<std::uint64_t>();
    out.push_back("int64 " + Bits(SoftExtended(i)) + " uint64 " + Bits(SoftExtended(u)));
    break;
  }
  case 7:
    out.push_back("float " + Bits(SoftExtended(in.Raw<float>())));
    break;
  case 8:
    out.push_back("double " + Bits(SoftExtended(in.Raw<double>())));
    break;
  case 9: {
    const SoftExtended a = fuzz::ExtendedOperand(in, SoftExtended::kBias);
    // The significand shrinks from 64 bits to 53 here, so this line shows how the model rounds.
    out.push_back(Bits(a) + " to double " + Hex(a.ToDouble()));
    break;
  }
  case 10:
    toInteger(fuzz::ExtendedOperand(in, SoftExtended::kBias));
    break;
  case 11: {
    const double value = in.Raw<double>();
    const double factor = in.Raw<double>();
    // Both doubles are widened before the division, so the quotient reaches the integer
    // conversions without first being rounded to a double.
    toInteger(SoftExtended(value) / SoftExtended(factor));
    break;
  }
  }
}

void Uint128(const Bytes &bytes, Lines &out) {
  fuzz::ByteReader in(bytes.data(), bytes.size());
  const PortableUInt128 a = fuzz::Uint128Operand(in);
  const PortableUInt128 b = fuzz::Uint128Operand(in);
  const std::string operands = Bits(a) + " " + Bits(b);
  // The * result keeps 128 bits of a product that may need 256, while the product of the two low
  // halves always fits whole.
  out.push_back(operands + " + " + Bits(a + b) + " - " + Bits(a - b) + " * " + Bits(a * b) + " | " +
                Bits(a | b) + " & " + Bits(a & b) + " low product " +
                Bits(PortableUInt128::Product(a.Low(), b.Low())));
  out.push_back(operands + " == != < > <= >= " + std::to_string(a == b) + std::to_string(a != b) +
                std::to_string(a < b) + std::to_string(a > b) + std::to_string(a <= b) +
                std::to_string(a >= b));
  // The mask limits the count to 0..127, the shifts that a 128-bit value defines.
  const int n = in.Byte() & 127;
  // The compound shifts change their operand, so each works on its own copy of a.
  PortableUInt128 left = a, right = a;
  left <<= n;
  right >>= n;
  out.push_back("shifts by " + std::to_string(n) + " " + Bits(a << n) + " " + Bits(a >> n) + " " +
                Bits(left) + " " + Bits(right));
  const auto divide = [&](PortableUInt128 dividend, std::uint64_t divisor) {
    // Zero becomes 1, as in the target's own division check, so every input yields a division.
    if (divisor == 0)
      divisor = 1;
    const PortableUInt128::Division d = PortableUInt128::Divide(dividend, divisor);
    // The results of Divide and of the / and % operators are both printed, so a difference in
    // either path shows.
    out.push_back(Bits(dividend) + " / " + std::to_string(divisor) + " " + Bits(d.quotient) +
                  " rest " + std::to_string(d.remainder) + " " + Bits(dividend / divisor) + " " +
                  Bits(dividend % divisor));
  };
  divide(a, b.Low());
  // This half comes from the bytes after the shift count, so the call must stay behind that read.
  divide(a, fuzz::Uint128Half(in));
  // Setting the top bit makes the divisor at least 2^63: a high half of 5 becomes
  // 0x8000000000000005.
  divide(PortableUInt128::FromHalves(a.High(), 0), b.High() | (std::uint64_t{1} << 63));
}

// The name is both the directory under the corpus and the prefix of each printed line.
struct Target {
  const char *name;
  void (*print)(const Bytes &, Lines &);
};

// Every target whose code runs the calculation, its numbers or its integer
// model (not the command line's).
constexpr Target kTargets[] = {
    {"calculation", Calculation},      {"extended", Extended},
    {"format_general", FormatGeneral}, {"parse_float", ParseFloat},
    {"parse_integer", ParseInteger},   {"uint128", Uint128},
};

} // namespace

int main(int argc, char **argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_outcomes <corpus directory>\n");
    return 2;
  }
  fuzz::PrepareOnce();
  for (const Target &target : kTargets) {
    const fs::path directory = fs::path(argv[1]) / target.name;
    std::vector<fs::path> inputs;
    // A missing directory leaves the list empty and fails below like an empty one, so a target
    // cannot drop out of the output unnoticed.
    if (fs::is_directory(directory))
      for (const fs::directory_entry &entry : fs::directory_iterator(directory))
        if (entry.is_regular_file())
          inputs.push_back(entry.path());
    if (inputs.empty()) {
      std::fprintf(stderr, "fuzz_outcomes: no inputs in %s\n", directory.c_str());
      return 1;
    }
    // Directory order is unspecified and may differ between machines; sorting keeps the outputs
    // comparable byte for byte.
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path &path : inputs) {
      std::ifstream file(path, std::ios::binary);
      if (!file) {
        std::fprintf(stderr, "fuzz_outcomes: cannot read %s\n", path.c_str());
        return 1;
      }
      // Braces keep this from being parsed as a function declaration; the iterators are no bytes,
      // so the range constructor is chosen.
      const Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      Lines lines;
      target.print(bytes, lines);
      for (const std::string &line : lines)
        std::printf("%s/%s: %s\n", target.name, path.filename().c_str(), line.c_str());
    }
  }
  return 0;
}
