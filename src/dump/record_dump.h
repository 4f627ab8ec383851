// AUTO.DAT and chart files shown record by record as they are read: as an
// aligned table for people, as JSON Lines with every field by its name for
// tools, or as CSV for spreadsheets.

#ifndef CHART2AUTO_DUMP_RECORD_DUMP_H_
#define CHART2AUTO_DUMP_RECORD_DUMP_H_

#include <cstddef>
#include <memory>

#include "dump/dump_layout.h"
#include "dump/output.h"
#include "dump/record_list.h"
#include "dump/record_reader.h"
#include "records/counted_text.h"

namespace chart2auto {

// Takes the records to show one at a time, in order.
class DumpSink {
 public:
  virtual ~DumpSink() = default;
  // REQUIRES: record holds a whole record of the sink's layout.
  virtual void Add(size_t number, ByteSpan record) = 0;
  // After the last record.
  virtual void Finish() {}
};

// A heading line, then one line per record: number, (role,) name, date,
// time, zone, longitude and side, latitude and side, place, chartType,
// chartVariant, houseSystem and julianDay.
std::unique_ptr<DumpSink> TableSink(RecordLayout layout, Output& out);

// One JSON object per line and record: "record", (for chart records "role",)
// then every field in layout order. A text is {"text", "length", "hex"}:
// the characters as UTF-8, the length byte, and the field's character bytes
// in hex, those beyond the length included. A side byte is a one-character
// string; a group of reals an array; an unused chart range hex.
std::unique_ptr<DumpSink> JsonSink(RecordLayout layout, Output& out);

// A header row of the JSON output's names, a group's slots as name[k], then
// one row per record: a text as its characters, a side byte as its
// character, an unused range as hex. Quoted by RFC 4180, lines ending in
// CR LF, UTF-8.
std::unique_ptr<DumpSink> CsvSink(RecordLayout layout, Output& out);

// Hands the selected records of reader to sink, numbered as the layout
// numbers them, passes over the others (unread where the file can be
// positioned), and stops reading after the last one selected.
void FeedRecords(RecordReader& reader, RecordLayout layout, const RecordList& selected,
                 DumpSink& sink);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_RECORD_DUMP_H_
