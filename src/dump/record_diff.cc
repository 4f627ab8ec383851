#include "dump/record_diff.h"

#include <algorithm>

#include "dump/field_values.h"
#include "dump/json_writer.h"
#include "dump/record_fields.h"
#include "dump/utf8_text.h"

namespace chart2auto {
namespace {

bool SameBytes(ByteSpan a, ByteSpan b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The bytes that make a field's value: a text's length byte and characters,
// or one slot.
ByteSpan ValueBytes(ByteSpan record, const FieldInfo& field, size_t slot) {
  if (field.kind != FieldKind::kText) {
    return record.subspan(SlotOffset(field, slot), field.size / field.count);
  }
  return record.subspan(field.offset, 1 + TextChars(record, field).size());
}

// The bytes of a text field behind its length, or a whole unused range.
ByteSpan CarriedOverBytes(ByteSpan record, const FieldInfo& field) {
  if (field.kind == FieldKind::kUnused) return record.subspan(field.offset, field.size);
  const size_t used = std::min<size_t>(record[field.offset], field.count);
  return record.subspan(field.offset + 1 + used, field.count - used);
}

std::string SlotName(const FieldInfo& field, size_t slot) {
  if (!IsGroup(field)) return field.name;
  return std::string(field.name) + "[" + std::to_string(slot) + "]";
}

std::string Count(uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

class Differ {
 public:
  // The text shows control bytes and bytes that are not UTF-8 in the names
  // as \xNN; JSON repairs them.
  Differ(const DiffOptions& options, Output& out, const std::string& nameA,
         const std::string& nameB)
      : options_(options),
        out_(out),
        nameA_(options.json ? RepairedUtf8(nameA) : ShownBytes(nameA)),
        nameB_(options.json ? RepairedUtf8(nameB) : ShownBytes(nameB)) {}

  void CompareRecords(RecordNumber number, ByteSpan a, ByteSpan b);
  void OnlyIn(bool inA, RecordNumber first);
  void TrailingBytes(ByteSpan a, ByteSpan b);
  void Summary(uint64_t compared);
  bool differ() const { return fields_ + carriedOver_ + other_ > 0; }

 private:
  void CompareField(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field);
  void FieldDiffers(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field,
                    size_t slot);
  void CarriedOverDiffers(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field);
  std::string ShownValue(ByteSpan record, const FieldInfo& field, size_t slot) const;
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
  bool recordHadField_ = false;
  std::string onlyIn_;
  bool trailing_ = false;
};

void Differ::CompareRecords(RecordNumber number, ByteSpan a, ByteSpan b) {
  if (SameBytes(a, b)) return;
  recordHadField_ = false;
  for (const FieldInfo& field : FieldsOf(options_.layout)) CompareField(number, a, b, field);
  if (recordHadField_) ++recordsWithFields_;
}

void Differ::CompareField(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field) {
  const ByteSpan wholeA = a.subspan(field.offset, field.size);
  const ByteSpan wholeB = b.subspan(field.offset, field.size);
  if (SameBytes(wholeA, wholeB) && field.kind != FieldKind::kText) return;
  if (field.kind == FieldKind::kUnused) return CarriedOverDiffers(number, a, b, field);
  bool valueDiffers = false;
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
  if (!valueDiffers && !SameBytes(wholeA, wholeB)) CarriedOverDiffers(number, a, b, field);
}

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

void Differ::FieldDiffers(RecordNumber number, ByteSpan a, ByteSpan b, const FieldInfo& field,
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
  json_.Clear();
  json_.BeginObject().Key("record").Integer(static_cast<int64_t>(number));
  json_.Key("field").String(name).Key("a");
  WriteFieldValue(json_, a, field, slot, CodePageOf(options_.layout));
  json_.Key("b");
  WriteFieldValue(json_, b, field, slot, CodePageOf(options_.layout));
  json_.Key("aHex").String(bytesA).Key("bHex").String(bytesB).EndObject();
  EmitJson();
}

void Differ::CarriedOverDiffers(RecordNumber number, ByteSpan a, ByteSpan b,
                                const FieldInfo& field) {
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
  json_.Key("field").String(field.name).Key("carriedOver").Bool(true);
  json_.Key("aHex").String(bytesA).Key("bHex").String(bytesB).EndObject();
  EmitJson();
}

void Differ::OnlyIn(bool inA, RecordNumber first) {
  const std::string& name = inA ? nameA_ : nameB_;
  ++other_;
  onlyIn_ = name + " has more records";
  if (!options_.json) {
    out_.Write("from record " + std::to_string(first) + " on: only in " + name + "\n");
    return;
  }
  json_.Clear();
  json_.BeginObject().Key("fromRecord").Integer(static_cast<int64_t>(first));
  json_.Key("onlyIn").String(name).EndObject();
  EmitJson();
}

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
  json_.BeginObject().Key("trailingBytes").Bool(true);
  json_.Key("aHex").String(HexBytes(a)).Key("bHex").String(HexBytes(b)).EndObject();
  EmitJson();
}

void Differ::Summary(uint64_t compared) {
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
  RecordNumber number = FirstRecordNumber(options.layout);
  uint64_t compared = 0;
  ByteSpan recordA = a.reader.Next();
  ByteSpan recordB = b.reader.Next();
  for (; !recordA.empty() && !recordB.empty(); ++number) {
    if (options.selected.Contains(number)) {
      differ.CompareRecords(number, recordA, recordB);
      ++compared;
    }
    // Nobody reads on, and the answer is known.
    if (out.ReaderGone() && differ.differ()) return true;
    recordA = a.reader.Next();
    recordB = b.reader.Next();
  }
  // After a failed read nothing is known of the records that did not arrive.
  const auto failed = [&] { return !a.reader.error().empty() || !b.reader.error().empty(); };
  if (failed()) return differ.differ();
  // One input ended, as cmp does: the other is read on only to its next
  // selected record, which tells that it holds more, however long it is.
  DiffInput& longer = recordA.empty() ? b : a;
  ByteSpan extra = recordA.empty() ? recordB : recordA;
  for (; !extra.empty() && !options.selected.Contains(number); ++number) {
    extra = longer.reader.Next();
  }
  if (failed()) return differ.differ();
  if (!extra.empty()) {
    differ.OnlyIn(&longer == &a, number);
  } else if (a.reader.AtEnd() && b.reader.AtEnd()) {
    differ.TrailingBytes(a.reader.Remainder(), b.reader.Remainder());
  }
  differ.Summary(compared);
  return differ.differ();
}

}  // namespace chart2auto
