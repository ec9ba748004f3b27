/*
 * Turns option texts into a TRequest, checking each against the setting table. The map form of
 * ReadRequest rejects unknown names and hands views of its texts to the array form, which fills
 * the settings group by group; the first wrong value throws UsageError through Reject or directly.
 * Order matters: the standard is read before the rates it limits, and the camera count before the
 * alarms and modes. The disk size or days stay unread text until ReadTypedText, since reading days
 * needs the separator.
 */
#include "cli/request.h"

#include <algorithm>
#include <span>

#include "calc/setting_table.h"
#include "calc/typed_input.h"
#include "plan/setting_texts.h"

namespace cli {
namespace {

// Never returns, so callers may use an optional right after the check that calls this.
// Reject("hours", "5", ...) begins its message with: invalid value '5' for --hours.
[[noreturn]] void Reject(std::string_view option, std::string_view value, std::string_view why) {
  throw UsageError("invalid value '" + std::string(value) + "' for --" + std::string(option) +
                   ": " + std::string(why));
}

std::string Choices(std::span<const std::string_view> texts) {
  return "expected " + plan::ChoiceText(texts);
}

// The place of an option in the request's views, known when the program is
// built.
consteval std::size_t Place(std::string_view name) { return RequestOptionPlace(name).value(); }

// Whole decimal number from..to, digits only.
std::optional<int> ReadNumber(std::string_view text, int from, int to) {
  // Four digits at most, so the int cannot overflow. Leading zeros count: 0005 reads as 5, 00005
  // is refused.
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
  // The setting's own words win over the window's texts. Both searches give a place in their list,
  // so the two lists must run in the same order.
  std::optional<int> found = plan::FindListText(setting.Choices(), text);
  if (!found)
    found = plan::FindListText(setting.Texts, text);
  return found;
}

// An option not given leaves the target at its starting state. The place found is cast straight to
// the enum, so the choices must stand in the order of the enum's values.
template <const calc::TSetting &setting, class Enum>
void ReadList(const TOptionViews &options, Enum &into) {
  // Not Place(): clang does not take a consteval call on a template
  // argument's member here.
  constexpr std::size_t place = *RequestOptionPlace(setting.Option);
  if (const std::optional<std::string_view> &text = options[place]) {
    const std::optional<int> found = FindChoice(setting, *text);
    if (!found)
      Reject(setting.Option, *text, Choices(setting.Choices()));
    into = static_cast<Enum>(*found);
  }
}

// The items of a comma-separated list, one by one, without copying.
template <class Each>
void ForEachItem(std::string_view text, Each each) {
  // There is always at least one item: an empty text gives one empty item, and "1,,2" gives "1",
  // "" and "2". A trailing comma adds an empty item at the end.
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the count is far larger than what is left, and substr cuts it to the
    // end of the text.
    each(text.substr(start, comma - start));
    if (comma == std::string_view::npos)
      return;
    start = comma + 1;
  }
}

void ReadAudio(const TOptionViews &options, calc::TRecordSettings &s) {
  if (const std::optional<std::string_view> &text = options[Place(calc::kAudioSetting.Option)]) {
    // off, mono, stereo
    const std::optional<int> found = FindChoice(calc::kAudioSetting, *text);
    if (!found)
      Reject(calc::kAudioSetting.Option, *text, Choices(calc::kAudioSetting.Choices()));
    // The choices run off, mono, stereo as 0, 1, 2. With off, AudioMode keeps its starting value.
    s.AudioEnabled = *found != 0;
    if (s.AudioEnabled)
      s.AudioMode = *found == 1 ? calc::auMono : calc::auStereo;
  }
  // Read even when the audio is off, so a wrong sampling text is rejected in either case.
  ReadList<calc::kSamplingSetting>(options, s.SamplingRate);
}

// The rates the chosen standard offers; its own two are the defaults, as
// choosing the standard in the window selects them.
void ReadRates(const TOptionViews &options, calc::TRecordSettings &s) {
  // Needs TvStandard to be final: the top rate and both defaults depend on it.
  const int top = calc::TopRate(s.TvStandard);
  // Made only for a rejection: the page reads every request on each Calculate.
  const auto range = [&] {
    return "expected a rate from 1 to " + std::to_string(top) + " (" +
           std::string(plan::ListText(plan::kTvStandardTexts, s.TvStandard)) + ")";
  };
  const auto read = [&](const calc::TSetting &setting, const std::optional<std::string_view> &text,
                        std::uint32_t &into) {
    // The standard's default goes in first, so that a missing option is done at the next test.
    into = static_cast<std::uint32_t>(calc::StandardDefault(setting, s.TvStandard));
    if (!text)
      return;
    // The window's normal rate is the one list that can be left without a
    // selection (rate 0).
    if (!setting.NoSelection.empty() &&
        plan::FindListText(std::array{setting.NoSelection}, *text)) {
      into = 0;
      return;
    }
    // A typed 0 is refused here; rate 0 comes just from the no-selection text above.
    const std::optional<int> rate = ReadNumber(*text, 1, top);
    if (!rate)
      Reject(setting.Option, *text,
             setting.NoSelection.empty() ? range()
                                         : range() + " or " + std::string(setting.NoSelection));
    into = static_cast<std::uint32_t>(*rate);
  };
  read(calc::kNormalRateSetting, options[Place(calc::kNormalRateSetting.Option)],
       s.NormalRecordRate);
  read(calc::kAlarmRateSetting, options[Place(calc::kAlarmRateSetting.Option)], s.AlarmRecordRate);
}

void ReadCameras(const TOptionViews &options, calc::TRecordSettings &s) {
  // Comes first because the camera count limits both lists below.
  if (const std::optional<std::string_view> &text = options[Place(calc::kCamerasSetting.Option)])
    s.CameraCount = Number(calc::kCamerasSetting, *text);
  // An empty text means no alarm. Without this test it would reach ForEachItem as one empty item
  // and be rejected.
  if (const std::optional<std::string_view> &text = options[Place(calc::kAlarmSetting.Option)];
      text && !text->empty()) {
    ForEachItem(*text, [&](std::string_view item) {
      const std::optional<int> camera = ReadNumber(item, 1, s.CameraCount);
      if (!camera)
        Reject("alarm", *text,
               "camera '" + std::string(item) + "' is not in use (cameras in use: 1 to " +
                   std::to_string(s.CameraCount) + ")");
      // Cameras are numbered from 1, the array from 0. A camera listed twice merely has its flag
      // set again.
      s.Cameras[static_cast<std::size_t>(*camera - 1)].AlarmActive = true;
    });
  }
  if (const std::optional<std::string_view> &text = options[Place(calc::kModesSetting.Option)];
      text && !text->empty()) {
    // One more mode than commas: two commas are three modes. Checking the count before the loop
    // keeps i below CameraCount.
    const std::size_t count =
        static_cast<std::size_t>(std::count(text->begin(), text->end(), ',')) + 1;
    if (count > static_cast<std::size_t>(s.CameraCount))
      Reject("modes", *text,
             std::to_string(count) + " modes for " + std::to_string(s.CameraCount) +
                 (s.CameraCount == 1 ? " camera" : " cameras") + " in use");
    std::size_t i = 0;
    ForEachItem(*text, [&](std::string_view item) {
      const std::optional<int> mode = FindChoice(calc::kModesSetting, item);
      if (!mode)
        Reject("modes", *text,
               "mode '" + std::string(item) + "' of camera " + std::to_string(i + 1) + ": " +
                   Choices(calc::kModesSetting.Choices()));
      // Modes go to the cameras in order from the first; cameras beyond the end of the list keep
      // their starting mode.
      s.Cameras[i++].Mode = static_cast<calc::TAlarmRecordMode>(*mode);
    });
  }
}

// Settles which question is asked and keeps its text unread. An option given with an empty text
// still counts as given, so an empty disk text asks for the record time and its content is judged
// later.
void ReadTarget(const TOptionViews &options, TRequest &request) {
  const std::optional<std::string_view> &disk = options[Place("disk")];
  const std::optional<std::string_view> &days = options[Place("days")];
  const std::optional<std::string_view> &hours = options[Place("hours")];
  if (disk && days)
    throw UsageError("--disk='" + std::string(*disk) + "' and --days='" + std::string(*days) +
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
  TOptionViews views;
  // The map runs in name order, which makes the first unknown name by alphabet the one reported.
  // The views point into the map's strings, which live until the reading below is done.
  for (const auto &[name, value] : options) {
    const std::optional<std::size_t> place = RequestOptionPlace(name);
    if (!place)
      throw UsageError("unknown option --" + name + "='" + value + "'");
    views[*place] = value;
  }
  return ReadRequest(views);
}

TRequest ReadRequest(const TOptionViews &options) {
  TRequest request;
  calc::TRecordSettings &s = request.Settings;
  // One error is reported per request, the first in this order. The standard must stay ahead of
  // ReadRates.
  ReadList<calc::kFirmwareSetting>(options, s.Version);
  ReadList<calc::kStandardSetting>(options, s.TvStandard);
  ReadAudio(options, s);
  ReadRates(options, s);
  ReadList<calc::kNormalQualitySetting>(options, s.NormalRecordQuality);
  ReadList<calc::kAlarmQualitySetting>(options, s.AlarmRecordQuality);
  ReadCameras(options, s);
  ReadTarget(options, request);
  if (const std::optional<std::string_view> &text = options[Place("separator")]) {
    request.Separator = calc::DecimalSeparator::Accepted(*text);
    if (!request.Separator)
      Reject("separator", *text,
             "expected one character that is not a digit, +, -, e, E, a blank, or a control, "
             "format or combining character");
  }
  return request;
}

// Works on a copy, so the request can be read again, as a comparison does after its first
// calculation. The separator plays a part for days alone; the disk size is read without it.
calc::TRecordSettings ReadTypedText(const TRequest &request, calc::DecimalSeparator separator) {
  calc::TRecordSettings s = request.Settings;
  if (s.Target == calc::ctRecordTime)
    s.DiskSizeGB = calc::ReadDiskSize(request.TypedText);
  else
    s.Days = calc::ReadDays(request.TypedText, separator);
  return s;
}

} // namespace cli
