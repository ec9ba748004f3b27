// Images per second each camera in use gets, in the four allocation cases,
// and the text shown for a rate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/recording.h"
#include "test_support.h"

namespace {

using calc::TRecordSettings;
using calc_test::Pal;
using calc_test::WithCameras;

// The alarm rate counts while an alarm is active and the normal rate otherwise, so often only one
// of the two matters: "eight at 27" shares out 27 although its alarm rate is 60.
TRecordSettings Rates(TRecordSettings s, std::uint32_t normal, std::uint32_t alarm) {
  s.NormalRecordRate = normal;
  s.AlarmRecordRate = alarm;
  return s;
}

struct AllocationCase {
  const char *name;
  TRecordSettings settings;
  // One entry per camera in use, in camera order, and the same for the texts. The rates are
  // compared exactly, so sevenths and thirds are written as quotients and not as rounded decimals.
  std::vector<double> rates;
  std::vector<std::string> texts;
};

// An exclusive camera gets the alarm rate while that rate times the number of exclusive cameras is
// within the cap, and otherwise the cap divided by that number. For two or more the cap is 60, or
// 50 for PAL: two at 31 make 62, so each gets 30, and three at 17 under PAL make 51, so each gets
// 50 / 3. A single one stops at 30 under NTSC, so 45 becomes 30.
TEST(AllocateCameraRatesTest, FourCases) {
  // The mixed cases fit a scheme of weights: an ordinary camera counts 1, a double one 2, and an
  // interleaved one as much as all cameras that are not interleaved together. "ID-N" gives 4, 2, 1
  // and 1, in sum 8, so 60 images become 30, 15, 7.5 and 7.5. "II-" gives 1, 1 and 1, so each
  // camera gets 20.
  const AllocationCase cases[] = {
      // 1. One camera: the capped total.
      {"one camera, defaults", TRecordSettings{}, {30}, {"30"}},
      {"one exclusive camera", WithCameras("X"), {30}, {"30"}},
      {"one camera, PAL normal 50", Pal(Rates(TRecordSettings{}, 50, 50)), {25}, {"25"}},
      // 2. Exclusive cameras share the recorder; all others get 0.
      {"seven exclusive, 60 NTSC", WithCameras("XXXXXXX"), std::vector<double>(7, 60.0 / 7),
       std::vector<std::string>(7, "8.57")},
      {"one exclusive of three, 45",
       Rates(WithCameras("X--"), 30, 45),
       {30, 0, 0},
       {"30", "0", "0"}},
      {"one exclusive, 20 under the cap",
       Rates(WithCameras("XI-"), 30, 20),
       {20, 0, 0},
       {"20", "0", "0"}},
      {"one exclusive, 30 at the cap", Rates(WithCameras("-X"), 30, 30), {0, 30}, {"0", "30"}},
      {"two exclusive, 20 PAL", Pal(Rates(WithCameras("XX"), 25, 20)), {20, 20}, {"20", "20"}},
      {"two exclusive, 25 PAL: 50 not over 50",
       Pal(Rates(WithCameras("XX"), 25, 25)),
       {25, 25},
       {"25", "25"}},
      {"two exclusive among four, 31",
       Rates(WithCameras("IX-X"), 30, 31),
       {0, 30, 0, 30},
       {"0", "30", "0", "30"}},
      {"three exclusive, 17 PAL", Pal(Rates(WithCameras("XXX"), 25, 17)),
       std::vector<double>(3, 50.0 / 3), std::vector<std::string>(3, "16.67")},
      {"unticked exclusive beside a ticked one", WithCameras("xX-"), {0, 30, 0}, {"0", "30", "0"}},
      // The 32-bit product 2^31 x 2 wraps to 0, under the cap.
      {"exclusive product wraps",
       Rates(WithCameras("XX"), 30, 0x80000000u),
       {2147483648.0, 2147483648.0},
       {"2147483648", "2147483648"}},
      // 3. All interleaved: the total shared evenly.
      {"three interleaved, 50", Rates(WithCameras("III"), 30, 50), std::vector<double>(3, 50.0 / 3),
       std::vector<std::string>(3, "16.67")},
      {"sixteen interleaved, 60", WithCameras("IIIIIIIIIIIIIIII"), std::vector<double>(16, 3.75),
       std::vector<std::string>(16, "3.75")},
      // 4. Mixed or no alarm.
      {"mixed, 60", WithCameras("ID-N"), {30, 15, 7.5, 7.5}, {"30", "15", "7.5", "7.5"}},
      {"interleaved and two double", WithCameras("IDD"), {30, 15, 15}, {"30", "15", "15"}},
      {"two interleaved and one other", WithCameras("II-"), {20, 20, 20}, {"20", "20", "20"}},
      {"interleaved and two others, 50",
       Rates(WithCameras("I--"), 30, 50),
       {25, 12.5, 12.5},
       {"25", "12.5", "12.5"}},
      {"all double", WithCameras("DDD"), {20, 20, 20}, {"20", "20", "20"}},
      {"double and other", WithCameras("D-"), {40, 20}, {"40", "20"}},
      {"unlisted mode is ordinary", WithCameras("7D-"), {15, 30, 15}, {"15", "30", "15"}},
      {"unticked exclusive are ordinary", WithCameras("xxx"), {10, 10, 10}, {"10", "10", "10"}},
      {"five, no alarm", WithCameras("-----"), std::vector<double>(5, 6),
       std::vector<std::string>(5, "6")},
      {"sixteen, no alarm", WithCameras("----------------"), std::vector<double>(16, 1.875),
       std::vector<std::string>(16, "1.87")},
      {"eight at 27", Rates(WithCameras("--------"), 27, 60), std::vector<double>(8, 3.375),
       std::vector<std::string>(8, "3.37")},
      {"eight at 3", Rates(WithCameras("--------"), 3, 60), std::vector<double>(8, 0.375),
       std::vector<std::string>(8, "0.37")},
      {"six at 1", Rates(WithCameras("------"), 1, 60), std::vector<double>(6, 1.0 / 6),
       std::vector<std::string>(6, "0.17")},
      {"seven at 1", Rates(WithCameras("-------"), 1, 60), std::vector<double>(7, 1.0 / 7),
       std::vector<std::string>(7, "0.14")},
      {"two, normal rate 0", Rates(WithCameras("--"), 0, 60), {0, 0}, {"0", "0"}},
  };
  for (const AllocationCase &c : cases) {
    SCOPED_TRACE(c.name);
    const calc::TRatePlan plan = calc::ComputeRatePlan(c.settings);
    // The plan has to come from the same settings, because outside the exclusive case it is the
    // plan's total that is shared out.
    const calc::TCameraRates rates = calc::AllocateCameraRates(c.settings, plan);
    // Stops the test on a mismatch, since the loop below uses one index for the rates, the
    // expected rates and the texts.
    ASSERT_EQ(rates.size(), c.rates.size());
    for (std::size_t i = 0; i < rates.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "camera " << i + 1);
      EXPECT_EQ(rates[i], c.rates[i]);
      EXPECT_EQ(calc::FormatCameraRate(rates[i]), c.texts[i]);
    }
  }
}

