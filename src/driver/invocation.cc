#include "driver/invocation.h"

#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/exit_codes.h"
#include "platform/platform_file.h"

#ifndef CHART2AUTO_VERSION
#error "CHART2AUTO_VERSION names the build's version"
#endif

namespace chart2auto {
namespace {

constexpr std::string_view kUsage =
    "usage: chart2auto CHARTFILE, or chart2auto < CHARTFILE; writes AUTO.DAT here\n";

constexpr std::string_view kHelp =
    "Converts the 31 charts after the header record of a chart file of 1304-byte\n"
    "records into AUTO.DAT in the current directory, a file of 484-byte records.\n"
    "AUTO.DAT is created, or emptied, before the first chart is read; nothing is\n"
    "printed when the run succeeds.\n"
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

// Writes all of text, as far as the handle takes it. Returns 0, or the
// platform's error code of the write that failed (kNothingWritten for one
// that took nothing).
constexpr int32_t kNothingWritten = -1;
int32_t WriteAll(PlatformHandle handle, std::string_view text) {
  while (!text.empty()) {
    size_t accepted = 0;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    if (const int32_t code = WriteOnce(handle, bytes, accepted); code != 0) return code;
    if (accepted == 0) return kNothingWritten;
    text.remove_prefix(accepted);
  }
  return 0;
}

// The words asked for, on standard output. Words that cannot be written are
// a failure (exit code 1, one line on standard error), except where the
// reader has gone away, as after `| head -c 1`: it had what it wanted.
int AnswerWith(std::initializer_list<std::string_view> texts) {
  int32_t code = 0;
  for (auto text = texts.begin(); code == 0 && text != texts.end(); ++text) {
    code = WriteAll(StandardOutput(), *text);
  }
  if (code == 0) return kExitSuccess;
  if (code != kNothingWritten && IsClosedPipe(code)) return kExitSuccess;
  const std::string reason = code == kNothingWritten ? "nothing written" : ErrorText(code);
  WriteAll(StandardError(), "chart2auto: writing standard output: " + reason + "\n");
  return kExitFailureReported;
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
      return AnswerWith({kUsage, kHelp});
    case Invocation::kVersion:
      return AnswerWith({kVersion});
    case Invocation::kConvert:
      break;
  }
  return kExitSuccess;
}

}  // namespace chart2auto
