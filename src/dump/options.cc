/*
 * Turns autodump's arguments into DumpOptions in one pass, with options and file names mixed
 * freely until "--". Options without a value set fields or Flags, and --records is parsed by
 * RecordList. After the loop, help or version overrides everything, --diff becomes the action, and
 * Validate checks file counts and combinations. Any error goes into usageError; the first one
 * returns the options as filled so far.
 */
#include "dump/options.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;

// Held aside until every argument is read: help or version wins from any position, and --diff must
// be checked against --check before it overwrites the action.
struct Flags {
  bool help = false;
  bool version = false;
  bool diff = false;
};

// Applies a --records list; false with a usage error when it is malformed.
bool ApplyRecords(const std::string& list, DumpOptions& options) {
  const std::optional<RecordList> records = RecordList::Parse(list);
  if (!records) {
    options.usageError = "malformed record list '" + list + "' (examples: 5, 5-9, 30-, 1,4,7-9)";
    return false;
  }
  options.records = *records;
  options.recordsGiven = true;
  return true;
}

// Applies one option without a value; false for one that autodump does not
// know.
bool ApplyOption(const std::string& arg, DumpOptions& options, Flags& flags) {
  if (arg == "--json") {
    options.json = true;
  } else if (arg == "--csv") {
    options.csv = true;
  } else if (arg == "--raw") {
    options.raw = true;
  } else if (arg == "--charts") {
    options.charts = true;
  } else if (arg == "--check") {
    options.action = Action::kCheck;
  } else if (arg == "--diff") {
    flags.diff = true;
  } else if (arg == "--help" || arg == "-h") {
    flags.help = true;
  } else if (arg == "--version") {
    flags.version = true;
  } else {
    options.usageError = "unknown option '" + arg + "'";
    return false;
  }
  return true;
}

// Returns the first rule broken, or an empty string. File counts are checked first: --diff with
// one file has wanted 2 and files 1, so it gets "--diff compares two files", not a complaint about
// its other options.
std::string Validate(const DumpOptions& options, size_t files) {
  const size_t wanted = options.action == Action::kDiff ? 2 : 1;
  if (files == 0) return "no file named";
  if (files < wanted) return "--diff compares two files";
  if (files > wanted) return "more than one file named";
  if (options.json && options.csv) return "--json and --csv exclude each other";
  if (options.raw && options.json) return "--raw and --json exclude each other";
  if (options.raw && options.csv) return "--raw and --csv exclude each other";
  if (options.action == Action::kCheck) {
    if (options.csv) return "--check has no CSV form";
    if (options.raw) return "--check has no raw form";
    if (options.recordsGiven) return "--check reads the records a run reads; no --records";
  }
  if (options.action == Action::kDiff && options.csv) return "--diff has no CSV form";
  if (options.action == Action::kDiff && options.raw) return "--diff has no raw form";
  // Only reached with exactly two files, so this catches "-" given as both A and B.
  if (options.action == Action::kDiff && options.fileName == "-" && options.secondFileName == "-") {
    return "standard input named twice";
  }
  return "";
}

// The first name fills fileName and each later one overwrites secondFileName. Validate rejects any
// count beyond the one wanted, so the overwritten names never matter.
void AddFile(const std::string& name, DumpOptions& options, size_t& files) {
  (files == 0 ? options.fileName : options.secondFileName) = name;
  ++files;
}

}  // namespace

DumpOptions ParseDumpOptions(const std::vector<std::string>& args) {
  DumpOptions options;
  Flags flags;
  bool optionsEnded = false;
  size_t files = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--" ends the options only once; a second "--" falls through to a file name.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.rfind("--records=", 0) == 0) {
      if (!ApplyRecords(arg.substr(10), options)) return options;
    } else if (!optionsEnded && arg == "--records") {
      if (i + 1 == args.size()) {
        options.usageError = "--records wants a list of records";
        return options;
      }
      // The next argument is taken as the list even if it starts with '-'.
      if (!ApplyRecords(args[++i], options)) return options;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (!ApplyOption(arg, options, flags)) return options;
    } else {
      AddFile(arg, options, files);
    }
  }
  // Help beats version when both are given, and neither is validated, so they work with no file
  // named.
  if (flags.help || flags.version) {
    options.action = flags.help ? Action::kHelp : Action::kVersion;
    return options;
  }
  // Checked here because setting kDiff below would hide the earlier kCheck.
  if (flags.diff && options.action == Action::kCheck) {
    options.usageError = "--check and --diff exclude each other";
    return options;
  }
  if (flags.diff) options.action = Action::kDiff;
  options.usageError = Validate(options, files);
  return options;
}

const char* DumpUsage() {
  return "Usage: autodump [--json | --csv | --raw] [--records LIST] AUTOFILE\n"
         "       autodump --charts [--json | --csv | --raw] [--records LIST] CHARTFILE\n"
         "       autodump --check [--json] CHARTFILE\n"
         "       autodump [--charts] [--json] [--records LIST] --diff FILE_A FILE_B\n"
         "\n"
         "Shows the records of an AUTO.DAT file, or of a chart file with --charts,\n"
         "one line per record: as an aligned table, as JSON Lines with every field\n"
         "by its name, or as CSV. A file named - is standard input.\n"
         "\n"
         "  --charts        the file holds 1304-byte chart records (header included)\n"
         "  --json          one JSON object per record instead of the table; with\n"
         "                  --check, the findings as one JSON object\n"
         "  --csv           a header row and one CSV row per record\n"
         "  --raw           the selected records' bytes as they stand in the file, for\n"
         "                  a file or a pipe (not a terminal)\n"
         "  --records LIST  only these records, as numbered in the output:\n"
         "                  5, 5-9, 30- or 1,4,7-9\n"
         "  --check         convert the chart file in memory, as chart2auto would, and\n"
         "                  name the first chart, step and field that would stop the run\n"
         "  --diff          compare two files field by field (--json: one object per\n"
         "                  difference)\n"
         "  -h, --help      show this text\n"
         "  --version       show the version\n"
         "\n"
         "Exit status: 0 done, 1 a file could not be read, 2 a usage error.\n"
         "--check and --diff answer with it: 0 the run would succeed or the files are\n"
         "the same, 1 the run would fail or the files differ, 2 trouble (a usage\n"
         "error, a file that could not be read, output that could not be written)\n"
         "and no answer; a reader of the output that goes away leaves the answer.\n";
}

}  // namespace chart2auto
