// Two AUTO.DAT files, or two chart files, compared field by field as they
// are read. Each differing value is told with its record, its field and the
// bytes behind it; unused ranges and the bytes carried over behind a text's
// length are compared too, but told apart from the values. As cmp does, the
// comparison ends with the shorter input.

#ifndef CHART2AUTO_DUMP_MODES_DIFF_RECORDS_H_
#define CHART2AUTO_DUMP_MODES_DIFF_RECORDS_H_

#include "dump/fields/dump_layout.h"
#include "dump/fields/record_list.h"
#include "dump/formats/diff_sink.h"
#include "dump/io/output.h"
#include "dump/io/record_reader.h"

namespace chart2auto {

// Compares the selected records of a and b, telling sink each difference,
// and then what the comparison came to. The longer input is read on only to
// its next selected record. After a failed read (a.Failed(), b.Failed())
// nothing more is told: no records of one file alone, no summary. Once the
// reader of out is gone, the records after the first difference are read
// but not compared.
DiffCounts DiffRecords(RecordReader& a, RecordReader& b, RecordLayout layout,
                       const RecordList& selected, DiffSink& sink, const Output& out);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_MODES_DIFF_RECORDS_H_
