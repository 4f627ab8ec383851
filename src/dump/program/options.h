// autodump's command line, read off the table of options (option_table.cc):
// its forms are in synopsis.cc, each option's argument, exclusions and help
// in the table, which takes the formats' options from the table of formats
// (formats/format_table.h). "-" names standard input.

#ifndef CHART2AUTO_DUMP_PROGRAM_OPTIONS_H_
#define CHART2AUTO_DUMP_PROGRAM_OPTIONS_H_

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dump/fields/dump_layout.h"
#include "dump/fields/record_list.h"
#include "dump/formats/format_table.h"
#include "platform/code_page_data.h"
#include "records/counted_text.h"

namespace chart2auto {

struct DumpOptions {
  enum class Action { kDump, kCheck, kDiff, kListCodePages, kHelp, kVersion };
  Action action = Action::kDump;
  RecordLayout layout = RecordLayout::kAuto;  // kChart with --charts
  const OutputFormat* format = OutputFormats().front();
  bool recordsGiven = false;
  RecordList records;  // every record unless --records is given
  std::string fileName;
  std::string secondFileName;         // B of --diff
  std::optional<ByteSpan> fileBytes;  // the file, read from memory (the browser module)
  // The pair that decodes the texts and that --check converts with: one
  // that FindPairTable knows. The command line takes the system's unless
  // --code-pages is given (codePagesGiven).
  CodePagePair codePages = kDefaultCodePages;
  bool codePagesGiven = false;
};

// Reads the arguments after the program's name. Options may come before or
// after the files; "--" ends the options. Throws DumpFailure (kUsage) for a
// command line that is not sound.
DumpOptions ParseDumpOptions(const std::vector<std::string>& args);

// Whether the arguments ask for a mode that answers with its exit status
// (--check, --diff), read without taking memory: memory that runs out
// before they are parsed is trouble for those modes too.
bool AsksForAnswer(std::span<char* const> args) noexcept;

// Throws DumpFailure (kUsage) when the format has no form for the action,
// --check is given records, or no Windows system has the pair (a request
// from the browser module may name any).
void CheckFormOfAction(const DumpOptions& options);

// The text of --help (usage.cc).
std::string DumpUsage();

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_PROGRAM_OPTIONS_H_
