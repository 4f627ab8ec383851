// Writes the test vectors of the extended arithmetic, with results computed
// by the x87 (x86-64 only):
//
//   make_extended80_vectors > tests/data/extended80-vectors.txt

#include <cstdio>
#include <cstdlib>

#include "extended/extended80_cases.h"
#include "extended/x87_reference.h"

int main() {
  using namespace chart2auto;
  constexpr int kPerOperation = 260;
  std::printf(
      "# Extended arithmetic vectors: operation, operands, result as the x87 computes it.\n"
      "# Made by tests/extended/make_extended80_vectors on x86-64; replayed on every host.\n");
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
