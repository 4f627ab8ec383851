#include "dump/modes/dump_records.h"

namespace chart2auto {

void DumpRecords(RecordReader& reader, RecordLayout layout, const RecordList& selected,
                 DumpSink& sink) {
  for (RecordNumber number = FirstRecordNumber(layout);; ++number) {
    const ByteSpan record = reader.Next();
    if (record.empty()) break;
    if (selected.Contains(number)) sink.Add(number, record);
  }
  sink.Finish();
}

}  // namespace chart2auto
