/*
 * Hands the selected records to the sink one by one, each with its number counted from the
 * layout's first.
 */
#include "dump/modes/dump_records.h"

#include "dump/modes/selected_records.h"

namespace chart2auto {

void DumpRecords(RecordReader& reader, RecordLayout layout, const RecordList& selected,
                 DumpSink& sink) {
  for (RecordNumber number = FirstRecordNumber(layout);; ++number) {
    // An empty record ends the loop: the input or the selection is over.
    const ByteSpan record = NextSelected(reader, selected, number);
    if (record.empty()) break;
    sink.Add(number, record);
  }
  sink.Finish();
}

}  // namespace chart2auto
