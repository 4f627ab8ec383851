// Any bytes as an AUTO.DAT file and as a chart file, shown and checked the
// way autodump and the page show them. Whatever the bytes, every text is
// valid UTF-8, and every --json line is one JSON object.
//
// Input: the whole file, of any length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dump/check_charts.h"
#include "dump/dump_layout.h"
#include "dump/memory_dump.h"
#include "fuzz_check.h"
#include "json_check.h"

namespace chart2auto {
namespace {

void CheckJsonLines(const std::string& text, size_t records) {
  Require(IsValidUtf8(text), "--json output is UTF-8");
  size_t lines = 0;
  for (size_t start = 0; start < text.size(); ++lines) {
    const size_t end = text.find('\n', start);
    Require(end != std::string::npos, "every JSON line ends with a line feed");
    const std::string_view line(text.data() + start, end - start);
    Require(line.starts_with('{') && IsOneJsonValue(line), "every line is one JSON object");
    start = end + 1;
  }
  Require(lines == records, "one JSON line per whole record");
}

void Fuzz(ByteSpan file) {
  for (const RecordLayout layout : {RecordLayout::kAuto, RecordLayout::kChart}) {
    CheckJsonLines(*DumpBytes(file, layout, "json"), file.size() / RecordSizeOf(layout));
    Require(IsValidUtf8(*DumpBytes(file, layout, "table")), "the table is UTF-8");
  }
  Require(IsValidUtf8(DescribeCheck(CheckChartBytes(file), "charts.dat")), "--check is UTF-8");
}

}  // namespace
}  // namespace chart2auto

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  chart2auto::Fuzz(chart2auto::ByteSpan(data, size));
  return 0;
}
