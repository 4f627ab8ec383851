#include "dump/program/options.h"

#include <string_view>

#include "dump/io/dump_failure.h"
#include "dump/program/code_page_names.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;

struct Flags {
  bool help = false;
  bool version = false;
  bool diff = false;
  bool check = false;
  bool listCodePages = false;  // --code-pages with nothing after it
  bool formatGiven = false;
};

[[noreturn]] void Refuse(const std::string& message) {
  throw DumpFailure(DumpFailure::Kind::kUsage, message);
}

void ApplyRecords(const std::string& list, DumpOptions& options) {
  const std::optional<RecordList> records = RecordList::Parse(list);
  if (!records) Refuse("malformed record list '" + list + "' (examples: 5, 5-9, 30-, 1,4,7-9)");
  options.records = *records;
  options.recordsGiven = true;
}

void ApplyCodePages(const std::string& name, DumpOptions& options) {
  options.codePages = CodePagesNamed(name);
  options.codePagesGiven = true;
}

void ApplyFormat(const OutputFormat& format, DumpOptions& options, Flags& flags) {
  if (flags.formatGiven && options.format != &format) {
    Refuse(std::string(options.format->option) + " and " + std::string(format.option) +
           " exclude each other");
  }
  options.format = &format;
  flags.formatGiven = true;
}

// Applies one option without a value.
void ApplyOption(const std::string& arg, DumpOptions& options, Flags& flags) {
  if (const OutputFormat* format = FormatOfOption(arg)) {
    ApplyFormat(*format, options, flags);
  } else if (arg == "--charts") {
    options.layout = RecordLayout::kChart;
  } else if (arg == "--check") {
    flags.check = true;
  } else if (arg == "--diff") {
    flags.diff = true;
  } else if (arg == "--help" || arg == "-h") {
    flags.help = true;
  } else if (arg == "--version") {
    flags.version = true;
  } else {
    Refuse("unknown option '" + arg + "'");
  }
}

void CheckFiles(const DumpOptions& options, size_t files) {
  const size_t wanted = options.action == Action::kDiff ? 2 : 1;
  if (files == 0) Refuse("no file named");
  if (files < wanted) Refuse("--diff compares two files");
  if (files > wanted) Refuse("more than one file named");
  if (options.action == Action::kDiff && options.fileName == "-" && options.secondFileName == "-") {
    Refuse("standard input named twice");
  }
}

void AddFile(const std::string& name, DumpOptions& options, size_t& files) {
  (files == 0 ? options.fileName : options.secondFileName) = name;
  ++files;
}

Action ActionOf(const Flags& flags) {
  if (flags.help) return Action::kHelp;
  if (flags.version) return Action::kVersion;
  if (flags.listCodePages) return Action::kListCodePages;
  if (flags.diff && flags.check) Refuse("--check and --diff exclude each other");
  if (flags.check) return Action::kCheck;
  return flags.diff ? Action::kDiff : Action::kDump;
}

}  // namespace

bool AsksForAnswer(std::span<char* const> args) noexcept {
  bool answer = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h" || arg == "--version") return false;
    if (arg == "--records" || arg == "--code-pages") {
      if (i + 1 == args.size()) return false;
      ++i;  // its value
    }
    answer = answer || arg == "--check" || arg == "--diff";
  }
  return answer;
}

DumpOptions ParseDumpOptions(const std::vector<std::string>& args) {
  DumpOptions options;
  Flags flags;
  bool optionsEnded = false;
  size_t files = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.rfind("--records=", 0) == 0) {
      ApplyRecords(arg.substr(10), options);
    } else if (!optionsEnded && arg == "--records") {
      if (i + 1 == args.size()) Refuse("--records wants a list of records");
      ApplyRecords(args[++i], options);
    } else if (!optionsEnded && arg.rfind("--code-pages=", 0) == 0) {
      ApplyCodePages(arg.substr(13), options);
    } else if (!optionsEnded && arg == "--code-pages") {
      if (i + 1 == args.size()) {
        flags.listCodePages = true;
      } else {
        ApplyCodePages(args[++i], options);
      }
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      ApplyOption(arg, options, flags);
    } else {
      AddFile(arg, options, files);
    }
  }
  options.action = ActionOf(flags);
  if (options.action == Action::kHelp || options.action == Action::kVersion) return options;
  if (options.action == Action::kListCodePages) {
    if (files > 0) {
      Refuse(
          "--code-pages wants ANSI/OEM such as 1250/852, or a locale such as pl-PL; alone, "
          "it lists them");
    }
    return options;
  }
  CheckFiles(options, files);
  CheckFormOfAction(options);
  return options;
}

void CheckFormOfAction(const DumpOptions& options) {
  if (FindPairTable(options.codePages) == nullptr) {
    Refuse("no Windows system has the code pages " + PairName(options.codePages));
  }
  const std::string title(options.format->title);
  if (options.action == Action::kCheck) {
    if (options.format->check == nullptr) Refuse("--check has no " + title + " form");
    if (options.recordsGiven) Refuse("--check reads the records a run reads; no --records");
  }
  if (options.action == Action::kDiff && options.format->differences == nullptr) {
    Refuse("--diff has no " + title + " form");
  }
}

}  // namespace chart2auto
