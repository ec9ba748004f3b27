// Record time of a disk and disk size of a recording time, with their error
// margins. Expected texts were worked out with exact rational arithmetic
// following the extended-precision steps, rounding every named value to a
// double.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "calc/recording.h"
#include "test_support.h"

namespace {

using calc::TRecordSettings;
using calc_test::FailsWith;
using calc_test::WithCameras;

// The data rate of these settings is 840, as the 1134 GB row shows: 1134 x 1000000 / (840 x 3600)
// is exactly 375 hours. One hour therefore takes 3.024 GB and one day 72.576 GB, from which most
// expected texts below can be followed.
TRecordSettings Defaults() { return TRecordSettings{}; }

TRecordSettings PalStereo44() {
  TRecordSettings s;
  s.TvStandard = calc::tsPAL;
  s.NormalRecordRate = 25;
  s.AudioEnabled = true;
  s.AudioMode = calc::auStereo;
  s.SamplingRate = calc::sr44K;
  return s; // data rate 25 x 28 + 88 = 788
}

// Takes plain integers so that a row can also pass values without an enumerator, such as quality 7
// or version 5. The settings arrive by value, so the caller's own object stays as it was.
TRecordSettings AlarmQuality(TRecordSettings s, int quality, int version) {
  s.AlarmRecordQuality = static_cast<calc::TRecordQuality>(quality);
  s.Version = static_cast<calc::TFirmwareVersion>(version);
  return s;
}

TRecordSettings Normal(int rate, calc::TRecordQuality quality) {
  TRecordSettings s;
  s.NormalRecordRate = rate;
  s.NormalRecordQuality = quality;
  return s;
}

// Works out as 60 x 40 + 88. The 40 for one picture at rqBest can be read from the row Normal(10,
// rqBest) with its data rate of 400, and the 88 is the stereo sound at sr44K.
TRecordSettings MostData() {
  TRecordSettings s = WithCameras("--");
  s.NormalRecordRate = 60;
  s.NormalRecordQuality = calc::rqBest;
  s.AudioEnabled = true;
  s.AudioMode = calc::auStereo;
  s.SamplingRate = calc::sr44K;
  return s; // data rate 2488
}

TRecordSettings AudioOnly(calc::TAudioMode mode, calc::TSamplingRate rate) {
  TRecordSettings s;
  // A record rate of 0 removes the picture part, so the sound alone makes up the data rate: 8 for
  // mono at sr8K and 88 for stereo at sr44K.
  s.NormalRecordRate = 0;
  s.AudioEnabled = true;
  s.AudioMode = mode;
  s.SamplingRate = rate;
  return s;
}

// The factor is 0.2 just for alarm quality Basic on a version other than fv144A. The other
// combinations listed, among them the qualities 7 and -1, which have no enumerator, give 0.05.
TEST(MarginFactorTest, FollowsTheAlarmQualityAndFirmware) {
  const struct {
    int quality;
    int version;
    double factor;
  } cases[] = {
      {calc::rqBasic, calc::fv153AUp, 0.2},
      {calc::rqBasic, calc::fv144A, 0.05},
      {calc::rqBest, calc::fv153AUp, 0.05},
      {calc::rqHigh, calc::fv153AUp, 0.05},
      {calc::rqStandard, calc::fv153AUp, 0.05},
      {calc::rqHigh, calc::fv144A, 0.05},
      {calc::rqBasic, 5, 0.2}, // any other version is 1.53A & Up
      {7, calc::fv153AUp, 0.05},
      {-1, calc::fv153AUp, 0.05},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "quality " << c.quality << " version " << c.version);
    // An exact comparison of doubles. It holds because the factor is expected to be the very
    // double of the literal, not the outcome of a calculation.
    EXPECT_EQ(calc::MarginFactor(AlarmQuality(Defaults(), c.quality, c.version)), c.factor);
  }
  // The normal quality does not matter, even with no alarm in effect.
  TRecordSettings s = Defaults();
  // The alarm quality keeps its default here. If the factor were taken from the normal quality,
  // the result would be 0.2.
  s.NormalRecordQuality = calc::rqBasic;
  EXPECT_EQ(calc::MarginFactor(s), 0.05);
}

