// From the settings to the total rate, image size, audio rate and data rate.

#include <gtest/gtest.h>

#include <string>

#include "calc/recording.h"
#include "test_support.h"

namespace {

using calc::TRecordSettings;
using calc_test::Pal;
using calc_test::WithCameras;

// The settings are taken by value and returned, so a table row can nest these helpers, as in
// AlarmRate(Pal(WithCameras("XX")), 20).
TRecordSettings AlarmRate(TRecordSettings s, std::uint32_t rate) {
  s.AlarmRecordRate = rate;
  return s;
}
TRecordSettings NormalRate(TRecordSettings s, std::uint32_t rate) {
  s.NormalRecordRate = rate;
  return s;
}

struct TotalRateCase {
  const char *name;
  TRecordSettings settings;
  std::uint32_t total;
};

// The rows start from the alarm rate if an alarm is in effect, otherwise from the normal rate.
// With one camera in use, or one exclusive camera, that rate is held to the single-camera cap.
// With several exclusive cameras it is multiplied by their number and held to the system cap: 17 x
// 3 = 51 becomes 50 for PAL. In the remaining cases it passes unchanged, even at 200.
TEST(RatePlanTest, TotalRateCaps) {
  const TotalRateCase cases[] = {
      {"defaults", TRecordSettings{}, 30},
      {"one camera, alarm 60 NTSC", WithCameras("I"), 30},
      {"one camera, alarm 50 PAL", AlarmRate(Pal(WithCameras("I")), 50), 25},
      {"one camera, alarm 20", AlarmRate(WithCameras("N"), 20), 20},
      {"one exclusive camera alone", WithCameras("X"), 30},
      {"seven exclusive, 60 x 7 over the system cap", WithCameras("XXXXXXX"), 60},
      {"two exclusive, 20 PAL: 40 under 50", AlarmRate(Pal(WithCameras("XX")), 20), 40},
      {"two exclusive, 25 PAL: 50 is not over 50", AlarmRate(Pal(WithCameras("XX")), 25), 50},
      {"three exclusive, 17 PAL: 51 over 50", AlarmRate(Pal(WithCameras("XXX")), 17), 50},
      {"two exclusive, 30 NTSC", AlarmRate(WithCameras("XX"), 30), 60},
      {"two exclusive, 31 NTSC", AlarmRate(WithCameras("XX"), 31), 60},
      {"one exclusive among four, 45", AlarmRate(WithCameras("-X-I"), 45), 30},
      {"one exclusive among four, 20", AlarmRate(WithCameras("-X-I"), 20), 20},
      {"mixed without exclusive: no cap", WithCameras("ID-N"), 60},
      {"interleaved without exclusive, unlisted rate 200: no cap",
       AlarmRate(WithCameras("II"), 200), 200},
      {"five cameras, no alarm", WithCameras("-----"), 30},
      {"five cameras, no alarm, normal 60", NormalRate(WithCameras("-----"), 60), 60},
      {"one camera, normal 60 NTSC", NormalRate(TRecordSettings{}, 60), 30},
      {"one camera, normal 50 PAL", NormalRate(Pal(TRecordSettings{}), 50), 25},
      {"one camera, normal 20", NormalRate(TRecordSettings{}, 20), 20},
      {"normal rate 0", NormalRate(TRecordSettings{}, 0), 0},
      {"unticked exclusive cameras are ordinary", NormalRate(WithCameras("xxx"), 45), 45},
      // Unsigned 32-bit product: 2^31 x 2 wraps to 0.
      {"exclusive product wraps", AlarmRate(WithCameras("XX"), 0x80000000u), 0},
  };
  for (const TotalRateCase &c : cases) {
    SCOPED_TRACE(c.name);
    // In the wrapping row the cap is applied to the product after it has wrapped. A 64-bit product
    // would be 2^32, and the total would then be 60 instead of 0.
    EXPECT_EQ(calc::ComputeRatePlan(c.settings).TotalRate, c.total);
  }
}

TEST(RatePlanTest, AnyStandardButNtscIsPal) {
  EXPECT_EQ(calc::SingleCameraCap(calc::tsNTSC), 30u);
  EXPECT_EQ(calc::SystemCap(calc::tsNTSC), 60u);
  for (int standard : {1, 2, -1, 99}) {
    SCOPED_TRACE(standard);
    const auto ts = static_cast<calc::TTvStandard>(standard);
    EXPECT_EQ(calc::SingleCameraCap(ts), 25u);
    EXPECT_EQ(calc::SystemCap(ts), 50u);
    TRecordSettings s = NormalRate(TRecordSettings{}, 60);
    s.TvStandard = ts;
    // The default settings have one camera and no alarm, so the normal rate of 60 meets the
    // single-camera cap. Getting 25 shows that the plan treats these standards just as the two cap
    // functions do.
    EXPECT_EQ(calc::ComputeRatePlan(s).TotalRate, 25u);
  }
}

TEST(RatePlanTest, CensusAndAlarmInEffect) {
  const struct {
    const char *code;
    // The four counts of a row add up to the number of cameras in its code, since a camera that is
    // not alarm-active is counted as Other.
    int exclusive, interleaved, dbl, other;
    // The flag cannot be worked out from the counts: "N---" and "xxx" both have nothing but Other,
    // yet the ticked NORMAL camera puts the alarm in effect and the unticked exclusive ones do
    // not.
    bool alarm;
  } cases[] = {
      {"-", 0, 0, 0, 1, false},
      {"ID-N", 0, 1, 1, 2, true},
      {"XXI-D", 2, 1, 1, 1, true},
      {"xxx", 0, 0, 0, 3, false},
      {"N---", 0, 0, 0, 4, true}, // NORMAL counts as Other but is an alarm
      {"7-", 0, 0, 0, 2, true},   // unlisted mode acts as NORMAL
      {"IIIIIIIIIIIIIIII", 0, 16, 0, 0, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    const calc::TRecordSettings s = WithCameras(c.code);
    const calc::TAlarmCensus census = calc::CountAlarmModes(s);
    EXPECT_EQ(census.Exclusive, c.exclusive);
    EXPECT_EQ(census.Interleaved, c.interleaved);
    EXPECT_EQ(census.Double, c.dbl);
    EXPECT_EQ(census.Other, c.other);
    // The census is checked a second time inside the plan, so that ComputeRatePlan cannot count
    // differently from CountAlarmModes.
    const calc::TRatePlan plan = calc::ComputeRatePlan(s);
    EXPECT_EQ(plan.Census.Exclusive, c.exclusive);
    EXPECT_EQ(plan.Census.Interleaved, c.interleaved);
    EXPECT_EQ(plan.Census.Double, c.dbl);
    EXPECT_EQ(plan.Census.Other, c.other);
    EXPECT_EQ(plan.AlarmInEffect, c.alarm);
  }
}

TEST(RatePlanTest, NegativeModeActsAsNormal) {
  TRecordSettings s = WithCameras("--");
  // The mode lies below the listed ones, which a check for values that are too large would miss.
  // The camera is ticked, so it must set off the alarm, and it joins the unticked second camera
  // under Other.
  s.Cameras[0] = {true, static_cast<calc::TAlarmRecordMode>(-1)};
  const calc::TRatePlan plan = calc::ComputeRatePlan(s);
  EXPECT_TRUE(plan.AlarmInEffect);
  EXPECT_EQ(plan.Census.Other, 2);
}

TEST(RatePlanTest, OnlyCamerasInUseAreRead) {
  TRecordSettings s = WithCameras("--");
  // The cameras beyond the count are ticked and exclusive. Reading even one of them would put the
  // alarm in effect and make the exclusive count nonzero.
  for (int i = 2; i < calc::kMaxCameras; ++i)
    s.Cameras[i] = {true, calc::amExclusive};
  const calc::TRatePlan plan = calc::ComputeRatePlan(s);
  EXPECT_FALSE(plan.AlarmInEffect);
  EXPECT_EQ(plan.Census.Other, 2);
  EXPECT_EQ(plan.Census.Exclusive, 0);
  EXPECT_EQ(plan.TotalRate, 30u);
  EXPECT_EQ(plan.ImageSize, 28u);
}

TEST(RatePlanTest, CameraCountOutsideItsRangeIsClamped) {
  const struct {
    int count;
    int inUse;
  } cases[] = {{1, 1}, {16, 16}, {0, 0}, {-5, 0}, {17, 16}, {100, 16}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    TRecordSettings s;
    s.CameraCount = c.count;
    // With all cameras unticked, Other equals the number of cameras looked at, so the check on
    // CountAlarmModes shows that it uses the clamped count too: 16 for a CameraCount of 100, 0 for
    // -5.
    for (auto &cam : s.Cameras)
      cam = {false, calc::amNormal};
    EXPECT_EQ(calc::CamerasInUse(s), c.inUse);
    EXPECT_EQ(calc::CountAlarmModes(s).Other, c.inUse);
  }
  // No camera in use: nothing is alarm-active, and the normal rate is not
  // clamped (the count is not 1).
  TRecordSettings none = NormalRate(TRecordSettings{}, 45);
  none.CameraCount = 0;
  // This camera would change the plan if it were read: it would put the alarm in effect and bring
  // in the exclusive cap.
  none.Cameras[0] = {true, calc::amExclusive};
  const calc::TRatePlan plan = calc::ComputeRatePlan(none);
  EXPECT_FALSE(plan.AlarmInEffect);
  EXPECT_EQ(plan.TotalRate, 45u);
  EXPECT_EQ(plan.DataRate, 45u * 28u);
}

TEST(RatePlanTest, ImageSizeByFirmwareAndQuality) {
  const struct {
    int version;
    // Version and quality are held as int and cast below, so that unlisted values can stand in the
    // table. The two fall back differently: an unlisted quality gives size 0, an unlisted version
    // uses the sizes of fv153AUp.
    int quality;
    std::uint32_t size;
  } cases[] = {
      {calc::fv144A, calc::rqBest, 40},
      {calc::fv144A, calc::rqHigh, 32},
      {calc::fv144A, calc::rqStandard, 24},
      {calc::fv144A, calc::rqBasic, 16},
      {calc::fv153AUp, calc::rqBest, 40},
      {calc::fv153AUp, calc::rqHigh, 28},
      {calc::fv153AUp, calc::rqStandard, 16},
      {calc::fv153AUp, calc::rqBasic, 11},
      {calc::fv144A, 4, 0},
      {calc::fv153AUp, -1, 0},
      {calc::fv153AUp, 99, 0},
      {2, calc::rqHigh, 28}, // any other version is 1.53A & Up
      {-1, calc::rqBasic, 11},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "version " << c.version << " quality " << c.quality);
    TRecordSettings s;
    s.Version = static_cast<calc::TFirmwareVersion>(c.version);
    s.NormalRecordQuality = static_cast<calc::TRecordQuality>(c.quality);
    const calc::TRatePlan plan = calc::ComputeRatePlan(s);
    EXPECT_EQ(plan.ImageSize, c.size);
    // The default settings have a total rate of 30 and no audio, so the data rate is 30 times the
    // size, 1200 for size 40. No alarm is in effect, which is why setting the normal quality is
    // enough.
    EXPECT_EQ(plan.DataRate, 30 * c.size);
  }
}

TEST(RatePlanTest, QualityInEffectFollowsTheAlarm) {
  const struct {
    const char *code;
    std::uint32_t size;
  } cases[] = {
      {"--", 16}, // no alarm: normal quality Standard
      {"N-", 40}, // an alarm-active NORMAL camera switches to alarm quality
      {"-I", 40},
      {"-x", 16}, // unticked EXCLUSIVE
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    TRecordSettings s = WithCameras(c.code);
    // The two qualities differ in size, 16 and 40, so the image size alone tells which of them was
    // used.
    s.NormalRecordQuality = calc::rqStandard;
    s.AlarmRecordQuality = calc::rqBest;
    EXPECT_EQ(calc::ComputeRatePlan(s).ImageSize, c.size);
  }
}

// The rate is the sampling figure times the number of channels: 44 in mono, 2 x 44 = 88 in stereo.
// An unlisted mode or sampling rate gives 0 instead of falling back to a listed one.
TEST(RatePlanTest, AudioRate) {
  const struct {
    bool enabled;
    int mode;
    int sampling;
    std::uint32_t rate;
  } cases[] = {
      {true, calc::auStereo, calc::sr44K, 88},
      {true, calc::auMono, calc::sr8K, 8},
      {true, calc::auStereo, calc::sr8K, 16},
      {true, calc::auStereo, calc::sr22K, 44},
      {true, calc::auMono, calc::sr22K, 22},
      {true, calc::auMono, calc::sr44K, 44},
      {false, calc::auStereo, calc::sr44K, 0},
      {true, 2, calc::sr44K, 0},
      {true, -1, calc::sr22K, 0},
      {true, calc::auStereo, 3, 0},
      {true, calc::auMono, -1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.enabled << " mode " << c.mode << " sampling " << c.sampling);
    TRecordSettings s;
    s.AudioEnabled = c.enabled;
    s.AudioMode = static_cast<calc::TAudioMode>(c.mode);
    s.SamplingRate = static_cast<calc::TSamplingRate>(c.sampling);
    const calc::TRatePlan plan = calc::ComputeRatePlan(s);
    EXPECT_EQ(plan.AudioRate, c.rate);
    // 840 is the default image data, 30 x 28. Audio is added on top of it, so stereo at 44K gives
    // 928.
    EXPECT_EQ(plan.DataRate, 840 + c.rate);
  }
}

TEST(RatePlanTest, DataRate) {
  TRecordSettings defaults;
  const calc::TRatePlan plan = calc::ComputeRatePlan(defaults);
  EXPECT_EQ(plan.TotalRate, 30u);
  EXPECT_EQ(plan.ImageSize, 28u);
  EXPECT_EQ(plan.AudioRate, 0u);
  EXPECT_EQ(plan.DataRate, 840u);
  EXPECT_FALSE(plan.AlarmInEffect);

  // The largest the window offers: 60 x 40 + 88.
  TRecordSettings most = NormalRate(WithCameras("--"), 60);
  // Two cameras without an alarm keep the normal rate at 60. A single camera would be held to 30,
  // and the sum would be 30 x 40 + 88 = 1288.
  most.NormalRecordQuality = calc::rqBest;
  most.AudioEnabled = true;
  most.AudioMode = calc::auStereo;
  most.SamplingRate = calc::sr44K;
  EXPECT_EQ(calc::ComputeRatePlan(most).DataRate, 2488u);

  // No normal rate selected, audio off: nothing is recorded.
  EXPECT_EQ(calc::ComputeRatePlan(NormalRate(defaults, 0)).DataRate, 0u);
  // Audio alone.
  TRecordSettings audio = NormalRate(defaults, 0);
  audio.AudioEnabled = true;
  // The 22 rests on the default audio mode and sampling rate, which together give the same rate as
  // mono at 22K, so a change of either default can show up here.
  EXPECT_EQ(calc::ComputeRatePlan(audio).DataRate, 22u);

  // 32-bit arithmetic: 2^27 x 40 = 5 x 2^30 keeps 2^30; 2^27 x 16 = 2^31.
  TRecordSettings big = NormalRate(WithCameras("--"), 1u << 27);
  // Two cameras are needed here as well, since the single-camera cap would cut the rate of 2^27
  // down to 30.
  big.NormalRecordQuality = calc::rqBest;
  EXPECT_EQ(calc::ComputeRatePlan(big).DataRate, 1u << 30);
  big.Version = calc::fv144A;
  big.NormalRecordQuality = calc::rqBasic;
  // 2^31 still fits an unsigned 32-bit number but not a signed one, so this product must come
  // through without wrapping.
  EXPECT_EQ(calc::ComputeRatePlan(big).DataRate, 1u << 31);
}

} // namespace
