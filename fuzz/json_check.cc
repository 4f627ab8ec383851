/*
 * Checks text without building anything. IsValidUtf8 decodes each sequence from its lead byte.
 * IsOneJsonValue runs JsonReader, a recursive descent with a single cursor that accepts one value,
 * with blanks around it, and nothing else.
 */
#include "json_check.h"

namespace chart2auto {
namespace {

// A recursive-descent reader that only says whether the text is well formed.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Blanks may surround the value, but at_ must then reach the end, so "1 2" is rejected.
  bool WholeValue() {
    SkipBlanks();
    if (!Value(0)) return false;
    SkipBlanks();
    return at_ == text_.size();
  }

 private:
  // Depth is 0 for the top value and grows by one per container, so 65 nested arrays pass and a
  // 66th is rejected, which bounds the recursion.
  static constexpr int kMaxDepth = 64;

  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++at_;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool Digits() {
    const size_t start = at_;
    while (Peek() >= '0' && Peek() <= '9') ++at_;
    return at_ > start;
  }

  // Follows the JSON grammar: "-", "1.", "1e" and "+1" fail here, and in "01" only the 0 is taken,
  // so the caller finds the 1 left over and rejects it.
  bool Number() {
    Take('-');
    if (!Take('0') && !(Peek() >= '1' && Peek() <= '9' && Digits())) return false;
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      return Digits();
    }
    return true;
  }

  static bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }

  // Bytes of 0x80 and above pass unchecked, hence the UTF-8 precondition; a backslash at the end
  // reads Peek's '\0' as its escape, which is not in the list, so it fails.
  bool String() {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      const char escape = Peek();
      ++at_;
      if (escape == 'u') {
        for (int i = 0; i < 4; ++i, ++at_) {
          if (!IsHex(Peek())) return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }

  // Members of an object (withKeys) or elements of an array, up to close.
  bool Items(char close, bool withKeys, int depth) {
    // An empty container is taken at once; after a comma a value is required, so in "[1,]" the ']'
    // reaches Number and fails.
    SkipBlanks();
    if (Take(close)) return true;
    do {
      SkipBlanks();
      if (withKeys) {
        if (!String()) return false;
        SkipBlanks();
        if (!Take(':')) return false;
        SkipBlanks();
      }
      if (!Value(depth + 1)) return false;
      SkipBlanks();
    } while (Take(','));
    return Take(close);
  }

  bool Value(int depth) {
    if (depth > kMaxDepth) return false;
    switch (Peek()) {
      case '{':
        ++at_;
        return Items('}', true, depth);
      case '[':
        ++at_;
        return Items(']', false, depth);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

// C0, C1, F5 to FF and stray continuation bytes fall to the >= 0x80 branch, so two-byte forms are
// never overlong and only lengths 3 and 4 need that check: E0 80 80 decodes to 0, below 0x800, and
// fails; ED A0 80 gives the surrogate D800.
bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    uint32_t c = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, c = lead & 0x07;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, c = lead & 0x0F;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, c = lead & 0x1F;
    } else if (lead >= 0x80) {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

bool IsOneJsonValue(std::string_view text) {
  return JsonReader(text).WholeValue();
}

}  // namespace chart2auto
