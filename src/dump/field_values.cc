#include "dump/field_values.h"

#include <cstdio>

#include "dump/decimal.h"
#include "records/byte_order.h"
#include "records/real6.h"

namespace chart2auto {
ByteSpan TextChars(ByteSpan record, const FieldInfo& field) {
  return TextSource(record.subspan(field.offset)).Chars();
}

std::string DecodeText(ByteSpan bytes, CodePage page) {
  std::string text;
  for (uint8_t byte : bytes) AppendUtf8(text, DecodeByte(page, byte));
  return text;
}

std::string DisplayText(ByteSpan bytes, CodePage page) {
  std::string text;
  for (uint8_t byte : bytes) {
    const char32_t c = DecodeByte(page, byte);
    if (IsControlCharacter(c)) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      text += escape;
    } else {
      AppendUtf8(text, c);
    }
  }
  return text;
}

std::string HexBytes(ByteSpan bytes) {
  std::string hex(2 * bytes.size(), '0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    hex[2 * i] = "0123456789abcdef"[bytes[i] >> 4];
    hex[2 * i + 1] = "0123456789abcdef"[bytes[i] & 15];
  }
  return hex;
}

std::string NumberText(ByteSpan record, const FieldInfo& field, size_t slot) {
  const uint8_t* at = record.data() + SlotOffset(field, slot);
  switch (field.kind) {
    case FieldKind::kByte:
    case FieldKind::kFlag:
      return std::to_string(*at);
    case FieldKind::kInt16:
      return std::to_string(DecodeInt16(at));
    case FieldKind::kInt32:
      return std::to_string(DecodeInt32(at));
    case FieldKind::kDouble:
      return DoubleDecimal(DecodeFixed64(at));
    case FieldKind::kReal6:
      return Real6Decimal(std::span<const uint8_t, kReal6Size>(at, kReal6Size));
    case FieldKind::kText:
    case FieldKind::kUnused:
      break;
  }
  return "";
}

bool IsJsonNumber(ByteSpan record, const FieldInfo& field, size_t slot) {
  const uint8_t* at = record.data() + SlotOffset(field, slot);
  if (field.kind == FieldKind::kReal6) {
    return IsPlainReal6(std::span<const uint8_t, kReal6Size>(at, kReal6Size));
  }
  if (field.kind != FieldKind::kDouble) return true;
  return IsFiniteDouble(DecodeFixed64(at));
}

void WriteSlotNumber(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot) {
  if (field.kind == FieldKind::kDouble) {
    const uint64_t bits = DecodeFixed64(record.data() + SlotOffset(field, slot));
    DecimalText buffer;
    const std::string_view text = DoubleDecimal(bits, buffer);
    if (IsFiniteDouble(bits)) {
      json.Number(text);
    } else {
      json.String(text);
    }
    return;
  }
  const std::string text = NumberText(record, field, slot);
  if (IsJsonNumber(record, field, slot)) {
    json.Number(text);
  } else {
    json.String(text);
  }
}

void WriteFieldValue(JsonWriter& json, ByteSpan record, const FieldInfo& field, CodePage page) {
  switch (field.kind) {
    case FieldKind::kText:
      json.BeginObject();
      json.Key("text").String(DecodeText(TextChars(record, field), page));
      json.Key("length").Integer(record[field.offset]);
      json.Key("hex").Hex(record.subspan(field.offset + 1, field.count));
      json.EndObject();
      return;
    case FieldKind::kByte:
      json.String(DecodeText(record.subspan(field.offset, 1), page));
      return;
    case FieldKind::kUnused:
      json.Hex(record.subspan(field.offset, field.size));
      return;
    default:
      break;
  }
  if (field.count == 1) return WriteSlotNumber(json, record, field, 1);
  json.BeginArray();
  for (size_t slot = 1; slot <= field.count; ++slot) WriteSlotNumber(json, record, field, slot);
  json.EndArray();
}

}  // namespace chart2auto
