// The committed vectors, made on x86-64 by the x87 itself, replayed on any
// host: every operation of the extended arithmetic and every sum of the
// chart conversion must give the same bits.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "extended/extended80_cases.h"

namespace chart2auto {
namespace {

// CHART2AUTO_SOURCE_DIR comes from the build, so the vectors are read from the source tree
// whatever the working directory is.
constexpr const char* kVectors = CHART2AUTO_SOURCE_DIR "/tests/data/extended80-vectors.txt";

TEST(Extended80VectorTest, EveryVectorGivesTheRecordedResult) {
  std::ifstream file(kVectors);
  ASSERT_TRUE(file) << kVectors;
  std::map<std::string, int> counts;
  int mismatches = 0;
  int lineNumber = 0;
  for (std::string line; std::getline(file, line);) {
    ++lineNumber;
    // The header lines that the generator writes begin with '#'.
    if (line.empty() || line[0] == '#') continue;
    Case c;
    Value expected;
    // A malformed line stops the test. lineNumber counts skipped lines too, so it matches the line
    // in the file.
    ASSERT_TRUE(ParseLine(line, c, expected)) << "line " << lineNumber << ": " << line;
    ++counts[OpName(c.op)];
    const Value got = SoftwareResult(c);
    // Every mismatch is counted, but only the first 20 are printed.
    if (got != expected && ++mismatches <= 20) {
      ADD_FAILURE() << "line " << lineNumber << ": " << line << "\n  got " << Format(got);
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The generator writes exactly 8 kOptionCode cases, one per flag combination, so 8 is the floor
  // for every operation.
  for (Op op : kAllOps) EXPECT_GE(counts[OpName(op)], 8) << "too few vectors of " << OpName(op);
}

TEST(Extended80VectorTest, LinesReadBackAsWritten) {
  const Case c{Op::kAdd, Value::Of(Extended80::FromImage(0x4007, 0xC800000000000000)),
               Value::Of(Extended80::FromImage(0xBFFF, 0x8000000000000001))};
  const Value result = Value::OfReal6(std::array<uint8_t, 6>{0x88, 0x9A, 0x99, 0x99, 0x19, 0x16});
  const std::string line = FormatLine(c, result);
  EXPECT_EQ(line, "add 4007:C800000000000000 BFFF:8000000000000001 r:889A99991916");
  Case back;
  Value backResult;
  ASSERT_TRUE(ParseLine(line, back, backResult));
  EXPECT_TRUE(back.op == c.op && back.a == c.a && back.b == c.b && backResult == result);
  // Rejected because add needs a second operand.
  EXPECT_FALSE(ParseLine("add 4007:C800000000000000 r:889A99991916", back, backResult));
  // Rejected because widen is not an operation name.
  EXPECT_FALSE(ParseLine("widen d:12 invalid", back, backResult));
}

}  // namespace
}  // namespace chart2auto
