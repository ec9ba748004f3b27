#pragma once
// The texts of the window's lists as a plan writes them, from the table of
// the settings (calc/setting_table.h), and the command line's reading of
// them.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/setting_table.h"

namespace plan {

using calc::kAlarmModeTexts;
using calc::kAudioModeTexts;
using calc::kFirmwareTexts;
using calc::kNoSelectionText;
using calc::kQualityTexts;
using calc::kSamplingRateTexts;
using calc::kTvStandardTexts;

// The entry at the ordinal, or kNoSelectionText outside the list.
std::string_view ListText(std::span<const std::string_view> texts, int ordinal);

// The position of the entry that equals the text, ignoring the case of ASCII
// letters; nothing when no entry does.
std::optional<int> FindListText(std::span<const std::string_view> texts, std::string_view text);

// The texts as a person lists them: "A, B or C".
std::string ChoiceText(std::span<const std::string_view> texts);

} // namespace plan
