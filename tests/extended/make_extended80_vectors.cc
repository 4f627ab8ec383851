// Writes the test vectors of the extended arithmetic, with results computed
// by the x87 (x86-64 only):
//
//   make_extended80_vectors > tests/data/extended80-vectors.txt

#include <cstdio>
#include <cstdlib>

#include "extended/extended80_cases.h"
#include "extended/x87_reference.h"

namespace chart2auto {
namespace {

// Cases chosen by hand, ahead of the random ones: angles whose reduction
// needs both roundings (about -(2^-45 + 2^-56) below 360, -(2^-46 + 2^-57)
// below 180) or extended quotients (1e20), and sums on a tie.
void WriteChosenCases() {
  const double kAngles[] = {-(0x1p-45 + 0x1p-56),
                            -(0x1p-45 + 0x1p-57),
                            -(0x1p-45 + 0x1p-55),
                            -0x1p-45,
                            -1e-20,
                            -3e-14,
                            1e20,
                            -1e20,
                            -0x1.cbb3fd2240b6bp+67,
                            -0.1,
                            540.0,
                            -540.0};
  for (double angle : kAngles) {
    for (double shifted : {angle, angle / 2}) {  // halved: the same below 180
      for (Op op : {Op::kNormalizeDegrees, Op::kOpposite}) {
        const Case c{op, Value::OfDouble(shifted), {}};
        std::printf("%s\n", FormatLine(c, HardwareResult(c)).c_str());
      }
    }
  }
  const uint64_t kTieSignificands[] = {0x8000000000000000, 0x8000000000000001, 0xFFFFFFFFFFFFFFFF};
  for (uint64_t significand : kTieSignificands) {
    for (uint16_t below : {0x3FBF, 0x3FC0, 0x3FBE}) {  // half a unit of 1, and either side
      const Case c{Op::kAdd, Value::Of(Extended80::FromImage(0x3FFF, significand)),
                   Value::Of(Extended80::FromImage(below, 0x8000000000000000))};
      std::printf("%s\n", FormatLine(c, HardwareResult(c)).c_str());
    }
  }
}

}  // namespace
}  // namespace chart2auto

int main() {
  using namespace chart2auto;
  constexpr int kPerOperation = 260;
  std::printf(
      "# Extended arithmetic vectors: operation, operands, result as the x87 computes it.\n"
      "# Made by tests/extended/make_extended80_vectors on x86-64; replayed on every host.\n");
  WriteChosenCases();
  for (Op op : kAllOps) {
    CaseSource source(80 + static_cast<uint64_t>(op));
    const int count = op == Op::kOptionCode ? 8 : kPerOperation;
    for (int i = 0; i < count; ++i) {
      Case c = source.Next(op);
      if (op == Op::kOptionCode) c.a = Value::OfInt32(i);
      std::printf("%s\n", FormatLine(c, HardwareResult(c)).c_str());
    }
  }
  return EXIT_SUCCESS;
}
