#include "calc/typed_input.h"

#include "calc/errors.h"
#include "calc/number_text.h"

namespace calc {

// A negative value is refused here, where the text is known: "$FFFFFFFF"
// reads as -1, and the message quotes what was typed.
std::int32_t ReadDiskSize(std::string_view text) {
  const std::int32_t gigabytes = ParseInteger(text);
  if (gigabytes < 0)
    throw NegativeDiskSizeError(text);
  return gigabytes;
}

double ReadDays(std::string_view text, DecimalSeparator decimalSeparator) {
  const double days = StoreDouble(ParseFloat(text, decimalSeparator));
  if (days < 0)
    throw NegativeDaysError(text);
  return days;
}

} // namespace calc
