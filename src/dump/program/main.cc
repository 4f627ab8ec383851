// autodump: shows AUTO.DAT and chart files record by record, checks a chart
// file against the converter without writing anything, and compares two
// files. See DumpUsage() in usage.cc and the manual page.
//
// Every mode reads one block of records at a time and writes as it goes, so
// memory does not grow with the files.

#include <cstdint>
#include <span>
#include <string_view>

#include "dump/program/run_autodump.h"
#include "platform/platform_file.h"
#include "platform/platform_process.h"
#include "platform/text_output.h"

namespace {

using namespace chart2auto;

// Writes text to standard error, taking no memory: what ran out may be it.
void WriteToStandardError(std::string_view text) {
  std::span<const uint8_t> rest(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  while (!rest.empty()) {
    size_t accepted = 0;
    if (WriteTextOnce(StandardError(), rest, accepted) != 0 || accepted == 0) return;
    rest = rest.subspan(accepted);
  }
}

}  // namespace

// Nothing escapes as an abort: RunCommandLine turns every failure, exhausted
// memory included, into an exit status and one line.
int main(int argc, char** argv) {
  PrepareProcess();
  const RunResult result =
      RunCommandLine(std::span<char* const>(argv + 1, argv + argc), ShippedModuleName());
  if (!result.message.empty()) {
    WriteToStandardError("autodump: ");
    WriteToStandardError(result.message);
    WriteToStandardError("\n");
  }
  return result.exitStatus;
}
