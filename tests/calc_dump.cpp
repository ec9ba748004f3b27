// Prints, one line per case, the texts of a whole calculation (or its error)
// for a fixed grid of settings, and the rounding, formatting and parsing of a
// list of awkward values. The output of an unoptimised and an optimised build
// must be identical byte for byte: the texts must not depend on how the
// compiler keeps intermediates.

#include <cfloat>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "calc/bit_cast.h"
#include "calc/recording.h"
#include "tests/camera_code.h"

namespace {

using calc::TRecordSettings;
using camera_code::WithCameras;

// The separator of Arabic and Persian, two bytes in UTF-8.
const calc::DecimalSeparator kArabic = *calc::DecimalSeparator::FromUtf8("\u066B");

// Camera codes (tests/camera_code.h).
const char *const kCameraCodes[] = {
    "-",
    "I",
    "X",
    "-----",
    "ID-N",
    "XXXXXXX",
    "III",
    "X--",
    "XX",
    "IDD",
    "DDD",
    "xX-",
    "7D-",
    "II-",
    "----------------",
    "IIIIIIIIIIIIIIII",
    "XXXXXXXXXXXXXXXX",
    "D-N-I-x-D-N-I-x-",
};

// A double in the same text as glibc's %a, so that every build prints it
// alike: other C libraries write subnormals otherwise (0x1p-1074 for
// glibc's 0x0.0000000000001p-1022).
std::string Hex(double v) {
  // The double is taken apart as bits: one sign bit, eleven exponent bits, 52 fraction bits.
  // Integer work on these fields involves no floating-point rounding, so an unoptimised and an
  // optimised build get the same digits.
  const auto bits = calc::BitCast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  std::string text = (bits >> 63) != 0 ? "-" : "";
  // An exponent field of all ones means infinity when the fraction is zero and NaN otherwise. The
  // sign is kept for both, while the payload of a NaN is not printed.
  if (biased == 0x7FF)
    return text + (fraction == 0 ? "inf" : "nan");
  // Zero needs its own exit: it has the exponent field of a subnormal and would otherwise come out
  // as 0x0p-1022. The sign already in text keeps -0 apart from 0.
  if (biased == 0 && fraction == 0)
    return text + "0x0p+0";
  // A normal number has an implied leading 1 that is not stored; a subnormal has none, so its
  // leading digit is 0.
  text += biased != 0 ? "0x1" : "0x0";
  char buf[32];
  if (fraction != 0) {
    // The 52 fraction bits are 13 hex digits. Trailing zero digits are dropped, and the count that
    // remains becomes the field width, which keeps the leading zeros. For 1.5 the fraction
    // 0x8000000000000 loses twelve zeros and prints as .8; for the smallest subnormal the fraction
    // 1 keeps all 13 digits. The loop ends because the fraction is not zero here.
    int digits = 13;
    while ((fraction & 0xF) == 0) {
      fraction >>= 4;
      --digits;
    }
    std::snprintf(buf, sizeof buf, ".%0*llx", digits, static_cast<unsigned long long>(fraction));
    text += buf;
  }
  // The stored exponent is biased by 1023: 1.0 has 1023 and prints p+0, 0.1 has 1019 and prints
  // p-4. Subnormals store 0 but scale like the smallest normal exponent, -1022.
  std::snprintf(buf, sizeof buf, "p%+d", biased != 0 ? biased - 1023 : -1022);
  return text + buf;
}

// An extended value in the same text as glibc's %La for the x87 format, so
// that every build, also one without the x87 unit, prints it alike.
std::string HexExtended(calc::Extended v) {
  // The format keeps sign and exponent in 16 bits and a 64-bit significand whose top bit is the
  // integer bit, stored rather than implied as in a double.
  const std::uint16_t signExponent = v.SignExponent();
  const std::uint64_t significand = v.Significand();
  const int biased = signExponent & 0x7FFF;
  std::string text = (signExponent & 0x8000) != 0 ? "-" : "";
  // The shift throws out the integer bit, which is set in an infinity too, so that only the
  // fraction bits decide between infinity and NaN.
  if (biased == 0x7FFF)
    return text + ((significand << 1) == 0 ? "inf" : "nan");
  // The first hex digit holds the integer bit and the next three bits.
  const int exponent = biased != 0 ? biased - 16383 - 3 : significand != 0 ? 1 - 16383 - 3 : 0;
  char buf[48];
  // The top four bits print as a whole number, eight times the value they have after the integer
  // bit, hence the 3 taken off the exponent. 1.0 has the significand 0x8000000000000000 and the
  // stored exponent 16383, and so prints as 0x8p-3. Zero comes out as 0x0p+0 without a case of its
  // own.
  std::snprintf(buf, sizeof buf, "0x%x", static_cast<unsigned>(significand >> 60));
  text += buf;
  std::uint64_t fraction = significand & 0x0FFFFFFFFFFFFFFFull;
  if (fraction != 0) {
    // The 60 bits below the first digit are 15 hex digits; trailing zeros are dropped and leading
    // ones kept, as in Hex.
    int digits = 15;
    while ((fraction & 0xF) == 0) {
      fraction >>= 4;
      --digits;
    }
    std::snprintf(buf, sizeof buf, ".%0*llx", digits, static_cast<unsigned long long>(fraction));
    text += buf;
  }
  std::snprintf(buf, sizeof buf, "p%+d", exponent);
  return text + buf;
}

// Names the case at the start of its line, so that a difference between two outputs can be traced
// to its settings. The camera code is passed in as text and printed as it is; the caller must keep
// it in step with the cameras in s.
std::string Describe(const TRecordSettings &s, const std::string &cameras) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "v%d ts%d au%d/%d/%d n%" PRIu32 "/%d a%" PRIu32 "/%d cams[%s] ",
                s.Version, s.TvStandard, s.AudioEnabled ? 1 : 0, s.AudioMode, s.SamplingRate,
                s.NormalRecordRate, s.NormalRecordQuality, s.AlarmRecordRate, s.AlarmRecordQuality,
                cameras.c_str());
  std::string text = buf;
  // Only the input that belongs to the target is printed, the disk size or the wanted time. Days
  // go out in hex because neighbouring doubles, and 0 and -0, must stay distinguishable.
  if (s.Target == calc::ctRecordTime)
    text += "disk " + std::to_string(s.DiskSizeGB);
  else
    text += "days " + Hex(s.Days) + " hours " + std::to_string(s.Hours);
  return text;
}

