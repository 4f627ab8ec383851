// What the check of a chart file found (modes/check_charts.h), as the
// formats write it.

#ifndef CHART2AUTO_DUMP_FORMATS_CHECK_FINDINGS_H_
#define CHART2AUTO_DUMP_FORMATS_CHECK_FINDINGS_H_

#include <cstddef>
#include <optional>
#include <string>

#include "convert/convert_chart.h"
#include "driver/run_facts.h"
#include "platform/code_page_data.h"
#include "records/chart_record.h"

namespace chart2auto {

// The first chart that stops a run, and how.
struct RunStop {
  size_t chart = 0;             // 1..31; 0 when the header record is not whole
  bool reading = false;         // the record is missing or only partly there
  ConversionPosition position;  // where the conversion stood, unless reading
  ChartRecord prepared;         // the chart as the conversion read it
  std::string className;        // the failure class the converter reports
  std::string message;          // its message, as the report prints it
};

struct ChartFileCheck {
  size_t wholeRecords = 0;   // of those a run reads
  size_t remainderSize = 0;  // bytes of a partial record where the file ends early
  std::optional<RunStop> stop;
};

// The records that AUTO.DAT would hold when the run ends: those of the
// charts before the one that stops it, or all of them.
inline size_t AutoDatRecords(const ChartFileCheck& check) {
  if (!check.stop) return static_cast<size_t>(kChartsPerRun);
  return check.stop->chart == 0 ? 0 : check.stop->chart - 1;
}

// How the findings name the chart file ("standard input" for -, as given:
// each format makes it text of its own kind), the converter's module, and
// the pair of code pages the charts were converted with.
struct CheckNames {
  std::string fileName;
  std::string moduleName;
  CodePagePair codePages = kDefaultCodePages;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_FORMATS_CHECK_FINDINGS_H_
