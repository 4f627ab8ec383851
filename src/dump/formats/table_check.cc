// The table format's check: the findings for people.

#include <string>
#include <string_view>

#include "dump/fields/field_values.h"
#include "dump/fields/record_fields.h"
#include "dump/formats/table_forms.h"
#include "dump/text/utf8_text.h"
#include "platform/code_pages.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

// Names the AUTO field at the failing offset; when the position also has a chart offset (not
// kNoChartField), it adds ", from the chart's " and that chart field's name.
std::string FieldLine(const ConversionPosition& position) {
  std::string line = FieldNameAt(FieldsOf(RecordLayout::kAuto), position.autoOffset);
  if (position.chartOffset == kNoChartField) return line;
  return line + ", from the chart's " +
         FieldNameAt(FieldsOf(RecordLayout::kChart), position.chartOffset);
}

// The chart value that the failing field was made from, as read.
std::string ValueLine(const RunStop& stop, CodePagePair codePages) {
  // A failing field made from no chart field has no value to show, so the value column holds "-".
  if (stop.position.chartOffset == kNoChartField) return "-";
  // FindField gives the field and its slot at the chart offset, and the value is shown from the
  // stop's prepared bytes in the chart layout's code page.
  const FieldSlot found = FindField(FieldsOf(RecordLayout::kChart), stop.position.chartOffset);
  const ByteSpan record(stop.prepared.bytes);
  return ShownValue(record, *found.field, found.slot, CodePageOf(RecordLayout::kChart, codePages));
}

std::string Warnings(const ChartFileCheck& check, std::string_view fileName) {
  std::string text;
  const std::string name(fileName);
  // For example, a file of 3 whole records gives "holds 3 whole records; a run reads ..." followed
  // by the run's record and chart counts, and 1 takes the singular.
  if (check.wholeRecords < kRecordsPerRun) {
    text += "warning: " + name + " holds " + std::to_string(check.wholeRecords) +
            (check.wholeRecords == 1 ? " whole record" : " whole records") + "; a run reads " +
            std::to_string(kRecordsPerRun) + ", the header record and " +
            std::to_string(kChartsPerRun) + " charts\n";
  }
  // remainderSize counts the bytes after the last whole record, so it is 0 when the length is a
  // multiple of kChartRecordSize.
  if (check.remainderSize > 0) {
    text += "warning: " + name + " ends in " + std::to_string(check.remainderSize) +
            " bytes that do not make a whole record of " + std::to_string(kChartRecordSize) +
            " bytes\n";
  }
  return text;
}

std::string StopHeadline(const ChartFileCheck& check, std::string_view fileName) {
  const std::string name(fileName);
  const RunStop& stop = *check.stop;
  // Chart 0 is the header record, so a stop there means no chart was reached.
  if (stop.chart == 0) {
    return name +
           ": the header record is not whole; the run would stop before the first "
           "chart and leave AUTO.DAT empty\n";
  }
  // kept picks the wording: 0 gives "would stay empty", 1 "the 1 record before it", and 3 "the 3
  // records before it".
  const size_t kept = AutoDatRecords(check);
  const std::string autoDat = kept == 0
                                  ? "AUTO.DAT would stay empty"
                                  : "AUTO.DAT would hold the " + std::to_string(kept) +
                                        (kept == 1 ? " record before it" : " records before it");
  return name + ": chart " + std::to_string(stop.chart) + " would stop the run; " + autoDat + "\n";
}

// The record that a run reads as chart k is record k of the file.
std::string ReadingStep(const ChartFileCheck& check) {
  // Record indices start at 0 with the header, so index wholeRecords is the first record that is
  // not whole.
  const size_t record = check.stop->chart;
  std::string step = "reading " + (record == 0 ? std::string("the header record")
                                               : "chart " + std::to_string(record));
  // With wholeRecords 5 and remainderSize 40, a stop at chart 5 reads "the file ends 40 bytes into
  // it"; any other stop while reading gives "ends before it".
  if (record == check.wholeRecords && check.remainderSize > 0) {
    return step + ": the file ends " + std::to_string(check.remainderSize) + " bytes into it";
  }
  return step + ": the file ends before it";
}

std::string StopDetails(const ChartFileCheck& check, CodePagePair codePages) {
  const RunStop& stop = *check.stop;
  std::string text;
  // A stop while reading has no field or value, only the record; a stop in conversion names the
  // step, the field and the chart value.
  if (stop.reading) {
    text += "  step:    " + ReadingStep(check) + "\n";
  } else {
    text += "  step:    " + std::string(StepName(stop.position.step)) + "\n";
    text += "  field:   " + FieldLine(stop.position) + "\n";
    text += "  value:   " + ValueLine(stop, codePages) + "\n";
  }
  // The failure line closes both kinds of stop.
  return text + "  failure: " + stop.className + ": " + stop.message + "\n";
}

// As chart2auto converts on a system of the pair.
std::string PairLine(CodePagePair codePages) {
  return "Code pages " + PairName(codePages) + ": charts converted from ANSI " +
         std::to_string(codePages.ansi) + " to OEM " + std::to_string(codePages.oem) + "\n";
}

}  // namespace

// Control bytes and bytes that are not UTF-8 in the file's name are \xNN.
void WriteCheckText(const ChartFileCheck& check, const CheckNames& names, Output& out) {
  // The shown form of the name is made once and used in every line below.
  const std::string fileName = ShownBytes(names.fileName);
  out.Write(PairLine(names.codePages) + Warnings(check, fileName));
  // Without a stop every chart converts, and the pair line and the warnings still come first.
  if (!check.stop) {
    out.Write(fileName + ": all " + std::to_string(kChartsPerRun) + " charts convert\n");
    return;
  }
  out.Write(StopHeadline(check, fileName) + StopDetails(check, names.codePages));
}

}  // namespace chart2auto
