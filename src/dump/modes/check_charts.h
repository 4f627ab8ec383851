// What the converter would make of a chart file, found by the converter's
// own run (RunConversion) over its records in memory, writing nothing.

#ifndef CHART2AUTO_DUMP_MODES_CHECK_CHARTS_H_
#define CHART2AUTO_DUMP_MODES_CHECK_CHARTS_H_

#include "dump/formats/check_findings.h"
#include "dump/io/record_reader.h"

namespace chart2auto {

// Reads the records of a run from the reader, and nothing more. Throws
// DumpFailure (kInput) when a read fails: the findings take every record a
// run reads. REQUIRES: reader reads chart records and is limited to
// kRecordsPerRun of them.
ChartFileCheck CheckChartFile(RecordReader& reader);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_MODES_CHECK_CHARTS_H_
