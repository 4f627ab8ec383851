/*
 * Moves a reader to the next record in a selection by skipping over the records before it.
 */
#include "dump/modes/selected_records.h"

namespace chart2auto {

ByteSpan NextSelected(RecordReader& reader, const RecordList& selected, RecordNumber& number) {
  const std::optional<RecordNumber> next = selected.NextFrom(number);
  if (!next) return {};
  // Number 3 and next 7 ask for a skip of 4; fewer means the input ended first.
  if (reader.Skip(*next - number) < *next - number) return {};
  number = *next;
  return reader.Next();
}

}  // namespace chart2auto
