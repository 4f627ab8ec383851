#include "dump/modes/diff_records.h"

#include <algorithm>

#include "dump/fields/field_values.h"
#include "dump/modes/selected_records.h"

namespace chart2auto {
namespace {

bool SameBytes(ByteSpan a, ByteSpan b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

class Differ {
 public:
  Differ(RecordLayout layout, DiffSink& sink) : layout_(layout), sink_(sink) {}

  void CompareRecords(RecordNumber number, ByteSpan a, ByteSpan b);
  DiffCounts& counts() { return counts_; }

 private:
  // Whether a value of the field differs.
  bool CompareValues(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field);
  void CompareField(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field);

  RecordLayout layout_;
  DiffSink& sink_;
  DiffCounts counts_;
};

void Differ::CompareRecords(RecordNumber number, ByteSpan a, ByteSpan b) {
  ++counts_.compared;
  if (SameBytes(a, b)) return;
  const uint64_t fieldsBefore = counts_.fields;
  for (const FieldInfo& field : FieldsOf(layout_)) CompareField(number, a, b, field);
  if (counts_.fields > fieldsBefore) ++counts_.recordsWithFields;
}

// A text is read by its length byte, which may reach past its field: its
// value is the length byte and the characters it takes in.
bool Differ::CompareValues(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field) {
  const size_t slots = field.kind == FieldKind::kText ? 1 : field.count;
  bool differs = false;
  for (size_t slot = 1; slot <= slots; ++slot) {
    if (SameBytes(ValueBytes(a, field, slot), ValueBytes(b, field, slot))) continue;
    ++counts_.fields;
    sink_.FieldDiffers(number, field, slot, a, b);
    differs = true;
  }
  return differs;
}

void Differ::CompareField(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field) {
  const bool sameBytes =
      SameBytes(a.subspan(field.offset, field.size), b.subspan(field.offset, field.size));
  if (sameBytes && field.kind != FieldKind::kText) return;
  const bool valueDiffers = field.kind != FieldKind::kUnused && CompareValues(number, a, b, field);
  // Numbers have no bytes beside their values; texts and unused ranges do.
  if (valueDiffers || sameBytes) return;
  ++counts_.carriedOver;
  sink_.CarriedOverDiffers(number, field, a, b);
}

}  // namespace

DiffCounts DiffRecords(RecordReader& a, RecordReader& b, RecordLayout layout,
                       const RecordList& selected, DiffSink& sink, const Output& out) {
  Differ differ(layout, sink);
  DiffCounts& counts = differ.counts();
  RecordNumber numberA = FirstRecordNumber(layout);
  RecordNumber numberB = numberA;
  ByteSpan recordA = NextSelected(a, selected, numberA);
  ByteSpan recordB = NextSelected(b, selected, numberB);
  while (!recordA.empty() && !recordB.empty()) {
    // Once nobody reads on and the answer is known, the records are only
    // read, for a read that fails is trouble whether anyone reads or not.
    if (!out.ReaderGone() || !counts.Differ()) differ.CompareRecords(numberA, recordA, recordB);
    recordA = NextSelected(a, selected, ++numberA);
    recordB = NextSelected(b, selected, ++numberB);
  }
  if (a.Failed() || b.Failed()) return counts;
  // One input ended: the other has been read only to its next selected
  // record, which tells that it holds more, however long it is.
  RecordReader& longer = recordA.empty() ? b : a;
  const ByteSpan extra = recordA.empty() ? recordB : recordA;
  const RecordNumber number = recordA.empty() ? numberB : numberA;
  if (!extra.empty()) {
    counts.longer = &longer == &a ? DiffFile::kA : DiffFile::kB;
    sink.OnlyIn(*counts.longer, number);
  } else if (a.AtEnd() && b.AtEnd() && !SameBytes(a.Remainder(), b.Remainder())) {
    counts.trailingBytes = true;
    sink.TrailingBytesDiffer(a.Remainder(), b.Remainder());
  }
  sink.Finish(counts);
  return counts;
}

}  // namespace chart2auto
