#include "platform/platform_process.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/x87_control.h"

namespace chart2auto {
namespace {

// 1 + 2^-60 keeps its last bit only with a 64-bit significand.
bool HoldsExtendedPrecision() {
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-60L;
  const long double sum = one + tiny;
  return sum != 1.0L;
}

TEST(PrepareProcessTest, GivesExtendedPrecisionWhateverTheProcessStartedWith) {
  const uint16_t saved = X87ControlWord();
  SetX87ControlWord(kDoublePrecisionMasked);
  EXPECT_FALSE(HoldsExtendedPrecision());
  PrepareProcess();
  EXPECT_EQ(X87ControlWord(), kExtendedPrecisionMasked);
  EXPECT_TRUE(HoldsExtendedPrecision());
  SetX87ControlWord(saved);
}

TEST(ModuleFileNameTest, IsTheExecutablesFileNameWithoutItsDirectory) {
  const std::string name = ModuleFileName();
  EXPECT_EQ(name.rfind("platform_test", 0), 0u) << name;
  EXPECT_EQ(name.find_first_of("/\\"), std::string::npos) << name;
}

}  // namespace
}  // namespace chart2auto
