// Counted texts: a length byte L followed by a fixed capacity of character
// bytes, of which the first L are the text. Bytes are opaque; no terminator.
//
// Every operation writes only the destination's length byte and the bytes it
// copies; the rest of the destination keeps what it held. Records rely on
// this: bytes beyond a text carry over from one chart to the next.

#ifndef CHART2AUTO_RECORDS_COUNTED_TEXT_H_
#define CHART2AUTO_RECORDS_COUNTED_TEXT_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace chart2auto {

// A byte string: any bytes, zero bytes included, its length kept apart.
using ByteSpan = std::span<const uint8_t>;

// A counted text as a source. It spans from its length byte to the end of
// the record or buffer that holds it: the length byte is taken at face value,
// so the characters may run on past the field into the following bytes, but
// never past that end.
class TextSource {
 public:
  explicit TextSource(ByteSpan fromLengthByte) : bytes_(fromLengthByte) {}

  // The first L character bytes, cut at the end of the holder.
  ByteSpan Chars() const {
    return bytes_.subspan(1, std::min<size_t>(bytes_[0], bytes_.size() - 1));
  }

 private:
  ByteSpan bytes_;
};

// A counted text field as a destination: its length byte and exactly
// Capacity() character bytes. Nothing outside the field is ever written.
class TextField {
 public:
  explicit TextField(std::span<uint8_t> field) : bytes_(field) {}

  size_t Capacity() const { return bytes_.size() - 1; }
  uint8_t Length() const { return bytes_[0]; }
  uint8_t& operator[](size_t position) { return bytes_[position]; }  // 1-based characters

  // Sets the length to `length` and writes `chars` from character position
  // `position` (1-based), both clamped to the field.
  void Write(size_t length, size_t position, ByteSpan chars);

 private:
  std::span<uint8_t> bytes_;
};

// A working text of capacity N, for intermediate results.
template <size_t N>
class WorkingText {
 public:
  static_assert(N >= 1 && N <= 255);
  TextField Field() { return TextField(bytes_); }
  TextSource Source() const { return TextSource(bytes_); }

 private:
  std::array<uint8_t, N + 1> bytes_{};
};

// The source's L + 1 bytes when L <= max; otherwise length max and the
// first max characters.
void CopyText(TextField dest, TextSource source, uint8_t max);

// The plain copy: CopyText with maximum 255.
void CopyText(TextField dest, TextSource source);

// Appends up to max - D source characters to a destination of length D;
// changes nothing when D >= max.
void AppendText(TextField dest, TextSource source, uint8_t max);

// `count` characters from 1-based position `index`, both clamped to the text.
void SubText(TextField dest, TextSource source, int32_t index, int32_t count);

// Exactly the source's characters.
ByteSpan CountedToString(TextSource source);

// Length min(max, text size) and that many bytes from the start of text.
void StringToCounted(TextField dest, ByteSpan text, uint8_t max);

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_COUNTED_TEXT_H_
