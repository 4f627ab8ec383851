// The raw form of the dumps (record_dump.h): the records' bytes as they
// stand in the file, nothing added, for another program to read.

#include <string_view>

#include "dump/record_dump.h"

namespace chart2auto {
namespace {

class RawRecords : public DumpSink {
 public:
  explicit RawRecords(Output& out) : out_(out) {}

  void Add(RecordNumber, ByteSpan record) override {
    out_.Write(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  }

 private:
  Output& out_;
};

}  // namespace

std::unique_ptr<DumpSink> RawSink(Output& out) {
  return std::make_unique<RawRecords>(out);
}

}  // namespace chart2auto
