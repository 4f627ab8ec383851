// Any bytes as an AUTO.DAT file and as a chart file, shown and checked the
// way autodump and the page show them, with a pair of code pages that the
// bytes choose. Whatever the bytes, every text is valid UTF-8, every --json
// line is one JSON object, the first naming the pair, every --csv row one
// line without a formula, the check's object
// tells the verdict its text tells, and --raw gives back exactly the
// records selected.
//
// Input: the whole file, of any length.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dump/fields/dump_layout.h"
#include "dump/fields/record_list.h"
#include "dump/formats/format_table.h"
#include "dump/program/run_autodump.h"
#include "fuzz_check.h"
#include "json_check.h"
#include "platform/code_page_data.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// The pair that the file's second byte chooses: every kind of page, those
// of double bytes and UTF-8 among them.
CodePagePair PairOf(ByteSpan file) {
  return kPairTables[file.size() > 1 ? file[1] % kPairTables.size() : 0].pair;
}

// What the browser module gets for the file: the output of the action in
// the format of that name, which succeeds.
std::string Produced(ByteSpan file, DumpOptions::Action action, RecordLayout layout,
                     std::string_view format, const RecordList& selected = RecordList()) {
  DumpOptions options;
  options.codePages = PairOf(file);
  options.action = action;
  options.layout = layout;
  options.format = FormatNamed(format);
  options.records = selected;
  options.fileName = "charts.dat";
  options.fileBytes = file;
  const RunResult result = RunRequest(options, "chart2auto");
  Require(!result.failed, "a request in memory succeeds");
  return result.kept;
}

std::string Dump(ByteSpan file, RecordLayout layout, std::string_view format,
                 const RecordList& selected = RecordList()) {
  return Produced(file, DumpOptions::Action::kDump, layout, format, selected);
}

void CheckJsonLines(const std::string& text, size_t records, CodePagePair pair) {
  Require(IsValidUtf8(text), "--json output is UTF-8");
  Require(text.starts_with("{\"codePages\":\"" + PairName(pair) + "\"}\n"),
          "the first JSON line names the pair");
  size_t lines = 0;
  for (size_t start = 0; start < text.size(); ++lines) {
    const size_t end = text.find('\n', start);
    Require(end != std::string::npos, "every JSON line ends with a line feed");
    const std::string_view line(text.data() + start, end - start);
    Require(line.starts_with('{') && IsOneJsonValue(line), "every line is one JSON object");
    start = end + 1;
  }
  Require(lines == records + 1, "one JSON line per whole record after the pair's");
}

// The cells of one CSV row, their quotes taken off as RFC 4180 says.
std::vector<std::string> CsvCells(std::string_view row) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
      cells.back() += c;
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// Every row one line of printable UTF-8 ended by CR LF, with as many cells
// as the header row, none of which a spreadsheet would take for a formula
// (a cell that begins with = or @ is never a number).
void CheckCsv(const std::string& text, size_t records) {
  Require(IsValidUtf8(text), "--csv output is UTF-8");
  size_t rows = 0;
  size_t columns = 0;
  for (size_t start = 0; start < text.size(); ++rows) {
    const size_t end = text.find("\r\n", start);
    Require(end != std::string::npos, "every CSV row ends with CR LF");
    const std::string_view row(text.data() + start, end - start);
    Require(std::none_of(row.begin(), row.end(), [](char c) { return c >= 0 && c < 0x20; }),
            "a CSV row holds no control byte");
    const std::vector<std::string> cells = CsvCells(row);
    if (rows == 0) columns = cells.size();
    Require(cells.size() == columns, "every CSV row has the header row's cells");
    Require(std::none_of(cells.begin(), cells.end(),
                         [](const std::string& cell) {
                           return cell.starts_with('=') || cell.starts_with('@');
                         }),
            "no CSV cell begins with = or @");
    start = end + 2;
  }
  Require(rows == records + 1, "a header row and one CSV row per whole record");
}

void CheckCheck(ByteSpan file) {
  const std::string text =
      Produced(file, DumpOptions::Action::kCheck, RecordLayout::kChart, "table");
  Require(IsValidUtf8(text), "--check is UTF-8");
  const std::string json =
      Produced(file, DumpOptions::Action::kCheck, RecordLayout::kChart, "json");
  Require(IsValidUtf8(json), "--check --json is UTF-8");
  Require(json.ends_with("}\n") && json.find('\n') == json.size() - 1,
          "--check --json is one line");
  const std::string_view object(json.data(), json.size() - 1);
  Require(object.starts_with('{') && IsOneJsonValue(object), "--check --json is one JSON object");
  const bool succeeds = text.ends_with(": all 31 charts convert\n");
  Require(object.starts_with(succeeds ? R"({"succeeds":true,)" : R"({"succeeds":false,)") &&
              object.ends_with(R"(,"stop":null})") == succeeds,
          "--check --json tells the verdict of --check");
}

// A selection that the bytes choose: the records whose number's bit,
// counted mod 8, is set in the file's first byte; every record when none is.
bool Chosen(uint8_t bits, size_t number) {
  return bits == 0 || (bits >> (number % 8) & 1) != 0;
}

// The chosen records as a list of numbers, to a few past the file's end.
RecordList Selection(uint8_t bits, size_t first, size_t records) {
  if (bits == 0) return RecordList();
  std::string list;
  for (size_t number = first; number < first + records + 8; ++number) {
    if (Chosen(bits, number)) list += (list.empty() ? "" : ",") + std::to_string(number);
  }
  return *RecordList::Parse(list);
}

void CheckRaw(ByteSpan file, RecordLayout layout) {
  const uint8_t bits = file.empty() ? 0 : file[0];
  const size_t size = RecordSizeOf(layout);
  const size_t first = FirstRecordNumber(layout);
  std::string expected;
  for (size_t k = 0; k < file.size() / size; ++k) {
    if (Chosen(bits, first + k)) {
      expected.append(reinterpret_cast<const char*>(file.data()) + k * size, size);
    }
  }
  const RecordList selected = Selection(bits, first, file.size() / size);
  Require(Dump(file, layout, "raw", selected) == expected,
          "--raw gives the selected records' bytes, and nothing else");
}

void Fuzz(ByteSpan file) {
  for (const RecordLayout layout : {RecordLayout::kAuto, RecordLayout::kChart}) {
    CheckJsonLines(Dump(file, layout, "json"), file.size() / RecordSizeOf(layout), PairOf(file));
    Require(IsValidUtf8(Dump(file, layout, "table")), "the table is UTF-8");
    CheckCsv(Dump(file, layout, "csv"), file.size() / RecordSizeOf(layout));
    CheckRaw(file, layout);
  }
  CheckCheck(file);
}

}  // namespace
}  // namespace chart2auto

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  chart2auto::Fuzz(chart2auto::ByteSpan(data, size));
  return 0;
}
