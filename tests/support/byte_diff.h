// Compares two byte images and, when they differ, shows the first
// differences as hex with their record number and offset.

#ifndef CHART2AUTO_TESTS_SUPPORT_BYTE_DIFF_H_
#define CHART2AUTO_TESTS_SUPPORT_BYTE_DIFF_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace chart2auto {

inline testing::AssertionResult SameBytes(const std::vector<uint8_t>& got,
                                          const std::vector<uint8_t>& want,
                                          size_t recordSize = 484) {
  if (got == want) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "sizes " << got.size() << " and " << want.size() << "\n";
  int shown = 0;
  for (size_t i = 0; i < std::min(got.size(), want.size()) && shown < 16; ++i) {
    if (got[i] == want[i]) continue;
    char line[80];
    std::snprintf(line, sizeof line, "  record %zu offset 0x%03zX: got %02X, want %02X\n",
                  i / recordSize, i % recordSize, got[i], want[i]);
    failure << line;
    ++shown;
  }
  return failure;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_BYTE_DIFF_H_
