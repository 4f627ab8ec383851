/*
 * Gives the bytes and the text of record fields for the dumps. ValueBytes and CarriedOverBytes
 * split a field's bytes into what a reader takes and what lies unread behind it. Numeric slots go
 * through AppendSlotText one at a time, or through AppendSlotTexts, which writes a whole group of
 * reals into one room. IsJsonSlot decides where a value must be quoted. WriteFieldValue gives a
 * value for JSON, and ShownValue gives it for the text forms.
 */
#include "dump/fields/field_values.h"

#include <algorithm>

#include "dump/numbers/decimal.h"
#include "dump/text/hex_text.h"
#include "records/byte_order.h"
#include "records/real6.h"

namespace chart2auto {
namespace {

constexpr size_t kNumberRoom = 32;

std::span<const uint8_t, kReal6Size> Real6At(const uint8_t* slot) {
  return std::span<const uint8_t, kReal6Size>(slot, kReal6Size);
}

}  // namespace

ByteSpan TextChars(ByteSpan record, const FieldInfo& field) {
  return TextSource(record.subspan(field.offset)).Chars();
}

ByteSpan ValueBytes(ByteSpan record, const FieldInfo& field, size_t slot) {
  if (field.kind != FieldKind::kText) {
    // Each slot is an equal share of the field: a group of size 24 and count 4 gives six bytes per
    // slot.
    return record.subspan(SlotOffset(field, slot), field.size / field.count);
  }
  return record.subspan(field.offset, 1 + TextChars(record, field).size());
}

ByteSpan CarriedOverBytes(ByteSpan record, const FieldInfo& field) {
  if (field.kind == FieldKind::kUnused) return record.subspan(field.offset, field.size);
  // Capping the length byte at count keeps the span inside the field. With count 30 and length 5,
  // the 25 bytes after the sixth are returned; a length of 200 leaves none.
  const size_t used = std::min<size_t>(record[field.offset], field.count);
  return record.subspan(field.offset + 1 + used, field.count - used);
}

std::string SlotName(const FieldInfo& field, size_t slot) {
  if (!IsGroup(field)) return field.name;
  return std::string(field.name) + "[" + std::to_string(slot) + "]";
}

void AppendSlotText(TextBuffer& out, FieldKind kind, const uint8_t* slot) {
  switch (kind) {
    case FieldKind::kByte:
    case FieldKind::kFlag:
      return out.AppendInteger(*slot);
    case FieldKind::kInt16:
      return out.AppendInteger(DecodeInt16(slot));
    case FieldKind::kInt32:
      return out.AppendInteger(DecodeInt32(slot));
    case FieldKind::kDouble: {
      char* at = out.Room(kDoubleDecimalRoom);
      return out.CommitTo(WriteDoubleDecimal(DecodeFixed64(slot), at));
    }
    case FieldKind::kReal6: {
      char* at = out.Room(kReal6DecimalRoom);
      return out.CommitTo(WriteReal6Decimal(Real6At(slot), at));
    }
    case FieldKind::kText:
    case FieldKind::kUnused:
      break;
  }
}

bool IsJsonSlot(FieldKind kind, const uint8_t* slot) {
  if (kind == FieldKind::kReal6) return IsPlainReal6(Real6At(slot));
  return kind != FieldKind::kDouble || IsFiniteDouble(DecodeFixed64(slot));
}

namespace {

// AppendSlotTexts for reals of one kind: each written by `write` into one
// room taken for all, with no call to choose the kind, and no room taken,
// per slot.
template <FieldKind kKind, size_t kRoom, typename Write>
void AppendRealTexts(TextBuffer& out, const uint8_t* slot, size_t count, size_t stride,
                     SlotSeparators separators, Write write) {
  // Each slot needs at most one separator, its digits and two quotes, so one Room call covers the
  // group: three slots take 3 * (kRoom + 3).
  char* at = out.Room(count * (1 + kRoom + 2));
  *at = separators.first;
  // The separator is stored even when it is '\0', but at only steps past a real one, so a '\0' is
  // overwritten by the first slot or left outside what is committed.
  at += separators.first != '\0' ? 1 : 0;
  for (size_t i = 0; i < count; ++i, slot += stride) {
    if (i > 0) *at++ = ',';
    const bool quoted = separators.quoteNonNumbers && !IsJsonSlot(kKind, slot);
    if (quoted) *at++ = '"';
    // write returns the end of what it wrote, so the slots follow one another with no length kept
    // per slot.
    at = write(slot, at);
    if (quoted) *at++ = '"';
  }
  out.CommitTo(at);
}

}  // namespace

void AppendSlotTexts(TextBuffer& out, FieldKind kind, const uint8_t* slot, size_t count,
                     size_t stride, SlotSeparators separators) {
  switch (kind) {
    case FieldKind::kReal6:
      return AppendRealTexts<FieldKind::kReal6, kReal6DecimalRoom>(
          out, slot, count, stride, separators,
          [](const uint8_t* s, char* at) { return WriteReal6Decimal(Real6At(s), at); });
    case FieldKind::kDouble:
      return AppendRealTexts<FieldKind::kDouble, kDoubleDecimalRoom>(
          out, slot, count, stride, separators,
          [](const uint8_t* s, char* at) { return WriteDoubleDecimal(DecodeFixed64(s), at); });
    default:
      break;
  }
  // Every kind that is not a real takes this path, with one AppendSlotText call per slot and no
  // quoting.
  if (separators.first != '\0') out.Append(separators.first);
  for (size_t i = 0; i < count; ++i, slot += stride) {
    if (i > 0) out.Append(',');
    AppendSlotText(out, kind, slot);  // integers are JSON numbers
  }
}

std::string NumberText(ByteSpan record, const FieldInfo& field, size_t slot) {
  TextBuffer text(kNumberRoom);
  AppendSlotText(text, field.kind, record.data() + SlotOffset(field, slot));
  return std::string(text.View());
}

void WriteFieldValue(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot,
                     const CodePage& page) {
  // A text and a side byte share this path; the byte is a one-character span at the field's
  // offset, so no length byte is read for it.
  if (field.kind == FieldKind::kText || field.kind == FieldKind::kByte) {
    const ByteSpan chars =
        field.kind == FieldKind::kText ? TextChars(record, field) : record.subspan(field.offset, 1);
    std::string text;
    AppendJsonText(text, chars, page);
    json.Encoded(text);
  } else if (field.kind == FieldKind::kUnused) {
    json.String(HexBytes(record.subspan(field.offset, field.size)));
  } else if (IsJsonSlot(field.kind, record.data() + SlotOffset(field, slot))) {
    json.Number(NumberText(record, field, slot));
  } else {
    json.String(NumberText(record, field, slot));
  }
}

std::string ShownValue(ByteSpan record, const FieldInfo& field, size_t slot, const CodePage& page) {
  if (field.kind == FieldKind::kText) {
    // A text holding A, B and byte 0x07 is shown as 'AB\x07'.
    return "'" + DisplayText(TextChars(record, field), page) + "'";
  }
  if (field.kind == FieldKind::kByte) {
    return "'" + DisplayText(record.subspan(field.offset, 1), page) + "'";
  }
  return NumberText(record, field, slot);
}

}  // namespace chart2auto
