// The values of record fields: the bytes behind them, and their text, a
// decimal integer or the shortest decimal of a real.

#ifndef CHART2AUTO_DUMP_FIELDS_FIELD_VALUES_H_
#define CHART2AUTO_DUMP_FIELDS_FIELD_VALUES_H_

#include <cstddef>
#include <string>

#include "dump/io/text_buffer.h"
#include "dump/text/json_writer.h"
#include "dump/text/page_decoding.h"
#include "records/counted_text.h"
#include "records/layout.h"

namespace chart2auto {

// The characters of a text field as a reader takes them: as many as the
// length byte says, cut at the end of the record.
// REQUIRES: field.kind is kText and lies inside record.
ByteSpan TextChars(ByteSpan record, const FieldInfo& field);

// The bytes that make a value: a text's length byte and characters, or one
// slot (1-based; 1 for single values).
ByteSpan ValueBytes(ByteSpan record, const FieldInfo& field, size_t slot);

// The bytes of a text field behind its length, or a whole unused range:
// what an earlier chart left there, never read as a value.
ByteSpan CarriedOverBytes(ByteSpan record, const FieldInfo& field);

// The field's name, a group's slot with its number: "valuesC[11]".
std::string SlotName(const FieldInfo& field, size_t slot);

// The value of slot `slot` of a numeric, byte or flag field: a decimal
// integer or the shortest decimal of a real. Doubles that are no number are
// told as DoubleDecimal does.
// REQUIRES: field.kind is not kText or kUnused; 1 <= slot <= field.count.
std::string NumberText(ByteSpan record, const FieldInfo& field, size_t slot = 1);

// NumberText of the slot that starts at `slot`, appended to out: for the
// dumps that show every slot. REQUIRES: kind is not kText or kUnused, and
// the slot's bytes are readable.
void AppendSlotText(TextBuffer& out, FieldKind kind, const uint8_t* slot);

// How AppendSlotTexts sets off the slots of a field: `first` before the
// first ('\0' for nothing), a comma before each other; `quoteNonNumbers`
// puts in quotes what IsJsonSlot finds no JSON number.
struct SlotSeparators {
  char first;
  bool quoteNonNumbers;
};

// AppendSlotText of `count` slots of one kind, the first at `slot`, each
// `stride` bytes after the one before, set off as `separators` says: a
// group of reals in one go, for the JSON and CSV dumps, which show every
// slot of every record. REQUIRES: as AppendSlotText for each slot.
void AppendSlotTexts(TextBuffer& out, FieldKind kind, const uint8_t* slot, size_t count,
                     size_t stride, SlotSeparators separators);

// Whether the text of the slot that starts at `slot` is a JSON number (not
// so for a double that is infinite or not a number, nor for a six-byte zero
// with stray bytes).
bool IsJsonSlot(FieldKind kind, const uint8_t* slot);

// One value of a field as the JSON forms give a single value: a text as a
// string of its characters (AppendJsonText), a side byte as a string of one character, an
// unused range as a string of hex, a number as a JSON number, or as a string
// for a double that is no number. REQUIRES: 1 <= slot <= field.count.
void WriteFieldValue(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot,
                     const CodePage& page);

// One value of a field as the text forms show it: a text or a side byte in
// quotes, control bytes as \xNN, a number as NumberText.
std::string ShownValue(ByteSpan record, const FieldInfo& field, size_t slot, const CodePage& page);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FIELDS_FIELD_VALUES_H_
