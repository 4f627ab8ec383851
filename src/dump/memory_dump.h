// autodump's outputs for a file held in memory: what the program prints for
// it, for a build without files (the browser module) and for fuzzing.

#ifndef CHART2AUTO_DUMP_MEMORY_DUMP_H_
#define CHART2AUTO_DUMP_MEMORY_DUMP_H_

#include <string>

#include "dump/check_charts.h"
#include "dump/dump_layout.h"
#include "records/counted_text.h"

namespace chart2auto {

// The table (json false) or the JSON Lines of every whole record of file.
std::string DumpBytes(ByteSpan file, RecordLayout layout, bool json);

// The check of the chart file's records that a run reads.
ChartFileCheck CheckChartBytes(ByteSpan file);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_MEMORY_DUMP_H_
