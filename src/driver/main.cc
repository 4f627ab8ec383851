// chart2auto [CHARTFILE]
//
// Converts the charts of CHARTFILE (standard input when none is named) into
// AUTO.DAT in the current directory. Silent on success; see report.h for
// the one failure report.

#include <array>
#include <cstring>
#include <new>

#include "driver/failure.h"
#include "driver/record_file.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "platform/platform_process.h"

namespace {

// Made before the run starts, so that reporting exhausted memory needs none.
const chart2auto::EOutOfMemory outOfMemory;

// The first argument after the program's name that is not empty (an empty
// one stands for a "" separator), cut to its first 259 bytes; empty when
// there is none, which means standard input.
std::array<char, chart2auto::kMaxFileName + 1> ChartFileName(int argc, char** argv) {
  std::array<char, chart2auto::kMaxFileName + 1> name{};
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != 0) {
      std::strncpy(name.data(), argv[i], chart2auto::kMaxFileName);
      break;
    }
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace chart2auto;
  PrepareProcess();
  const auto chartFileName = ChartFileName(argc, argv);
  try {
    return RunConversion(chartFileName.data());
  } catch (const Exception& failure) {
    return ReportFailure(failure);
  } catch (const std::bad_alloc&) {
    return ReportFailure(outOfMemory);
  }
}
