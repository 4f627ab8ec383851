// A small writer of compact JSON text: objects, arrays, strings and numbers
// given as ready literals. The caller nests Begin and End correctly.

#ifndef CHART2AUTO_DUMP_TEXT_JSON_WRITER_H_
#define CHART2AUTO_DUMP_TEXT_JSON_WRITER_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace chart2auto {

class JsonWriter {
 public:
  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  // The member name for the next value. REQUIRES: inside an object; name
  // needs no escape (no quote, backslash or control character).
  JsonWriter& Key(std::string_view name);
  // REQUIRES: utf8 is valid UTF-8.
  JsonWriter& String(std::string_view utf8);
  // REQUIRES: literal is a JSON number.
  JsonWriter& Number(std::string_view literal);
  JsonWriter& Integer(int64_t value);
  JsonWriter& Bool(bool value) { return Literal(value ? "true" : "false"); }
  JsonWriter& Null() { return Literal("null"); }
  // A value given as JSON text. REQUIRES: json is one JSON value.
  JsonWriter& Encoded(std::string_view json) { return Literal(json); }
  // A string of two lower-case hex digits per byte.
  JsonWriter& Hex(std::span<const uint8_t> bytes);

  const std::string& text() const { return text_; }
  // Starts a new text, keeping the memory of the old one.
  void Clear() {
    text_.clear();
    needsComma_ = false;
  }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  JsonWriter& Literal(std::string_view literal);
  void BeforeValue();

  std::string text_;
  bool needsComma_ = false;
};

// Appends utf8 as the characters of a JSON string, as AppendJsonString
// writes them between its quotes.
void AppendJsonChars(std::string& out, std::string_view utf8);

// Appends utf8 as a JSON string: in quotes, with quote and backslash escaped
// and every control character (C0, DEL, C1) written as \u00XX.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_JSON_WRITER_H_
