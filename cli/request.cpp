#include "cli/request.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "calc/setting_table.h"
#include "calc/typed_input.h"
#include "plan/setting_texts.h"

namespace cli {
namespace {

[[noreturn]] void Reject(std::string_view option, std::string_view value, std::string_view why) {
  throw UsageError("invalid value '" + std::string(value) + "' for --" + std::string(option) +
                   ": " + std::string(why));
}

std::string Choices(std::span<const std::string_view> texts) {
  return "expected " + plan::ChoiceText(texts);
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

int Number(const calc::TSetting &setting, std::string_view text) {
  if (const std::optional<int> value = ReadNumber(text, setting.From, setting.To))
    return *value;
  Reject(setting.Option, text,
         "expected a whole number from " + std::to_string(setting.From) + " to " +
             std::to_string(setting.To));
}

// One of the setting's words, or of the window's texts where they differ.
std::optional<int> FindChoice(const calc::TSetting &setting, std::string_view text) {
  std::optional<int> found = plan::FindListText(setting.Choices(), text);
  if (!found)
    found = plan::FindListText(setting.Texts, text);
  return found;
}

template <class Enum>
void ReadList(const TOptionTexts &options, const calc::TSetting &setting, Enum &into) {
  if (const std::string *text = Find(options, setting.Option)) {
    const std::optional<int> found = FindChoice(setting, *text);
    if (!found)
      Reject(setting.Option, *text, Choices(setting.Choices()));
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

void ReadAudio(const TOptionTexts &options, calc::TRecordSettings &s) {
  if (const std::string *text = Find(options, calc::kAudioSetting.Option)) {
    // off, mono, stereo
    const std::optional<int> found = FindChoice(calc::kAudioSetting, *text);
    if (!found)
      Reject(calc::kAudioSetting.Option, *text, Choices(calc::kAudioSetting.Choices()));
    s.AudioEnabled = *found != 0;
    if (s.AudioEnabled)
      s.AudioMode = *found == 1 ? calc::auMono : calc::auStereo;
  }
  ReadList(options, calc::kSamplingSetting, s.SamplingRate);
}

// The rates the chosen standard offers; its own two are the defaults, as
// choosing the standard in the window selects them.
void ReadRates(const TOptionTexts &options, calc::TRecordSettings &s) {
  const int top = calc::TopRate(s.TvStandard);
  // Made only for a rejection: the page reads every request on each Calculate.
  const auto range = [&] {
    return "expected a rate from 1 to " + std::to_string(top) + " (" +
           std::string(plan::ListText(plan::kTvStandardTexts, s.TvStandard)) + ")";
  };
  const auto read = [&](const calc::TSetting &setting, std::uint32_t &into) {
    into = static_cast<std::uint32_t>(calc::StandardDefault(setting, s.TvStandard));
    const std::string *text = Find(options, setting.Option);
    if (!text)
      return;
    // The window's normal rate is the one list that can be left without a
    // selection (rate 0).
    if (!setting.NoSelection.empty() &&
        plan::FindListText(std::array{setting.NoSelection}, *text)) {
      into = 0;
      return;
    }
    const std::optional<int> rate = ReadNumber(*text, 1, top);
    if (!rate)
      Reject(setting.Option, *text,
             setting.NoSelection.empty() ? range()
                                         : range() + " or " + std::string(setting.NoSelection));
    into = static_cast<std::uint32_t>(*rate);
  };
  read(calc::kNormalRateSetting, s.NormalRecordRate);
  read(calc::kAlarmRateSetting, s.AlarmRecordRate);
}

void ReadCameras(const TOptionTexts &options, calc::TRecordSettings &s) {
  if (const std::string *text = Find(options, calc::kCamerasSetting.Option))
    s.CameraCount = Number(calc::kCamerasSetting, *text);
  if (const std::string *text = Find(options, "alarm"); text && !text->empty()) {
    for (std::string_view item : SplitList(*text)) {
      const std::optional<int> camera = ReadNumber(item, 1, s.CameraCount);
      if (!camera)
        Reject("alarm", *text,
               "camera '" + std::string(item) + "' is not in use (cameras in use: 1 to " +
                   std::to_string(s.CameraCount) + ")");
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
      const std::optional<int> mode = FindChoice(calc::kModesSetting, items[i]);
      if (!mode)
        Reject("modes", *text,
               "mode '" + std::string(items[i]) + "' of camera " + std::to_string(i + 1) + ": " +
                   Choices(calc::kModesSetting.Choices()));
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
    s.Hours = hours ? Number(calc::kHoursSetting, *hours) : calc::kHoursSetting.Default;
  }
}

} // namespace

TRequest ReadRequest(const TOptionTexts &options) {
  for (const auto &[name, value] : options) {
    if (std::find(kRequestOptions.begin(), kRequestOptions.end(), std::string_view(name)) ==
        kRequestOptions.end())
      throw UsageError("unknown option --" + name + "='" + value + "'");
  }
  TRequest request;
  calc::TRecordSettings &s = request.Settings;
  ReadList(options, calc::kFirmwareSetting, s.Version);
  ReadList(options, calc::kStandardSetting, s.TvStandard);
  ReadAudio(options, s);
  ReadRates(options, s);
  ReadList(options, calc::kNormalQualitySetting, s.NormalRecordQuality);
  ReadList(options, calc::kAlarmQualitySetting, s.AlarmRecordQuality);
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
