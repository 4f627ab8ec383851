// The check as data, for scripts and the page: one JSON object on one line,
// made from the same ChartFileCheck as the text of DescribeCheck.
//
//   succeeds            whether the run would succeed
//   autoDatRecords      the records AUTO.DAT would hold when the run ends
//   wholeRecords        the whole records among those a run reads (at most 32)
//   partialRecordBytes  the bytes of a partial record where the file ends
//                       before the 32nd record does, else 0
//   stop                null, or where and how the run would stop:
//     chart             1..31, or 0 for the header record
//     stage             "reading" (the record is missing or only partly
//                       there) or "converting"
//     step              StepName() of the step, or "reading the record"
//     autoField, autoOffset    the AUTO.DAT field being written and the
//                              offset of its slot; null when reading
//     chartField, chartOffset  the chart field it is made from and its
//                              offset; null when reading or when the field
//                              is made from flags or constants alone
//     value             the chart field's value as the JSON forms show a
//                       single value, or null without a chart field
//     failureClass, failureMessage  the failure, as the report words it
//     report            the report's two lines, as FormatReport gives them
//
// The report's code offset belongs to the converter's executable, which
// autodump cannot know: the report gives 00000000 in its place, as the
// browser module's reports do.

#ifndef CHART2AUTO_DUMP_CHECK_JSON_H_
#define CHART2AUTO_DUMP_CHECK_JSON_H_

#include <string>

#include "dump/check_charts.h"

namespace chart2auto {

// The object and its line feed. The report names the converter's module
// moduleName. REQUIRES: moduleName is printable ASCII.
std::string CheckJson(const ChartFileCheck& check, const char* moduleName);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_CHECK_JSON_H_