// Runs one case and prints it as one line. A calc::Exception becomes the text of the line, so a
// failing case is compared like any other and the dump goes on; an exception of another type would
// end the program.
void PrintCalculation(const TRecordSettings &s, const std::string &cameras,
                      calc::DecimalSeparator separator = '.') {
  std::string line =
      "calc " + Describe(s, cameras) + " sep" + std::string(separator.Utf8()) + " => ";
  try {
    const calc::TCalculation r = calc::Calculate(s, separator);
    // The plan's figures and the finished texts are joined with bars, so that an empty text still
    // shows as a gap between two of them.
    line += "plan " + std::to_string(r.Plan.TotalRate) + "/" + std::to_string(r.Plan.ImageSize) +
            "/" + std::to_string(r.Plan.AudioRate) + "/" + std::to_string(r.Plan.DataRate) + " | " +
            r.Storage.DaysText + " | " + r.Storage.HoursText + " | " + r.Storage.DiskText + " | " +
            r.Storage.DiskLabel + " | " + r.Storage.HoursLabel + " |";
    for (const std::string &rate : r.CameraRateTexts)
      line += " " + rate;
  } catch (const calc::Exception &e) {
    line += std::string("error: ") + e.what();
  }
  std::puts(line.c_str());
}

// A small deterministic generator, so that both builds see the same inputs.
struct Lcg {
  // The fixed start value makes each new Lcg give the same sequence, so the lists drawn from
  // separate instances do not depend on each other or on the order of the sections.
  std::uint64_t state = 0x243F6A8885A308D3u;
  std::uint64_t Next() {
    // Unsigned arithmetic wraps modulo 2^64 by definition, so the overflow here is intended and
    // the same in every build.
    state = state * 6364136223846793005u + 1442695040888963407u;
    // The low bits of a generator with a power-of-two modulus repeat after short periods. Dropping
    // 11 of them leaves a value of 53 bits.
    return state >> 11;
  }
};

