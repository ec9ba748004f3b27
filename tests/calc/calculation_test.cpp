// One whole calculation as the Calculate command runs it: all texts of one
// press, errors that leave nothing behind, and a next press unaffected by an
// error before it.

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "calc/recording.h"
#include "fpu_state.h"
#include "test_support.h"

namespace {

using calc::TRecordSettings;
using calc_test::FailsWith;
using calc_test::WithCameras;

// The settings come in by value, so the caller's object stays as it was and one set of cameras can
// serve several cases. Setting the target is part of the job: a record-time calculation does not
// read the days, so a bad value in them would go unnoticed.
TRecordSettings DiskSizeTarget(TRecordSettings s, double days, int hours) {
  s.Target = calc::ctHddSize;
  s.Days = days;
  s.Hours = hours;
  return s;
}

struct CalculationCase {
  const char *name;
  TRecordSettings settings;
  char separator;
  // Filled by position: days, hours, disk size, disk label, hours label, margin. The quantity that
  // was not asked for has empty texts, and the margin appears a second time inside the label of
  // the quantity that was computed.
  calc::TStorageResult storage;
  std::vector<std::string> rates;
  std::uint32_t dataRate; // kB/s: images per second x kB per image + audio
};

// The expected numbers follow from the data rate. The default of 30 images x 28 kB is 840 kB/s, so
// 10 GB last 10,000,000 / 840 / 3600 = 3.307 hours, shown as 3.3. One day needs 86,400 s x 840 kB
// = 72.576 GB, shown as 72 because the disk text drops the fraction; the margin is 5% of the size,
// 3.6.
TEST(CalculateTest, AllTextsOfOnePress) {
  TRecordSettings otherTarget = DiskSizeTarget(TRecordSettings{}, 1, 0);
  // Neither of the two targets the other cases use. Its row expects the very texts of ctHddSize,
  // so a value that is not record time has to end up in the disk size branch.
  otherTarget.Target = static_cast<calc::TCalcTarget>(7);
  TRecordSettings negativeDaysUnread;
  // A negative number that is read raises EConvertError, as FailureCases shows. A case that
  // succeeds with one therefore proves that the field is not read for its target; the negative
  // disk size below works the same way.
  negativeDaysUnread.Days = -1;
  TRecordSettings negativeDiskUnread = DiskSizeTarget(TRecordSettings{}, 1, 0);
  negativeDiskUnread.DiskSizeGB = -1;

  const CalculationCase cases[] = {
      {"fresh window",
       TRecordSettings{},
       '.',
       {"0", "3.3", "", "GB(s)", "Hr(s) [+/- 0.2 Hr(s)]", "0.2"},
       {"30"},
       840},
      {"fresh window, disk size for 1 day",
       DiskSizeTarget(TRecordSettings{}, 1, 0),
       '.',
       {"", "", "72", "GB(s) [+/- 3.6 GB(s)]", "Hr(s)", "3.6"},
       {"30"},
       840},
      {"any other target is disk size",
       otherTarget,
       '.',
       {"", "", "72", "GB(s) [+/- 3.6 GB(s)]", "Hr(s)", "3.6"},
       {"30"},
       840},
      {"four cameras, CAM1 alarm-active",
       WithCameras("I---"),
       '.',
       {"0", "1.7", "", "GB(s)", "Hr(s) [+/- 0.1 Hr(s)]", "0.1"},
       {"30", "10", "10", "10"},
       1680},
      {"four cameras, mixed modes",
       WithCameras("ID-N"),
       '.',
       {"0", "1.7", "", "GB(s)", "Hr(s) [+/- 0.1 Hr(s)]", "0.1"},
       {"30", "15", "7.5", "7.5"},
       1680},
      {"four cameras, mixed modes, comma",
       WithCameras("ID-N"),
       ',',
       {"0", "1,7", "", "GB(s)", "Hr(s) [+/- 0,1 Hr(s)]", "0,1"},
       {"30", "15", "7,5", "7,5"},
       1680},
      {"sixteen cameras, disk size, comma",
       DiskSizeTarget(WithCameras("----------------"), 30, 12),
       ',',
       {"", "", "2213", "GB(s) [+/- 110,7 GB(s)]", "Hr(s)", "110,7"},
       std::vector<std::string>(16, "1,87"),
       840},
      {"seven exclusive, 1134 GB",
       [] {
         TRecordSettings s = WithCameras("XXXXXXX");
         // 1,134,000,000 kB / 960 / 3600 = 328.125 hours, which is 13 whole days and 16.125 hours.
         // The margin is 5% of all 328.125 hours, 16.4, and not of the hours left over after the
         // days.
         s.DiskSizeGB = 1134;
         s.AlarmRecordQuality = calc::rqStandard; // 60 x 16 = 960
         return s;
       }(),
       '.',
       {"13", "16.1", "", "GB(s)", "Hr(s) [+/- 16.4 Hr(s)]", "16.4"},
       std::vector<std::string>(7, "8.57"),
       960},
      {"days are not read for record time",
       negativeDaysUnread,
       '.',
       {"0", "3.3", "", "GB(s)", "Hr(s) [+/- 0.2 Hr(s)]", "0.2"},
       {"30"},
       840},
      {"disk size is not read for disk size",
       negativeDiskUnread,
       '.',
       {"", "", "72", "GB(s) [+/- 3.6 GB(s)]", "Hr(s)", "3.6"},
       {"30"},
       840},
  };
  for (const CalculationCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Declared outside the try block so that the checks below can read it. After an exception the
    // loop moves on, since comparing a result that was never filled would only add misleading
    // failures.
    calc::TCalculation r;
    try {
      r = calc::Calculate(c.settings, c.separator);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "failed: " << e.what();
      continue;
    }
    EXPECT_EQ(r.Storage.DaysText, c.storage.DaysText);
    EXPECT_EQ(r.Storage.HoursText, c.storage.HoursText);
    EXPECT_EQ(r.Storage.DiskText, c.storage.DiskText);
    EXPECT_EQ(r.Storage.DiskLabel, c.storage.DiskLabel);
    EXPECT_EQ(r.Storage.HoursLabel, c.storage.HoursLabel);
    EXPECT_EQ(r.Storage.MarginText, c.storage.MarginText);
    EXPECT_EQ(r.CameraRateTexts, c.rates);
    EXPECT_EQ(r.Plan.DataRate, c.dataRate);
  }
}

TEST(CalculateTest, PlanOfTheTypicalRequest) {
  // The interleaved first camera puts the alarm rate in effect: 60 images per second instead of
  // 30, and 60 x 28 kB = 1680 kB/s.
  const calc::TCalculation r = calc::Calculate(WithCameras("I---"));
  EXPECT_TRUE(r.Plan.AlarmInEffect);
  EXPECT_EQ(r.Plan.TotalRate, 60u);
  EXPECT_EQ(r.Plan.ImageSize, 28u);
  EXPECT_EQ(r.Plan.DataRate, 1680u);
}

// A count out of range is no error. 0 gives no rate texts, and 40 is held at 16 cameras, each with
// 30 / 16 = 1.875, shown as 1.87.
TEST(CalculateTest, CameraCountOutsideItsRange) {
  TRecordSettings none;
  none.CameraCount = 0;
  EXPECT_TRUE(calc::Calculate(none).CameraRateTexts.empty());
  TRecordSettings many;
  many.CameraCount = 40;
  EXPECT_EQ(calc::Calculate(many).CameraRateTexts, std::vector<std::string>(16, "1.87"));
}

struct FailureCase {
  const char *name;
  TRecordSettings settings;
  // A table row cannot store a type, so it stores a test for one: each row holds an instance of Is
  // for the class it expects.
  std::function<bool(const std::exception &)> isExpectedClass;
  const char *message;
};

// The pointer form of dynamic_cast gives null for another class instead of throwing, so a wrong
// class becomes a plain false. A class derived from E passes too.
template <class E>
bool Is(const std::exception &e) {
  return dynamic_cast<const E *>(&e) != nullptr;
}

std::vector<FailureCase> FailureCases() {
  TRecordSettings noRate;
  noRate.NormalRecordRate = 0;
  // Copied from the settings with rate 0, so the quotient becomes 0 / 0, an invalid operation.
  // With the default disk size it is a positive number over 0, a division by zero, and the two
  // must stay different errors.
  TRecordSettings noRateNoDisk = noRate;
  noRateNoDisk.DiskSizeGB = 0;
  TRecordSettings negativeDisk;
  negativeDisk.DiskSizeGB = -7;
  return {
      {"data rate 0", noRate, Is<calc::EZeroDivide>, "Floating point division by zero"},
      {"data rate 0 and disk size 0", noRateNoDisk, Is<calc::EInvalidOp>,
       "Invalid floating point operation"},
      {"negative disk size", negativeDisk, Is<calc::EConvertError>,
       "'-7' is not a valid disk size: it must not be negative"},
      {"negative days", DiskSizeTarget(TRecordSettings{}, -2.5, 0), Is<calc::EConvertError>,
       "'-2.5' is not a valid number of days: it must not be negative"},
      // The disk text is computed, the margin cannot be rounded: nothing is
      // returned.
      {"margin beyond rounding", DiskSizeTarget(TRecordSettings{}, 1e18, 0), Is<calc::EInvalidOp>,
       "Invalid floating point operation"},
      {"size beyond the double range", DiskSizeTarget(TRecordSettings{}, DBL_MAX, 23),
       Is<calc::EOverflow>, "Floating point overflow"},
  };
}

TEST(CalculateTest, FailuresReturnNothing) {
  for (const FailureCase &c : FailureCases()) {
    SCOPED_TRACE(c.name);
    try {
      calc::Calculate(c.settings);
      // Reached only if Calculate returns normally. An exception that is not a calc::Exception
      // passes the handler below; GoogleTest then reports it and the remaining cases do not run.
      ADD_FAILURE() << "no error";
    } catch (const calc::Exception &e) {
      EXPECT_TRUE(c.isExpectedClass(e)) << typeid(e).name();
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// The number quoted in the message is formatted like the other texts, so -2.5 appears with the
// comma the caller passed.
TEST(CalculateTest, NegativeDaysMessageUsesTheSeparator) {
  EXPECT_TRUE(FailsWith<calc::EConvertError>(
      [] { calc::Calculate(DiskSizeTarget(TRecordSettings{}, -2.5, 0), ','); },
      "'-2,5' is not a valid number of days: it must not be negative"));
}

TEST(CalculateTest, AnErrorLeavesTheNextCalculationUnaffected) {
  const TRecordSettings next = WithCameras("ID-N");
  const TRecordSettings nextDisk = DiskSizeTarget(WithCameras("ID-N"), 30, 12);
  // Both targets are calculated before the first failure of this test, so the later results are
  // compared with texts that none of these errors can have influenced.
  const calc::TCalculation before = calc::Calculate(next);
  const calc::TCalculation beforeDisk = calc::Calculate(nextDisk);
  const calc_test::FpuState fpu = calc_test::CurrentFpuState();

  std::vector<std::pair<std::string, std::function<void()>>> failing;
  // The lambda copies the settings because the vector returned by FailureCases lives only as long
  // as this loop, while the calls are made in the next one.
  for (const FailureCase &c : FailureCases())
    failing.emplace_back(c.name, [s = c.settings] { calc::Calculate(s); });
  failing.emplace_back("unreadable days", [] { calc::ParseFloat("1x"); });
  failing.emplace_back("days beyond extended", [] { calc::ParseFloat("1E4933"); });
  failing.emplace_back("unreadable disk", [] { calc::ParseInteger("$100000000"); });
  // 1e500 fits the extended range but not that of a double, which ends near 1.8e308, so the error
  // is expected from storing the value and not from reading it.
  failing.emplace_back("storing 1e500", [] { calc::StoreDouble(calc::ParseFloat("1e500")); });
  failing.emplace_back("rounding NaN",
                       [] { calc::RoundToDigits(std::numeric_limits<double>::quiet_NaN(), -1); });

  for (const auto &[name, fail] : failing) {
    SCOPED_TRACE(name);
    EXPECT_THROW(fail(), calc::Exception);
    // Compared before EnsureFloatEnvironment is called: on the x87 path that call restores a
    // changed state itself and would hide the damage. Its result is true when nothing had to be
    // restored.
    EXPECT_TRUE(calc_test::CurrentFpuState() == fpu);
    EXPECT_TRUE(calc::EnsureFloatEnvironment());
    for (const auto &[settings, expected] :
         {std::pair{next, before}, std::pair{nextDisk, beforeDisk}}) {
      const calc::TCalculation after = calc::Calculate(settings);
      EXPECT_EQ(after.Storage.DaysText, expected.Storage.DaysText);
      EXPECT_EQ(after.Storage.HoursText, expected.Storage.HoursText);
      EXPECT_EQ(after.Storage.DiskText, expected.Storage.DiskText);
      EXPECT_EQ(after.Storage.DiskLabel, expected.Storage.DiskLabel);
      EXPECT_EQ(after.Storage.HoursLabel, expected.Storage.HoursLabel);
      EXPECT_EQ(after.Storage.MarginText, expected.Storage.MarginText);
      EXPECT_EQ(after.CameraRateTexts, expected.CameraRateTexts);
    }
  }
  // And those texts are the right ones.
  EXPECT_EQ(before.Storage.HoursText, "1.7");
  // 1680 kB/s over 30 days and 12 hours, which is 732 hours, makes 4,427,136,000 kB, so 4427 GB
  // with a margin of 221.4. Without fixed values, results that are equal but wrong would pass.
  EXPECT_EQ(beforeDisk.Storage.DiskText, "4427");
  EXPECT_EQ(beforeDisk.Storage.DiskLabel, "GB(s) [+/- 221.4 GB(s)]");
}

TEST(CalculateTest, PressingTwiceGivesTheSameTexts) {
  const TRecordSettings s = WithCameras("XI-D");
  const calc::TCalculation first = calc::Calculate(s);
  const calc::TCalculation second = calc::Calculate(s);
  EXPECT_EQ(first.Storage.DaysText, second.Storage.DaysText);
  EXPECT_EQ(first.Storage.HoursText, second.Storage.HoursText);
  EXPECT_EQ(first.Storage.HoursLabel, second.Storage.HoursLabel);
  EXPECT_EQ(first.CameraRateTexts, second.CameraRateTexts);
  // The exclusive camera takes its 30 and leaves 0 to the others. The extra parentheses keep the
  // commas of the braced list from being read as separate macro arguments.
  EXPECT_EQ(first.CameraRateTexts, (std::vector<std::string>{"30", "0", "0", "0"}));
}

} // namespace
