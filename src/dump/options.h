// autodump's command line.
//
//   autodump [--json] AUTOFILE
//   autodump --charts [--json] CHARTFILE
//   autodump --check CHARTFILE
//   autodump --help | --version

#ifndef CHART2AUTO_DUMP_OPTIONS_H_
#define CHART2AUTO_DUMP_OPTIONS_H_

#include <string>
#include <vector>

namespace chart2auto {

struct DumpOptions {
  enum class Action { kDump, kCheck, kHelp, kVersion };
  Action action = Action::kDump;
  bool charts = false;  // the file holds chart records, not AUTO.DAT records
  bool json = false;
  std::string fileName;
  std::string usageError;  // empty when the command line is sound
};

// Reads the arguments after the program's name. Options may come before or
// after the file; "--" ends the options.
DumpOptions ParseDumpOptions(const std::vector<std::string>& args);

// The text of --help.
const char* DumpUsage();

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_OPTIONS_H_