// PrintGrid picks from these three tables by remainder, with the lengths 11, 16 and 4 written out
// there. A changed table needs its divisor changed too, or the index misses entries or runs past
// the end.
const std::uint32_t kDisks[] = {0, 1, 10, 27, 500, 508, 1134, 4321, 12345, 65535, 99999};
const double kDays[] = {0,
                        0.5,
                        1,
                        2.75,
                        30,
                        32,
                        365,
                        0.1,
                        99999,
                        1e6,
                        1e15,
                        1e18,
                        -0.0,
                        0x1.93abf2747c9d2p+18,
                        0x1.93abf2747c9d3p+18,
                        1e307};
const int kHours[] = {0, 7, 12, 23};

// Nests versions, standards, both qualities, camera codes and targets in full: 2 x 2 x 4 x 4 x 18
// x 2 = 2304 cases. The other settings are not multiplied in but rotate with a running counter,
// which keeps the output small.
void PrintGrid() {
  std::size_t turn = 0;
  const struct {
    bool enabled;
    calc::TAudioMode mode;
    calc::TSamplingRate rate;
  } audios[] = {{false, calc::auMono, calc::sr22K},
                {true, calc::auStereo, calc::sr44K},
                {true, calc::auMono, calc::sr8K},
                {true, calc::auStereo, calc::sr22K}};
  // Rates are set without regard to the standard, so a PAL case can carry 60. The lengths 6 and 7
  // must match the remainders taken below.
  const std::uint32_t normalRates[] = {30, 25, 1, 0, 60, 13};
  const std::uint32_t alarmRates[] = {60, 50, 45, 20, 1, 31, 17};
  for (calc::TFirmwareVersion version : {calc::fv144A, calc::fv153AUp})
    for (calc::TTvStandard standard : {calc::tsNTSC, calc::tsPAL})
      for (int normalQuality = 0; normalQuality < 4; ++normalQuality)
        for (int alarmQuality = 0; alarmQuality < 4; ++alarmQuality)
          for (const char *code : kCameraCodes)
            for (calc::TCalcTarget target : {calc::ctRecordTime, calc::ctHddSize}) {
              // The counter moves before it is used, so the first case has turn 1: the second
              // audio entry, normal rate 25, alarm rate 50, 1 GB. It is never reset, so adding or
              // removing a case shifts the choices of all cases after it.
              ++turn;
              // Each case starts from fresh default settings, so nothing carries over from the one
              // before.
              TRecordSettings s = WithCameras(TRecordSettings{}, code);
              s.Version = version;
              s.TvStandard = standard;
              const auto &audio = audios[turn % 4];
              s.AudioEnabled = audio.enabled;
              s.AudioMode = audio.mode;
              s.SamplingRate = audio.rate;
              s.NormalRecordRate = normalRates[turn % 6];
              s.NormalRecordQuality = static_cast<calc::TRecordQuality>(normalQuality);
              s.AlarmRecordRate = alarmRates[turn % 7];
              s.AlarmRecordQuality = static_cast<calc::TRecordQuality>(alarmQuality);
              s.Target = target;
              s.DiskSizeGB = static_cast<std::int32_t>(kDisks[turn % 11]);
              s.Days = kDays[turn % 16];
              s.Hours = kHours[turn % 4];
              // Every fifth case uses the comma, and of the others every seventh the Arabic
              // separator; turn 35 divides by both and gets the comma.
              PrintCalculation(s, code, turn % 5 == 0 ? ',' : turn % 7 == 0 ? kArabic : '.');
            }
}

