// autodump's options, one row each: the option's name and short form, the
// argument it takes, the options it excludes, its line in --help and what it
// does. Parsing (options.cc), --help (usage.cc) and the manual page's
// synopsis and option list (manual_text.cc) are all read off this table; the
// formats' options come into it from the table of formats.

#ifndef CHART2AUTO_DUMP_PROGRAM_OPTION_TABLE_H_
#define CHART2AUTO_DUMP_PROGRAM_OPTION_TABLE_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dump/formats/format_table.h"
#include "dump/program/options.h"

namespace chart2auto {

// An option that a row excludes. Two formats are refused as soon as the
// second is given; two modes once the command line is read; a mode and any
// other option once the files are counted, as the browser module's requests
// are.
struct Exclusion {
  enum class Of {
    kOption,              // the option named
    kOtherFormats,        // every other format
    kFormatsWithoutForm,  // the formats without a form for the row's mode
  };
  Of of;
  std::string_view option;   // kOption: the option's name
  std::string_view refusal;  // empty: "A and B exclude each other", or
                             // "A has no TITLE form" for kFormatsWithoutForm
};

struct DumpOption {
  enum class Argument { kNone, kRequired, kOptional };
  enum class Role { kOption, kFormats, kEndOfOptions };
  std::string_view name = {};        // "--records"
  std::string_view shortName = {};   // "-h"; empty for none
  Argument takes = Argument::kNone;  // kOptional: as the last argument, it takes none
  std::string_view argument = {};    // how --help and the manual name it: "LIST"
  std::string_view missing = {};     // the refusal when the argument is missing (kOptional:
                                     // and files are named too)
  DumpOptions::Action mode = DumpOptions::Action::kDump;  // the mode it asks for (with
                                                          // kOptional: without its argument)
  std::span<const Exclusion> excludes = {};
  std::string_view help = {};  // its lines in --help; empty: not in --help
  void (*apply)(std::string_view value, DumpOptions& options) = nullptr;
  bool DumpOptions::*given = nullptr;  // the flag that tells it was given
  Role role = Role::kOption;           // kFormats: the row that stands for the formats
};

// An option as the command line gives it: a row of the table, and for the
// formats' row, one of the formats.
struct OptionEntry {
  const DumpOption* row;
  const OutputFormat* format;  // null for every other row

  std::string_view Name() const { return format ? format->option : row->name; }
  std::string_view Help() const { return format ? format->help : row->help; }
  // As --help shows it: "-h, --help", "--records LIST".
  std::string Shown() const;
};

// Every row, in the order of --help and of the manual.
std::span<const DumpOption> DumpOptionRows();

// Calls visit(entry) for every option in that order, the formats' row as
// one entry for each format that has an option. Takes no memory.
template <class Visit>
void ForEachOption(Visit visit) {
  for (const DumpOption& row : DumpOptionRows()) {
    if (row.role != DumpOption::Role::kFormats) {
      visit(OptionEntry{&row, nullptr});
      continue;
    }
    for (const OutputFormat* format : OutputFormats()) {
      if (!format->option.empty()) visit(OptionEntry{&row, format});
    }
  }
}

// The option of that name or short form, as the argument gives it, without
// a value after "="; nothing when there is none.
std::optional<OptionEntry> FindOption(std::string_view name);

// The row that asks for the mode; null for kDump.
const DumpOption* RowOfMode(DumpOptions::Action mode);

// The refusal of an exclusion of `row` that meets `other`.
std::string RefusalOf(const OptionEntry& row, const Exclusion& exclusion, const OptionEntry& other);

// Whether the format has a form for the mode (every format has a dump).
bool HasForm(const OutputFormat& format, DumpOptions::Action mode);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_PROGRAM_OPTION_TABLE_H_
