#include "dump/text/page_text.h"

#include <cstring>
#include <string>

#include "records/byte_order.h"

namespace chart2auto {
// Every byte's text is copied whole, eight bytes at a time, and the end moved
// on by its length: room for eight bytes a byte is taken up front. Four
// bytes a round: a text of random bytes is long, and the loop's own steps
// would be a third of its work. Inlined in each caller: texts of a few bytes
// would pay for a call.
[[gnu::always_inline]] inline void PageText::Append(TextBuffer& out, ByteSpan bytes,
                                                    const Table& table) {
  char* at = out.Room(8 * bytes.size());
  const auto put = [&at, &table](uint8_t byte) {
    EncodeFixed64(reinterpret_cast<uint8_t*>(at), table.text[byte]);
    at += table.size[byte];
  };
  const uint8_t* next = bytes.data();
  const uint8_t* const end = next + bytes.size();
  for (; end - next >= 4; next += 4) {
    put(next[0]);
    put(next[1]);
    put(next[2]);
    put(next[3]);
  }
  for (; next != end; ++next) put(*next);
  out.CommitTo(at);
}

PageText::PageText(const CodePage& page)
    : page_(page), byteForByte_(page.kind() == CodePage::Kind::kSingleByte) {
  if (!byteForByte_) return;
  for (size_t byte = 0; byte < 256; ++byte) {
    const uint8_t one[] = {static_cast<uint8_t>(byte)};
    const std::string shown = DisplayText(one, page);
    shown_.Set(byte, shown);
    shownQuoted_.Set(byte, byte == '"' ? "\"\"" : shown);
    std::string json;
    AppendJsonText(json, one, page);
    json_.Set(byte, std::string_view(json).substr(1, json.size() - 2));
  }
}

void PageText::AppendShown(TextBuffer& out, ByteSpan bytes) const {
  if (!byteForByte_) return out.Append(DisplayText(bytes, page_));
  Append(out, bytes, shown_);
}

void PageText::AppendShownQuoted(TextBuffer& out, ByteSpan bytes) const {
  if (byteForByte_) return Append(out, bytes, shownQuoted_);
  for (size_t start = 0, i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '"') continue;
    AppendShown(out, bytes.subspan(start, i - start));
    if (i < bytes.size()) out.Append("\"\"");
    start = i + 1;
  }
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

void PageText::Table::Set(size_t byte, std::string_view bytes) {
  uint64_t word = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
    word |= uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  text[byte] = word;
  size[byte] = bytes.size();
}

}  // namespace chart2auto
