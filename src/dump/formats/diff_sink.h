// What a format writes when two files are compared field by field: each
// difference as it is found, and what the comparison came to.

#ifndef CHART2AUTO_DUMP_FORMATS_DIFF_SINK_H_
#define CHART2AUTO_DUMP_FORMATS_DIFF_SINK_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "dump/fields/record_list.h"
#include "records/counted_text.h"
#include "records/layout.h"

namespace chart2auto {

enum class DiffFile { kA, kB };

// The names of the files, as given ("standard input" for -): each format
// makes them text of its own kind.
struct DiffNames {
  std::string a;
  std::string b;
};

// What a comparison came to.
struct DiffCounts {
  uint64_t compared = 0;           // records compared
  uint64_t fields = 0;             // values that differ, a group's slots each
  uint64_t recordsWithFields = 0;  // records with such a value
  uint64_t carriedOver = 0;        // fields whose carried-over bytes alone differ
  std::optional<DiffFile> longer;  // the file that holds more records
  bool trailingBytes = false;      // the bytes after the last whole record differ

  bool Differ() const { return fields + carriedOver > 0 || longer || trailingBytes; }
};

class DiffSink {
 public:
  virtual ~DiffSink() = default;
  // Slot `slot` (1 for a single value) of a field differs between the
  // records a and b, both numbered `number`.
  virtual void FieldDiffers(RecordNumber number, const FieldInfo& field, size_t slot, ByteSpan a,
                            ByteSpan b) = 0;
  // The carried-over bytes of a field differ (field_values.h), its value not.
  virtual void CarriedOverDiffers(RecordNumber number, const FieldInfo& field, ByteSpan a,
                                  ByteSpan b) = 0;
  // One file holds more records, the next selected one numbered `first`.
  virtual void OnlyIn(DiffFile longer, RecordNumber first) = 0;
  // The bytes after the last whole record differ.
  virtual void TrailingBytesDiffer(ByteSpan a, ByteSpan b) = 0;
  // After the last difference.
  virtual void Finish(const DiffCounts& counts) = 0;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FORMATS_DIFF_SINK_H_
