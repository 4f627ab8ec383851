#include "driver/invocation.h"

#include <cstring>
#include <span>
#include <string_view>

#include "base/exit_codes.h"
#include "platform/platform_file.h"

#ifndef CHART2AUTO_VERSION
#error "CHART2AUTO_VERSION names the build's version"
#endif

namespace chart2auto {
namespace {

constexpr std::string_view kUsage =
    "usage: chart2auto CHARTFILE, or chart2auto < CHARTFILE; writes AUTO.DAT in the current "
    "directory\n";

constexpr std::string_view kHelp =
    "Converts the 31 charts after the header record of a chart file of 1304-byte\n"
    "records into AUTO.DAT, 484-byte records. AUTO.DAT is created, or emptied,\n"
    "before the first chart is read; nothing is printed when the run succeeds.\n"
    "Exit codes: 0 all 31 charts converted; 1 the chart file could not be opened,\n"
    "or a failure was reported on standard output; 2 AUTO.DAT could not be created.\n"
    "chart2auto --version shows the version. --help and --version are words only\n"
    "where no file has that name.\n";

constexpr std::string_view kVersion = "chart2auto " CHART2AUTO_VERSION "\n";

class PlatformSurroundings final : public Surroundings {
 public:
  bool InputIsInteractive() const override { return IsInteractive(StandardInputHandle()); }
  bool FileIsMissing(const char* name) const override { return chart2auto::FileIsMissing(name); }
};

// Writes all of text, as far as the handle takes it.
void WriteAll(PlatformHandle handle, std::string_view text) {
  while (!text.empty()) {
    size_t accepted = 0;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    if (WriteOnce(handle, bytes, accepted) != 0 || accepted == 0) return;
    text.remove_prefix(accepted);
  }
}

}  // namespace

Invocation ChooseInvocation(const char* chartFileName, const Surroundings& surroundings) {
  if (chartFileName[0] == 0) {
    return surroundings.InputIsInteractive() ? Invocation::kNoChartRecords : Invocation::kConvert;
  }
  const bool help = std::strcmp(chartFileName, "--help") == 0;
  const bool version = std::strcmp(chartFileName, "--version") == 0;
  if ((!help && !version) || !surroundings.FileIsMissing(chartFileName)) {
    return Invocation::kConvert;
  }
  return help ? Invocation::kHelp : Invocation::kVersion;
}

const Surroundings& ProcessSurroundings() {
  static const PlatformSurroundings surroundings;
  return surroundings;
}

int Answer(Invocation invocation) {
  switch (invocation) {
    case Invocation::kNoChartRecords:
      WriteAll(StandardError(), kUsage);
      return kExitChartFileNotOpened;
    case Invocation::kHelp:
      WriteAll(StandardOutput(), kUsage);
      WriteAll(StandardOutput(), kHelp);
      return kExitSuccess;
    case Invocation::kVersion:
      WriteAll(StandardOutput(), kVersion);
      return kExitSuccess;
    case Invocation::kConvert:
      break;
  }
  return kExitSuccess;
}

}  // namespace chart2auto
