#pragma once
// The calculation's failures. Every failure is an exception carrying the
// message the user sees; the floating-point ones use the fixed texts below.

#include <exception>
#include <string>
#include <string_view>

namespace calc {

class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char *what() const noexcept override { return message_.c_str(); }
  const std::string &Message() const noexcept { return message_; }

private:
  std::string message_;
};

// Silent error: the error display drops it without a message.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
};

// A text that does not read as a number, or a value the calculation refuses.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// A negative disk size or number of days, quoted as the user typed it (or,
// for a value that was not typed, as it is written).
inline EConvertError NegativeDiskSizeError(std::string_view shown) {
  return EConvertError("'" + std::string(shown) +
                       "' is not a valid disk size: it must not be negative");
}
inline EConvertError NegativeDaysError(std::string_view shown) {
  return EConvertError("'" + std::string(shown) +
                       "' is not a valid number of days: it must not be negative");
}

class EMathError : public Exception {
public:
  using Exception::Exception;
};

inline constexpr const char *kZeroDivideMessage = "Floating point division by zero";
inline constexpr const char *kInvalidOpMessage = "Invalid floating point operation";
inline constexpr const char *kOverflowMessage = "Floating point overflow";

class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError(kZeroDivideMessage) {}
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError(kInvalidOpMessage) {}
};

class EOverflow : public EMathError {
public:
  EOverflow() : EMathError(kOverflowMessage) {}
};

} // namespace calc
