/*
 * Looks up a record layout's fields by name or by the byte offset they cover. FieldNameAt uses
 * FindField to name an offset, adding the group's 1-based slot.
 */
#include "dump/fields/record_fields.h"

namespace chart2auto {

const FieldInfo& FieldNamed(std::span<const FieldInfo> fields, std::string_view name) {
  for (const FieldInfo& field : fields) {
    if (field.name == name) return field;
  }
  return fields.front();
}

FieldSlot FindField(std::span<const FieldInfo> fields, size_t offset) {
  for (const FieldInfo& field : fields) {
    if (offset < field.offset || offset >= field.offset + field.size) continue;
    if (!IsGroup(field)) return {&field, 1};
    // Slots are size/count bytes wide. A 32-byte group of 4 slots at offset 8 puts offset 20 in
    // slot 1 + 12/8 = 2.
    return {&field, 1 + (offset - field.offset) / (field.size / field.count)};
  }
  return {};
}

std::string FieldNameAt(std::span<const FieldInfo> fields, size_t offset) {
  const FieldSlot found = FindField(fields, offset);
  if (found.field == nullptr) return "?";
  if (!IsGroup(*found.field)) return found.field->name;
  return std::string(found.field->name) + "[" + std::to_string(found.slot) + "]";
}

}  // namespace chart2auto
