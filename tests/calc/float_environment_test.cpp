// The floating-point environment. On the x87 path: the start-up check of the
// unit, 64-bit significand, round-to-nearest and every fault masked. With the
// integer model: no state of the unit matters, and none is changed.

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <vector>

#include "calc/recording.h"
#include "fpu_state.h"
#include "test_support.h"

namespace {

using namespace calc_test;

// Each test leaves the unit's environment as it found it.
class KeepsFloatEnvironment : public ::testing::Test {
protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

  std::fenv_t saved_;
};

#if RC_EXTENDED_X87

class FloatEnvironmentTest : public KeepsFloatEnvironment {};

TEST_F(FloatEnvironmentTest, TheTestRunnerStartsInTheRequiredState) {
  EXPECT_TRUE(calc::EnsureFloatEnvironment());
  EXPECT_EQ(X87ControlWord() & kX87PrecisionMask, kX87PrecisionMask);
  EXPECT_EQ(X87ControlWord() & kX87RoundingMask, 0);
  EXPECT_EQ(SseControl() & kSseRoundingMask, 0u);
}

TEST_F(FloatEnvironmentTest, RestoresExtendedPrecision) {
  const std::uint16_t before = X87ControlWord();
  SetX87ControlWord((before & ~kX87PrecisionMask) | 0x0200); // 53-bit
  EXPECT_FALSE(calc::EnsureFloatEnvironment());
  EXPECT_EQ(X87ControlWord(), before);
  EXPECT_TRUE(calc::EnsureFloatEnvironment());
  // With the precision back, halves exact in base 2 round down again.
  EXPECT_EQ(calc::FormatCameraRate(1.875), "1.87");
}

TEST_F(FloatEnvironmentTest, RestoresRoundToNearest) {
  const FpuState before = CurrentFpuState();
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(std::fesetround(mode), 0);
    EXPECT_FALSE(calc::EnsureFloatEnvironment());
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_TRUE(CurrentFpuState() == before);
  }
}

#if defined(__SSE__)
// Double arithmetic rounds by the SSE control register, which can be changed
// apart from the x87 unit.
TEST_F(FloatEnvironmentTest, RestoresSseRoundToNearest) {
  _mm_setcsr(_mm_getcsr() | kSseRoundingMask); // toward zero
  EXPECT_FALSE(calc::EnsureFloatEnvironment());
  EXPECT_EQ(_mm_getcsr() & kSseRoundingMask, 0u);
}
#endif

// A library loaded into the process may unmask a fault; the calculation
// would then trap where it expects an infinity or a NaN to check. Each fault
// is unmasked alone (no operation runs while it is), on each unit.
TEST_F(FloatEnvironmentTest, MasksAnUnmaskedFault) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (std::uint16_t fault = 1; fault < kX87ExceptionMasks; fault <<= 1) {
    SCOPED_TRACE(fault);
    SetX87ControlWord(static_cast<std::uint16_t>(X87ControlWord() & ~fault));
    EXPECT_FALSE(calc::EnsureFloatEnvironment());
    EXPECT_EQ(X87ControlWord() & kX87ExceptionMasks, kX87ExceptionMasks);
  }
#if defined(__SSE__)
  for (std::uint32_t fault = 0x80; fault < kSseExceptionMasks; fault <<= 1) {
    SCOPED_TRACE(fault);
    _mm_setcsr(_mm_getcsr() & ~fault);
    EXPECT_FALSE(calc::EnsureFloatEnvironment());
    EXPECT_EQ(_mm_getcsr() & kSseExceptionMasks, kSseExceptionMasks);
  }
#endif
  EXPECT_TRUE(calc::EnsureFloatEnvironment());
}

#else // the integer model

// Settings whose texts hang on the rounding of the extended quotient and of
// the stored doubles; the expected texts follow from the rules (ties to even
// in extended precision, factor just above 0.1 and 0.01).
struct TextCase {
  const char *name;
  calc::TRecordSettings settings;
  std::vector<std::string> texts; // days or disk, hours, hours label, disk label, camera rates
};

calc::TRecordSettings DiskSize(calc::TRecordSettings s, double days, int hours) {
  s.Target = calc::ctHddSize;
  s.Days = days;
  s.Hours = hours;
  return s;
}

