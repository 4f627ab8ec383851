// The fields of a record layout (FieldsOf in dump_layout.h) found by name or
// by offset, for showing records.

#ifndef CHART2AUTO_DUMP_FIELDS_RECORD_FIELDS_H_
#define CHART2AUTO_DUMP_FIELDS_RECORD_FIELDS_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "records/layout.h"

namespace chart2auto {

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

#endif  // CHART2AUTO_DUMP_FIELDS_RECORD_FIELDS_H_
