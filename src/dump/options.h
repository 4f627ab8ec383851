// autodump's command line.
//
//   autodump [--json | --csv | --raw] [--records LIST] AUTOFILE
//   autodump --charts [--json | --csv | --raw] [--records LIST] CHARTFILE
//   autodump --check [--json] CHARTFILE
//   autodump [--charts] [--json] [--records LIST] --diff FILE_A FILE_B
//   autodump --help | --version
//
// "-" names standard input.

#ifndef CHART2AUTO_DUMP_OPTIONS_H_
#define CHART2AUTO_DUMP_OPTIONS_H_

#include <string>
#include <vector>

#include "dump/record_list.h"

namespace chart2auto {

struct DumpOptions {
  enum class Action { kDump, kCheck, kDiff, kHelp, kVersion };
  Action action = Action::kDump;
  bool charts = false;  // the file holds chart records, not AUTO.DAT records
  bool json = false;
  bool csv = false;
  bool raw = false;  // the selected records' bytes as they stand in the file
  bool recordsGiven = false;
  RecordList records;  // every record unless --records is given
  std::string fileName;
  std::string secondFileName;  // B of --diff
  std::string usageError;      // empty when the command line is sound
};

// Reads the arguments after the program's name. Options may come before or
// after the files; "--" ends the options.
DumpOptions ParseDumpOptions(const std::vector<std::string>& args);

// The text of --help.
const char* DumpUsage();

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_OPTIONS_H_
