// What the harnesses share: a property check that stops the fuzzer, and the
// fuzz input read as fixed-size pieces.

#ifndef CHART2AUTO_FUZZ_FUZZ_CHECK_H_
#define CHART2AUTO_FUZZ_FUZZ_CHECK_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace chart2auto {

// Aborts with `what` when a property does not hold, so that the fuzzer keeps
// the input that broke it.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

// Hands out the input in pieces; a piece that the input does not fill up
// keeps zero bytes at its end.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : rest_(data, size) {}

  void Fill(std::span<uint8_t> piece) {
    const size_t count = std::min(piece.size(), rest_.size());
    std::fill(std::copy_n(rest_.begin(), count, piece.begin()), piece.end(), uint8_t{0});
    rest_ = rest_.subspan(count);
  }

 private:
  std::span<const uint8_t> rest_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_FUZZ_FUZZ_CHECK_H_
