/*
 * Compares two files of one layout record by record as both readers give selected records, and
 * writes each difference as soon as it is found, either as a text line or as one JSON object.
 * DiffRecords drives the reading and hands each pair of records to a Differ. The Differ counts
 * differing fields, carried-over ranges and other differences, and those counts make the closing
 * summary. Records past the end of the shorter file are told as one range, and the bytes after the
 * last whole records are compared only when both readers report their end. The result is whether
 * any difference was counted.
 */
#include "dump/record_diff.h"

#include <algorithm>

#include "dump/field_values.h"
#include "dump/json_writer.h"
#include "dump/record_fields.h"

namespace chart2auto {
namespace {

// Spans of different lengths never compare equal, which matters for text values, whose lengths
// come from their length bytes.
bool SameBytes(ByteSpan a, ByteSpan b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The bytes that make a field's value: a text's length byte and characters,
// or one slot.
ByteSpan ValueBytes(ByteSpan record, const FieldInfo& field, size_t slot) {
  // A non-text field of count slots has size/count bytes per slot: a field of 8 bytes and 2 slots
  // gives 4-byte slots, found by SlotOffset from the 1-based slot.
  if (field.kind != FieldKind::kText) {
    return record.subspan(SlotOffset(field, slot), field.size / field.count);
  }
  return record.subspan(field.offset, 1 + TextChars(record, field).size());
}

// The bytes of a text field behind its length, or a whole unused range.
ByteSpan CarriedOverBytes(ByteSpan record, const FieldInfo& field) {
  if (field.kind == FieldKind::kUnused) return record.subspan(field.offset, field.size);
  // The length byte is capped at the field's character count: with 20 characters and a length of
  // 5, the 15 bytes after the fifth character are carried over, and a length of 30 leaves none.
  const size_t used = std::min<size_t>(record[field.offset], field.count);
  return record.subspan(field.offset + 1 + used, field.count - used);
}

std::string SlotName(const FieldInfo& field, size_t slot) {
  if (!IsGroup(field)) return field.name;
  return std::string(field.name) + "[" + std::to_string(slot) + "]";
}

std::string Count(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Keeps the state of one comparison: the counters that decide differ() and the summary, and one
// JSON writer that is reused for every object.
class Differ {
 public:
  Differ(const DiffOptions& options, Output& out, std::string nameA, std::string nameB)
      : options_(options), out_(out), nameA_(std::move(nameA)), nameB_(std::move(nameB)) {}

  void CompareRecords(size_t number, ByteSpan a, ByteSpan b);
  void OnlyIn(const std::string& name, size_t first, size_t last, size_t count);
  void TrailingBytes(ByteSpan a, ByteSpan b);
  void Summary(size_t compared);
  bool differ() const { return fields_ + carriedOver_ + other_ > 0; }

 private:
  void CompareField(size_t number, ByteSpan a, ByteSpan b, const FieldInfo& field);
  void FieldDiffers(size_t number, ByteSpan a, ByteSpan b, const FieldInfo& field, size_t slot);
  void CarriedOverDiffers(size_t number, ByteSpan a, ByteSpan b, const FieldInfo& field);
  std::string ShownValue(ByteSpan record, const FieldInfo& field, size_t slot) const;
  void WriteJsonValue(ByteSpan record, const FieldInfo& field, size_t slot);
  void EmitJson() { out_.Write(json_.text() + "\n"); }

  const DiffOptions& options_;
  Output& out_;
  std::string nameA_;
  std::string nameB_;
  JsonWriter json_;
  size_t fields_ = 0;
  size_t carriedOver_ = 0;
  size_t other_ = 0;
  size_t recordsWithFields_ = 0;
  // Set by FieldDiffers while one record is compared, so that recordsWithFields_ counts a record
  // once however many of its fields differ.
  bool recordHadField_ = false;
  std::string onlyIn_;
  bool trailing_ = false;
};

void Differ::CompareRecords(size_t number, ByteSpan a, ByteSpan b) {
  // Identical records are skipped whole; only records that differ are gone through field by field.
  if (SameBytes(a, b)) return;
  recordHadField_ = false;
  for (const FieldInfo& field : FieldsOf(options_.layout)) CompareField(number, a, b, field);
  if (recordHadField_) ++recordsWithFields_;
}

void Differ::CompareField(size_t number, ByteSpan a, ByteSpan b, const FieldInfo& field) {
  const ByteSpan wholeA = a.subspan(field.offset, field.size);
  const ByteSpan wholeB = b.subspan(field.offset, field.size);
  if (SameBytes(wholeA, wholeB) && field.kind != FieldKind::kText) return;
  // A differing unused range is told only as carried-over bytes, never as a field value.
  if (field.kind == FieldKind::kUnused) return CarriedOverDiffers(number, a, b, field);
  bool valueDiffers = false;
  // Each slot of a group is compared and told on its own, so a field of three slots can count up
  // to three differences.
  for (size_t slot = 1; slot <= field.count && field.kind != FieldKind::kText; ++slot) {
    if (SameBytes(ValueBytes(a, field, slot), ValueBytes(b, field, slot))) continue;
    FieldDiffers(number, a, b, field, slot);
    valueDiffers = true;
  }
  if (field.kind != FieldKind::kText) return;
  // A text is read by its length byte, which may reach past its field.
  if (!SameBytes(ValueBytes(a, field, 1), ValueBytes(b, field, 1))) {
    FieldDiffers(number, a, b, field, 1);
    valueDiffers = true;
  }
  // A text's carried-over bytes are told only when its value is the same, so one text field gives
  // at most one difference.
  if (!valueDiffers && !SameBytes(wholeA, wholeB)) CarriedOverDiffers(number, a, b, field);
}

// Texts and single bytes are decoded with the layout's code page and put in quotes; other kinds
// show as NumberText gives them for the slot.
std::string Differ::ShownValue(ByteSpan record, const FieldInfo& field, size_t slot) const {
  const CodePage page = CodePageOf(options_.layout);
  if (field.kind == FieldKind::kText) {
    return "'" + DisplayText(TextChars(record, field), page) + "'";
  }
  if (field.kind == FieldKind::kByte) {
    return "'" + DisplayText(record.subspan(field.offset, 1), page) + "'";
  }
  return NumberText(record, field, slot);
}

void Differ::WriteJsonValue(ByteSpan record, const FieldInfo& field, size_t slot) {
  const CodePage page = CodePageOf(options_.layout);
  if (field.kind == FieldKind::kText) {
    json_.String(DecodeText(TextChars(record, field), page));
  } else if (field.kind == FieldKind::kByte) {
    json_.String(DecodeText(record.subspan(field.offset, 1), page));
  } else {
    WriteSlotNumber(json_, record, field, slot);
  }
}

void Differ::FieldDiffers(size_t number, ByteSpan a, ByteSpan b, const FieldInfo& field,
                          size_t slot) {
  ++fields_;
  recordHadField_ = true;
  const std::string name = SlotName(field, slot);
  const std::string bytesA = HexBytes(ValueBytes(a, field, slot));
  const std::string bytesB = HexBytes(ValueBytes(b, field, slot));
  if (!options_.json) {
    out_.Write("record " + std::to_string(number) + ", " + name + ": " +
               ShownValue(a, field, slot) + " | " + ShownValue(b, field, slot) + "  (bytes " +
               bytesA + " | " + bytesB + ")\n");
    return;
  }
  // The writer is cleared before each object, so every difference is written as one JSON line of
  // its own.
  json_.Clear();
  json_.BeginObject().Key("record").Integer(static_cast<int64_t>(number));
  json_.Key("field").String(name).Key("a");
  WriteJsonValue(a, field, slot);
  json_.Key("b");
  WriteJsonValue(b, field, slot);
  json_.Key("aHex").String(bytesA).Key("bHex").String(bytesB).EndObject();
  EmitJson();
}

// Counted apart from fields_ and without setting recordHadField_, so a record whose only
// differences are carried-over bytes is not counted in recordsWithFields_.
void Differ::CarriedOverDiffers(size_t number, ByteSpan a, ByteSpan b, const FieldInfo& field) {
  ++carriedOver_;
  const std::string bytesA = HexBytes(CarriedOverBytes(a, field));
  const std::string bytesB = HexBytes(CarriedOverBytes(b, field));
  if (!options_.json) {
    out_.Write("record " + std::to_string(number) + ", " + field.name +
               ": carried-over bytes differ  (bytes " + bytesA + " | " + bytesB + ")\n");
    return;
  }
  json_.Clear();
  json_.BeginObject().Key("record").Integer(static_cast<int64_t>(number));
  json_.Key("field").String(field.name).Key("carriedOver").Number("true");
  json_.Key("aHex").String(bytesA).Key("bHex").String(bytesB).EndObject();
  EmitJson();
}

// Called at most once, by DiffRecords. The sentence is kept for the summary as the file's name
// followed by, for example, "has 3 more records".
void Differ::OnlyIn(const std::string& name, size_t first, size_t last, size_t count) {
  ++other_;
  onlyIn_ = name + " has " + Count(count, "more record", "more records");
  if (!options_.json) {
    const std::string records =
        first == last ? "record " + std::to_string(first)
                      : "records " + std::to_string(first) + " to " + std::to_string(last);
    out_.Write(records + ": only in " + name + "\n");
    return;
  }
  json_.Clear();
  json_.BeginObject().Key("firstRecord").Integer(static_cast<int64_t>(first));
  json_.Key("lastRecord").Integer(static_cast<int64_t>(last));
  json_.Key("records").Integer(static_cast<int64_t>(count));
  json_.Key("onlyIn").String(name).EndObject();
  EmitJson();
}

// Equal remainders, two empty ones included, are no difference.
void Differ::TrailingBytes(ByteSpan a, ByteSpan b) {
  if (SameBytes(a, b)) return;
  ++other_;
  trailing_ = true;
  if (!options_.json) {
    out_.Write("bytes after the last whole record differ: " + std::to_string(a.size()) + " in " +
               nameA_ + " (" + HexBytes(a) + ") | " + std::to_string(b.size()) + " in " + nameB_ +
               " (" + HexBytes(b) + ")\n");
    return;
  }
  json_.Clear();
  json_.BeginObject().Key("trailingBytes").Number("true");
  json_.Key("aHex").String(HexBytes(a)).Key("bHex").String(HexBytes(b)).EndObject();
  EmitJson();
}

// The JSON form has no summary. For a text summary, fields_ of 2 and recordsWithFields_ of 1 give
// "5 records compared; 2 fields differ in 1 record", followed by the parts for carried-over bytes,
// extra records and trailing bytes when these occurred.
void Differ::Summary(size_t compared) {
  if (options_.json) return;
  const std::string names = nameA_ + " and " + nameB_;
  std::string line = Count(compared, "record", "records") + " compared";
  if (!differ()) return out_.Write(names + " are the same: " + line + "\n");
  if (fields_ > 0) {
    line += "; " + Count(fields_, "field differs", "fields differ") + " in " +
            Count(recordsWithFields_, "record", "records");
  }
  if (carriedOver_ > 0) {
    line += "; carried-over bytes differ in " + Count(carriedOver_, "field", "fields");
  }
  if (!onlyIn_.empty()) line += "; " + onlyIn_;
  if (trailing_) line += "; the bytes after the last whole record differ";
  out_.Write(names + " differ: " + line + "\n");
}

}  // namespace

bool DiffRecords(DiffInput a, DiffInput b, const DiffOptions& options, Output& out) {
  Differ differ(options, out, a.name, b.name);
  size_t compared = 0;
  // Both sides start at the layout's first record number and advance in step, one selected record
  // from each per round. The loop stops as soon as either reader gives an empty record.
  size_t numberA = FirstRecordNumber(options.layout);
  size_t numberB = numberA;
  ByteSpan recordA = NextSelected(a.reader, options.selected, numberA);
  ByteSpan recordB = NextSelected(b.reader, options.selected, numberB);
  while (!recordA.empty() && !recordB.empty()) {
    differ.CompareRecords(numberA, recordA, recordB);
    ++compared;
    recordA = NextSelected(a.reader, options.selected, ++numberA);
    recordB = NextSelected(b.reader, options.selected, ++numberB);
  }
  // The longer file's further records that are selected.
  DiffInput& longer = recordA.empty() ? b : a;
  ByteSpan extra = recordA.empty() ? recordB : recordA;
  size_t number = recordA.empty() ? numberB : numberA;
  size_t extraCount = 0;
  size_t first = 0;
  size_t last = 0;
  // For example, if A ends after record 10 and B still gives 11, 12 and 13, then first is 11, last
  // is 13 and the count is 3, told as records 11 to 13, only in B's name.
  for (; !extra.empty(); extra = NextSelected(longer.reader, options.selected, ++number)) {
    if (extraCount++ == 0) first = number;
    last = number;
  }
  if (extraCount > 0) differ.OnlyIn(longer.name, first, last, extraCount);
  // The trailing bytes are compared only when both readers report their end.
  if (a.reader.AtEnd() && b.reader.AtEnd()) {
    differ.TrailingBytes(a.reader.Remainder(), b.reader.Remainder());
  }
  differ.Summary(compared);
  // Files that differ only by extra records or trailing bytes still differ, through other_.
  return differ.differ();
}

}  // namespace chart2auto
