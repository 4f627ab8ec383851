// The output's side that writes through the platform, apart from the rest so
// that a build without files (the browser module) keeps its output in memory.

#include <cstdint>
#include <span>
#include <string_view>

#include "dump/io/dump_failure.h"
#include "dump/io/output.h"
#include "platform/text_output.h"

namespace chart2auto {

Output Output::ToStandardOutput() {
  return Output(StandardOutput());
}

bool Output::Interactive() const {
  return !inMemory_ && IsInteractive(handle_);
}

void Output::WriteToFile() {
  using Failure = DumpFailure::Kind;
  const std::string_view text = buffer_.View();
  std::span<const uint8_t> rest(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  while (!rest.empty()) {
    size_t accepted = 0;
    const int32_t code = kind_ == Kind::kText ? WriteTextOnce(handle_, rest, accepted)
                                              : WriteOnce(handle_, rest, accepted);
    if (code != 0 && IsClosedPipe(code) && discardWhenClosed_) {
      readerGone_ = true;
      return;
    }
    if (code != 0 && IsClosedPipe(code)) throw DumpFailure(Failure::kReaderGone, "");
    if (code != 0)
      throw DumpFailure(Failure::kOutput, "writing standard output: " + ErrorText(code));
    if (accepted == 0)
      throw DumpFailure(Failure::kOutput, "writing standard output: nothing written");
    rest = rest.subspan(accepted);
  }
}

}  // namespace chart2auto
