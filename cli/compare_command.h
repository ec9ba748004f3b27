#pragma once
// --compare: every record rate and quality for the question asked, with an
// optional need, as a table (text) or one JSON object.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/request.h"
#include "cli/run.h"
#include "plan/compare.h"

namespace cli {

// The need's options, given with --compare only.
inline constexpr std::array<std::string_view, 3> kNeedOptions{"need-days", "need-hours", "need-gb"};

// What is wrong with the way --compare, --batch and the need's options are
// combined; nothing when they go together.
std::optional<std::string> CompareUsageProblem(bool compare, bool batch, const TOptionTexts &need);

// The need the options ask for, checked against the question (--need-days
// goes with --disk, --need-gb with --days). Throws UsageError.
plan::TNeed ReadNeed(const TOptionTexts &need, calc::TCalcTarget target);

// Calculates the settings as given first, as the window's Calculate does:
// its error fails the run as a single calculation's does. Throws UsageError.
TRunResult RunCompare(const TOptionTexts &request, const TOptionTexts &need, bool json,
                      calc::DecimalSeparator userSeparator);

} // namespace cli
