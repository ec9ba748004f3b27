/*
 * Turns a page request into calculated control texts, a rendered plan or an error, and supplies
 * the lists and starting values as JSON. ReadPageRequest serves both Calculate and Plan: a text
 * that starts with NUL is split into pairs, while other text goes through the JSON parser and
 * TOptionReader. Faults in a request travel as cli::UsageError and are caught in Calculate and
 * Plan, whereas RequestOptions lets them pass to its caller. Control names and texts are matched
 * by position, so AddFields and the name tables have to keep the same order.
 */
#include "web/page_contract.h"

#include <algorithm>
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
  // Set by a syntax error as well as by a top-level value that is no object.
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
    // A repeated member name keeps its last value. Strings at a greater depth are dropped, since
    // Open has already recorded the member that holds them in NotText.
    if (depth_ == 1)
      Options.insert_or_assign(std::move(key_), std::move(text));
    return true;
  }
  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override {
    // An array at the top has to be refused here, because Open would let it pass as if it were the
    // request object.
    if (depth_ == 0)
      return Value();
    return Open();
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t &name) override {
    // Names inside nested objects are ignored, so key_ still belongs to the request's own member.
    if (depth_ == 1)
      key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override {
    NotObject = true;
    return false;
  }

private:
  // The number of objects and arrays now open: 0 outside the request, 1 among its members, more
  // inside a nested value. For {"disk": [1]} it goes 1, 2, 1, 0; "disk" is recorded as not a text
  // when the array opens at depth 1, and the 1 inside it changes nothing.
  int depth_ = 0;
  std::string key_;

  // A value that is not a string: the whole request at the top, a member's
  // value inside the object.
  bool Value() {
    if (depth_ == 0) {
      NotObject = true;
      return false;
    }
    // Returning true lets the parse run on, so a syntax error further along is reported in
    // preference to this fault.
    if (depth_ == 1 && !NotText)
      NotText = key_;
    return true;
  }
  bool Open() {
    // This has to come before the depth goes up, as Value judges the container by the depth it
    // stands at.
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

// "\0name\0value\0name\0value\0": split at the NUL characters, each pair
// handed to `each` as views into the text.
template <class Each>
void ForEachPair(std::string_view pairs, Each each) {
  // Position 0 is the leading NUL. For "\0disk\0500\0" the name ends at 5 and the value at 9, so
  // "disk" and "500" are handed over and the loop stops at 10, the size. A lone NUL gives no
  // pairs, and an empty value is allowed.
  std::size_t at = 1;
  while (at < pairs.size()) {
    const std::size_t nameEnd = pairs.find('\0', at);
    // The test for npos matters: nameEnd + 1 would wrap to 0, and the search would then find the
    // leading NUL as the end of the value.
    const std::size_t valueEnd =
        nameEnd == std::string_view::npos ? nameEnd : pairs.find('\0', nameEnd + 1);
    if (valueEnd == std::string_view::npos)
      throw cli::UsageError("the request's last member is cut short");
    each(pairs.substr(at, nameEnd - at), pairs.substr(nameEnd + 1, valueEnd - nameEnd - 1));
    at = valueEnd + 1;
  }
}

cli::TOptionTexts ReadOptions(std::string_view requestJson) {
  if (requestJson.starts_with('\0')) {
    cli::TOptionTexts options;
    ForEachPair(requestJson, [&](std::string_view name, std::string_view value) {
      options.insert_or_assign(std::string(name), std::string(value));
    });
    return options;
  }
  TOptionReader reader;
  // The parser takes the whole text, so anything but blanks after the closing brace is a syntax
  // error too.
  const bool parsed = nlohmann::json::sax_parse(requestJson, &reader);
  if (!parsed || reader.NotObject)
    throw cli::UsageError("the request is not a JSON object");
  if (reader.NotText)
    throw cli::UsageError("the value of '" + *reader.NotText + "' is not a text");
  return std::move(reader.Options);
}

// The request read as the command line reads its options. The pairs the
// page passes on every press are read in place, without a copy of their
// texts; JSON, and pairs that name an unknown option, go through the
// options' map, which names the same fault as the command line.
cli::TRequest ReadRequestViews(std::string_view request) {
  if (!request.starts_with('\0'))
    return cli::ReadRequest(ReadOptions(request));
  // The views point into request, whose text must stay alive until ReadRequest has read them. A
  // repeated name keeps its last value, as it does in ReadOptions.
  cli::TOptionViews views;
  bool known = true;
  ForEachPair(request, [&](std::string_view name, std::string_view value) {
    const std::optional<std::size_t> place = cli::RequestOptionPlace(name);
    if (place)
      views[*place] = value;
    // One unknown name sends the whole request through the map. The loop still runs to the end
    // first, so a member cut short is reported before an unknown name.
    known = known && place;
  });
  return known ? cli::ReadRequest(views) : cli::ReadRequest(ReadOptions(request));
}

// The names of FieldNames: each question's fields and labels, then the rate
// fields of all the cameras.
constexpr std::size_t kRecordTimeFields = 4;
constexpr std::size_t kDiskSizeFields = 3;
constexpr std::size_t kCameras = calc::kMaxCameras;
template <std::size_t fields>
constexpr std::array<std::string_view, fields + kCameras>
WithRateFields(std::array<std::string_view, fields> first) {
  // Keep as many names here as kCameras: with too few, the array would still compile and end in
  // empty names.
  constexpr std::array<std::string_view, kCameras> rateFields{
      "CamRateEdit1",  "CamRateEdit2",  "CamRateEdit3",  "CamRateEdit4",
      "CamRateEdit5",  "CamRateEdit6",  "CamRateEdit7",  "CamRateEdit8",
      "CamRateEdit9",  "CamRateEdit10", "CamRateEdit11", "CamRateEdit12",
      "CamRateEdit13", "CamRateEdit14", "CamRateEdit15", "CamRateEdit16"};
  std::array<std::string_view, fields + kCameras> names{};
  std::copy(first.begin(), first.end(), names.begin());
  std::copy(rateFields.begin(), rateFields.end(), names.begin() + fields);
  return names;
}
constexpr auto kRecordTimeNames =
    WithRateFields<kRecordTimeFields>({"Edit_Day", "Edit_Hr", "ALabel5", "ALabel7"});
// The two labels stand in the opposite order to kRecordTimeNames, matching the add calls in
// AddFields.
constexpr auto kDiskSizeNames = WithRateFields<kDiskSizeFields>({"Edit_HDD", "ALabel7", "ALabel5"});

// The window's controls in the order its Calculate writes them (FieldNames).
void AddFields(calc::TCalcTarget target, calc::TCalculation &calculation,
               TCalculateAnswer &answer) {
  calc::TStorageResult &storage = calculation.Storage;
  // The names view constant tables of literals, so they stay valid in the answer after the
  // calculation is gone.
  const std::span<const std::string_view> names =
      FieldNames(target, static_cast<int>(calculation.CameraRateTexts.size()));
  auto &fields = answer.Fields;
  fields.reserve(names.size());
  auto name = names.begin();
  // Each call uses up the next name and moves the text out of calculation, whose texts must not be
  // read afterwards. A new, dropped or reordered call needs the same change in the name table.
  const auto add = [&](std::string &text) { fields.emplace_back(*name++, std::move(text)); };
  if (target == calc::ctRecordTime) {
    add(storage.DaysText);
    add(storage.HoursText);
    add(storage.DiskLabel);
    add(storage.HoursLabel);
  } else {
    add(storage.DiskText);
    add(storage.HoursLabel);
    add(storage.DiskLabel);
  }
  for (std::string &text : calculation.CameraRateTexts)
    add(text);
  answer.Target = target;
}

// The request read, with the separator the texts are made with: the page
// always names the browser's; without one the texts are the command line's
// JSON texts.
std::pair<cli::TRequest, calc::DecimalSeparator> ReadPageRequest(std::string_view requestJson) {
  cli::TRequest request = ReadRequestViews(requestJson);
  // Taken before the request is moved into the result.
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
  // With audio disabled this says "off", while "audio-mode" below still names the mode.
  defaults["audio"] = s.AudioEnabled ? plan::ListText(plan::kAudioModeTexts, s.AudioMode) : "off";
  defaults["audio-mode"] = plan::ListText(plan::kAudioModeTexts, s.AudioMode);
  defaults["sampling"] = plan::ListText(plan::kSamplingRateTexts, s.SamplingRate);
  defaults["cameras"] = std::to_string(s.CameraCount);
  defaults["normal-rate"] = std::to_string(s.NormalRecordRate);
  defaults["normal-quality"] = plan::ListText(plan::kQualityTexts, s.NormalRecordQuality);
  defaults["alarm-rate"] = std::to_string(s.AlarmRecordRate);
  defaults["alarm-quality"] = plan::ListText(plan::kQualityTexts, s.AlarmRecordQuality);
  // The first camera's mode is given as the one starting mode.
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
    // The missing calculation marks the failure, not the error text, which may be empty.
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
  // Ok starts out false and is set only here, so the early returns need not touch it.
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
  // From here on plan is also a variable; plan:: still finds the namespace, because a name in
  // front of :: is never looked up as a variable.
  plan::TPlan &plan = *answer.Plan;
  // The date has to be in place before the three renderings below are made.
  plan.Date = date;
  TJson response = TJson::object();
  response["ok"] = true;
  response["plan"] = {{"text", plan::RenderText(plan)},
                      {"html", plan::RenderHtml(plan)},
                      {"json", plan::RenderJson(plan)}};
  return Dump(response);
}

// The limits go in as JSON numbers, whereas the numbers in "defaults" are texts, in the form a
// request carries them.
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

std::span<const std::string_view> FieldNames(calc::TCalcTarget target, int cameras) {
  // For a record time with 3 cameras this gives 4 + 3 = 7 names, Edit_Day to CamRateEdit3; for a
  // disk size it is 3 + 3 = 6. The clamp keeps first() inside the table, and a negative count
  // leaves just the question's own fields and labels.
  const std::size_t rateFields =
      static_cast<std::size_t>(std::clamp(cameras, 0, calc::kMaxCameras));
  if (target == calc::ctRecordTime)
    return std::span(kRecordTimeNames).first(kRecordTimeFields + rateFields);
  return std::span(kDiskSizeNames).first(kDiskSizeFields + rateFields);
}

cli::TOptionTexts RequestOptions(std::string_view requestJson) { return ReadOptions(requestJson); }

std::string FailureResponse(std::string_view kind, const std::string &text) {
  return Failure(kind, text);
}

} // namespace web
