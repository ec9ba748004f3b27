// MakePlan: the settings and the answer of one calculation as the plan's
// texts. Expected texts are worked out from the rules by hand: on firmware
// 1.53A & Up a "High" image is 28 kilobytes, so the starting state records
// 30 x 28 = 840 kilobytes per second.

#include <gtest/gtest.h>

#include "calc/float_environment.h"
#include "plan/plan.h"

namespace {

using calc::DecimalSeparator;

plan::TPlan PlanOf(const calc::TRecordSettings &s, DecimalSeparator separator = '.') {
  calc::EnsureFloatEnvironment();
  return plan::MakePlan(s, calc::Calculate(s, separator), separator, "2026-12-17");
}

std::string Setting(const plan::TPlan &plan, const std::string &caption) {
  for (const plan::TPlanSetting &s : plan.Settings)
    if (s.Caption == caption)
      return s.Value;
  ADD_FAILURE() << "no setting " << caption;
  return {};
}

calc::TRecordSettings DiskSize(double days, int hours = 0) {
  calc::TRecordSettings s;
  s.Target = calc::ctHddSize;
  s.Days = days;
  s.Hours = hours;
  return s;
}

TEST(MakePlan, RecordTimeOfTheStartingState) {
  const plan::TPlan p = PlanOf({});
  EXPECT_EQ(p.Program, "TAMSA Record Calculator");
  EXPECT_EQ(p.Version, "1.03");
  EXPECT_EQ(p.Date, "2026-12-17");
  // 10 000 000 kB / 840 kB/s = 3.3069 h; margin 5 % = 0.165 h.
  EXPECT_EQ(p.Question, "Record time of a 10 GB disk");
  EXPECT_EQ(p.Answer, "0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)]");
  EXPECT_EQ(p.Storage.DaysText, "0");
  EXPECT_EQ(p.Storage.HoursText, "3.3");
  EXPECT_EQ(p.Storage.HoursLabel, "Hr(s) [+/- 0.2 Hr(s)]");
  EXPECT_EQ(p.Storage.MarginText, "0.2");
  ASSERT_EQ(p.Cameras.size(), 1u);
  EXPECT_EQ(p.Cameras[0].Number, 1);
  EXPECT_EQ(p.Cameras[0].Mode, "INTERLEAVED");
  EXPECT_FALSE(p.Cameras[0].AlarmActive);
  EXPECT_EQ(p.Cameras[0].Ips, "30");
  EXPECT_EQ(p.Cameras[0].IpsValue, 30.0);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Firmware", "1.53A & Up"},
      {"TV standard", "NTSC"},
      {"Audio", "off"},
      {"Cameras", "1"},
      {"Normal record rate", "30 IPS"},
      {"Normal record quality", "High"},
      {"Alarm record rate", "60 IPS"},
      {"Alarm record quality", "High"},
      {"Rate and quality used", "Normal"}};
  ASSERT_EQ(p.Settings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(p.Settings[i].Caption, expected[i].first);
    EXPECT_EQ(p.Settings[i].Value, expected[i].second);
  }
}

// The saved PDF and the printed page carry the same title and creator; the
// creator is the program line of the page and the window's title.
TEST(MakePlan, DocumentTitleAndCreator) {
  const plan::TDocumentInfo document = plan::DocumentInfo(PlanOf({}));
  EXPECT_EQ(document.Title, "Storage plan 2026-12-17");
  EXPECT_EQ(document.Creator, "TAMSA Record Calculator V1.03");
}

TEST(MakePlan, DiskSizeForOneDay) {
  // 840 kB/s x 86 400 s = 72.576 GB; margin 3.6288 GB.
  const plan::TPlan p = PlanOf(DiskSize(1));
  EXPECT_EQ(p.Question, "Disk size for 1 Day(s) 0 Hr(s)");
  EXPECT_EQ(p.Answer, "72 GB(s) [+/- 3.6 GB(s)]");
  EXPECT_EQ(p.Storage.DiskText, "72");
  EXPECT_EQ(p.Storage.MarginText, "3.6");
  EXPECT_EQ(p.Storage.HoursLabel, "Hr(s)");
  EXPECT_TRUE(p.Storage.DaysText.empty());
}

TEST(MakePlan, DiskSizeBeyondThirtyMillionGigabytes) {
  // 72.576 GB a day for a million days.
  const plan::TPlan p = PlanOf(DiskSize(1000000));
  EXPECT_EQ(p.Answer, "> 30000000 GB(s) [+/- 3628800 GB(s)]");
}