calc::TRecordSettings Pal() {
  calc::TRecordSettings s;
  s.TvStandard = calc::tsPAL;
  s.NormalRecordRate = 25;
  return s;
}

calc::TRecordSettings RecordTime(calc::TRecordSettings s, int gigabytes) {
  s.DiskSizeGB = gigabytes;
  return s;
}

calc::TRecordSettings AlarmRate(calc::TRecordSettings s, std::uint32_t rate) {
  s.AlarmRecordRate = rate;
  return s;
}

std::vector<TextCase> TextCases() {
  return {
      {"defaults_10GB",
       calc::TRecordSettings{},
       {"0", "3.3", "Hr(s) [+/- 0.2 Hr(s)]", "GB(s)", "30"}},
      {"defaults_1134GB",
       RecordTime({}, 1134),
       {"15", "15", "Hr(s) [+/- 18.7 Hr(s)]", "GB(s)", "30"}},
      {"pal_32_days_7_hours",
       DiskSize(Pal(), 32, 7),
       {"1953", "", "Hr(s)", "GB(s) [+/- 97.7 GB(s)]", "25"}},
      {"sixteen_cameras_at_30",
       WithCameras("----------------"),
       {"0",     "3.3",  "Hr(s) [+/- 0.2 Hr(s)]",
        "GB(s)", "1.87", "1.87",
        "1.87",  "1.87", "1.87",
        "1.87",  "1.87", "1.87",
        "1.87",  "1.87", "1.87",
        "1.87",  "1.87", "1.87",
        "1.87",  "1.87"}},
      {"seven_exclusive",
       WithCameras("XXXXXXX"),
       {"0", "1.7", "Hr(s) [+/- 0.1 Hr(s)]", "GB(s)", "8.57", "8.57", "8.57", "8.57", "8.57",
        "8.57", "8.57"}},
      {"three_interleaved_at_50",
       WithCameras(AlarmRate({}, 50), "III"),
       {"0", "2", "Hr(s) [+/- 0.1 Hr(s)]", "GB(s)", "16.67", "16.67", "16.67"}},
  };
}

std::vector<std::string> Texts(const calc::TRecordSettings &s) {
  const calc::TCalculation r = calc::Calculate(s);
  std::vector<std::string> texts = {s.Target == calc::ctRecordTime ? r.Storage.DaysText
                                                                   : r.Storage.DiskText,
                                    r.Storage.HoursText, r.Storage.HoursLabel, r.Storage.DiskLabel};
  texts.insert(texts.end(), r.CameraRateTexts.begin(), r.CameraRateTexts.end());
  return texts;
}

class IntegerModelEnvironmentTest : public KeepsFloatEnvironment {};

TEST_F(IntegerModelEnvironmentTest, NothingToSetAndNothingChanged) {
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  const FpuState before = CurrentFpuState();
  EXPECT_TRUE(calc::EnsureFloatEnvironment());
  EXPECT_TRUE(CurrentFpuState() == before);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
}

// Every rounding mode of the unit (and on x86 a 53-bit x87 precision) gives
// the texts of the rules, and a calculation leaves the mode as it was.
TEST_F(IntegerModelEnvironmentTest, TextsDoNotDependOnTheRoundingMode) {
  const struct {
    const char *name;
    int mode;
  } modes[] = {{"nearest", FE_TONEAREST},
               {"upward", FE_UPWARD},
               {"downward", FE_DOWNWARD},
               {"toward_zero", FE_TOWARDZERO}};
  for (const auto &m : modes) {
    ASSERT_EQ(std::fesetround(m.mode), 0);
#if defined(__x86_64__) || defined(__i386__)
    SetX87ControlWord(static_cast<std::uint16_t>((X87ControlWord() & ~kX87PrecisionMask) | 0x0200));
#endif
    const FpuState before = CurrentFpuState();
    for (const TextCase &c : TextCases()) {
      SCOPED_TRACE(std::string(m.name) + " " + c.name);
      EXPECT_EQ(Texts(c.settings), c.texts);
    }
    EXPECT_TRUE(CurrentFpuState() == before);
  }
}

#endif

} // namespace
