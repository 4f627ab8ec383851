// The long comparison of the extended arithmetic with the x87: COUNT random
// cases (default 10^7) of each operation and of each sum of the chart
// conversion. Run by `make test-extended-long`.
//
//   extended80_long_check [COUNT]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "extended/extended80_cases.h"
#include "extended/x87_reference.h"

int main(int argc, char** argv) {
  using namespace chart2auto;
  const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
  int passed = 0;
  int failed = 0;
  for (Op op : kAllOps) {
    const auto start = std::chrono::steady_clock::now();
    CaseSource source(20261213 + static_cast<uint64_t>(op));
    long mismatches = 0;
    for (long i = 0; i < count; ++i) {
      const Case c = source.Next(op);
      const Value expected = HardwareResult(c);
      const Value got = SoftwareResult(c);
      if (got != expected && ++mismatches <= 5) {
        std::printf("  %s\n    got %s\n", FormatLine(c, expected).c_str(), Format(got).c_str());
      }
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%-10s %ld cases, %ld mismatches, %.1f s\n", OpName(op), count, mismatches,
                seconds.count());
    std::fflush(stdout);
    ++(mismatches == 0 ? passed : failed);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
