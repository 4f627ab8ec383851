// The JSON format: records as JSON Lines, written straight into the
// output's buffer (a dump of a large file shows millions of values), and
// its row in the table of formats.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dump/fields/field_values.h"
#include "dump/formats/format_table.h"
#include "dump/formats/json_forms.h"
#include "dump/text/hex_text.h"
#include "dump/text/page_text.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// A number, or a string for a double that is no number or a six-byte zero
// with stray bytes: their texts hold nothing to escape. A group as an array.
void AppendJsonSlots(TextBuffer& text, ByteSpan record, const FieldInfo& field) {
  const uint8_t* slot = record.data() + field.offset;
  const bool group = field.count > 1;
  AppendSlotTexts(text, field.kind, slot, field.count, field.size / field.count,
                  {group ? '[' : '\0', true});
  if (group) text.Append(']');
}

// A field's key, ,"name": , padded to a fixed size and copied whole: a
// copy of each key's own length would be a call, and a record has dozens.
struct Key {
  static constexpr size_t kRoom = 32;
  std::array<char, kRoom> text{};
  size_t size = 0;
};

constexpr bool KeysFit(std::span<const FieldInfo> fields) {
  return std::all_of(fields.begin(), fields.end(), [](const FieldInfo& field) {
    return std::string_view(field.name).size() + 4 <= Key::kRoom;
  });
}
static_assert(KeysFit(kAutoLayout) && KeysFit(kChartLayout));

class JsonRecordSink : public DumpSink {
 public:
  JsonRecordSink(RecordLayout layout, CodePagePair codePages, Output& out)
      : layout_(layout), out_(out), page_(CodePageOf(layout, codePages)) {
    out_.Write(JsonPagesLine(codePages));
    for (const FieldInfo& field : FieldsOf(layout)) {
      const std::string key = ",\"" + std::string(field.name) + "\":";
      Key& padded = keys_.emplace_back();
      std::memcpy(padded.text.data(), key.data(), key.size());
      padded.size = key.size();
    }
  }

  void Add(RecordNumber number, ByteSpan record) override {
    TextBuffer& text = out_.Pending();
    text.Append("{\"record\":");
    text.AppendInteger(static_cast<int64_t>(number));
    if (layout_ == RecordLayout::kChart) {
      text.Append(",\"role\":\"");
      text.Append(ChartRole(number));
      text.Append('"');
    }
    const std::span<const FieldInfo> fields = FieldsOf(layout_);
    for (size_t i = 0; i < fields.size(); ++i) {
      char* const at = text.Room(Key::kRoom);
      std::memcpy(at, keys_[i].text.data(), Key::kRoom);
      text.CommitTo(at + keys_[i].size);
      AppendValue(text, record, fields[i]);
    }
    text.Append("}\n");
    out_.Written();
  }

 private:
  // A text as {"text", "length", "hex"}, a side byte as a one-character
  // string, a group as an array, an unused range as hex.
  void AppendValue(TextBuffer& text, ByteSpan record, const FieldInfo& field) const {
    switch (field.kind) {
      case FieldKind::kText:
        text.Append("{\"text\":");
        page_.AppendJson(text, TextChars(record, field));
        text.Append(",\"length\":");
        text.AppendInteger(record[field.offset]);
        text.Append(",\"hex\":\"");
        AppendHex(text, record.subspan(field.offset + 1, field.count));
        return text.Append("\"}");
      case FieldKind::kByte:
        return page_.AppendJson(text, record.subspan(field.offset, 1));
      case FieldKind::kUnused:
        text.Append('"');
        AppendHex(text, record.subspan(field.offset, field.size));
        return text.Append('"');
      default:
        return AppendJsonSlots(text, record, field);
    }
  }

  RecordLayout layout_;
  Output& out_;
  PageText page_;
  std::vector<Key> keys_;  // of every field
};

// A first line that names the pair (JsonPagesLine), then one object per
// line and record: "record", (for chart records "role",)
// then every field in layout order. A text is {"text", "length", "hex"}:
// the characters as UTF-8 (AppendJsonText: a byte that decodes to no
// character as \udcNN), the length byte, and the field's character bytes
// in hex, those beyond the length included. A side byte is a one-character
// string; a group of reals an array; an unused chart range hex.
std::unique_ptr<DumpSink> JsonRecords(RecordLayout layout, CodePagePair codePages, Output& out) {
  return std::make_unique<JsonRecordSink>(layout, codePages, out);
}

}  // namespace

std::string JsonPagesLine(CodePagePair codePages) {
  return "{\"codePages\":\"" + PairName(codePages) + "\"}\n";
}

extern const OutputFormat kJsonFormat = {
    "json",
    "--json",
    "JSON",
    "one JSON object per record, after one that names the code\n"
    "pages, instead of the table; with --check, the findings as\n"
    "one JSON object",
    Output::Kind::kText,
    JsonRecords,
    JsonDiff,
    WriteCheckJson};

}  // namespace chart2auto
