/*
 * Runs the dump and the chart check over a file held in memory. A reader opened on the bytes feeds
 * a format's sink or the check, and the output keeps the text for Kept().
 */
#include "dump/memory_dump.h"

#include <memory>

#include "dump/output.h"
#include "dump/record_dump.h"
#include "dump/record_reader.h"

namespace chart2auto {

std::optional<std::string> DumpBytes(ByteSpan file, RecordLayout layout, std::string_view format,
                                     const RecordList& selected) {
  RecordReader reader(RecordSizeOf(layout));
  reader.OpenBytes(file);
  Output out;
  const std::unique_ptr<DumpSink> sink = SinkNamed(format, layout, out);
  // A format name that SinkNamed does not know gives no sink, and so no text.
  if (!sink) return std::nullopt;
  FeedRecords(reader, layout, selected, *sink);
  out.Flush();
  return out.Kept();
}

ChartFileCheck CheckChartBytes(ByteSpan file) {
  RecordReader reader(kChartRecordSize, kRecordsPerRun);
  reader.OpenBytes(file);
  return CheckChartFile(reader);
}

}  // namespace chart2auto
