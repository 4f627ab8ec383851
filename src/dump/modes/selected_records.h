// Walking a reader's records by a user's selection.

#ifndef CHART2AUTO_DUMP_MODES_SELECTED_RECORDS_H_
#define CHART2AUTO_DUMP_MODES_SELECTED_RECORDS_H_

#include "dump/fields/record_list.h"
#include "dump/io/record_reader.h"

namespace chart2auto {

// The next record that `selected` holds, counting from `number`, which the
// next record of the reader has: passes over those not selected (unread
// where the file can be positioned) and sets `number` to the record's own.
// Empty at the end of the input or of the selection.
ByteSpan NextSelected(RecordReader& reader, const RecordList& selected, RecordNumber& number);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_MODES_SELECTED_RECORDS_H_
