// The table format's forms for a comparison and for the check, for its row
// (table_records.cc): text for people.

#ifndef CHART2AUTO_DUMP_FORMATS_TABLE_FORMS_H_
#define CHART2AUTO_DUMP_FORMATS_TABLE_FORMS_H_

#include <memory>
#include <string>

#include "dump/fields/dump_layout.h"
#include "dump/formats/check_findings.h"
#include "dump/formats/diff_sink.h"
#include "dump/io/output.h"

namespace chart2auto {

// The line with which the table forms name the pair and the page the texts
// are decoded with: "Code pages 1250/852: texts decoded as OEM 852".
std::string PagesLine(RecordLayout layout, CodePagePair codePages);

// One line per difference: the record, the field, both values and the bytes
// behind them; then a one-line summary (table_diff.cc).
std::unique_ptr<DiffSink> TableDiff(const DiffNames& names, RecordLayout layout,
                                    CodePagePair codePages, Output& out);

// The pair the charts are converted with, warnings about the file's length, then either that all 31
// charts convert, or which chart stops the run, in which step and field, with the value read and
// the failure the converter reports (table_check.cc).
void WriteCheckText(const ChartFileCheck& check, const CheckNames& names, Output& out);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FORMATS_TABLE_FORMS_H_
