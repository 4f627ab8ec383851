// Byte images as readable hexadecimal, for exact comparisons with clear
// failure messages.

#ifndef CHART2AUTO_TESTS_SUPPORT_HEX_H_
#define CHART2AUTO_TESTS_SUPPORT_HEX_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace chart2auto {

// Upper-case pairs separated by single blanks: "81 00 00 00 00 00".
inline std::string Hex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t byte : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte / 16];
    text += kDigits[byte % 16];
  }
  return text;
}

// Whether two byte images are equal; on failure, the first differences with
// their offsets, counted within records of recordSize bytes when one is given.
inline testing::AssertionResult SameBytes(std::span<const uint8_t> actual,
                                          std::span<const uint8_t> expected,
                                          size_t recordSize = 0) {
  size_t differing = 0;
  std::string shown;
  for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    if (actual[i] == expected[i]) continue;
    if (++differing > 8) continue;
    char line[80];
    if (recordSize != 0) {
      std::snprintf(line, sizeof line, "\n  record %zu at 0x%03zX: %02X, expected %02X",
                    i / recordSize, i % recordSize, actual[i], expected[i]);
    } else {
      std::snprintf(line, sizeof line, "\n  at 0x%03zX: %02X, expected %02X", i, actual[i],
                    expected[i]);
    }
    shown += line;
  }
  if (differing == 0 && actual.size() == expected.size()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                     << " were expected; " << differing << " bytes differ" << shown;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_HEX_H_
