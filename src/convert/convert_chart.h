// The field-by-field conversion of a prepared chart into the AUTO.DAT record.

#ifndef CHART2AUTO_CONVERT_CONVERT_CHART_H_
#define CHART2AUTO_CONVERT_CONVERT_CHART_H_

#include <cstddef>
#include <cstdint>

#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {

// The steps of a chart's conversion, in the order in which they run.
enum class ConversionStep : uint8_t {
  kAuxReals,           // auxReal2, auxReal3, auxReal4
  kCodes,              // houseSystem, chartType, chartVariant narrowed to int16
  kJulianDay,          // julianDay
  kName,               // transcoded
  kDateText,           // rewritten into 8 digits or dashes
  kPlainTexts,         // time, zone, longitude and latitude texts and sides
  kPlaceText,          // transcoded and trimmed
  kNoteText,           // transcoded and trimmed
  kCusps,              // cusps 1..6
  kOppositeMidheaven,  // cusp 4 for houseSystem 4
  kLongitudes,         // points 1..13
  kPointValues,        // valuesB and valuesC 1..11
  kChartTypeSlots,     // extraPoints, and valuesB 1 and 11 unless chartType 12
  kLateValuesC,        // valuesC 11 and 2 from points 12 and 13
  kOptionCode,         // valuesC 1 from flag1..flag3
  kVariantFlag,        // bit 9 of chartVariant for chartType 15
  kAuxReal1,           // auxReal1
  kMarkerCode,         // from flag4, flag5 and auxInteger
};

inline constexpr size_t kNoChartField = SIZE_MAX;

// Where a conversion stands: its step, the offset of the record field that
// it writes next, and the offset of the chart field that this field is made
// from (kNoChartField when it is made from flags or constants alone).
struct ConversionPosition {
  ConversionStep step = ConversionStep::kAuxReals;
  size_t autoOffset = 0;
  size_t chartOffset = kNoChartField;
};

// Overwrites target field by field from chart. Bytes beyond each text's new
// length (other than the date text's) keep what an earlier chart left there.
// Throws, in the order of the fields: ERangeError for houseSystem, chartType
// or chartVariant outside int16; EInvalidOp when a signalling NaN is loaded
// or the opposite of a non-finite point 18 is taken; EOverflow for a value
// that a six-byte real cannot hold. A failure leaves target half written.
//
// With a position, the conversion writes there where it stands before each
// field, so that after a failure it names the field that failed. The record
// written is the same with or without it.
void ConvertChart(const ChartRecord& chart, AutoRecord& target,
                  ConversionPosition* position = nullptr);

// Sets (on) or clears bit `bit` (0..31) of field, widened with its sign.
// Throws ERangeError, leaving field unchanged, when a result leaves int16.
void SetFlagBit(int16_t& field, uint8_t bit, bool on);

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_CONVERT_CHART_H_
