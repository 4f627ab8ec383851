// The JSON format's forms for a comparison and for the check, for its row
// (json_records.cc): one object per line, for tools.

#ifndef CHART2AUTO_DUMP_FORMATS_JSON_FORMS_H_
#define CHART2AUTO_DUMP_FORMATS_JSON_FORMS_H_

#include <memory>
#include <string>

#include "dump/fields/dump_layout.h"
#include "dump/formats/check_findings.h"
#include "dump/formats/diff_sink.h"
#include "dump/io/output.h"

namespace chart2auto {

// The line with which the JSON forms name the pair, once before the
// records or the differences: {"codePages":"1250/852"} (json_records.cc).
std::string JsonPagesLine(CodePagePair codePages);

// The line that names the pair before the first difference, then one
// object per difference, no summary (json_diff.cc).
std::unique_ptr<DiffSink> JsonDiff(const DiffNames& names, RecordLayout layout,
                                   CodePagePair codePages, Output& out);

// The findings as one object on one line (json_check.cc).
void WriteCheckJson(const ChartFileCheck& check, const CheckNames& names, Output& out);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FORMATS_JSON_FORMS_H_
