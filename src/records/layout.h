// Compile-time checks for packed record layouts: every field starts where the
// one before it ends, and the last ends at the record's size.

#ifndef CHART2AUTO_RECORDS_LAYOUT_H_
#define CHART2AUTO_RECORDS_LAYOUT_H_

#include <cstddef>
#include <initializer_list>

namespace chart2auto {

struct FieldSpan {
  size_t offset;
  size_t size;
};

constexpr bool FieldsArePacked(std::initializer_list<FieldSpan> fields, size_t recordSize) {
  size_t next = 0;
  for (const FieldSpan& field : fields) {
    if (field.offset != next) return false;
    next = field.offset + field.size;
  }
  return next == recordSize;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_LAYOUT_H_