struct RecordTimeCase {
  const char *name;
  TRecordSettings settings;
  // As wide as the setting itself, so that a row can go up to 2147483647 GB, far beyond the
  // largest typed size of 99999.
  std::int32_t diskGB;
  const char *days;
  const char *hours;
  // Just the number. The test puts it into the complete label, so the wording around it is checked
  // in a single place.
  const char *margin;
};

TRecordSettings WithDisk(TRecordSettings s, std::int32_t gb) {
  s.DiskSizeGB = gb;
  return s;
}

TEST(ComputeRecordTimeTest, DaysHoursAndMargin) {
  // 500 GB at 788 last 500 x 1000000 / (788 x 3600) = 176.26 hours: 7 whole days and 8.26 hours,
  // shown as 8.3, with a margin of 5 percent, 8.8. The whole days are cut off before rounding, so
  // 508 GB at 840, 167.99 hours, give 6 days and "24" rather than 7 days and 0. In the last row
  // the whole days wrap to 3106891850 - 2^32 = -1188075446.
  const RecordTimeCase cases[] = {
      {"defaults", Defaults(), 10, "0", "3.3", "0.2"},
      {"PAL stereo 44K (788)", PalStereo44(), 500, "7", "8.3", "8.8"},
      {"alarm quality Basic, no alarm", AlarmQuality(Defaults(), calc::rqBasic, calc::fv153AUp), 10,
       "0", "3.3", "0.7"},
      {"alarm quality Basic on 1.44A (data rate 960)",
       AlarmQuality(Defaults(), calc::rqBasic, calc::fv144A), 10, "0", "2.9", "0.1"},
      {"alarm quality Basic, other version", AlarmQuality(Defaults(), calc::rqBasic, 5), 10, "0",
       "3.3", "0.7"},
      {"unlisted alarm quality", AlarmQuality(Defaults(), 7, calc::fv153AUp), 10, "0", "3.3",
       "0.2"},
      // Remainder rounded after the whole days are taken off.
      {"remainder shows 24", Defaults(), 508, "6", "24", "8.4"},
      // Exactly 375 hours; margin 18.75 rounds down.
      {"1134 GB", Defaults(), 1134, "15", "15", "18.7"},
      // Exactly 18.75 hours.
      {"data rate 400", Normal(10, calc::rqBest), 27, "0", "18.7", "0.9"},
      {"one interleaved alarm of four (1680)", WithCameras("I---"), 10, "0", "1.7", "0.1"},
      {"mixed alarm modes (1680)", WithCameras("ID-N"), 10, "0", "1.7", "0.1"},
      {"zero disk", Defaults(), 0, "0", "0", "0"},
      {"one GB", Defaults(), 1, "0", "0.3", "0"},
      {"largest typed disk, smallest data rate (11)", Normal(1, calc::rqBasic), 99999, "105217",
       "19.3", "126261.4"},
      {"largest typed disk, largest data rate", MostData(), 99999, "465", "4.6", "558.2"},
      {"audio only (8)", AudioOnly(calc::auMono, calc::sr8K), 1, "1", "10.7", "1.7"},
      // Pasted size: 3106891850 whole days wrap to a negative 32-bit value,
      // and so does 24 times it.
      {"largest disk at data rate 8", AudioOnly(calc::auMono, calc::sr8K), 2147483647,
       "-1188075446", "73014444041.7", "3728270220.5"},
  };
  for (const RecordTimeCase &c : cases) {
    SCOPED_TRACE(c.name);
    const TRecordSettings s = WithDisk(c.settings, c.diskGB);
    const calc::TRatePlan plan = calc::ComputeRatePlan(s);
    calc::TStorageResult r;
    // An exception is turned into a failure of this one row, and continue passes over the checks,
    // for which r holds no result. The remaining rows still run.
    try {
      r = calc::ComputeRecordTime(s, plan);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
      continue;
    }
    EXPECT_EQ(r.DaysText, c.days);
    EXPECT_EQ(r.HoursText, c.hours);
    EXPECT_EQ(r.DiskLabel, "GB(s)");
    // In this direction the margin belongs to the time, so it stands in the hours label. The disk
    // label stays plain and the disk text empty, the reverse of ComputeDiskSize.
    EXPECT_EQ(r.HoursLabel, std::string("Hr(s) [+/- ") + c.margin + " Hr(s)]");
    EXPECT_EQ(r.DiskText, "");
  }
}

