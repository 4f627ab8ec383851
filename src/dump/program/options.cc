/*
 * Parses autodump's command line into DumpOptions by reading the option table. ParseDumpOptions
 * walks the arguments and sends options to GiveWithValue or Give and files to AddFile, collecting
 * everything in a Parse. A format clash is refused as soon as the second format arrives. A mode
 * clash is refused after the loop in ModeOf. File counts and the remaining exclusions are checked
 * last by CheckFiles and CheckFormOfAction. AsksForAnswer is a separate prescan that takes no
 * memory and runs before parsing.
 */
#include "dump/program/options.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dump/io/dump_failure.h"
#include "dump/program/option_table.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;
using Argument = DumpOption::Argument;
using Of = Exclusion::Of;

// The modes that, asked for, set every other aside, the first first.
constexpr Action kOverridingModes[] = {Action::kHelp, Action::kVersion, Action::kListCodePages};

bool Overrides(Action mode) {
  return std::find(std::begin(kOverridingModes), std::end(kOverridingModes), mode) !=
         std::end(kOverridingModes);
}

// The modes whose exit status is their answer; only AsksForAnswer consults it.
bool Answers(Action mode) {
  return mode == Action::kCheck || mode == Action::kDiff;
}

struct Parse {
  DumpOptions options;
  std::optional<OptionEntry> format;  // the format given, if any
  // Indexed by Action's value; the six actions fit in eight bits.
  std::bitset<8> modes;               // the modes asked for, by Action
  size_t files = 0;
};

[[noreturn]] void Refuse(const std::string& message) {
  throw DumpFailure(DumpFailure::Kind::kUsage, message);
}

// Whether the exclusion, a row of owner's, meets the option other.
bool Meets(const OptionEntry& owner, const Exclusion& exclusion, const OptionEntry& other) {
  // kOption compares names, so a format's option can be excluded by name too; the other two kinds
  // only match format entries.
  switch (exclusion.of) {
    case Of::kOption:
      return other.Name() == exclusion.option;
    case Of::kOtherFormats:
      return other.format != nullptr && other.format != owner.format;
    case Of::kFormatsWithoutForm:
      // Checked against the owner's mode, e.g. --check meeting a format whose check is null.
      return other.format != nullptr && !HasForm(*other.format, owner.row->mode);
  }
  return false;
}

// Refuses other when an exclusion of owner's meets it.
void RefuseIfExcluded(const OptionEntry& owner, const OptionEntry& other) {
  for (const Exclusion& exclusion : owner.row->excludes) {
    if (Meets(owner, exclusion, other)) Refuse(RefusalOf(owner, exclusion, other));
  }
}

void GiveFormat(const OptionEntry& entry, Parse& parse) {
  // Each new format is checked against the exclusions of the one already held, and the formats row
  // excludes every other format.
  if (parse.format) RefuseIfExcluded(*parse.format, entry);
  parse.format = entry;
  parse.options.format = entry.format;
}

void GiveValue(const DumpOption& row, std::string_view value, Parse& parse) {
  row.apply(value, parse.options);
  if (row.given != nullptr) parse.options.*row.given = true;
}

// Gives the option at args[i], and its argument; returns the index of the
// last argument taken.
size_t Give(const OptionEntry& entry, const std::vector<std::string>& args, size_t i,
            Parse& parse) {
  const DumpOption& row = *entry.row;
  if (entry.format != nullptr) {
    GiveFormat(entry, parse);
  } else if (row.takes == Argument::kNone || i + 1 == args.size()) {
    if (row.takes == Argument::kRequired) Refuse(std::string(row.missing));
    if (row.apply != nullptr && row.takes == Argument::kNone) row.apply({}, parse.options);
    // With a value, nothing is set here, so "--code-pages 1250/852" asks for no mode.
    if (row.mode != Action::kDump) parse.modes.set(static_cast<size_t>(row.mode));
  } else {
    // The next argument is taken as the value whatever it begins with; "--records 5 a.dat" moves i
    // to 1.
    GiveValue(row, args[++i], parse);
  }
  return i;
}

// An option with its argument after "=", as --records=5; false for any other.
bool GiveWithValue(const std::string& arg, Parse& parse) {
  const size_t equals = arg.find('=');
  // Only long options take "=". "-h=x", or "--help=x" for a row taking nothing, returns false and
  // is then refused as unknown by ParseDumpOptions.
  if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return false;
  const std::optional<OptionEntry> entry = FindOption(std::string_view(arg).substr(0, equals));
  if (!entry || entry->row->takes == Argument::kNone) return false;
  GiveValue(*entry->row, std::string_view(arg).substr(equals + 1), parse);
  return true;
}

void AddFile(const std::string& name, Parse& parse) {
  (parse.files == 0 ? parse.options.fileName : parse.options.secondFileName) = name;
  ++parse.files;
}

