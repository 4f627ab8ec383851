// The two kinds of file autodump shows, and how it numbers their records:
// AUTO.DAT records from 1, so that record n holds chart n; chart records
// from 0, the header record, each with its role in a run.

#ifndef CHART2AUTO_DUMP_FIELDS_DUMP_LAYOUT_H_
#define CHART2AUTO_DUMP_FIELDS_DUMP_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <span>

#include "driver/run_facts.h"
#include "dump/text/page_decoding.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {

enum class RecordLayout { kAuto, kChart };

inline size_t RecordSizeOf(RecordLayout layout) {
  return layout == RecordLayout::kAuto ? kAutoRecordSize : kChartRecordSize;
}

inline std::span<const FieldInfo> FieldsOf(RecordLayout layout) {
  if (layout == RecordLayout::kAuto) return kAutoLayout;
  return kChartLayout;
}

// Chart files hold texts in the ANSI page of the pair; AUTO.DAT in its OEM
// page.
inline uint16_t PageNumberOf(RecordLayout layout, CodePagePair pair) {
  return layout == RecordLayout::kAuto ? pair.oem : pair.ansi;
}

// REQUIRES: the pair has a table (FindPairTable).
inline CodePage CodePageOf(RecordLayout layout, CodePagePair pair) {
  return CodePage(PageNumberOf(layout, pair));
}

// "ANSI" or "OEM": the page of the pair that the layout's texts are in.
inline const char* PageRoleOf(RecordLayout layout) {
  return layout == RecordLayout::kAuto ? "OEM" : "ANSI";
}

inline size_t FirstRecordNumber(RecordLayout layout) {
  return layout == RecordLayout::kAuto ? 1 : 0;
}

// "header" (0), "chart" (1..31) or "unread" (after chart 31): what a run
// does with the chart record of that number.
inline const char* ChartRole(uint64_t number) {
  if (number < static_cast<uint64_t>(kHeaderRecords)) return "header";
  return number < static_cast<uint64_t>(kRecordsPerRun) ? "chart" : "unread";
}

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FIELDS_DUMP_LAYOUT_H_
