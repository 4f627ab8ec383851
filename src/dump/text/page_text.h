// Texts of record bytes appended straight to a buffer, each byte's text in
// a code page looked up in a table made once: the dumps decode every text of
// every record.

#ifndef CHART2AUTO_DUMP_TEXT_PAGE_TEXT_H_
#define CHART2AUTO_DUMP_TEXT_PAGE_TEXT_H_

#include <array>
#include <cstddef>

#include "dump/io/text_buffer.h"
#include "dump/text/page_decoding.h"
#include "records/counted_text.h"

namespace chart2auto {

class PageText {
 public:
  explicit PageText(CodePage page);

  // The bytes decoded to UTF-8, as DecodeText gives them.
  void AppendUtf8(TextBuffer& out, ByteSpan bytes) const { Append(out, bytes, utf8_); }
  // The bytes decoded for a terminal, as DisplayText gives them.
  void AppendShown(TextBuffer& out, ByteSpan bytes) const { Append(out, bytes, shown_); }
  // The bytes decoded as a JSON string, quotes included, as
  // AppendJsonString gives their DecodeText.
  void AppendJson(TextBuffer& out, ByteSpan bytes) const;

 private:
  // One byte's text: at most three bytes of UTF-8, or six of a JSON escape.
  struct ByteText {
    std::array<char, 8> chars;
    size_t size;
  };
  using Table = std::array<ByteText, 256>;

  static void Append(TextBuffer& out, ByteSpan bytes, const Table& table);

  Table utf8_;
  Table shown_;
  Table json_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_PAGE_TEXT_H_
