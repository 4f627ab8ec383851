#include "dump/options.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;

// Applies one option; false for one that autodump does not know.
bool ApplyOption(const std::string& arg, DumpOptions& options, bool& help, bool& version) {
  if (arg == "--json") {
    options.json = true;
  } else if (arg == "--charts") {
    options.charts = true;
  } else if (arg == "--check") {
    options.action = Action::kCheck;
  } else if (arg == "--help" || arg == "-h") {
    help = true;
  } else if (arg == "--version") {
    version = true;
  } else {
    return false;
  }
  return true;
}

std::string Validate(const DumpOptions& options, size_t files) {
  if (files == 0) return "no file named";
  if (files > 1) return "more than one file named";
  if (options.action == Action::kCheck && options.json) return "--check has no JSON form";
  return "";
}

}  // namespace

DumpOptions ParseDumpOptions(const std::vector<std::string>& args) {
  DumpOptions options;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  size_t files = 0;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (!ApplyOption(arg, options, help, version)) {
        options.usageError = "unknown option '" + arg + "'";
        return options;
      }
    } else {
      options.fileName = arg;
      ++files;
    }
  }
  if (help || version) {
    options.action = help ? Action::kHelp : Action::kVersion;
    return options;
  }
  options.usageError = Validate(options, files);
  return options;
}

const char* DumpUsage() {
  return "Usage: autodump [--json] AUTOFILE\n"
         "       autodump --charts [--json] CHARTFILE\n"
         "       autodump --check CHARTFILE\n"
         "\n"
         "Shows the records of an AUTO.DAT file, or of a chart file with --charts,\n"
         "one line per record: as an aligned table, or with --json as JSON Lines\n"
         "with every field by its name.\n"
         "\n"
         "  --charts    the file holds 1304-byte chart records (header included)\n"
         "  --json      one JSON object per record instead of the table\n"
         "  --check     convert the chart file in memory, as chart2auto would, and\n"
         "              name the first chart, step and field that would stop the run\n"
         "  -h, --help  show this text\n"
         "  --version   show the version\n"
         "\n"
         "Exit status: 0 done (with --check: the run would succeed), 1 a file could\n"
         "not be read (with --check: the run would fail), 2 a usage error.\n";
}

}  // namespace chart2auto
