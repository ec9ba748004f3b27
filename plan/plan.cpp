/*
 * Turns one calculation's settings and results into the finished texts of a TPlan. MakePlan drives
 * the work: it gets the lines from SettingsOf, QuestionText and AnswerText and sets the storage
 * result and the camera rates beside them. Numbers the calculation already wrote as text are taken
 * over, not formatted again. DocumentInfo then names a document from a finished plan.
 */
#include "plan/plan.h"

#include <cstring>
#include <span>

#include "calc/number_text.h"
#include "plan/render.h"
#include "plan/setting_texts.h"

namespace plan {
namespace {

// An ordinal outside the list gives kNoSelectionText through ListText, so a setting without a
// choice still gets a value.
std::string Text(std::span<const std::string_view> texts, int ordinal) {
  return std::string(ListText(texts, ordinal));
}

// A record rate as its list shows it; 0 is no selection.
std::string RateText(std::uint32_t rate) {
  if (rate == 0)
    return std::string(kNoSelectionText);
  return std::to_string(rate) + " IPS";
}

// With audio off the mode and the sampling rate are left out, whatever they hold.
std::string AudioText(const calc::TRecordSettings &s) {
  if (!s.AudioEnabled)
    return "off";
  return Text(kAudioModeTexts, s.AudioMode) + ", " + Text(kSamplingRateTexts, s.SamplingRate);
}

// Both rate and quality pairs are listed; alarmInEffect comes from the calculation, not the
// settings, and names the pair in use in the last row.
std::vector<TPlanSetting> SettingsOf(const calc::TRecordSettings &s, bool alarmInEffect) {
  return {
      {"Firmware", Text(kFirmwareTexts, s.Version)},
      {"TV standard", Text(kTvStandardTexts, s.TvStandard)},
      {"Audio", AudioText(s)},
      {"Cameras", std::to_string(s.CameraCount)},
      {"Normal record rate", RateText(s.NormalRecordRate)},
      {"Normal record quality", Text(kQualityTexts, s.NormalRecordQuality)},
      {"Alarm record rate", RateText(s.AlarmRecordRate)},
      {"Alarm record quality", Text(kQualityTexts, s.AlarmRecordQuality)},
      {"Rate and quality used", alarmInEffect ? "Alarm" : "Normal"},
  };
}

} // namespace

std::string QuestionText(const calc::TRecordSettings &settings,
                         calc::DecimalSeparator decimalSeparator) {
  if (settings.Target == calc::ctRecordTime)
    return "Record time of a " + calc::FormatInteger(settings.DiskSizeGB) + " GB disk";
  return "Disk size for " + calc::FormatGeneral(settings.Days, decimalSeparator) + " Day(s) " +
         calc::FormatInteger(settings.Hours) + " Hr(s)";
}

std::string AnswerText(calc::TCalcTarget target, const calc::TStorageResult &storage) {
  // A comparison makes one of these per cell: one allocation, made blank,
  // the texts copied in between the blanks.
  const bool recordTime = target == calc::ctRecordTime;
  const std::string &number = recordTime ? storage.DaysText : storage.DiskText;
  constexpr std::string_view kDays = " Day(s) ";
  const std::string_view unit = recordTime ? kDays : std::string_view(" ");
  const std::string_view hours = recordTime ? std::string_view(storage.HoursText) : "";
  const std::string &label = recordTime ? storage.HoursLabel : storage.DiskLabel;
  // The size must count exactly what is put below, because memcpy checks no bounds. For "0", "
  // Day(s) ", "3.3" and "Hr(s) [+/- 0.2 Hr(s)]" it is 1 + 8 + 3 + 1 + 21 = 34, the lone 1 being
  // the blank stepped over before the label. A disk size has its blank in the unit instead.
  std::string text(number.size() + unit.size() + hours.size() + (recordTime ? 1 : 0) + label.size(),
                   ' ');
  char *at = text.data();
  const auto put = [&at](std::string_view part) {
    std::memcpy(at, part.data(), part.size());
    at += part.size();
  };
  put(number);
  put(unit);
  if (recordTime) {
    put(hours);
    ++at; // the blank before the label
  }
  put(label);
  return text;
}

TPlan MakePlan(const calc::TRecordSettings &settings, const calc::TCalculation &calculation,
               calc::DecimalSeparator decimalSeparator, std::string date) {
  TPlan plan;
  plan.Program = kProgramName;
  plan.Version = kProgramVersion;
  plan.Date = std::move(date);
  plan.Target = settings.Target;
  plan.AlarmInEffect = calculation.Plan.AlarmInEffect;
  plan.Settings = SettingsOf(settings, plan.AlarmInEffect);
  plan.Storage = calculation.Storage;
  plan.Question = QuestionText(settings, decimalSeparator);
  plan.Answer = AnswerText(settings.Target, calculation.Storage);
  // The rate texts decide how many cameras the plan has; settings.Cameras must hold at least as
  // many entries.
  const std::size_t count = calculation.CameraRateTexts.size();
  plan.Cameras.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const calc::TCameraSetting &camera = settings.Cameras.at(i);
    // Index 0 becomes camera 1. A rate text without a matching number gets the rate 0.
    plan.Cameras.push_back({static_cast<int>(i) + 1, Text(kAlarmModeTexts, camera.Mode),
                            camera.AlarmActive, calculation.CameraRateTexts[i],
                            i < calculation.CameraRates.size() ? calculation.CameraRates[i] : 0});
  }
  return plan;
}

TDocumentInfo DocumentInfo(const TPlan &plan) {
  return {"Storage plan " + plan.Date, ProgramLine(plan)};
}

// The name becomes a std::string first, since two char pointers cannot be added.
std::string DocumentCreator() { return std::string(kProgramName) + " V" + kProgramVersion; }

} // namespace plan
