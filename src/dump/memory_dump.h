// autodump's outputs for a file held in memory: what the program prints for
// it, for a build without files (the browser module) and for fuzzing.

#ifndef CHART2AUTO_DUMP_MEMORY_DUMP_H_
#define CHART2AUTO_DUMP_MEMORY_DUMP_H_

#include <optional>
#include <string>
#include <string_view>

#include "dump/check_charts.h"
#include "dump/dump_layout.h"
#include "dump/record_list.h"
#include "records/counted_text.h"

namespace chart2auto {

// The selected whole records of file in the dump format of that name
// ("table", "json", "csv" or "raw", as SinkNamed takes them); nothing for
// another name.
std::optional<std::string> DumpBytes(ByteSpan file, RecordLayout layout, std::string_view format,
                                     const RecordList& selected = RecordList());

// The check of the chart file's records that a run reads.
ChartFileCheck CheckChartBytes(ByteSpan file);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_MEMORY_DUMP_H_
