#include "web/page_contract.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "calc/float_environment.h"
#include "cli/answer.h"
#include "cli/request.h"
#include "plan/plan_json.h"
#include "plan/render.h"
#include "plan/setting_texts.h"

namespace web {
namespace {

using plan::TJson;

std::string Dump(const TJson &json) { return plan::DumpJson(json); }

std::string Failure(std::string_view kind, const std::string &text) {
  TJson response = TJson::object();
  response["ok"] = false;
  response["error_kind"] = kind;
  response["error"] = text;
  return Dump(response);
}

// The members of the request object; a member that is not a string, or a
// text that is not a JSON object, is a request error.
cli::TOptionTexts ReadOptions(std::string_view requestJson) {
  const TJson request = TJson::parse(requestJson, nullptr, false);
  if (request.is_discarded() || !request.is_object())
    throw cli::UsageError("the request is not a JSON object");
  cli::TOptionTexts options;
  for (const auto &[name, value] : request.items()) {
    if (!value.is_string())
      throw cli::UsageError("the value of '" + name + "' is not a text");
    options[name] = value.get<std::string>();
  }
  return options;
}

// The window's controls in the order its Calculate writes them: the answer's
// fields and labels, then each camera's rate field.
TJson Fields(const plan::TPlan &plan) {
  const calc::TStorageResult &storage = plan.Storage;
  TJson fields = TJson::object();
  if (plan.Target == calc::ctRecordTime) {
    fields["Edit_Day"] = storage.DaysText;
    fields["Edit_Hr"] = storage.HoursText;
    fields["ALabel5"] = storage.DiskLabel;
    fields["ALabel7"] = storage.HoursLabel;
  } else {
    fields["Edit_HDD"] = storage.DiskText;
    fields["ALabel7"] = storage.HoursLabel;
    fields["ALabel5"] = storage.DiskLabel;
  }
  for (const plan::TPlanCamera &camera : plan.Cameras)
    fields["CamRateEdit" + std::to_string(camera.Number)] = camera.Ips;
  return fields;
}

TJson Texts(std::span<const std::string_view> texts) {
  TJson list = TJson::array();
  for (std::string_view text : texts)
    list.push_back(text);
  return list;
}

TJson Rates(calc::TTvStandard standard) {
  const calc::TStandardRates rates = calc::StandardRates(standard);
  return {{"top", rates.Top},
          {"normal", std::to_string(rates.NormalRecordRate)},
          {"alarm", std::to_string(rates.AlarmRecordRate)}};
}

// The window's starting state as request texts.
TJson Defaults() {
  const calc::TRecordSettings s;
  TJson defaults = TJson::object();
  defaults["firmware"] = plan::ListText(plan::kFirmwareTexts, s.Version);
  defaults["standard"] = plan::ListText(plan::kTvStandardTexts, s.TvStandard);
  defaults["audio"] = s.AudioEnabled ? plan::ListText(plan::kAudioModeTexts, s.AudioMode) : "off";
  defaults["audio-mode"] = plan::ListText(plan::kAudioModeTexts, s.AudioMode);
  defaults["sampling"] = plan::ListText(plan::kSamplingRateTexts, s.SamplingRate);
  defaults["cameras"] = std::to_string(s.CameraCount);
  defaults["normal-rate"] = std::to_string(s.NormalRecordRate);
  defaults["normal-quality"] = plan::ListText(plan::kQualityTexts, s.NormalRecordQuality);
  defaults["alarm-rate"] = std::to_string(s.AlarmRecordRate);
  defaults["alarm-quality"] = plan::ListText(plan::kQualityTexts, s.AlarmRecordQuality);
  defaults["mode"] = plan::ListText(plan::kAlarmModeTexts, s.Cameras[0].Mode);
  defaults["disk"] = std::to_string(s.DiskSizeGB);
  defaults["days"] = std::to_string(static_cast<int>(s.Days));
  defaults["hours"] = std::to_string(s.Hours);
  return defaults;
}

} // namespace

std::string Calculate(std::string_view requestJson, std::string_view date) {
  calc::EnsureFloatEnvironment();
  cli::TRequest request;
  try {
    request = cli::ReadRequest(ReadOptions(requestJson));
  } catch (const cli::UsageError &e) {
    return Failure("request", e.what());
  }
  // The page always names the browser's separator; without one the texts
  // are the command line's JSON texts.
  const calc::DecimalSeparator separator = request.Separator.value_or(calc::DecimalSeparator('.'));
  cli::TAnswer answer = cli::Answer(request, separator);
  if (!answer.Plan)
    return Failure("calculation", answer.Error);
  plan::TPlan &plan = *answer.Plan;
  plan.Date = date;
  TJson response = TJson::object();
  response["ok"] = true;
  response["fields"] = Fields(plan);
  TJson rates = TJson::array();
  for (const plan::TPlanCamera &camera : plan.Cameras)
    rates.push_back(camera.Ips);
  response["rates"] = std::move(rates);
  response["plan"] = {{"text", plan::RenderText(plan)},
                      {"html", plan::RenderHtml(plan)},
                      {"json", plan::RenderJson(plan)}};
  return Dump(response);
}

std::string Lists() {
  TJson lists = TJson::object();
  lists["program"] = std::string(plan::kProgramName) + " V" + plan::kProgramVersion;
  lists["firmware"] = Texts(plan::kFirmwareTexts);
  lists["standard"] = Texts(plan::kTvStandardTexts);
  lists["audio-mode"] = Texts(plan::kAudioModeTexts);
  lists["sampling"] = Texts(plan::kSamplingRateTexts);
  lists["quality"] = Texts(plan::kQualityTexts);
  lists["modes"] = Texts(plan::kAlarmModeTexts);
  lists["cameras"] = calc::kMaxCameras;
  lists["hours"] = 23;
  lists["rates"] = {{"NTSC", Rates(calc::tsNTSC)}, {"PAL", Rates(calc::tsPAL)}};
  lists["no-selection"] = plan::kNoSelectionText;
  lists["defaults"] = Defaults();
  return Dump(lists);
}

cli::TOptionTexts RequestOptions(std::string_view requestJson) { return ReadOptions(requestJson); }

std::string FailureResponse(std::string_view kind, const std::string &text) {
  return Failure(kind, text);
}

} // namespace web