void CheckFiles(const DumpOptions& options, size_t files) {
  const size_t wanted = options.action == Action::kDiff ? 2 : 1;
  // Zero is tested first, so --diff with no files says "no file named".
  if (files == 0) Refuse("no file named");
  if (files < wanted) Refuse("--diff compares two files");
  if (files > wanted) Refuse("more than one file named");
  // Standard input can be read only once, so --diff refuses "-" for both files.
  if (options.action == Action::kDiff && options.fileName == "-" && options.secondFileName == "-") {
    Refuse("standard input named twice");
  }
}

// The mode asked for: an overriding one, or the one of the modes that the
// rows of the others do not exclude.
Action ModeOf(const Parse& parse) {
  // Overriding modes win in the order of kOverridingModes, so --help beats --version and the
  // code-page list, whatever else is given. No exclusion is checked for them.
  for (Action mode : kOverridingModes) {
    if (parse.modes.test(static_cast<size_t>(mode))) return mode;
  }
  std::optional<OptionEntry> asked;
  for (const DumpOption& row : DumpOptionRows()) {
    // The first mode row in table order becomes asked, and each later one is checked both ways.
    // For "--check --diff" this refuses with "--check and --diff exclude each other".
    if (row.mode == Action::kDump || !parse.modes.test(static_cast<size_t>(row.mode))) continue;
    const OptionEntry entry{&row, nullptr};
    if (!asked) {
      asked = entry;
      continue;
    }
    RefuseIfExcluded(*asked, entry);
    RefuseIfExcluded(entry, *asked);
  }
  return asked ? asked->row->mode : Action::kDump;
}

}  // namespace

bool AsksForAnswer(std::span<char* const> args) noexcept {
  bool answer = false;
  // Takes arguments as Give does, skipping each value and stopping at "--". Anything FindOption
  // does not know, "--records=5" included, is passed over.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::optional<OptionEntry> entry = FindOption(args[i]);
    if (!entry) continue;
    const DumpOption& row = *entry->row;
    if (row.role == DumpOption::Role::kEndOfOptions) break;
    const bool alone = row.takes == Argument::kNone || i + 1 == args.size();
    // Help, version and the code-page list answer with no status, so such an option standing alone
    // makes the answer false.
    if (Overrides(row.mode) && alone) return false;
    if (row.takes != Argument::kNone) {
      // A value-taking option as the last argument: the parse refuses it as usage.
      if (i + 1 == args.size()) return false;
      ++i;  // its value
    }
    answer = answer || Answers(row.mode);
  }
  return answer;
}

DumpOptions ParseDumpOptions(const std::vector<std::string>& args) {
  Parse parse;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument of fewer than two characters or not starting with '-' is a file, so "-" names
    // standard input.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      AddFile(arg, parse);
    } else if (!GiveWithValue(arg, parse)) {
      const std::optional<OptionEntry> entry = FindOption(arg);
      if (!entry) Refuse("unknown option '" + arg + "'");
      // The "--" row has no apply and no mode, so Give only moves past it.
      optionsEnded = entry->row->role == DumpOption::Role::kEndOfOptions;
      i = Give(*entry, args, i, parse);
    }
  }
  DumpOptions& options = parse.options;
  options.action = ModeOf(parse);
  // Help and version skip the file count and every exclusion.
  if (options.action == Action::kHelp || options.action == Action::kVersion) return options;
  if (options.action == Action::kListCodePages) {
    // "a.dat --code-pages" asks for the list, because the option is last, but names a file; the
    // row's missing text tells that alone it lists.
    if (parse.files > 0) Refuse(std::string(RowOfMode(Action::kListCodePages)->missing));
    return options;
  }
  CheckFiles(options, parse.files);
  CheckFormOfAction(options);
  return options;
}

// A mode's exclusions of the other options, which the browser module's
// requests meet too: the format, and the options that set a flag.
void CheckFormOfAction(const DumpOptions& options) {
  // The pair is checked for every action, kDump included.
  if (FindPairTable(options.codePages) == nullptr) {
    Refuse("no Windows system has the code pages " + PairName(options.codePages));
  }
  const DumpOption* row = RowOfMode(options.action);
  if (row == nullptr) return;
  const OptionEntry owner{row, nullptr};
  std::optional<OptionEntry> format;
  // Only formats with an option are visited, so a format without one leaves format empty and skips
  // the form check.
  ForEachOption([&](const OptionEntry& entry) {
    if (entry.format == options.format) format = entry;
  });
  for (const Exclusion& exclusion : row->excludes) {
    if (exclusion.of == Of::kFormatsWithoutForm && format && Meets(owner, exclusion, *format)) {
      Refuse(RefusalOf(owner, exclusion, *format));
    }
    // Option exclusions are met only through a given flag, e.g. --check with recordsGiven set gets
    // the --records refusal; options without a flag are not caught here.
    if (exclusion.of != Of::kOption) continue;
    const std::optional<OptionEntry> other = FindOption(exclusion.option);
    if (other && other->row->given != nullptr && options.*(other->row->given)) {
      Refuse(RefusalOf(owner, exclusion, *other));
    }
  }
}

}  // namespace chart2auto
