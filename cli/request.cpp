#include "cli/request.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "calc/typed_input.h"
#include "plan/setting_texts.h"

namespace cli {
namespace {

[[noreturn]] void Reject(std::string_view option, std::string_view value, std::string_view why) {
  throw UsageError("invalid value '" + std::string(value) + "' for --" + std::string(option) +
                   ": " + std::string(why));
}

std::string Choices(std::span<const std::string_view> texts) {
  std::string out = "expected ";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0)
      out += i + 1 == texts.size() ? " or " : ", ";
    out += texts[i];
  }
  return out;
}

const std::string *Find(const TOptionTexts &options, std::string_view name) {
  const auto it = options.find(name);
  return it == options.end() ? nullptr : &it->second;
}

// Whole decimal number from..to, digits only.
std::optional<int> ReadNumber(std::string_view text, int from, int to) {
  if (text.empty() || text.size() > 4)
    return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < from || value > to)
    return std::nullopt;
  return value;
}

int Number(std::string_view option, std::string_view text, int from, int to) {
  if (const std::optional<int> value = ReadNumber(text, from, to))
    return *value;
  Reject(option, text,
         "expected a whole number from " + std::to_string(from) + " to " + std::to_string(to));
}

template <class Enum>
void ReadList(const TOptionTexts &options, std::string_view option,
              std::span<const std::string_view> texts, Enum &into) {
  if (const std::string *text = Find(options, option)) {
    const std::optional<int> found = plan::FindListText(texts, *text);
    if (!found)
      Reject(option, *text, Choices(texts));
    into = static_cast<Enum>(*found);
  }
}

std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    items.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos)
      return items;
    start = comma + 1;
  }
}

void ReadFirmware(const TOptionTexts &options, calc::TRecordSettings &s) {
  const std::string *text = Find(options, "firmware");
  if (!text)
    return;
  // "1.53A" is the short form of the window's "1.53A & Up".
  static constexpr std::array<std::string_view, 2> kShort{"1.44A", "1.53A"};
  std::optional<int> found = plan::FindListText(plan::kFirmwareTexts, *text);
  if (!found)
    found = plan::FindListText(kShort, *text);
  if (!found)
    Reject("firmware", *text, "expected 1.44A or 1.53A");
  s.Version = static_cast<calc::TFirmwareVersion>(*found);
}

void ReadAudio(const TOptionTexts &options, calc::TRecordSettings &s) {
  if (const std::string *text = Find(options, "audio")) {
    static constexpr std::array<std::string_view, 3> kAudio{"off", "mono", "stereo"};
    const std::optional<int> found = plan::FindListText(kAudio, *text);
    if (!found)
      Reject("audio", *text, Choices(kAudio));
    s.AudioEnabled = *found != 0;
    if (s.AudioEnabled)
      s.AudioMode = *found == 1 ? calc::auMono : calc::auStereo;
  }
  ReadList(options, "sampling", plan::kSamplingRateTexts, s.SamplingRate);
}

// The rates the chosen standard offers; its own two are the defaults, as
// choosing the standard in the window selects them.
void ReadRates(const TOptionTexts &options, calc::TRecordSettings &s) {
  const calc::TStandardRates rates = calc::StandardRates(s.TvStandard);
  s.NormalRecordRate = static_cast<std::uint32_t>(rates.NormalRecordRate);
  s.AlarmRecordRate = static_cast<std::uint32_t>(rates.AlarmRecordRate);
  const std::string standard(plan::ListText(plan::kTvStandardTexts, s.TvStandard));
  const std::string range =
      "expected a rate from 1 to " + std::to_string(rates.Top) + " (" + standard + ")";
  if (const std::string *text = Find(options, "normal-rate")) {
    // The window's normal rate is the one list that can be left without a
    // selection (rate 0).
    if (plan::FindListText(std::array{plan::kNoSelectionText}, *text)) {
      s.NormalRecordRate = 0;
    } else {
      const std::optional<int> rate = ReadNumber(*text, 1, rates.Top);
      if (!rate)
        Reject("normal-rate", *text, range + " or none");
      s.NormalRecordRate = static_cast<std::uint32_t>(*rate);
    }
  }
  if (const std::string *text = Find(options, "alarm-rate")) {
    const std::optional<int> rate = ReadNumber(*text, 1, rates.Top);
    if (!rate)
      Reject("alarm-rate", *text, range);
    s.AlarmRecordRate = static_cast<std::uint32_t>(*rate);
  }
}