void PrintDiskAndDaysSweeps() {
  // Disk sizes over the whole typed range, at the defaults and at the
  // largest and smallest typed data rates.
  TRecordSettings most = WithCameras(TRecordSettings{}, "--");
  most.NormalRecordRate = 60;
  most.NormalRecordQuality = calc::rqBest;
  most.AudioEnabled = true;
  most.AudioMode = calc::auStereo;
  most.SamplingRate = calc::sr44K;
  TRecordSettings least;
  least.NormalRecordRate = 1;
  least.NormalRecordQuality = calc::rqBasic;
  // The name beside each base is only the label that goes into the printed line; it has to match
  // the cameras set in that base by hand.
  for (const auto &[base, name] :
       {std::pair{TRecordSettings{}, "-"}, std::pair{most, "--"}, std::pair{least, "-"}}) {
    // The step gives 81 sizes, 0 to 98960, and does not land on 99999, so the next loop adds that
    // end along with the largest 32-bit value and a negative size.
    for (std::int32_t gb = 0; gb <= 99999; gb += 1237) {
      TRecordSettings s = base;
      s.DiskSizeGB = gb;
      PrintCalculation(s, name);
    }
    for (std::int32_t gb : {99999, 2147483647, -1}) {
      TRecordSettings s = base;
      s.DiskSizeGB = gb;
      PrintCalculation(s, name);
    }
    // Days as typed (whole numbers) and as pasted (fractions, exponents).
    for (double days : {0.0,   1.0,   7.0,       31.0,      100.0,     999.0, 4321.0, 99999.0,
                        0.25,  1.5,   3.3068783, 12.345678, 1234.5678, 1e-5,  2.5e4,  5e5,
                        8.3e6, 1.2e9, 3.7e12,    4.4e16,    1e300,     -1.0,  -1e-20}) {
      for (int hours : {0, 1, 11, 23}) {
        TRecordSettings s = base;
        // From here the wanted time is the input and the disk size the result. The loops give 23 x
        // 4 = 92 cases for each base.
        s.Target = calc::ctHddSize;
        s.Days = days;
        s.Hours = hours;
        PrintCalculation(s, name);
      }
    }
  }
  // Zero data rate in both targets.
  TRecordSettings none;
  none.NormalRecordRate = 0;
  for (std::int32_t gb : {0, 1, 10}) {
    none.DiskSizeGB = gb;
    PrintCalculation(none, "-");
  }
  // The loop above ran with the default target; the last case asks for the disk size instead, with
  // the default days and hours.
  none.Target = calc::ctHddSize;
  PrintCalculation(none, "-");
}

// Collects the inputs for PrintNumberTexts: a hand-picked list, then 600 generated values. The
// order is fixed, so line n of one output belongs to line n of the other.
std::vector<double> AwkwardValues() {
  // Most decimal halves such as 0.15 have no exact double, while 0.125 and 0.375 do. Several hex
  // literals sit right at a limit: 0x1.3ffffffffffffp+3 is the double just below 10, and the pairs
  // near 0x1.999999999999ap+59 and 0x1.47ae147ae147bp+56 lie around 2^63/10 and 2^63/100, where
  // scaling by 10 or 100 reaches the end of the signed 64-bit range.
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.05,
                                0.15,
                                0.25,
                                0.35,
                                0.45,
                                0.55,
                                0.65,
                                0.75,
                                0.95,
                                1.75,
                                1.875,
                                3.375,
                                0.125,
                                0.375,
                                18.75,
                                97.65,
                                3.3068783,
                                3.3,
                                60.0 / 7,
                                50.0 / 3,
                                1.0 / 3,
                                2.0 / 3,
                                1.0 / 6,
                                1.0 / 7,
                                7.5,
                                30,
                                0.04,
                                0.005,
                                0.015,
                                1.005,
                                2.675,
                                123456.789,
                                0.0001,
                                0.00005,
                                0.000099999,
                                1e14,
                                1e15,
                                1e16,
                                999999999999999.0,
                                999999999999999.4,
                                123456789012345.6,
                                1.5e20,
                                -1.5e20,
                                1e100,
                                1e-300,
                                DBL_MAX,
                                DBL_MIN,
                                std::numeric_limits<double>::denorm_min(),
                                0x1.3ffffffffffffp+3,
                                0x1.fffffffffffffp-1,
                                0x1.c6bf52633ffffp+49,
                                0x1.a36e2eb1c432cp-14,
                                0x1.3c0ca428c61dep+0,
                                0x1.43a272d9e15dap-10,
                                0x1.845c89d2415e6p-12,
                                0x1.9999999999999p+59,
                                0x1.999999999999ap+59,
                                -0x1.999999999999ap+59,
                                -0x1.999999999999bp+59,
                                0x1.47ae147ae147ap+56,
                                0x1.47ae147ae147bp+56,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  Lcg lcg;
  // Random bit patterns over a wide range of magnitudes.
  for (int i = 0; i < 300; ++i) {
    const std::uint64_t mantissa = lcg.Next() & ((std::uint64_t{1} << 52) - 1);
    // The exponent runs from -20 to 69, so the magnitudes go from 2^-20 to just under 2^70. The
    // field stays between 1003 and 1092, which rules out zeros, subnormals, infinities and NaN.
    const std::uint64_t exponent = 1023 - 20 + lcg.Next() % 90;
    const std::uint64_t sign = (i % 7 == 0) ? std::uint64_t{1} << 63 : 0;
    // The three parts occupy separate bits, so joining them with or builds the double directly,
    // with no arithmetic that could round.
    values.push_back(calc::BitCast<double>(sign | (exponent << 52) | mantissa));
  }
  // Decimal-looking values with few digits, where halves are likely.
  for (int i = 0; i < 300; ++i) {
    const double n = static_cast<double>(lcg.Next() % 200000);
    // Eighths are exact in binary, so 3/8 = 0.375 is a true tie at two decimals. Hundredths and
    // thousandths are mostly inexact: 5/1000 only comes close to one, and its stored bits decide
    // the side.
    values.push_back(n / (i % 3 == 0 ? 1000 : i % 3 == 1 ? 100 : 8));
  }
  return values;
}

