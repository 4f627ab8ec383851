// The raw format: the records' bytes as they stand in the file, nothing
// added, for another program to read; and its row in the table of formats.

#include <memory>
#include <string_view>

#include "dump/formats/format_table.h"

namespace chart2auto {
namespace {

class RawRecordSink : public DumpSink {
 public:
  explicit RawRecordSink(Output& out) : out_(out) {}

  void Add(RecordNumber, ByteSpan record) override {
    out_.Write(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  }

 private:
  Output& out_;
};

std::unique_ptr<DumpSink> RawRecords(RecordLayout, CodePagePair, Output& out) {
  return std::make_unique<RawRecordSink>(out);
}

}  // namespace

extern const OutputFormat kRawFormat = {
    "raw",
    "--raw",
    "raw",
    "the selected records' bytes as they stand in the file, for\n"
    "a file or a pipe (not a terminal)",
    Output::Kind::kBytes,
    RawRecords,
    nullptr,
    nullptr};

}  // namespace chart2auto
