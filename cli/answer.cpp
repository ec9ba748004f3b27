#include "cli/answer.h"

#include "calc/calculation.h"
#include "calc/error_text.h"

namespace cli {

TAnswer Answer(const TRequest &request, calc::DecimalSeparator separator) {
  TAnswer answer;
  try {
    const calc::TRecordSettings settings = ReadTypedText(request, separator);
    const calc::TCalculation calculation = calc::Calculate(settings, separator);
    // No date: the command line's output does not change from day to day.
    answer.Plan = plan::MakePlan(settings, calculation, separator, "");
  } catch (...) {
    answer.Error = calc::DisplayedErrorText(std::current_exception()).value_or("");
  }
  return answer;
}

} // namespace cli
