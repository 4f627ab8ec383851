// The extended arithmetic against the x87 on random cases that lean toward
// ties, carries and exponent limits: 10^5 of each operation and of each sum
// of the chart conversion. extended80_long_check runs 10^7 of each.

#include "extended/x87_reference.h"

#ifdef CHART2AUTO_HAS_X87_REFERENCE

#include <gtest/gtest.h>

#include "extended/extended80_cases.h"

namespace chart2auto {
namespace {

class Extended80HardwareTest : public testing::TestWithParam<Op> {};

TEST_P(Extended80HardwareTest, AgreesWithTheX87) {
  CaseSource source(1304 + static_cast<uint64_t>(GetParam()));
  int mismatches = 0;
  for (int i = 0; i < 100000; ++i) {
    const Case c = source.Next(GetParam());
    const Value expected = HardwareResult(c);
    const Value got = SoftwareResult(c);
    if (got != expected && ++mismatches <= 10) {
      ADD_FAILURE() << FormatLine(c, expected) << "\n  got " << Format(got);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, Extended80HardwareTest, testing::ValuesIn(kAllOps),
                         [](const testing::TestParamInfo<Op>& info) {
                           return std::string(OpName(info.param));
                         });

}  // namespace
}  // namespace chart2auto

#endif  // CHART2AUTO_HAS_X87_REFERENCE
