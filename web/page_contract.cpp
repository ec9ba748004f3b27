#include "web/page_contract.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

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

// The members of the request object, read as they are parsed: a request is
// read on every Calculate, and no document is built for it. A member that
// is not a string, or a text that is not a JSON object, is a request error.
class TOptionReader : public nlohmann::json_sax<nlohmann::json> {
public:
  cli::TOptionTexts Options;
  std::optional<std::string> NotText; // the first member whose value is not a string
  bool NotObject = false;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t &) override { return Value(); }
  bool binary(binary_t &) override { return Value(); }
  bool string(string_t &text) override {
    if (depth_ == 0)
      return Value();
    if (depth_ == 1)
      Options.insert_or_assign(std::move(key_), std::move(text));
    return true;
  }
  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0)
      return Value();
    return Open();
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t &name) override {
    if (depth_ == 1)
      key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override {
    NotObject = true;
    return false;
  }

private:
  int depth_ = 0;
  std::string key_;

  // A value that is not a string: the whole request at the top, a member's
  // value inside the object.
  bool Value() {
    if (depth_ == 0) {
      NotObject = true;
      return false;
    }
    if (depth_ == 1 && !NotText)
      NotText = key_;
    return true;
  }
  bool Open() {
    if (depth_ >= 1)
      Value();
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
};

// "\0name\0value\0name\0value\0": split at the NUL characters.
cli::TOptionTexts ReadOptionPairs(std::string_view pairs) {
  cli::TOptionTexts options;
  std::size_t at = 1;
  while (at < pairs.size()) {
    const std::size_t nameEnd = pairs.find('\0', at);
    const std::size_t valueEnd =
        nameEnd == std::string_view::npos ? nameEnd : pairs.find('\0', nameEnd + 1);
    if (valueEnd == std::string_view::npos)
      throw cli::UsageError("the request's last member is cut short");
    options.insert_or_assign(std::string(pairs.substr(at, nameEnd - at)),
                             std::string(pairs.substr(nameEnd + 1, valueEnd - nameEnd - 1)));
    at = valueEnd + 1;
  }
  return options;
}

cli::TOptionTexts ReadOptions(std::string_view requestJson) {
  if (requestJson.starts_with('\0'))
    return ReadOptionPairs(requestJson);
  TOptionReader reader;
  const bool parsed = nlohmann::json::sax_parse(requestJson, &reader);
  if (!parsed || reader.NotObject)
    throw cli::UsageError("the request is not a JSON object");
  if (reader.NotText)
    throw cli::UsageError("the value of '" + *reader.NotText + "' is not a text");
  return std::move(reader.Options);
}

// The name of camera `number`'s rate field, CamRateEdit1 to CamRateEdit16.
std::string_view RateFieldName(std::size_t number) {
  static const std::array<std::string, calc::kMaxCameras> names = [] {
    std::array<std::string, calc::kMaxCameras> made;
    for (std::size_t i = 0; i < made.size(); ++i)
      made[i] = "CamRateEdit" + std::to_string(i + 1);
    return made;
  }();
  return names.at(number - 1);
}

// The window's controls in the order its Calculate writes them: the answer's
// fields and labels, then each camera's rate field.
void AddFields(calc::TCalcTarget target, calc::TCalculation &calculation,
               TCalculateAnswer &answer) {
  calc::TStorageResult &storage = calculation.Storage;
  auto &fields = answer.Fields;
  fields.reserve(4 + calculation.CameraRateTexts.size());
  if (target == calc::ctRecordTime) {
    fields.emplace_back("Edit_Day", std::move(storage.DaysText));
    fields.emplace_back("Edit_Hr", std::move(storage.HoursText));
    fields.emplace_back("ALabel5", std::move(storage.DiskLabel));
    fields.emplace_back("ALabel7", std::move(storage.HoursLabel));
  } else {
    fields.emplace_back("Edit_HDD", std::move(storage.DiskText));
    fields.emplace_back("ALabel7", std::move(storage.HoursLabel));
    fields.emplace_back("ALabel5", std::move(storage.DiskLabel));
  }
  for (std::size_t i = 0; i < calculation.CameraRateTexts.size(); ++i)
    fields.emplace_back(RateFieldName(i + 1), std::move(calculation.CameraRateTexts[i]));
}

// The request read, with the separator the texts are made with: the page
// always names the browser's; without one the texts are the command line's
// JSON texts.
std::pair<cli::TRequest, calc::DecimalSeparator> ReadPageRequest(std::string_view requestJson) {
  cli::TRequest request = cli::ReadRequest(ReadOptions(requestJson));
  const calc::DecimalSeparator separator = request.Separator.value_or(calc::DecimalSeparator('.'));
  return {std::move(request), separator};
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

TCalculateAnswer Calculate(std::string_view requestJson) {
  calc::EnsureFloatEnvironment();
  TCalculateAnswer answer;
  try {
    const auto [request, separator] = ReadPageRequest(requestJson);
    cli::TCalculated calculated = cli::Calculate(request, separator);
    if (!calculated.Calculation) {
      answer.ErrorKind = "calculation";
      answer.Error = std::move(calculated.Error);
      return answer;
    }
    AddFields(calculated.Settings.Target, *calculated.Calculation, answer);
  } catch (const cli::UsageError &e) {
    answer.ErrorKind = "request";
    answer.Error = e.what();
    return answer;
  }
  answer.Ok = true;
  return answer;
}

std::string Plan(std::string_view requestJson, std::string_view date) {
  calc::EnsureFloatEnvironment();
  cli::TAnswer answer;
  try {
    const auto [request, separator] = ReadPageRequest(requestJson);
    answer = cli::Answer(request, separator);
  } catch (const cli::UsageError &e) {
    return Failure("request", e.what());
  }
  if (!answer.Plan)
    return Failure("calculation", answer.Error);
  plan::TPlan &plan = *answer.Plan;
  plan.Date = date;
  TJson response = TJson::object();
  response["ok"] = true;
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
