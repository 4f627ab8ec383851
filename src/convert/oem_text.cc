#include "convert/oem_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/code_page.h"

namespace chart2auto {
namespace {

constexpr size_t kConversionBufferSize = 1000;
constexpr size_t kPieceSize = kConversionBufferSize - 1;

bool IsBlankOrControl(uint8_t byte) {
  return byte <= 0x20;
}

// The length of piece up to, not including, its first zero byte.
size_t LengthBeforeZero(ByteSpan piece) {
  if (piece.empty()) return 0;
  const void* zero = std::memchr(piece.data(), 0, piece.size());
  return zero != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - piece.data())
                         : piece.size();
}

}  // namespace

size_t ToOemText(ByteSpan text, std::span<uint8_t> out) {
  std::array<char, kConversionBufferSize> buffer;
  size_t written = 0;
  do {
    const ByteSpan piece = text.first(std::min(text.size(), kPieceSize));
    text = text.subspan(piece.size());
    // A zero byte ends its piece: it and the rest of the piece are dropped.
    const size_t kept = LengthBeforeZero(piece);
    if (kept > 0) std::memcpy(buffer.data(), piece.data(), kept);
    // Zeros after the piece, not what an earlier piece left: a system whose
    // characters take two bytes reads a last lead byte's zero as its trail,
    // and goes on converting what follows. What it gives is no longer than
    // the piece.
    std::fill(buffer.begin() + kept, buffer.end(), 0);
    AnsiToOemInPlace(buffer.data());
    const size_t converted =
        static_cast<size_t>(std::find(buffer.begin(), buffer.begin() + kept, 0) - buffer.begin());
    if (converted > 0) std::memcpy(out.data() + written, buffer.data(), converted);
    written += converted;
  } while (!text.empty());
  return written;
}

ByteSpan TrimText(ByteSpan text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
  if (first == text.end()) return {};
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
  return text.subspan(first - text.begin(), last - first);
}

}  // namespace chart2auto
