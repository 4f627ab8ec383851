#include "platform/platform_process.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/normalize_degrees.h"

namespace chart2auto {
namespace {

#if defined(__x86_64__) || defined(__i386__)
// The x87 control word, read and set here only: the converter leaves it alone.
uint16_t X87ControlWord() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetX87ControlWord(uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word));
}

// A 64-bit Windows process may start with a 53-bit significand (0x027F);
// the conversion must not depend on it, nor change it.
TEST(PrepareProcessTest, LeavesTheFpuAsItFoundItAndTheArithmeticDoesNotCare) {
  constexpr uint16_t kDoublePrecisionMasked = 0x027F;
  const uint16_t saved = X87ControlWord();
  SetX87ControlWord(kDoublePrecisionMasked);
  PrepareProcess();
  const uint16_t after = X87ControlWord();
  // Plain double arithmetic would give 0 for both.
  const double forward = NormalizeDegrees(1e20);
  const double backward = NormalizeDegrees(-1e20);
  SetX87ControlWord(saved);
  EXPECT_EQ(after, kDoublePrecisionMasked);
  EXPECT_EQ(forward, 280.0);
  EXPECT_EQ(backward, 80.0);
}
#endif

TEST(ModuleFileNameTest, IsTheExecutablesFileNameWithoutItsDirectory) {
  const std::string name = ModuleFileName();
  EXPECT_EQ(name.rfind("platform_test", 0), 0u) << name;
  EXPECT_EQ(name.find_first_of("/\\"), std::string::npos) << name;
}

}  // namespace
}  // namespace chart2auto
