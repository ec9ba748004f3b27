#pragma once
// The comparison laid out for people and for programs; each function only
// lays out the comparison's own texts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plan/compare.h"

namespace plan {

// The rate column's heading and the quality columns' (the window's list
// texts).
inline constexpr std::string_view kRateHeading = "Rate";

// A cell as the table shows it: the answer with " +" when it meets the need
// and " *" when it is its quality's best, or the error's text.
std::string CompareCellText(const TCompareCell &cell);

// What the marks mean, for a comparison with a need.
inline constexpr std::string_view kCompareMarksText =
    "+ meets the need at the worst end of its margin, * the highest rate that does";

// The captions and values above the table: question, the pair compared and
// the need when there is one.
std::vector<std::array<std::string, 2>> CompareCaptionRows(const TComparison &comparison);

// Aligned plain text: the captions, the table (rate and one column per
// quality), then the marks' meaning and the summary when there is a need.
std::string RenderCompareText(const TComparison &comparison);

// One HTML <table> with the same rows, every text escaped; the best cells in
// <strong>.
std::string RenderCompareHtml(const TComparison &comparison);

// One JSON object: "question", "compared" ("normal" or "alarm"), "need"
// (null, {"days", "hours"} or {"disk_gb"}), "rows" (each {"rates", "rate",
// "rate_text", "qualities"}, every quality {"quality", the plan's answer
// members, "ips", "meets_need", "best"} or {"quality", "error"}), "best"
// (per quality {"quality", "rate"}, rate null when none meets the need) and
// "summary".
std::string RenderCompareJson(const TComparison &comparison);

} // namespace plan
