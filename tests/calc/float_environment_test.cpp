// The start-up check of the floating-point unit: 64-bit significand and
// round-to-nearest, with the fault masks left as they are.

#include <gtest/gtest.h>

#include <cfenv>

#include "calc/recording.h"
#include "fpu_state.h"

namespace {

using namespace calc_test;

class FloatEnvironmentTest : public ::testing::Test {
protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

  std::fenv_t saved_;
};

TEST_F(FloatEnvironmentTest, TheTestRunnerStartsInTheRequiredState) {
  EXPECT_TRUE(calc::EnsureFloatEnvironment());
  EXPECT_EQ(X87ControlWord() & kX87PrecisionMask, kX87PrecisionMask);
  EXPECT_EQ(X87ControlWord() & kX87RoundingMask, 0);
  EXPECT_EQ(_mm_getcsr() & kSseRoundingMask, 0u);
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

// Double arithmetic rounds by the SSE control register, which can be changed
// apart from the x87 unit.
TEST_F(FloatEnvironmentTest, RestoresSseRoundToNearest) {
  _mm_setcsr(_mm_getcsr() | kSseRoundingMask); // toward zero
  EXPECT_FALSE(calc::EnsureFloatEnvironment());
  EXPECT_EQ(_mm_getcsr() & kSseRoundingMask, 0u);
}

TEST_F(FloatEnvironmentTest, LeavesTheFaultMasksAlone) {
  const std::uint16_t x87Masks = X87ControlWord() & kX87ExceptionMasks;
  const std::uint32_t sseMasks = _mm_getcsr() & kSseExceptionMasks;
  SetX87ControlWord((X87ControlWord() & ~kX87PrecisionMask) | 0x0200);
  calc::EnsureFloatEnvironment();
  EXPECT_EQ(X87ControlWord() & kX87ExceptionMasks, x87Masks);
  EXPECT_EQ(_mm_getcsr() & kSseExceptionMasks, sseMasks);
}

} // namespace
