#include "dump/output.h"

#include <cstdint>
#include <span>

namespace chart2auto {

Output::Output(PlatformHandle handle) : handle_(handle) {
  buffer_.reserve(2 * kFlushSize);
}

void Output::Flush() {
  std::span<const uint8_t> rest(reinterpret_cast<const uint8_t*>(buffer_.data()), buffer_.size());
  while (!rest.empty()) {
    size_t accepted = 0;
    const int32_t code = WriteOnce(handle_, rest, accepted);
    if (code != 0 && IsClosedPipe(code)) throw OutputClosed{};
    if (code != 0) throw OutputFailed{ErrorText(code)};
    if (accepted == 0) throw OutputFailed{"nothing was written"};
    rest = rest.subspan(accepted);
  }
  buffer_.clear();
}

}  // namespace chart2auto
