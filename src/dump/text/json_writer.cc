/*
 * Builds compact JSON in one string and places commas with a single flag: each completed value or
 * closed bracket sets needsComma_, and BeforeValue writes and clears it before the next key, value
 * or opening bracket. A key goes through BeforeValue and leaves the flag clear, so its value
 * follows without a comma. String escaping copies runs of plain bytes in one append and escapes
 * only quote, backslash, C0 controls, DEL and C1 controls.
 */
#include "dump/text/json_writer.h"

namespace chart2auto {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendEscape(std::string& out, uint32_t c) {
  out += "\\u00";
  out += kHexDigits[c >> 4];
  out += kHexDigits[c & 15];
}

}  // namespace

void AppendJsonChars(std::string& out, std::string_view utf8) {
  size_t plain = 0;  // start of the bytes not yet appended
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<uint8_t>(utf8[i]);
    // A C1 control is the two UTF-8 bytes C2 80..C2 9F.
    const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                    static_cast<uint8_t>(utf8[i + 1]) >= 0x80 &&
                    static_cast<uint8_t>(utf8[i + 1]) < 0xA0;
    // Bytes needing no escape stay pending so that a whole run is appended at once.
    if (byte != '"' && byte != '\\' && byte >= 0x20 && byte != 0x7F && !c1) continue;
    out.append(utf8.substr(plain, i - plain));
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (c1) {
      AppendEscape(out, static_cast<uint8_t>(utf8[++i]));
    } else {
      AppendEscape(out, byte);
    }
    plain = i + 1;
  }
  out.append(utf8.substr(plain));
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  AppendJsonChars(out, utf8);
  out += '"';
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  text_ += '"';
  text_ += name;
  text_ += "\":";
  return *this;
}

JsonWriter& JsonWriter::Hex(std::span<const uint8_t> bytes) {
  BeforeValue();
  text_ += '"';
  const size_t start = text_.size();
  // Sizes the string once, then writes both digits of each byte in place.
  text_.resize(start + 2 * bytes.size());
  char* at = text_.data() + start;
  for (uint8_t byte : bytes) {
    *at++ = kHexDigits[byte >> 4];
    *at++ = kHexDigits[byte & 15];
  }
  text_ += '"';
  needsComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  AppendJsonString(text_, utf8);
  needsComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Number(std::string_view literal) {
  return Literal(literal);
}

JsonWriter& JsonWriter::Literal(std::string_view literal) {
  BeforeValue();
  text_ += literal;
  needsComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) {
  return Number(std::to_string(value));
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  return *this;
}

// No BeforeValue here: a comma before a closing bracket would be invalid, and right after an
// opening bracket the flag is already clear.
JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  needsComma_ = true;
  return *this;
}

// A value or key that follows a complete value is separated by a comma; one
// that follows a key or an opening bracket is not.
void JsonWriter::BeforeValue() {
  if (needsComma_) text_ += ',';
  needsComma_ = false;
}

}  // namespace chart2auto
