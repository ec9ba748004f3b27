/*
 * Gives the fuzz targets one way to report a broken property and one way to recognise the
 * calculation's errors. Classify maps an exception to an ErrorKind by its exact type and fixed
 * message, and any mismatch ends in Fail, which prints to stderr and aborts. Texts taken from the
 * input pass through Printable where they could hold arbitrary bytes.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace fuzz {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct ConversionMessage {
  ErrorKind kind;
  std::string_view tail; // what follows the quoted text
};

// Each tail starts with the closing quote, so the text between the quotes can be cut out by length
// alone.
constexpr ConversionMessage kConversionMessages[] = {
    {ErrorKind::InvalidInteger, "' is not a valid integer value"},
    {ErrorKind::InvalidFloat, "' is not a valid floating point value"},
    {ErrorKind::NegativeDisk, "' is not a valid disk size: it must not be negative"},
    {ErrorKind::NegativeDays, "' is not a valid number of days: it must not be negative"},
};

} // namespace

void Fail(const std::string &what) {
  std::fprintf(stderr, "property failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    // The backslash is escaped too, so a literal \x41 in the text cannot be mistaken for an
    // escaped byte.
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out;
}

void PrepareOnce() {
  // The static initialiser runs on the first call only, so targets may call this for every input.
  static const bool prepared = (calc::EnsureFloatEnvironment(), true);
  (void)prepared;
}

const char *Name(ErrorKind kind) {
  switch (kind) {
  case ErrorKind::InvalidInteger:
    return "invalid integer";
  case ErrorKind::InvalidFloat:
    return "invalid floating point value";
  case ErrorKind::NegativeDisk:
    return "negative disk size";
  case ErrorKind::NegativeDays:
    return "negative days";
  case ErrorKind::ZeroDivide:
    return "division by zero";
  case ErrorKind::InvalidOp:
    return "invalid operation";
  case ErrorKind::Overflow:
    return "overflow";
  }
  return "?";
}

Error Classify(const calc::Exception &e) {
  const std::string &message = e.Message();
  // typeid on the reference gives the dynamic type, and the comparisons are exact: a class derived
  // from one of the expected errors is rejected as unexpected.
  const std::type_info &type = typeid(e);
  if (type == typeid(calc::EZeroDivide)) {
    Require(message == "Floating point division by zero",
            [&] { return "zero divide message: " + message; });
    return {ErrorKind::ZeroDivide, {}};
  }
  if (type == typeid(calc::EInvalidOp)) {
    Require(message == "Invalid floating point operation",
            [&] { return "invalid op message: " + message; });
    return {ErrorKind::InvalidOp, {}};
  }
  if (type == typeid(calc::EOverflow)) {
    Require(message == "Floating point overflow", [&] { return "overflow message: " + message; });
    return {ErrorKind::Overflow, {}};
  }
  Require(type == typeid(calc::EConvertError), [&] {
    return std::string("unexpected error type ") + type.name() + ": " + Printable(message);
  });
  for (const ConversionMessage &m : kConversionMessages) {
    // The strict size comparison keeps the opening quote apart from the one that starts the tail.
    if (message.size() > m.tail.size() && message.front() == '\'' && EndsWith(message, m.tail)) {
      // For '12x' followed by the integer tail, the length is the message less the tail and the
      // opening quote, 3, which leaves 12x. An empty quoted text gives an empty string.
      return {m.kind, message.substr(1, message.size() - 1 - m.tail.size())};
    }
  }
  Fail("conversion error with an unknown message: " + Printable(message));
}

} // namespace fuzz
