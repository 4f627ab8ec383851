// Record layouts described once: a table of fields per layout, from which the
// named offsets, capacities and slot counts are taken, and which tools walk
// to show, label and compare fields. The tables are checked at compile time:
// every field's size agrees with its kind, every field starts where the one
// before it ends, and the last ends at the record's size.

#ifndef CHART2AUTO_RECORDS_LAYOUT_H_
#define CHART2AUTO_RECORDS_LAYOUT_H_

#include <cstddef>
#include <span>
#include <string_view>

namespace chart2auto {

enum class FieldKind {
  kText,    // counted text; count is its capacity
  kByte,    // one byte copied as it is
  kFlag,    // one byte, 0 off and anything else on
  kInt16,   // little-endian
  kInt32,   // little-endian
  kDouble,  // a group of count doubles (1 for a single value)
  kReal6,   // a group of count six-byte reals (1 for a single value)
  kUnused,  // a range no reader looks at; count is its size
};

struct FieldInfo {
  const char* name;
  size_t offset;
  size_t size;  // bytes taken in the record
  FieldKind kind;
  size_t count;
};

// The size a field of that kind and count takes.
constexpr size_t SizeOfKind(FieldKind kind, size_t count) {
  switch (kind) {
    case FieldKind::kText:
      return 1 + count;
    case FieldKind::kByte:
    case FieldKind::kFlag:
      return 1;
    case FieldKind::kInt16:
      return 2;
    case FieldKind::kInt32:
      return 4;
    case FieldKind::kDouble:
      return 8 * count;
    case FieldKind::kReal6:
      return 6 * count;
    case FieldKind::kUnused:
      return count;
  }
  return 0;
}

// Whether the fields, in order, each agree with their kind and together
// cover the record byte for byte.
constexpr bool LayoutCoversRecord(std::span<const FieldInfo> fields, size_t recordSize) {
  size_t next = 0;
  for (const FieldInfo& field : fields) {
    if (field.offset != next || field.size != SizeOfKind(field.kind, field.count)) return false;
    if (field.count == 0) return false;
    next = field.offset + field.size;
  }
  return next == recordSize;
}

// The field of that name. Used in constant expressions, a missing name does
// not compile.
constexpr const FieldInfo& LayoutField(std::span<const FieldInfo> fields, std::string_view name) {
  for (const FieldInfo& field : fields) {
    if (std::string_view(field.name) == name) return field;
  }
  throw "no field of that name in the layout";
}

// Whether the field holds more than one value, numbered from 1.
constexpr bool IsGroup(const FieldInfo& field) {
  return (field.kind == FieldKind::kDouble || field.kind == FieldKind::kReal6) && field.count > 1;
}

// The offset of slot `slot` (1-based; 1 for a single value) of a field.
constexpr size_t SlotOffset(const FieldInfo& field, size_t slot) {
  return field.offset + (slot - 1) * (field.size / field.count);
}

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_LAYOUT_H_
