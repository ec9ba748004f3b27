#pragma once
// Helpers shared by the fuzz targets. A broken property aborts with a note on
// stderr, so libFuzzer saves the input and a replay test fails on it.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "calc/recording.h"
#include "tests/calc/fpu_state.h"

namespace fuzz {

[[noreturn]] void Fail(const std::string &what);

// what: the message, or a callable that makes it, so that a passing check
// costs nothing.
template <class What>
void Require(bool ok, What &&what) {
  if (ok)
    return;
  if constexpr (std::is_invocable_v<What>) {
    Fail(what());
  } else {
    Fail(std::string(what));
  }
}

// The text with bytes outside printable ASCII written as \xNN, for messages.
std::string Printable(std::string_view text);

// Sets the calculation's floating-point environment before the first input,
// as the program does at start-up.
void PrepareOnce();

// A calculation must leave the floating-point unit's control state
// (calc_test::CurrentFpuState) as it found it, also when it fails.

// The calculation's failures the targets expect. Anything else is a fault.
enum class ErrorKind {
  InvalidInteger, // "'<text>' is not a valid integer value"
  InvalidFloat,   // "'<text>' is not a valid floating point value"
  NegativeDisk,   // "'<n>' is not a valid disk size: it must not be negative"
  NegativeDays,   // "'<days>' is not a valid number of days: it must not be negative"
  ZeroDivide,
  InvalidOp,
  Overflow,
};

struct Error {
  ErrorKind kind;
  std::string quoted; // the text between the quotes of a conversion error
};

const char *Name(ErrorKind kind);

// Checks that the exception is one of the library's own with its fixed
// message and tells which one it is; aborts on anything else.
Error Classify(const calc::Exception &e);

// Runs fn. Returns true when it returns normally; otherwise stores the
// classified error. A foreign exception aborts.
template <class Fn>
bool Run(Fn &&fn, Error &error) {
  try {
    fn();
    return true;
  } catch (const calc::Exception &e) {
    error = Classify(e);
    return false;
  } catch (const std::exception &e) {
    Fail(std::string("exception of a foreign type: ") + e.what());
  } catch (...) {
    Fail("exception of an unknown type");
  }
}

// Reads the fuzzer's bytes field by field; past the end it reads zeros.
class ByteReader {
public:
  ByteReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  template <class T>
  T Raw() {
    std::array<unsigned char, sizeof(T)> bytes{};
    for (unsigned char &b : bytes)
      b = Byte();
    return std::bit_cast<T>(bytes);
  }

  // Up to maxLength bytes, the length given by the first byte.
  std::string Text(std::size_t maxLength = 255) {
    std::size_t length = Byte() % (maxLength + 1);
    std::string text;
    while (length-- > 0 && pos_ < size_)
      text += static_cast<char>(data_[pos_++]);
    return text;
  }

  // Everything not read yet.
  std::string_view Rest() {
    std::string_view rest(reinterpret_cast<const char *>(data_) + pos_, size_ - pos_);
    pos_ = size_;
    return rest;
  }

private:
  const std::uint8_t *data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

} // namespace fuzz
