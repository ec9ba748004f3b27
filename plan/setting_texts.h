#pragma once
// The texts of the window's lists, in list order (the enumerations' ordinals
// are the positions), and the command line's reading of them.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace plan {

inline constexpr std::array<std::string_view, 2> kFirmwareTexts{"1.44A", "1.53A & Up"};
inline constexpr std::array<std::string_view, 2> kTvStandardTexts{"NTSC", "PAL"};
inline constexpr std::array<std::string_view, 2> kAudioModeTexts{"Stereo", "Mono"};
inline constexpr std::array<std::string_view, 3> kSamplingRateTexts{"8K", "22K", "44K"};
inline constexpr std::array<std::string_view, 4> kQualityTexts{"Best", "High", "Standard", "Basic"};
inline constexpr std::array<std::string_view, 4> kAlarmModeTexts{"NORMAL", "DOUBLE", "INTERLEAVED",
                                                                 "EXCLUSIVE"};

// What a plan writes where a list has no selection (an ordinal outside the
// list, or a record rate of 0).
inline constexpr std::string_view kNoSelectionText = "none";

// The entry at the ordinal, or kNoSelectionText outside the list.
std::string_view ListText(std::span<const std::string_view> texts, int ordinal);

// The position of the entry that equals the text, ignoring the case of ASCII
// letters; nothing when no entry does.
std::optional<int> FindListText(std::span<const std::string_view> texts, std::string_view text);

} // namespace plan