TEST(AllocateCameraRatesTest, ExclusiveRateIsReadFromTheSettings) {
  // The exclusive share uses the alarm rate itself, not the plan's total.
  const TRecordSettings s = Rates(WithCameras("X-"), 30, 45);
  calc::TRatePlan plan = calc::ComputeRatePlan(s);
  // A total that matches no correct result: if the exclusive share were taken from the plan, the
  // first camera could not reach 30, which is the alarm rate of 45 cut to the cap.
  plan.TotalRate = 7;
  const calc::TCameraRates rates = calc::AllocateCameraRates(s, plan);
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_EQ(rates[0], 30);
  EXPECT_EQ(rates[1], 0);
}

TEST(AllocateCameraRatesTest, OneEntryPerCameraInUse) {
  // Counts of 0 and below give an empty list and 20 is held at 16. The check of the rates has
  // nothing to compare for the empty lists; for the others 30 / 16 = 1.875 is exact in binary, so
  // plain equality is enough.
  const struct {
    int count;
    std::size_t entries;
  } cases[] = {{0, 0}, {-3, 0}, {16, 16}, {20, 16}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    TRecordSettings s;
    s.CameraCount = c.count;
    const calc::TCameraRates rates = calc::AllocateCameraRates(s, calc::ComputeRatePlan(s));
    EXPECT_EQ(rates.size(), c.entries);
    for (double r : rates)
      EXPECT_EQ(r, 30.0 / 16);
  }
}

// 1.875 and 0.375 are exact in binary and lie halfway between two texts. The expected 1.87 and
// 0.37 show that such halves go down; rounding them to even would give 1.88 and 0.38. Trailing
// zeros are dropped, so 7.5 stays "7.5" and 0.005 becomes "0".
TEST(FormatCameraRateTest, TwoDecimals) {
  const struct {
    double rate;
    char separator;
    const char *text;
  } cases[] = {
      {30, '.', "30"},      {0, '.', "0"},           {7.5, '.', "7.5"},
      {1.875, '.', "1.87"}, {60.0 / 7, '.', "8.57"}, {50.0 / 3, '.', "16.67"},
      {0.375, '.', "0.37"}, {1.0 / 6, '.', "0.17"},  {0.005, '.', "0"},
      {7.5, ',', "7,5"},    {60.0 / 7, ',', "8,57"}, {30, ',', "30"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(calc::FormatCameraRate(c.rate, c.separator), c.text);
  }
}

} // namespace
