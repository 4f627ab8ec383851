// The table format's comparison: a line per difference, after one that
// names the pair, and a summary.

#include <string>

#include "dump/fields/field_values.h"
#include "dump/formats/table_forms.h"
#include "dump/text/hex_text.h"
#include "dump/text/utf8_text.h"

namespace chart2auto {
namespace {

// Picks the singular only for exactly 1, so 0 reads "0 records".
std::string Count(uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Writes one line per difference as the comparison reports it, and the summary in Finish; the line
// naming the code pages rides on the first difference only.
class TableDiffSink : public DiffSink {
 public:
  // Control bytes and bytes that are not UTF-8 in the names are \xNN.
  TableDiffSink(const DiffNames& names, RecordLayout layout, CodePagePair codePages, Output& out)
      : a_(ShownBytes(names.a)),
        b_(ShownBytes(names.b)),
        pagesLine_(PagesLine(layout, codePages)),
        page_(CodePageOf(layout, codePages)),
        out_(out) {}

  void FieldDiffers(RecordNumber number, const FieldInfo& field, size_t slot, ByteSpan a,
                    ByteSpan b) override {
    // Each side is shown decoded with the layout's page and again as the hex of its bytes, so
    // equal-looking texts still show how they differ.
    Write("record " + std::to_string(number) + ", " + SlotName(field, slot) + ": " +
          ShownValue(a, field, slot, page_) + " | " + ShownValue(b, field, slot, page_) +
          "  (bytes " + HexBytes(ValueBytes(a, field, slot)) + " | " +
          HexBytes(ValueBytes(b, field, slot)) + ")\n");
  }
  void CarriedOverDiffers(RecordNumber number, const FieldInfo& field, ByteSpan a,
                          ByteSpan b) override {
    // Carried-over bytes are shown only as hex, with no decoded value.
    Write("record " + std::to_string(number) + ", " + field.name +
          ": carried-over bytes differ  (bytes " + HexBytes(CarriedOverBytes(a, field)) + " | " +
          HexBytes(CarriedOverBytes(b, field)) + ")\n");
  }
  void OnlyIn(DiffFile longer, RecordNumber first) override {
    // One line covers the whole tail of the longer file, from the first record that the other file
    // lacks.
    Write("from record " + std::to_string(first) + " on: only in " + Name(longer) + "\n");
  }
  void TrailingBytesDiffer(ByteSpan a, ByteSpan b) override {
    // Each side gives its byte count and hex, so remainders of different lengths show both.
    Write("bytes after the last whole record differ: " + std::to_string(a.size()) + " in " + a_ +
          " (" + HexBytes(a) + ") | " + std::to_string(b.size()) + " in " + b_ + " (" +
          HexBytes(b) + ")\n");
  }
  void Finish(const DiffCounts& counts) override;

 private:
  // Any value other than kA names file b.
  const std::string& Name(DiffFile file) const { return file == DiffFile::kA ? a_ : b_; }
  // A difference's line, the first after the line that names the pair.
  void Write(const std::string& line) {
    // The pages line is cleared once written, so only the first difference carries it, and a
    // comparison with no difference never writes it.
    out_.Write(pagesLine_ + line);
    pagesLine_.clear();
  }

  std::string a_;
  std::string b_;
  std::string pagesLine_;  // until the first difference is written
  CodePage page_;
  Output& out_;
};

// The summary starts with the compared count; when something differs, a clause is added for each
// kind of difference present, in a fixed order.
void TableDiffSink::Finish(const DiffCounts& counts) {
  const std::string names = a_ + " and " + b_;
  std::string line = Count(counts.compared, "record", "records") + " compared";
  // When nothing differs, the line says the files are the same and gives only the count.
  if (!counts.Differ()) return out_.Write(names + " are the same: " + line + "\n");
  if (counts.fields > 0) {
    line += "; " + Count(counts.fields, "field differs", "fields differ") + " in " +
            Count(counts.recordsWithFields, "record", "records");
  }
  if (counts.carriedOver > 0) {
    line += "; carried-over bytes differ in " + Count(counts.carriedOver, "field", "fields");
  }
  // longer is set only when one file has more records; it names that file.
  if (counts.longer) line += "; " + Name(*counts.longer) + " has more records";
  if (counts.trailingBytes) line += "; the bytes after the last whole record differ";
  out_.Write(names + " differ: " + line + "\n");
}

}  // namespace

std::unique_ptr<DiffSink> TableDiff(const DiffNames& names, RecordLayout layout,
                                    CodePagePair codePages, Output& out) {
  return std::make_unique<TableDiffSink>(names, layout, codePages, out);
}

}  // namespace chart2auto
