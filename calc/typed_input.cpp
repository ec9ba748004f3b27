#include "calc/typed_input.h"

#include "calc/number_text.h"

namespace calc {

std::int32_t ReadDiskSize(std::string_view text) { return ParseInteger(text); }

double ReadDays(std::string_view text, DecimalSeparator decimalSeparator) {
  return StoreDouble(ParseFloat(text, decimalSeparator));
}

} // namespace calc
