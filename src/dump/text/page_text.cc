#include "dump/text/page_text.h"

#include <cstring>
#include <string>

namespace chart2auto {
namespace {

void Store(std::string_view text, std::array<char, 8>& chars, size_t& size) {
  chars.fill(0);
  text.copy(chars.data(), chars.size());
  size = text.size();
}

}  // namespace

PageText::PageText(const CodePage& page)
    : page_(page), byteForByte_(page.kind() == CodePage::Kind::kSingleByte) {
  if (!byteForByte_) return;
  for (size_t byte = 0; byte < 256; ++byte) {
    const uint8_t one[] = {static_cast<uint8_t>(byte)};
    const std::string shown = DisplayText(one, page);
    Store(shown, shown_[byte].chars, shown_[byte].size);
    std::string json;
    AppendJsonText(json, one, page);
    Store(std::string_view(json).substr(1, json.size() - 2), json_[byte].chars, json_[byte].size);
  }
}

void PageText::AppendShown(TextBuffer& out, ByteSpan bytes) const {
  if (!byteForByte_) return out.Append(DisplayText(bytes, page_));
  Append(out, bytes, shown_);
}

void PageText::AppendJson(TextBuffer& out, ByteSpan bytes) const {
  if (!byteForByte_) {
    std::string json;
    AppendJsonText(json, bytes, page_);
    return out.Append(json);
  }
  out.Append('"');
  Append(out, bytes, json_);
  out.Append('"');
}

// Every byte's text is copied whole, eight bytes at a time, and the end moved
// on by its length: room for eight bytes a byte is taken up front.
void PageText::Append(TextBuffer& out, ByteSpan bytes, const Table& table) {
  char* at = out.Room(8 * bytes.size());
  for (uint8_t byte : bytes) {
    const ByteText& text = table[byte];
    std::memcpy(at, text.chars.data(), 8);
    at += text.size;
  }
  out.CommitTo(at);
}

}  // namespace chart2auto