TEST(ComputeRecordTimeTest, DecimalSeparator) {
  const TRecordSettings s = WithDisk(Defaults(), 10);
  // The separator has to reach both numbers: the hours, 10 / 3.024 = 3.3, and the margin inside
  // the label.
  const calc::TStorageResult r = calc::ComputeRecordTime(s, calc::ComputeRatePlan(s), ',');
  EXPECT_EQ(r.DaysText, "0");
  EXPECT_EQ(r.HoursText, "3,3");
  EXPECT_EQ(r.HoursLabel, "Hr(s) [+/- 0,2 Hr(s)]");
}

TEST(ComputeRecordTimeTest, ZeroDataRate) {
  TRecordSettings s = Defaults();
  s.NormalRecordRate = 0; // no entry selected, audio off, no alarm
  const calc::TRatePlan plan = calc::ComputeRatePlan(s);
  // Stops the test if the rate is not 0, since the failures expected below arise from dividing by
  // it.
  ASSERT_EQ(plan.DataRate, 0u);
  s.DiskSizeGB = 10;
  EXPECT_TRUE(FailsWith<calc::EZeroDivide>([&] { calc::ComputeRecordTime(s, plan); },
                                           "Floating point division by zero"));
  // The kind of failure depends on the dividend: 10 / 0 is a division by zero, whereas 0 / 0 is an
  // invalid operation. An empty disk is therefore no way round the error.
  s.DiskSizeGB = 0;
  EXPECT_TRUE(FailsWith<calc::EInvalidOp>([&] { calc::ComputeRecordTime(s, plan); },
                                          "Invalid floating point operation"));
  // An unlisted quality gives image size 0 and the same failure.
  TRecordSettings q = WithDisk(Defaults(), 99999);
  // No enumerator has to exist for this value. The record rate keeps its default, so the data rate
  // becomes 0 through the image size and not through the rate.
  q.NormalRecordQuality = static_cast<calc::TRecordQuality>(4);
  EXPECT_TRUE(
      FailsWith<calc::EZeroDivide>([&] { calc::ComputeRecordTime(q, calc::ComputeRatePlan(q)); },
                                   "Floating point division by zero"));
}

// The message quotes the number as it was given. The smallest 32-bit value is included because it
// has no positive counterpart in that type, so negating it to print the digits would overflow.
TEST(ComputeRecordTimeTest, NegativeDiskSizeIsRefused) {
  const struct {
    std::int32_t gb;
    const char *message;
  } cases[] = {
      {-1, "'-1' is not a valid disk size: it must not be negative"},
      {-10, "'-10' is not a valid disk size: it must not be negative"},
      {-2147483647 - 1, "'-2147483648' is not a valid disk size: it must not be negative"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.gb);
    TRecordSettings s = WithDisk(Defaults(), c.gb);
    EXPECT_TRUE(FailsWith<calc::EConvertError>(
        [&] { calc::ComputeRecordTime(s, calc::ComputeRatePlan(s)); }, c.message));
    // Refused before anything is computed: also with a data rate of 0.
    s.NormalRecordRate = 0;
    EXPECT_TRUE(FailsWith<calc::EConvertError>(
        [&] { calc::ComputeRecordTime(s, calc::ComputeRatePlan(s)); }, c.message));
  }
}

