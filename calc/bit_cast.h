#pragma once
// std::bit_cast where the C++ library has it; the compiler's own otherwise
// (the C++ library of the WebAssembly build, libc++ 13, lacks it).

#include <bit>
#include <type_traits>

namespace calc {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From &from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

} // namespace calc
