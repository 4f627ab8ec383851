/*
 * Holds autodump's table of options and the lookups that parsing, --help and the manual read off
 * it. Each row's apply writes its value into DumpOptions. Its exclusion arrays are read by Meets
 * in options.cc and worded by RefusalOf here. FindOption goes through ForEachOption, which turns
 * the one nameless formats row into an entry for each format that has an option, so a format is
 * found by its own option name. HasForm decides which formats --check and --diff accept.
 */
#include "dump/program/option_table.h"

#include <algorithm>

#include "dump/io/dump_failure.h"
#include "dump/program/code_page_names.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;
using Argument = DumpOption::Argument;
using Of = Exclusion::Of;
using Role = DumpOption::Role;

// --charts takes no argument; Give calls apply with an empty value.
void ApplyCharts(std::string_view, DumpOptions& options) {
  options.layout = RecordLayout::kChart;
}

void ApplyRecords(std::string_view list, DumpOptions& options) {
  // A list that does not parse becomes a usage failure with examples. A good one replaces the
  // whole list, and GiveValue, not this function, sets recordsGiven.
  const std::optional<RecordList> records = RecordList::Parse(std::string(list));
  if (!records) {
    throw DumpFailure(DumpFailure::Kind::kUsage, "malformed record list '" + std::string(list) +
                                                     "' (examples: 5, 5-9, 30-, 1,4,7-9)");
  }
  options.records = *records;
}

void ApplyCodePages(std::string_view name, DumpOptions& options) {
  // Names that CodePagesNamed does not know throw kUsage there, so parsing stops at this option.
  options.codePages = CodePagesNamed(std::string(name));
}

// Only a different format is refused; Meets compares format pointers, so the same format given
// twice passes.
constexpr Exclusion kOtherFormats[] = {{Of::kOtherFormats, {}, {}}};
// Only the --records exclusion has its own wording; the other two fall back to RefusalOf's default
// text.
constexpr Exclusion kCheckExcludes[] = {
    {Of::kOption, "--diff", {}},
    {Of::kFormatsWithoutForm, {}, {}},
    {Of::kOption, "--records", "--check reads the records a run reads; no --records"},
};
constexpr Exclusion kDiffExcludes[] = {{Of::kFormatsWithoutForm, {}, {}}};

// Row order sets the order of --help and the manual, gives earlier rows the win in FindOption, and
// makes --check the first mode that ModeOf sees. --code-pages without a value asks for
// kListCodePages; with one, only apply runs.
const DumpOption kRows[] = {
    {.name = "--charts",
     .help = "the file holds 1304-byte chart records (header included)",
     .apply = ApplyCharts},
    {.excludes = kOtherFormats, .role = Role::kFormats},
    {.name = "--records",
     .takes = Argument::kRequired,
     .argument = "LIST",
     .missing = "--records wants a list of records",
     .help = "only these records, as numbered in the output:\n"
             "5, 5-9, 30- or 1,4,7-9",
     .apply = ApplyRecords,
     .given = &DumpOptions::recordsGiven},
    {.name = "--check",
     .mode = Action::kCheck,
     .excludes = kCheckExcludes,
     .help = "convert the chart file in memory, as chart2auto would, and\n"
             "name the first chart, step and field that would stop the run"},
    {.name = "--code-pages",
     .takes = Argument::kOptional,
     .argument = "PAIR",
     .missing = "--code-pages wants ANSI/OEM such as 1250/852, or a locale such as pl-PL; "
                "alone, it lists them",
     .mode = Action::kListCodePages,
     .help = "decode, and --check convert, as a system of this pair:\n"
             "ANSI/OEM such as 1250/852, or a locale such as pl-PL or\n"
             "pl_PL.UTF-8; alone, list the pairs and their locales",
     .apply = ApplyCodePages,
     .given = &DumpOptions::codePagesGiven},
    {.name = "--diff",
     .mode = Action::kDiff,
     .excludes = kDiffExcludes,
     .help = "compare two files field by field (--json: one object per\n"
             "difference)"},
    {.name = "--help", .shortName = "-h", .mode = Action::kHelp, .help = "show this text"},
    {.name = "--version", .mode = Action::kVersion, .help = "show the version"},
    // The arguments after it are files, whatever they begin with.
    {.name = "--", .role = Role::kEndOfOptions},
};

}  // namespace

// A format entry shows its format's option name; its row has no short name and no argument.
std::string OptionEntry::Shown() const {
  std::string shown;
  if (!row->shortName.empty()) shown = std::string(row->shortName) + ", ";
  shown += Name();
  if (!row->argument.empty()) shown += " " + std::string(row->argument);
  return shown;
}

std::span<const DumpOption> DumpOptionRows() {
  return kRows;
}

// found keeps the first match, so earlier entries win. The emptiness check stops an empty argument
// from matching every row that has no short name.
std::optional<OptionEntry> FindOption(std::string_view name) {
  std::optional<OptionEntry> found;
  ForEachOption([&](const OptionEntry& entry) {
    if (!found &&
        (entry.Name() == name || (!entry.row->shortName.empty() && entry.row->shortName == name))) {
      found = entry;
    }
  });
  return found;
}

const DumpOption* RowOfMode(Action mode) {
  // kDump is the default mode of every plain row, so it is excluded here; otherwise this returns
  // the first row with that mode.
  if (mode == Action::kDump) return nullptr;
  const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                 [mode](const DumpOption& r) { return r.mode == mode; });
  return row == std::end(kRows) ? nullptr : row;
}

std::string RefusalOf(const OptionEntry& row, const Exclusion& exclusion,
                      const OptionEntry& other) {
  // For kFormatsWithoutForm, other.format is non-null, because Meets only matches format entries
  // for it.
  if (!exclusion.refusal.empty()) return std::string(exclusion.refusal);
  if (exclusion.of == Of::kFormatsWithoutForm) {
    return std::string(row.Name()) + " has no " + std::string(other.format->title) + " form";
  }
  return std::string(row.Name()) + " and " + std::string(other.Name()) + " exclude each other";
}

bool HasForm(const OutputFormat& format, Action mode) {
  if (mode == Action::kCheck) return format.check != nullptr;
  if (mode == Action::kDiff) return format.differences != nullptr;
  // kDump, kListCodePages, kHelp and kVersion accept every format.
  return true;
}

}  // namespace chart2auto
