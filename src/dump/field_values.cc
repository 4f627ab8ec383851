#include "dump/field_values.h"

#include <cstdio>

#include "dump/decimal.h"
#include "records/byte_order.h"
#include "records/real6.h"

namespace chart2auto {
namespace {

size_t SlotOffset(const FieldInfo& field, size_t slot) {
  return field.offset + (slot - 1) * (FieldSize(field) / field.count);
}

}  // namespace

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
  std::string hex;
  for (uint8_t byte : bytes) {
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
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

}  // namespace chart2auto
