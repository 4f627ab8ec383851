/*
 * Clamps every length, position and count to the source and the destination, then writes through
 * TextField::Write, which alone sets the length byte and moves characters. Bytes of the field
 * beyond the copied ones keep their old contents. Sources are read only through Chars(), so no
 * operation reads past the holder of a source text.
 */
#include "records/counted_text.h"

#include <cstring>

namespace chart2auto {

// The length byte is clamped to the capacity even when no character is written; a position beyond
// the capacity stops after that. For example, capacity 20, position 19 and 5 bytes: count is
// min(5, 20 - 19 + 1) = 2, so only positions 19 and 20 change. memmove allows source and
// destination to overlap.
void TextField::Write(size_t length, size_t position, ByteSpan chars) {
  const size_t capacity = Capacity();
  bytes_[0] = static_cast<uint8_t>(std::min(length, capacity));
  if (position > capacity) return;
  const size_t count = std::min(chars.size(), capacity - position + 1);
  if (count > 0) std::memmove(&bytes_[position], chars.data(), count);
}

// Takes min(L, max) characters and writes them from position 1, so a source longer than the field
// is then cut again by Write to the capacity.
void CopyText(TextField dest, TextSource source, uint8_t max) {
  const ByteSpan chars = source.Chars().first(std::min<size_t>(source.Chars().size(), max));
  dest.Write(chars.size(), 1, chars);
}

void CopyText(TextField dest, TextSource source) {
  CopyText(dest, source, 255);
}

// Example: destination length 18, max 20, a 5-character source: count = min(5, 2) = 2, the new
// length is 20, and the characters go to positions 19 and 20.
void AppendText(TextField dest, TextSource source, uint8_t max) {
  const size_t length = dest.Length();
  if (length >= max) return;
  const ByteSpan chars = source.Chars();
  const size_t count = std::min<size_t>(chars.size(), max - length);
  dest.Write(length + count, length + 1, chars.first(count));
}

// An index below 1 counts as 1; an empty source, an index past the end or a negative count gives
// length 0. Example: "ABCDE", index 2, count 10: taken = min(10, 5 - 2 + 1) = 4, which gives
// "BCDE". int64 keeps length - first + 1 from overflowing.
void SubText(TextField dest, TextSource source, int32_t index, int32_t count) {
  const ByteSpan chars = source.Chars();
  const int64_t length = static_cast<int64_t>(chars.size());
  const int64_t first = std::max<int64_t>(index, 1);
  if (length == 0 || first > length || count < 0) {
    dest.Write(0, 1, {});
    return;
  }
  const int64_t taken = std::min<int64_t>(count, length - first + 1);
  dest.Write(static_cast<size_t>(taken), 1,
             chars.subspan(static_cast<size_t>(first - 1), static_cast<size_t>(taken)));
}

// Returns a view into the source's holder, not a copy; it stays valid only while that holder
// lives.
ByteSpan CountedToString(TextSource source) {
  return source.Chars();
}

// Example: 30 bytes with max 20 gives length 20 and the first 20 bytes.
void StringToCounted(TextField dest, ByteSpan text, uint8_t max) {
  const ByteSpan kept = text.first(std::min<size_t>(text.size(), max));
  dest.Write(kept.size(), 1, kept);
}

}  // namespace chart2auto
