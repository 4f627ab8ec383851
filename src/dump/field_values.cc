/*
 * Turns record fields into text: texts decode byte by byte through a code page, raw ranges become
 * lower-case hex, and numeric slots become decimal integers or shortest reals. NumberText fills a
 * buffer through AppendSlotText. IsJsonSlot then decides whether WriteSlotNumber gives that text
 * to the JSON writer as a number or as a string. WriteFieldValue picks among these paths by the
 * field's kind.
 */
#include "dump/field_values.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "dump/decimal.h"
#include "records/byte_order.h"
#include "records/real6.h"

namespace chart2auto {
namespace {

constexpr size_t kNumberRoom = 32;

}  // namespace

ByteSpan TextChars(ByteSpan record, const FieldInfo& field) {
  // The view runs from the length byte to the end of the record, so a length larger than what is
  // left is cut there instead of read past.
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
    // The escape shows the raw byte, not the code point. In code page 1252, byte 0x81 decodes to
    // the C1 control U+0081 and is shown as \x81. Five chars hold the four of the escape plus the
    // terminator.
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
  TextBuffer hex(2 * bytes.size() + 1);
  AppendHex(hex, bytes);
  return std::string(hex.View());
}

// The two hex digits of every byte, so that each byte takes one copy.
constexpr auto kHexPairs = [] {
  // The pair for byte b sits at 2b and 2b+1: 0xA7 puts 'a' at 334 and '7' at 335.
  std::array<char, 512> pairs{};
  for (size_t byte = 0; byte < 256; ++byte) {
    pairs[2 * byte] = "0123456789abcdef"[byte >> 4];
    pairs[2 * byte + 1] = "0123456789abcdef"[byte & 15];
  }
  return pairs;
}();

void AppendHex(TextBuffer& out, ByteSpan bytes) {
  // Room is taken once for all the digits and committed once, after the last pair.
  char* at = out.Room(2 * bytes.size());
  for (uint8_t byte : bytes) {
    std::memcpy(at, &kHexPairs[2 * byte], 2);
    at += 2;
  }
  out.CommitTo(at);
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
      return out.CommitTo(
          WriteReal6Decimal(std::span<const uint8_t, kReal6Size>(slot, kReal6Size), at));
    }
    case FieldKind::kText:
    case FieldKind::kUnused:
      break;
  }
}

bool IsJsonSlot(FieldKind kind, const uint8_t* slot) {
  // Only reals can fail to be numbers. A six-byte real that is not plain reads as "0 (bytes ...)",
  // and a double that is not finite reads as "Infinity" or "NaN ...", neither of which JSON
  // accepts as a number. Integers, bytes and flags always pass.
  if (kind == FieldKind::kReal6) {
    return IsPlainReal6(std::span<const uint8_t, kReal6Size>(slot, kReal6Size));
  }
  return kind != FieldKind::kDouble || IsFiniteDouble(DecodeFixed64(slot));
}

std::string NumberText(ByteSpan record, const FieldInfo& field, size_t slot) {
  TextBuffer text(kNumberRoom);
  AppendSlotText(text, field.kind, record.data() + SlotOffset(field, slot));
  return std::string(text.View());
}

void WriteSlotNumber(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot) {
  const std::string text = NumberText(record, field, slot);
  if (IsJsonSlot(field.kind, record.data() + SlotOffset(field, slot))) {
    json.Number(text);
  } else {
    json.String(text);
  }
}

void WriteFieldValue(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot,
                     CodePage page) {
  if (field.kind == FieldKind::kText) {
    json.String(DecodeText(TextChars(record, field), page));
  } else if (field.kind == FieldKind::kByte) {
    json.String(DecodeText(record.subspan(field.offset, 1), page));
  } else if (field.kind == FieldKind::kUnused) {
    json.String(HexBytes(record.subspan(field.offset, field.size)));
  } else {
    WriteSlotNumber(json, record, field, slot);
  }
}

}  // namespace chart2auto
