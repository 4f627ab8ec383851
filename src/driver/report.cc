/*
 * Formats the failure report into a fixed buffer and writes it to standard output.
 */
#include "driver/report.h"

#include <array>

#include "platform/platform_process.h"

namespace chart2auto {

int ReportFailure(const Exception& failure) {
  // Static, so reporting needs no allocation, even when memory ran out; FormatReport cuts the text
  // to 512 bytes.
  static std::array<char, 512> text;
  // A failure with no address is shown at offset 0.
  const uintptr_t offset = failure.address != 0 ? ModuleOffset(failure.address) : 0;
  const size_t size =
      FormatReport(failure.ClassName(), ModuleFileName(), offset, failure.Message(), text);
  WriteStandardOutput(std::span(text.data(), size));
  return kExitFailureReported;
}

}  // namespace chart2auto