struct DiskSizeCase {
  const char *name;
  TRecordSettings settings;
  // A double, since fractions of a day are accepted: 2.75 days and 5 hours are 71 hours, or 214.7
  // GB at 840.
  double days;
  int hours;
  // The size as text, cut to whole gigabytes and not rounded: 72.576 gives "72". Sizes above
  // 30000000 appear as "> 30000000" instead.
  const char *disk;
  const char *margin;
};

TRecordSettings WithTime(TRecordSettings s, double days, int hours) {
  // Selects the calculation of the disk size. The helpers for the record time leave Target at its
  // default.
  s.Target = calc::ctHddSize;
  s.Days = days;
  s.Hours = hours;
  return s;
}

TEST(ComputeDiskSizeTest, GigabytesAndMargin) {
  TRecordSettings pal = Defaults();
  pal.TvStandard = calc::tsPAL;
  pal.NormalRecordRate = 25; // data rate 700
  // 30 days and 12 hours are 732 hours x 3.024 = 2213.568 GB, shown as 2213, while the margin of 5
  // percent comes from the uncut size: 110.68, shown as 110.7. The limit itself still counts as a
  // number, and the text changes directly above it. The three days values around it are adjacent
  // doubles, written in hexadecimal because they differ just in the last bit.
  const DiskSizeCase cases[] = {
      {"defaults, 1 day", Defaults(), 1, 0, "72", "3.6"},
      {"30 days 12 hours", Defaults(), 30, 12, "2213", "110.7"},
      {"alarm quality Basic, no alarm", AlarmQuality(Defaults(), calc::rqBasic, calc::fv153AUp), 1,
       0, "72", "14.5"},
      {"alarm quality Basic on 1.44A (960)", AlarmQuality(Defaults(), calc::rqBasic, calc::fv144A),
       1, 0, "82", "4.1"},
      // Size exactly 1953; the stored margin lies just above 97.65.
      {"PAL 32 days 7 hours", pal, 32, 7, "1953", "97.7"},
      {"largest typed values", MostData(), 99999, 23, "21496311", "1074815.6"},
      {"half a day", Defaults(), 0.5, 0, "36", "1.8"},
      {"a tenth of a day", Defaults(), 0.1, 0, "7", "0.4"},
      {"2.75 days 5 hours", Defaults(), 2.75, 5, "214", "10.7"},
      {"23 hours", Defaults(), 0, 23, "69", "3.5"},
      {"nothing", Defaults(), 0, 0, "0", "0"},
      {"negative zero days", Defaults(), -0.0, 0, "0", "0"},
      {"audio only (88)", AudioOnly(calc::auStereo, calc::sr44K), 1, 0, "7", "0.4"},
      {"data rate 0", Normal(0, calc::rqHigh), 1, 0, "0", "0"},
      // Pasted days: above the threshold, margin from the untruncated size.
      {"a million days", Defaults(), 1e6, 0, "> 30000000", "3628800"},
      {"1e15 days", Defaults(), 1e15, 0, "> 30000000", "3.6288E15"},
      // Days giving a size of exactly 30,000,000 and its two neighbours.
      {"size exactly 30000000", Defaults(), 0x1.93abf2747c9d2p+18, 0, "30000000", "1500000"},
      {"size just above 30000000", Defaults(), 0x1.93abf2747c9d3p+18, 0, "> 30000000", "1500000"},
      {"size just below 30000000", Defaults(), 0x1.93abf2747c9d1p+18, 0, "29999999", "1500000"},
  };
  for (const DiskSizeCase &c : cases) {
    SCOPED_TRACE(c.name);
    const TRecordSettings s = WithTime(c.settings, c.days, c.hours);
    calc::TStorageResult r;
    try {
      // The rate plan is computed inside the try block here, so an exception from it is reported
      // for the row as well.
      r = calc::ComputeDiskSize(s, calc::ComputeRatePlan(s));
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
      continue;
    }
    EXPECT_EQ(r.DiskText, c.disk);
    EXPECT_EQ(r.HoursLabel, "Hr(s)");
    // The margin now belongs to the size and moves to the disk label, while the texts for days and
    // hours stay empty.
    EXPECT_EQ(r.DiskLabel, std::string("GB(s) [+/- ") + c.margin + " GB(s)]");
    EXPECT_EQ(r.DaysText, "");
    EXPECT_EQ(r.HoursText, "");
  }
}

