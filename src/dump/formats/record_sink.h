// What a format writes when records are shown: each record as it is read.

#ifndef CHART2AUTO_DUMP_FORMATS_RECORD_SINK_H_
#define CHART2AUTO_DUMP_FORMATS_RECORD_SINK_H_

#include "dump/fields/record_list.h"
#include "records/counted_text.h"

namespace chart2auto {

// Takes the records to show one at a time, in order.
class DumpSink {
 public:
  virtual ~DumpSink() = default;
  // REQUIRES: record holds a whole record of the sink's layout.
  virtual void Add(RecordNumber number, ByteSpan record) = 0;
  // After the last record.
  virtual void Finish() {}
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FORMATS_RECORD_SINK_H_
