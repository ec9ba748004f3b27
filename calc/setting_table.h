#pragma once
// The settings in one table: for each, the command line's option (also a
// batch's column), the window's caption, the texts of its list in order (an
// enumeration's ordinal is the position of its text), the range of a number
// and the starting value. The window's lists, the plan's texts, the command
// line's reader and its --help come from here; the window's form
// (ui/Unit1.ui) and the manual page keep copies that tests compare with it.
// The starting values and the record rates are the settings record's
// (settings.h).

#include <array>
#include <span>
#include <string_view>

#include "calc/settings.h"

namespace calc {

// The window's list texts.
inline constexpr std::array<std::string_view, 2> kFirmwareTexts{"1.44A", "1.53A & Up"};
inline constexpr std::array<std::string_view, 2> kTvStandardTexts{"NTSC", "PAL"};
inline constexpr std::array<std::string_view, 2> kAudioModeTexts{"Stereo", "Mono"};
inline constexpr std::array<std::string_view, 3> kSamplingRateTexts{"8K", "22K", "44K"};
inline constexpr std::array<std::string_view, 4> kQualityTexts{"Best", "High", "Standard", "Basic"};
inline constexpr std::array<std::string_view, 4> kAlarmModeTexts{"NORMAL", "DOUBLE", "INTERLEAVED",
                                                                 "EXCLUSIVE"};

// The command line's own words where they differ from the window's: the
// short firmware names, and the audio tick and mode as one setting.
inline constexpr std::array<std::string_view, 2> kFirmwareWords{"1.44A", "1.53A"};
inline constexpr std::array<std::string_view, 3> kAudioWords{"off", "mono", "stereo"};

// The normal record rate's text for its typed list without a selection
// (rate 0); a plan writes it for any list without one.
inline constexpr std::string_view kNoSelectionText = "none";

// The window's starting state.
inline constexpr TRecordSettings kStartSettings{};

enum class TSettingKind {
  List,          // one of Choices()
  Number,        // a whole number From to To
  StandardRate,  // a record rate 1 to the chosen standard's top rate
  CameraNumbers, // some of the cameras in use, by number
  CameraList,    // one of Choices() per camera in use, in camera order
};

struct TSetting {
  std::string_view Option{};      // the command line's --Option, a batch's column
  std::string_view Placeholder{}; // the value's name in --Option=VALUE
  std::string_view Caption{};     // the window's label, "" where it has none
  TSettingKind Kind = TSettingKind::List;
  std::span<const std::string_view> Texts{}; // the window's list or buttons, in order
  std::span<const std::string_view> Words{}; // the command line's words, where not Texts
  int From = 0;                              // Number
  int To = 0;                                // Number
  int Default = 0; // List, CameraList: a position in Choices(); Number: the number
  int TStandardRates::*StandardDefault = nullptr; // StandardRate: the standard's start
  std::string_view NoSelection{};                 // StandardRate: the text for rate 0, if any
  std::string_view Summary{};                     // what --help says before the values