TEST(ComputeDiskSizeTest, DecimalSeparator) {
  const TRecordSettings s = WithTime(Defaults(), 1, 0);
  const calc::TStorageResult r = calc::ComputeDiskSize(s, calc::ComputeRatePlan(s), ',');
  // A whole number of gigabytes contains no separator, so the comma shows up in the margin alone.
  EXPECT_EQ(r.DiskText, "72");
  EXPECT_EQ(r.DiskLabel, "GB(s) [+/- 3,6 GB(s)]");
}

TEST(ComputeDiskSizeTest, PastedDaysBeyondTheArithmetic) {
  // The margin 3.6e18 divided by 0.1 leaves the 64-bit range.
  const TRecordSettings huge = WithTime(Defaults(), 1e18, 0);
  // 3.6288e18 / 0.1 is about 3.6e19, while a signed 64-bit integer ends near 9.2e18. With 1e17
  // days the quotient is 3.6e18 and fits.
  EXPECT_TRUE(
      FailsWith<calc::EInvalidOp>([&] { calc::ComputeDiskSize(huge, calc::ComputeRatePlan(huge)); },
                                  "Invalid floating point operation"));
  // One power of ten less still rounds.
  const TRecordSettings large = WithTime(Defaults(), 1e17, 0);
  EXPECT_EQ(calc::ComputeDiskSize(large, calc::ComputeRatePlan(large)).DiskLabel,
            "GB(s) [+/- 3.6288E17 GB(s)]");
  // Sizes beyond the double range.
  for (double days : {1e307, DBL_MAX}) {
    SCOPED_TRACE(days);
    const TRecordSettings s = WithTime(Defaults(), days, 0);
    EXPECT_TRUE(FailsWith<calc::EOverflow>(
        [&] { calc::ComputeDiskSize(s, calc::ComputeRatePlan(s)); }, "Floating point overflow"));
  }
}

// Minus zero is not refused: the row "negative zero days" in the table of sizes expects the result
// 0. The tiny -1e-300 shows that the limit is zero itself, without a tolerance.
TEST(ComputeDiskSizeTest, NegativeDaysAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double days;
    // Also used for the number quoted in the message, so -1.5 with a comma has to read '-1,5'.
    char separator;
    const char *message;
  } cases[] = {
      {-1, '.', "'-1' is not a valid number of days: it must not be negative"},
      {-0.5, '.', "'-0.5' is not a valid number of days: it must not be negative"},
      {-1.5, ',', "'-1,5' is not a valid number of days: it must not be negative"},
      {-1e-300, '.', "'-1E-300' is not a valid number of days: it must not be negative"},
      {-inf, '.', "'-INF' is not a valid number of days: it must not be negative"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message);
    TRecordSettings s = WithTime(Defaults(), c.days, 0);
    EXPECT_TRUE(FailsWith<calc::EConvertError>(
        [&] { calc::ComputeDiskSize(s, calc::ComputeRatePlan(s), c.separator); }, c.message));
    s.NormalRecordRate = 0; // refused before anything is computed
    EXPECT_TRUE(FailsWith<calc::EConvertError>(
        [&] { calc::ComputeDiskSize(s, calc::ComputeRatePlan(s), c.separator); }, c.message));
  }
}

} // namespace