void ReadCameras(const TOptionTexts &options, calc::TRecordSettings &s) {
  if (const std::string *text = Find(options, "cameras"))
    s.CameraCount = Number("cameras", *text, 1, calc::kMaxCameras);
  const std::string inUse = "cameras in use: 1 to " + std::to_string(s.CameraCount);
  if (const std::string *text = Find(options, "alarm"); text && !text->empty()) {
    for (std::string_view item : SplitList(*text)) {
      const std::optional<int> camera = ReadNumber(item, 1, s.CameraCount);
      if (!camera)
        Reject("alarm", *text, "camera '" + std::string(item) + "' is not in use (" + inUse + ")");
      s.Cameras[static_cast<std::size_t>(*camera - 1)].AlarmActive = true;
    }
  }
  if (const std::string *text = Find(options, "modes"); text && !text->empty()) {
    const std::vector<std::string_view> items = SplitList(*text);
    if (items.size() > static_cast<std::size_t>(s.CameraCount))
      Reject("modes", *text,
             std::to_string(items.size()) + " modes for " + std::to_string(s.CameraCount) +
                 (s.CameraCount == 1 ? " camera" : " cameras") + " in use");
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::optional<int> mode = plan::FindListText(plan::kAlarmModeTexts, items[i]);
      if (!mode)
        Reject("modes", *text,
               "mode '" + std::string(items[i]) + "' of camera " + std::to_string(i + 1) + ": " +
                   Choices(plan::kAlarmModeTexts));
      s.Cameras[i].Mode = static_cast<calc::TAlarmRecordMode>(*mode);
    }
  }
}

void ReadTarget(const TOptionTexts &options, TRequest &request) {
  const std::string *disk = Find(options, "disk");
  const std::string *days = Find(options, "days");
  const std::string *hours = Find(options, "hours");
  if (disk && days)
    throw UsageError("--disk='" + *disk + "' and --days='" + *days +
                     "' ask two questions: give one of them");
  if (!disk && !days)
    throw UsageError("give --disk=GB for the record time or --days=DAYS for the disk size");
  calc::TRecordSettings &s = request.Settings;
  if (disk) {
    if (hours)
      Reject("hours", *hours, "--hours goes with --days, not with --disk");
    s.Target = calc::ctRecordTime;
    request.TypedText = *disk;
  } else {
    s.Target = calc::ctHddSize;
    request.TypedText = *days;
    s.Hours = hours ? Number("hours", *hours, 0, 23) : 0;
  }
}

} // namespace

TRequest ReadRequest(const TOptionTexts &options) {
  for (const auto &[name, value] : options) {
    if (std::ranges::find(kRequestOptions, std::string_view(name)) == kRequestOptions.end())
      throw UsageError("unknown option --" + name + "='" + value + "'");
  }
  TRequest request;
  calc::TRecordSettings &s = request.Settings;
  ReadFirmware(options, s);
  ReadList(options, "standard", plan::kTvStandardTexts, s.TvStandard);
  ReadAudio(options, s);
  ReadRates(options, s);
  ReadList(options, "normal-quality", plan::kQualityTexts, s.NormalRecordQuality);
  ReadList(options, "alarm-quality", plan::kQualityTexts, s.AlarmRecordQuality);
  ReadCameras(options, s);
  ReadTarget(options, request);
  if (const std::string *text = Find(options, "separator")) {
    request.Separator = calc::DecimalSeparator::Accepted(*text);
    if (!request.Separator)
      Reject("separator", *text,
             "expected one character that is not a digit, +, -, e, E, a blank, or a control, "
             "format or combining character");
  }
  return request;
}

calc::TRecordSettings ReadTypedText(const TRequest &request, calc::DecimalSeparator separator) {
  calc::TRecordSettings s = request.Settings;
  if (s.Target == calc::ctRecordTime)
    s.DiskSizeGB = calc::ReadDiskSize(request.TypedText);
  else
    s.Days = calc::ReadDays(request.TypedText, separator);
  return s;
}

} // namespace cli
