// The values of record fields as text: texts decoded, numbers as shortest
// decimals, raw bytes in hex.

#ifndef CHART2AUTO_DUMP_FIELD_VALUES_H_
#define CHART2AUTO_DUMP_FIELD_VALUES_H_

#include <cstddef>
#include <string>

#include "dump/code_pages.h"
#include "dump/json_writer.h"
#include "dump/record_fields.h"
#include "dump/text_buffer.h"
#include "records/counted_text.h"

namespace chart2auto {

// The characters of a text field as a reader takes them: as many as the
// length byte says, cut at the end of the record.
// REQUIRES: field.kind is kText and lies inside record.
ByteSpan TextChars(ByteSpan record, const FieldInfo& field);

// The bytes decoded to UTF-8, control characters included.
std::string DecodeText(ByteSpan bytes, CodePage page);

// The bytes decoded for a terminal: a byte that decodes to a control
// character is shown as \xNN instead.
std::string DisplayText(ByteSpan bytes, CodePage page);

// Lower-case hex digits, two per byte.
std::string HexBytes(ByteSpan bytes);
void AppendHex(TextBuffer& out, ByteSpan bytes);

// The value of slot `slot` (1-based; 1 for single values) of a numeric,
// byte or flag field: a decimal integer or the shortest decimal of a real.
// Doubles that are no number are told as DoubleDecimal does.
// REQUIRES: field.kind is not kText or kUnused; 1 <= slot <= field.count.
std::string NumberText(ByteSpan record, const FieldInfo& field, size_t slot = 1);

// NumberText of the slot that starts at `slot`, appended to out: for the
// dumps that show every slot. REQUIRES: kind is not kText or kUnused, and
// the slot's bytes are readable.
void AppendSlotText(TextBuffer& out, FieldKind kind, const uint8_t* slot);

// Whether the text of the slot that starts at `slot` is a JSON number (not
// so for a double that is infinite or not a number, nor for a six-byte zero
// with stray bytes).
bool IsJsonSlot(FieldKind kind, const uint8_t* slot);

// A slot's value as a JSON number, or as a string for a double that is no
// number. REQUIRES: as for NumberText.
void WriteSlotNumber(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot);

// One value of a field as the JSON forms give a single value: a text as a
// string of its characters, a side byte as a string of one character, an
// unused range as a string of hex, a number as WriteSlotNumber. REQUIRES:
// 1 <= slot <= field.count.
void WriteFieldValue(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot,
                     CodePage page);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FIELD_VALUES_H_
