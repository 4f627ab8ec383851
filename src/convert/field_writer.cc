#include "convert/field_writer.h"

#include <array>

#include "convert/oem_text.h"

namespace chart2auto {

// Name, place and note: transcoded to the OEM code page; place and note
// trimmed; then cut to the field's capacity.
void FieldWriter::MoveText(size_t targetOffset, size_t capacity, size_t chartOffset, bool trim) {
  At(targetOffset, chartOffset);
  std::array<uint8_t, 255> oem;
  ByteSpan text(oem.data(), ToOemText(CountedToString(chart_.Text(chartOffset)), oem));
  if (trim) text = TrimText(text);
  // Straight into the field: a working text of 255 first would cut nothing
  // more, as no field holds more than 80.
  StringToCounted(target_.Text(targetOffset, capacity), text, static_cast<uint8_t>(capacity));
}

}  // namespace chart2auto
