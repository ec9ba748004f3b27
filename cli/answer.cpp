/*
 * Reads a request's typed text, calculates, and lays the result out as a plan, turning exceptions
 * from the first two steps into error text.
 */
#include "cli/answer.h"

#include <utility>

#include "calc/error_text.h"

namespace cli {

TCalculated Calculate(const TRequest &request, calc::DecimalSeparator separator) {
  TCalculated calculated;
  try {
    calculated.Settings = ReadTypedText(request, separator);
    calculated.Calculation = calc::Calculate(calculated.Settings, separator);
  } catch (...) {
    // An exception without a displayed text leaves Error empty, so callers must detect failure by
    // the missing Calculation, as Answer does.
    calculated.Error = calc::DisplayedErrorText(std::current_exception()).value_or("");
  }
  return calculated;
}

TAnswer Answer(const TRequest &request, calc::DecimalSeparator separator) {
  TCalculated calculated = Calculate(request, separator);
  if (!calculated.Calculation)
    return {std::nullopt, std::move(calculated.Error)};
  // No date: the command line's output does not change from day to day.
  return {plan::MakePlan(calculated.Settings, *calculated.Calculation, separator, ""), {}};
}

} // namespace cli