// Prints for each value its exact bits, its general text with both separators, its rounding at two
// powers and its camera rate text. The roundings and the rate catch their own errors, so one
// failure does not hide the other results on the line.
void PrintNumberTexts() {
  for (double v : AwkwardValues()) {
    // These calls stand outside any try: a calc::Exception from FormatGeneral would end the dump,
    // for the infinities and NaN in the list as well.
    std::string line =
        "num " + Hex(v) + " fg " + calc::FormatGeneral(v) + " fg, " + calc::FormatGeneral(v, ',');
    for (int power : {-1, -2}) {
      line += " r" + std::to_string(power) + " ";
      try {
        const double r = calc::RoundToDigits(v, power);
        // The hex shows a difference in the last bit of the rounded value, whatever the text
        // beside it makes of it.
        line += Hex(r) + " " + calc::FormatGeneral(r);
      } catch (const calc::Exception &e) {
        line += std::string("error: ") + e.what();
      }
    }
    // The lambda lets the try stand inside the expression: it returns either the rate text or the
    // error text, and the line goes on the same way.
    line += " rate " + [&]() -> std::string {
      try {
        return calc::FormatCameraRate(v);
      } catch (const calc::Exception &e) {
        return std::string("error: ") + e.what();
      }
    }();
    std::puts(line.c_str());
  }
}

