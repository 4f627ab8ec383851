// The JSON format's comparison: one object per difference, after one that
// names the pair.

#include <string>

#include "dump/fields/field_values.h"
#include "dump/formats/json_forms.h"
#include "dump/text/hex_text.h"
#include "dump/text/json_writer.h"
#include "dump/text/utf8_text.h"

namespace chart2auto {
namespace {

class JsonDiffSink : public DiffSink {
 public:
  // Names are valid UTF-8: each piece that is not is U+FFFD.
  JsonDiffSink(const DiffNames& names, RecordLayout layout, CodePagePair codePages, Output& out)
      : a_(RepairedUtf8(names.a)),
        b_(RepairedUtf8(names.b)),
        pagesLine_(JsonPagesLine(codePages)),
        page_(CodePageOf(layout, codePages)),
        out_(out) {}

  void FieldDiffers(RecordNumber number, const FieldInfo& field, size_t slot, ByteSpan a,
                    ByteSpan b) override {
    Begin(number).Key("field").String(SlotName(field, slot)).Key("a");
    WriteFieldValue(json_, a, field, slot, page_);
    json_.Key("b");
    WriteFieldValue(json_, b, field, slot, page_);
    End(ValueBytes(a, field, slot), ValueBytes(b, field, slot));
  }
  void CarriedOverDiffers(RecordNumber number, const FieldInfo& field, ByteSpan a,
                          ByteSpan b) override {
    Begin(number).Key("field").String(field.name).Key("carriedOver").Bool(true);
    End(CarriedOverBytes(a, field), CarriedOverBytes(b, field));
  }
  void OnlyIn(DiffFile longer, RecordNumber first) override {
    json_.Clear();
    json_.BeginObject().Key("fromRecord").Integer(static_cast<int64_t>(first));
    json_.Key("onlyIn").String(longer == DiffFile::kA ? a_ : b_).EndObject();
    WriteLine();
  }
  void TrailingBytesDiffer(ByteSpan a, ByteSpan b) override {
    json_.Clear();
    json_.BeginObject().Key("trailingBytes").Bool(true);
    End(a, b);
  }
  void Finish(const DiffCounts&) override {}

 private:
  JsonWriter& Begin(RecordNumber number) {
    json_.Clear();
    return json_.BeginObject().Key("record").Integer(static_cast<int64_t>(number));
  }
  // The bytes behind the two sides, and the end of the object and its line.
  void End(ByteSpan a, ByteSpan b) {
    json_.Key("aHex").String(HexBytes(a)).Key("bHex").String(HexBytes(b)).EndObject();
    WriteLine();
  }
  // The object as a line, the first after the one that names the pair.
  void WriteLine() {
    out_.Write(pagesLine_ + json_.text() + "\n");
    pagesLine_.clear();
  }

  std::string a_;
  std::string b_;
  std::string pagesLine_;  // until the first difference is written
  CodePage page_;
  Output& out_;
  JsonWriter json_;
};

}  // namespace

std::unique_ptr<DiffSink> JsonDiff(const DiffNames& names, RecordLayout layout,
                                   CodePagePair codePages, Output& out) {
  return std::make_unique<JsonDiffSink>(names, layout, codePages, out);
}

}  // namespace chart2auto
