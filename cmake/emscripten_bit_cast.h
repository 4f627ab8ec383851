// The browser build's standard library (emscripten 3.1.6) predates
// std::bit_cast; the compiler's builtin does the same. Included ahead of
// every source of that build only.

#ifndef CHART2AUTO_CMAKE_EMSCRIPTEN_BIT_CAST_H_
#define CHART2AUTO_CMAKE_EMSCRIPTEN_BIT_CAST_H_

#include <bit>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#endif  // CHART2AUTO_CMAKE_EMSCRIPTEN_BIT_CAST_H_