  // What the command line lists; it also takes the window's texts.
  constexpr std::span<const std::string_view> Choices() const {
    return Words.empty() ? Texts : Words;
  }
};

inline constexpr TSetting kFirmwareSetting{
    .Option = "firmware",
    .Placeholder = "VERSION",
    .Caption = "Version :",
    .Texts = kFirmwareTexts,
    .Words = kFirmwareWords,
    .Default = kStartSettings.Version,
};
inline constexpr TSetting kStandardSetting{
    .Option = "standard",
    .Placeholder = "STANDARD",
    .Caption = "TV Standard :",
    .Texts = kTvStandardTexts,
    .Default = kStartSettings.TvStandard,
};
// The window's tick "Enable Audio" and its list "Mode :" (kAudioModeSetting).
inline constexpr TSetting kAudioSetting{
    .Option = "audio",
    .Placeholder = "AUDIO",
    .Caption = "Enable Audio",
    .Words = kAudioWords,
    .Default = !kStartSettings.AudioEnabled         ? 0
               : kStartSettings.AudioMode == auMono ? 1
                                                    : 2,
};
// Only in the window; the command line gives it with --audio.
inline constexpr TSetting kAudioModeSetting{
    .Caption = "Mode :",
    .Texts = kAudioModeTexts,
    .Default = kStartSettings.AudioMode,
};
inline constexpr TSetting kSamplingSetting{
    .Option = "sampling",
    .Placeholder = "RATE",
    .Caption = "Sampling Rate :",
    .Texts = kSamplingRateTexts,
    .Default = kStartSettings.SamplingRate,
};
inline constexpr TSetting kCamerasSetting{
    .Option = "cameras",
    .Placeholder = "N",
    .Caption = "Camera Numbers :",
    .Kind = TSettingKind::Number,
    .From = 1,
    .To = kMaxCameras,
    .Default = kStartSettings.CameraCount,
    .Summary = "cameras in use",
};
inline constexpr TSetting kNormalRateSetting{
    .Option = "normal-rate",
    .Placeholder = "N",
    .Caption = "Normal Record Rate :",
    .Kind = TSettingKind::StandardRate,
    .StandardDefault = &TStandardRates::NormalRecordRate,
    .NoSelection = kNoSelectionText,
    .Summary = "normal record rate in images per second",
};
inline constexpr TSetting kNormalQualitySetting{
    .Option = "normal-quality",
    .Placeholder = "Q",
    .Caption = "Normal Record Quality :",
    .Texts = kQualityTexts,
    .Default = kStartSettings.NormalRecordQuality,
};
inline constexpr TSetting kAlarmRateSetting{
    .Option = "alarm-rate",
    .Placeholder = "N",
    .Caption = "Alarm Record Rate :",
    .Kind = TSettingKind::StandardRate,
    .StandardDefault = &TStandardRates::AlarmRecordRate,
    .Summary = "alarm record rate",
};
inline constexpr TSetting kAlarmQualitySetting{
    .Option = "alarm-quality",
    .Placeholder = "Q",
    .Caption = "Alarm Record Quality :",
    .Texts = kQualityTexts,
    .Default = kStartSettings.AlarmRecordQuality,
};
// The ticks "Alarm Active" of the camera rows.
inline constexpr TSetting kAlarmSetting{
    .Option = "alarm",
    .Placeholder = "LIST",
    .Caption = "Alarm Active",
    .Kind = TSettingKind::CameraNumbers,
    .Summary = "the cameras whose alarm is active, as 1,3",
};
// The lists of the camera rows.
inline constexpr TSetting kModesSetting{
    .Option = "modes",
    .Placeholder = "LIST",
    .Caption = "Alarm Record Mode",
    .Kind = TSettingKind::CameraList,
    .Texts = kAlarmModeTexts,
    .Default = kStartSettings.Cameras[0].Mode,
    .Summary = "alarm record mode of each camera in use, in order",
};
// The hours of a disk size's question; the window's list beside the days.
inline constexpr TSetting kHoursSetting{
    .Option = "hours",
    .Placeholder = "H",
    .Caption = "Hr(s)",
    .Kind = TSettingKind::Number,
    .From = 0,
    .To = 23,
    .Default = kStartSettings.Hours,
    .Summary = "... and H more hours",
};

// The recorder's settings in the window's order, top to bottom (the hours
// belong to the question).
inline constexpr std::array<TSetting, 11> kRecorderSettings{
    kFirmwareSetting,     kStandardSetting,   kAudioSetting,         kSamplingSetting,
    kCamerasSetting,      kNormalRateSetting, kNormalQualitySetting, kAlarmRateSetting,
    kAlarmQualitySetting, kAlarmSetting,      kModesSetting};

// The last record rate a standard offers; its list holds 1 to it.
constexpr int TopRate(TTvStandard standard) { return StandardRates(standard).Top; }

// A record rate setting's start under a standard.
constexpr int StandardDefault(const TSetting &setting, TTvStandard standard) {
  return StandardRates(standard).*setting.StandardDefault;
}

} // namespace calc
