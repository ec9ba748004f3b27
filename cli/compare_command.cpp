/*
 * Runs one comparison: the need's options become a checked plan::TNeed, the request is calculated
 * once as a plain run would do it, and plan::Compare's result is rendered as text or JSON.
 * CompareUsageProblem judges just how the options combine, not their values. Wrong values leave
 * ReadNeed and RunCompare as UsageError, while a failed calculation comes back as a result with
 * its own exit status and message.
 */
#include "cli/compare_command.h"

#include <algorithm>

#include "cli/answer.h"
#include "plan/render_compare.h"

namespace cli {
namespace {

// A whole decimal number 0..top, digits only.
std::int64_t NeedNumber(const TOptionTexts &need, std::string_view name, std::int64_t top) {
  // The name must be in the map, since find's result is used unchecked; ReadNeed asks contains
  // first.
  const std::string &text = need.find(name)->second;
  std::int64_t value = 0;
  // At most ten digits keep the sum far inside 64 bits, so the range test below sees the true
  // number. Leading zeros count: 0000000005 reads as 5, and one more zero is refused.
  const bool digits =
      !text.empty() && text.size() <= 10 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits)
    for (char c : text)
      value = value * 10 + (c - '0');
  if (!digits || value > top)
    throw UsageError("invalid value '" + text + "' for --" + std::string(name) +
                     ": expected a whole number from 0 to " + std::to_string(top));
  return value;
}

} // namespace

std::optional<std::string> CompareUsageProblem(bool compare, bool batch, const TOptionTexts &need) {
  if (compare && batch)
    return "--compare and --batch cannot go together: compare one request at a time";
  if (!compare && !need.empty()) {
    const auto &[name, value] = *need.begin();
    return "--" + name + "='" + value + "' goes with --compare";
  }
  return std::nullopt;
}

plan::TNeed ReadNeed(const TOptionTexts &need, calc::TCalcTarget target) {
  plan::TNeed result;
  const bool days = need.contains("need-days");
  const bool hours = need.contains("need-hours");
  const bool gb = need.contains("need-gb");
  if (gb && (days || hours))
    throw UsageError("--need-gb and --need-days/--need-hours ask for two needs: give one of them");
  if (hours && !days)
    throw UsageError("--need-hours goes with --need-days");
  if (days) {
    if (target != calc::ctRecordTime)
      throw UsageError("--need-days goes with --disk (a record time), not with --days");
    result.Kind = plan::TNeedKind::AtLeastTime;
    result.Days = NeedNumber(need, "need-days", 99999);
    result.Hours = hours ? static_cast<int>(NeedNumber(need, "need-hours", 23)) : 0;
  } else if (gb) {
    if (target != calc::ctHddSize)
      throw UsageError("--need-gb goes with --days (a disk size), not with --disk");
    result.Kind = plan::TNeedKind::AtMostDisk;
    result.DiskGB = NeedNumber(need, "need-gb", 2147483647);
  }
  // With no need option given, this is still the TNeed as constructed.
  return result;
}

TRunResult RunCompare(const TOptionTexts &options, const TOptionTexts &need, bool json,
                      calc::DecimalSeparator userSeparator) {
  const TRequest request = ReadRequest(options);
  const plan::TNeed wanted = ReadNeed(need, request.Settings.Target);
  const calc::DecimalSeparator separator =
      request.Separator.value_or(json ? calc::DecimalSeparator('.') : userSeparator);
  // The settings as given must calculate first: their error ends the run here, before Compare gets
  // the typed text.
  const TAnswer answer = Answer(request, separator);
  if (!answer.Plan)
    return {kExitCalculationError, "", "record-calculator: " + answer.Error + "\n"};
  const plan::TComparison comparison =
      plan::Compare(ReadTypedText(request, separator), separator, wanted);
  return {kExitSuccess,
          json ? plan::RenderCompareJson(comparison) : plan::RenderCompareText(comparison), ""};
}

} // namespace cli
