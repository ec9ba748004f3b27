#include "calc/error_text.h"

#include "calc/errors.h"

namespace calc {

std::string WithFullStop(std::string message) {
  if (!message.empty() && TakesFullStop(static_cast<unsigned char>(message.back())))
    message += '.';
  return message;
}

std::optional<std::string> DisplayedErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const EAbort &) {
    return std::nullopt;
  } catch (const Exception &e) {
    return WithFullStop(e.Message());
  } catch (...) {
    // Errors from outside the calculation carry no message the user could
    // read; they are shown as an empty text.
    return std::string();
  }
}

} // namespace calc
