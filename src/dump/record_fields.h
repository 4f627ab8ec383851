// The fields of both record layouts by name, for showing records: one table
// per layout, in offset order, covering every byte of the record.

#ifndef CHART2AUTO_DUMP_RECORD_FIELDS_H_
#define CHART2AUTO_DUMP_RECORD_FIELDS_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace chart2auto {

enum class FieldKind { kText, kByte, kFlag, kInt16, kInt32, kDouble, kReal6, kUnused };

struct FieldInfo {
  const char* name;
  size_t offset;
  FieldKind kind;
  // Slots of a group (1 for a single value), capacity of a text, size in
  // bytes of an unused range.
  size_t count;
};

// Bytes the field takes in its record.
size_t FieldSize(const FieldInfo& field);

std::span<const FieldInfo> ChartFields();
std::span<const FieldInfo> AutoFields();

// REQUIRES: fields has a field of that name.
const FieldInfo& FieldNamed(std::span<const FieldInfo> fields, std::string_view name);

// A field, and for a group the slot (1-based) that an offset falls in.
struct FieldSlot {
  const FieldInfo* field = nullptr;  // none for an offset past the record
  size_t slot = 1;
};
FieldSlot FindField(std::span<const FieldInfo> fields, size_t offset);

// The name of the field that holds offset, with the slot or point number in
// brackets for a group ("valuesC[11]"); "?" for an offset past the record.
std::string FieldNameAt(std::span<const FieldInfo> fields, size_t offset);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_RECORD_FIELDS_H_
