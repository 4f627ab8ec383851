// The output formats, one row each: the format's name and option, and how
// it writes records, a comparison and the check's findings. A new format is
// one file, which defines its row, and one line in format_table.cc.

#ifndef CHART2AUTO_DUMP_FORMATS_FORMAT_TABLE_H_
#define CHART2AUTO_DUMP_FORMATS_FORMAT_TABLE_H_

#include <memory>
#include <span>
#include <string_view>

#include "dump/fields/dump_layout.h"
#include "dump/formats/check_findings.h"
#include "dump/formats/diff_sink.h"
#include "dump/formats/record_sink.h"
#include "dump/io/output.h"

namespace chart2auto {

// Texts are decoded with the page of `codePages` that the layout's texts are
// in (CodePageOf), and the outputs name the pair.
using RecordWriter = std::unique_ptr<DumpSink> (*)(RecordLayout layout, CodePagePair codePages,
                                                   Output& out);
using DiffWriter = std::unique_ptr<DiffSink> (*)(const DiffNames& names, RecordLayout layout,
                                                 CodePagePair codePages, Output& out);
using CheckWriter = void (*)(const ChartFileCheck& check, const CheckNames& names, Output& out);

struct OutputFormat {
  std::string_view name;    // as the JavaScript API names it: "json"
  std::string_view option;  // the option that asks for it; empty for the default
  std::string_view title;   // as messages name it: "--diff has no CSV form"
  std::string_view help;    // its lines in --help, the option's column left out
  Output::Kind kind;        // kBytes: records for another program, not a terminal
  RecordWriter records;     // how it writes records
  DiffWriter differences;   // how it writes a comparison; null: it has no such form
  CheckWriter check;        // how it writes the check's findings; null likewise
};

// Every format, the default (the table) first.
std::span<const OutputFormat* const> OutputFormats();

// The format of that name, or of that option; null when there is none.
const OutputFormat* FormatNamed(std::string_view name);
const OutputFormat* FormatOfOption(std::string_view option);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FORMATS_FORMAT_TABLE_H_
