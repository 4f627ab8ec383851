// AUTO.DAT and chart files shown record by record: as an aligned table for
// people, or as JSON Lines with every field by its name for tools.

#ifndef CHART2AUTO_DUMP_RECORD_DUMP_H_
#define CHART2AUTO_DUMP_RECORD_DUMP_H_

#include <cstddef>
#include <string>

#include "records/counted_text.h"

namespace chart2auto {

enum class RecordLayout { kAuto, kChart };

// A file's bytes as whole records of the layout's size and the remainder.
class RecordImage {
 public:
  RecordImage(RecordLayout layout, ByteSpan bytes);

  RecordLayout layout() const { return layout_; }
  size_t Count() const { return bytes_.size() / recordSize_; }
  size_t RemainderSize() const { return bytes_.size() % recordSize_; }
  // REQUIRES: index < Count().
  ByteSpan Record(size_t index) const { return bytes_.subspan(index * recordSize_, recordSize_); }

 private:
  RecordLayout layout_;
  size_t recordSize_;
  ByteSpan bytes_;
};

// AUTO.DAT records are numbered from 1, so that record n holds chart n;
// chart records from 0, the header record. Chart records also show their
// role in a run: "header", "chart" (1..31) or "unread" (after chart 31).

// A heading line, then one line per record: number, (role,) name, date,
// time, zone, longitude and side, latitude and side, place, chartType,
// chartVariant, houseSystem and julianDay.
std::string DumpTable(const RecordImage& image);

// One JSON object per line and record: "record", (for chart records "role",)
// then every field in layout order. A text is {"text", "length", "hex"}:
// the characters as UTF-8, the length byte, and the field's character bytes
// in hex, those beyond the length included. A side byte is a one-character
// string; a group of reals an array; an unused chart range hex.
std::string DumpJsonLines(const RecordImage& image);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_RECORD_DUMP_H_
