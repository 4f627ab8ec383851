// Texts of record bytes appended straight to a buffer. For a page of single
// bytes, each byte's text is looked up in a table made once: the dumps
// decode every text of every record.

#ifndef CHART2AUTO_DUMP_TEXT_PAGE_TEXT_H_
#define CHART2AUTO_DUMP_TEXT_PAGE_TEXT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dump/io/text_buffer.h"
#include "dump/text/page_decoding.h"
#include "records/counted_text.h"

namespace chart2auto {

class PageText {
 public:
  explicit PageText(const CodePage& page);

  // The bytes decoded for a terminal, as DisplayText gives them.
  void AppendShown(TextBuffer& out, ByteSpan bytes) const;
  // The bytes decoded as AppendShown gives them, each quote doubled, as a
  // CSV cell between quotes holds them: the text between quotes is decoded
  // on its own, so that no character of a page takes a quote in.
  void AppendShownQuoted(TextBuffer& out, ByteSpan bytes) const;
  // The bytes decoded as a JSON string, quotes included, as AppendJsonText
  // gives them.
  void AppendJson(TextBuffer& out, ByteSpan bytes) const;

 private:
  // Each byte's text, at most three bytes of UTF-8 or six of an escape, in
  // the low bytes of a little-endian word, and its length apart: adding a
  // length read from memory is one instruction, taking it out of the word
  // two, and random texts take this for every byte.
  struct Table {
    std::array<uint64_t, 256> text;
    std::array<uint64_t, 256> size;  // words, which an add takes from memory as they are
    void Set(size_t byte, std::string_view text);
  };

  static void Append(TextBuffer& out, ByteSpan bytes, const Table& table);

  CodePage page_;
  bool byteForByte_;  // the tables hold the page's texts
  Table shown_;
  Table shownQuoted_;
  Table json_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_PAGE_TEXT_H_