TEST(MakePlan, SeparatorInQuestionAnswerAndRates) {
  // 1.5 days 2 hours = 38 h: 840 x 38 x 3600 = 114.912 GB, margin 5.7456.
  for (const char *separator : {".", ",", "\xD9\xAB"}) {
    SCOPED_TRACE(separator);
    const DecimalSeparator s = *DecimalSeparator::FromUtf8(separator);
    const std::string sep(separator);
    const plan::TPlan p = PlanOf(DiskSize(1.5, 2), s);
    EXPECT_EQ(p.Question, "Disk size for 1" + sep + "5 Day(s) 2 Hr(s)");
    EXPECT_EQ(p.Answer, "114 GB(s) [+/- 5" + sep + "7 GB(s)]");

    calc::TRecordSettings sevenCameras;
    sevenCameras.CameraCount = 7; // 30 / 7 = 4.2857
    const plan::TPlan r = PlanOf(sevenCameras, s);
    EXPECT_EQ(r.Answer, "0 Day(s) 3" + sep + "3 Hr(s) [+/- 0" + sep + "2 Hr(s)]");
    ASSERT_EQ(r.Cameras.size(), 7u);
    EXPECT_EQ(r.Cameras[6].Ips, "4" + sep + "29");
    EXPECT_DOUBLE_EQ(r.Cameras[6].IpsValue, 30.0 / 7);
  }
}

TEST(MakePlan, NoSelectionOfTheNormalRateReadsNone) {
  calc::TRecordSettings s = DiskSize(1);
  s.NormalRecordRate = 0;
  const plan::TPlan p = PlanOf(s);
  EXPECT_EQ(Setting(p, "Normal record rate"), "none");
  EXPECT_EQ(p.Answer, "0 GB(s) [+/- 0 GB(s)]");
}

TEST(MakePlan, Audio) {
  calc::TRecordSettings s;
  s.AudioMode = calc::auStereo;
  s.SamplingRate = calc::sr44K;
  EXPECT_EQ(Setting(PlanOf(s), "Audio"), "off"); // mode and rate are not read while off
  s.AudioEnabled = true;
  EXPECT_EQ(Setting(PlanOf(s), "Audio"), "Stereo, 44K");
  s.AudioMode = calc::auMono;
  s.SamplingRate = calc::sr8K;
  EXPECT_EQ(Setting(PlanOf(s), "Audio"), "Mono, 8K");
}

TEST(MakePlan, AlarmPairAndCameraRows) {
  // Four cameras, alarms on 1, 2 and 4 in INTERLEAVED, DOUBLE and NORMAL:
  // the alarm pair (60 IPS, High: 1680 kB/s) is used; 10 GB last 1.65 h.
  calc::TRecordSettings s;
  s.CameraCount = 4;
  s.Cameras[0] = {true, calc::amInterleaved};
  s.Cameras[1] = {true, calc::amDouble};
  s.Cameras[3] = {true, calc::amNormal};
  const plan::TPlan p = PlanOf(s);
  EXPECT_TRUE(p.AlarmInEffect);
  EXPECT_EQ(Setting(p, "Rate and quality used"), "Alarm");
  EXPECT_EQ(p.Answer, "0 Day(s) 1.7 Hr(s) [+/- 0.1 Hr(s)]");
  ASSERT_EQ(p.Cameras.size(), 4u);
  const char *modes[] = {"INTERLEAVED", "DOUBLE", "INTERLEAVED", "NORMAL"};
  const char *ips[] = {"30", "15", "7.5", "7.5"};
  const bool alarms[] = {true, true, false, true};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(p.Cameras[i].Number, static_cast<int>(i) + 1);
    EXPECT_EQ(p.Cameras[i].Mode, modes[i]);
    EXPECT_EQ(p.Cameras[i].Ips, ips[i]);
    EXPECT_EQ(p.Cameras[i].AlarmActive, alarms[i]);
  }
}

TEST(MakePlan, ListTextsOfEverySetting) {
  calc::TRecordSettings s;
  s.Version = calc::fv144A;
  s.TvStandard = calc::tsPAL;
  s.NormalRecordRate = 25;
  s.AlarmRecordRate = 50;
  s.NormalRecordQuality = calc::rqBest;
  s.AlarmRecordQuality = calc::rqBasic;
  s.CameraCount = 2;
  s.Cameras[1].Mode = calc::amExclusive;
  const plan::TPlan p = PlanOf(s);
  EXPECT_EQ(Setting(p, "Firmware"), "1.44A");
  EXPECT_EQ(Setting(p, "TV standard"), "PAL");
  EXPECT_EQ(Setting(p, "Normal record rate"), "25 IPS");
  EXPECT_EQ(Setting(p, "Normal record quality"), "Best");
  EXPECT_EQ(Setting(p, "Alarm record rate"), "50 IPS");
  EXPECT_EQ(Setting(p, "Alarm record quality"), "Basic");
  EXPECT_EQ(Setting(p, "Cameras"), "2");
  EXPECT_EQ(p.Cameras[1].Mode, "EXCLUSIVE");
}

} // namespace
