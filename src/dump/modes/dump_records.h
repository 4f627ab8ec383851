// Records shown as they are read, through a format's sink.

#ifndef CHART2AUTO_DUMP_MODES_DUMP_RECORDS_H_
#define CHART2AUTO_DUMP_MODES_DUMP_RECORDS_H_

#include "dump/fields/dump_layout.h"
#include "dump/fields/record_list.h"
#include "dump/formats/record_sink.h"
#include "dump/io/record_reader.h"

namespace chart2auto {

// Hands the selected records of reader to sink, numbered as the layout
// numbers them, passes over the others (unread where the file can be
// positioned), and finishes the sink after the last one that arrived. A
// failed read shows in reader.Failed().
void DumpRecords(RecordReader& reader, RecordLayout layout, const RecordList& selected,
                 DumpSink& sink);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_MODES_DUMP_RECORDS_H_
