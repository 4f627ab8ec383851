// Strict checks of text that tools will read: UTF-8 as the standard defines
// it (no overlong forms, no surrogates, nothing past U+10FFFF), and one JSON
// value as RFC 8259 defines it, with nothing after it.

#ifndef CHART2AUTO_FUZZ_JSON_CHECK_H_
#define CHART2AUTO_FUZZ_JSON_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace chart2auto {

bool IsValidUtf8(std::string_view text);

// REQUIRES: text is valid UTF-8.
bool IsOneJsonValue(std::string_view text);

}  // namespace chart2auto

#endif  // CHART2AUTO_FUZZ_JSON_CHECK_H_