// Feeds each float text to the parser with three separators, then the integer texts, then
// truncates generated extended values. Refused texts are part of the output, so their messages are
// compared too.
void PrintParsing() {
  const char *const floats[] = {"1",
                                "1.5",
                                " 1.5 ",
                                "+2",
                                "-2",
                                ".",
                                " . ",
                                "1.",
                                ".5",
                                "1e3",
                                "1E+3",
                                "12.5e-1",
                                "0.000001e6",
                                "1E",
                                "1e+",
                                "1e-",
                                "0E1000",
                                "0.1",
                                "0.3",
                                "1e-3",
                                "2.5e-3",
                                "1e22",
                                "1e23",
                                "9.9999999999999999",
                                "123456789012345678",
                                "99999999999999999999",
                                "0.30000000000000000000000001",
                                "3.14159265358979323846264338",
                                "1e-310",
                                "1E-400",
                                "1E-500",
                                "1E-4950",
                                "1E499",
                                "1e500",
                                "1E0500",
                                "1E1000",
                                "1E4932",
                                "1.1E4932",
                                "1E4933",
                                "1.2E4932",
                                "1E5000",
                                "1E10000",
                                "1E-5000",
                                "1E5001",
                                "",
                                " ",
                                "+",
                                "-",
                                "e5",
                                "abc",
                                "1a",
                                "INF",
                                "NAN",
                                "1 2",
                                "1..2",
                                "--1",
                                "1e5e5",
                                "\t1",
                                "0x10",
                                "1,5",
                                "1,000",
                                "99999",
                                "00001.2500",
                                "413359.78835978836",
                                "1e18",
                                "1e307",
                                "1.7976931348623157e308",
                                "1.7976931348623159e308",
                                "4.9e-324",
                                "2.4703282292062328e-324",
                                "123.456e-7",
                                "-0",
                                "-0.0e5"};
  for (const char *written : floats) {
    for (calc::DecimalSeparator separator :
         {calc::DecimalSeparator('.'), calc::DecimalSeparator(','), kArabic}) {
      // With the Arabic separator the text is written with it.
      std::string text = written;
      // Only the first point is replaced, so 1..2 keeps its second one. For the comma nothing is
      // rewritten: 1.5 is then read with a separator it does not contain, and 1,5 is the text that
      // matches.
      if (separator == kArabic)
        if (const size_t point = text.find('.'); point != std::string::npos)
          text.replace(point, 1, kArabic.Utf8());
      std::string line = "pf '" + text + "' sep" + std::string(separator.Utf8()) + " ";
      try {
        const calc::Extended v = calc::ParseFloat(text, separator);
        // The extended value is added to the line before it is narrowed. If StoreDouble throws,
        // the line shows the parsed value followed by the error, which tells that failure from one
        // in ParseFloat. 1E4932 is such a value: it fits the extended format but is far above the
        // largest double, about 1.8e308.
        line += HexExtended(v) + " ";
        const double d = calc::StoreDouble(v);
        line += Hex(d) + " " + calc::FormatGeneral(d, separator);
      } catch (const calc::Exception &e) {
        line += std::string("error: ") + e.what();
      }
      std::puts(line.c_str());
    }
  }
  // Beside signs, blanks and the hex prefixes, the texts surround the ends of the signed 32-bit
  // range: 2147483647 and -2147483648 and their neighbours one step outside, and in hex $80000000
  // and $FFFFFFFF, which fit 32 bits only as unsigned.
  const char *const integers[] = {
      "0",           "42",        " 42",        "42 ",        "+5",
      "-5",          "00012",     "2147483647", "2147483648", "-2147483648",
      "-2147483649", "$FFFFFFFF", "$80000000",  "$100000000", "$000000001",
      "x1F",         "X1f",       "0x1F",       "0X10",       "$",
      "0x",          "",          " ",          "12a",        "-$10",
      "99999",       "1e3"};
  for (const char *text : integers) {
    std::string line = std::string("pi '") + text + "' ";
    try {
      // Formatting the parsed number again shows what value was read, in one notation for decimal
      // and hex input.
      line += calc::FormatInteger(calc::ParseInteger(text));
    } catch (const calc::Exception &e) {
      line += std::string("error: ") + e.what();
    }
    std::puts(line.c_str());
  }
  Lcg lcg;
  // One billionth has no exact binary form, so this quotient is rounded, and so in general are the
  // products made with it below.
  const calc::Extended billionth = calc::Extended(1) / calc::Extended(1000000000);
  for (int i = 0; i < 100; ++i) {
    // Shifting left by 11 moves the 53 bits back to the top of the word, so that the signed value
    // can be negative and reach almost 2^63. Taken as they are, such values lie mostly far outside
    // 32 bits; a billionth of them is at most about 9.2e9, which falls on both sides of the limit
    // of about 2.1e9.
    const calc::Extended v = calc::Extended(static_cast<std::int64_t>(lcg.Next() << 11)) *
                             (i % 2 == 0 ? calc::Extended(1) : billionth);
    std::printf("trunc %s %" PRId32 "\n", HexExtended(v).c_str(), calc::TruncToInt32(v));
  }
}

} // namespace

int main() {
#ifdef _WIN32
  // The same bytes as on Linux: no "\r" before each "\n".
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // This has to come before the first calculation, so that all four sections run in the same
  // floating-point environment. The sections then print in a fixed order, which the byte-for-byte
  // comparison needs.
  calc::EnsureFloatEnvironment();
  PrintGrid();
  PrintDiskAndDaysSweeps();
  PrintNumberTexts();
  PrintParsing();
  return 0;
}
