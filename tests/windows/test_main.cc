// The test programs' entry point in the Windows build: the process prepared
// as the converter prepares it, extended precision included, before any test.

#include <gtest/gtest.h>

#include "platform/platform_process.h"

int main(int argc, char** argv) {
  chart2auto::PrepareProcess();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
