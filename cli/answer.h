#pragma once
// One request answered: the plan of its calculation, or the text the window's
// message box would show for its error.

#include <optional>
#include <string>

#include "calc/calculation.h"
#include "cli/request.h"
#include "plan/plan.h"

namespace cli {

// The calculation alone, as the window's Calculate runs it before anything
// is laid out as a plan.
struct TCalculated {
  calc::TRecordSettings Settings;                // with the typed text read
  std::optional<calc::TCalculation> Calculation; // nothing when it failed
  std::string Error;                             // the message box's text otherwise
};

// Reads the typed text with the separator and calculates.
TCalculated Calculate(const TRequest &request, calc::DecimalSeparator separator);

struct TAnswer {
  std::optional<plan::TPlan> Plan; // nothing when the calculation failed
  std::string Error;               // the message box's text otherwise
};

// Reads the typed text with the separator and calculates, as the window's
// Calculate does.
TAnswer Answer(const TRequest &request, calc::DecimalSeparator separator);

} // namespace cli
