#include "convert/oem_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "convert/code_page.h"

namespace chart2auto {
namespace {

constexpr size_t kConversionBufferSize = 1000;
constexpr size_t kPieceSize = kConversionBufferSize - 1;

bool IsBlankOrControl(uint8_t byte) {
  return byte <= 0x20;
}

}  // namespace

size_t ToOemText(ByteSpan text, std::span<uint8_t> out) {
  std::array<char, kConversionBufferSize> buffer;
  size_t written = 0;
  do {
    const ByteSpan piece = text.first(std::min(text.size(), kPieceSize));
    text = text.subspan(piece.size());
    const void* zero = piece.empty() ? nullptr : std::memchr(piece.data(), 0, piece.size());
    const size_t kept =
        zero != nullptr ? static_cast<const uint8_t*>(zero) - piece.data() : piece.size();
    if (kept > 0) std::memcpy(buffer.data(), piece.data(), kept);
    buffer[kept] = 0;
    AnsiToOemInPlace(buffer.data());
    const size_t converted = std::strlen(buffer.data());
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
