// The steps of a chart's conversion, and where a conversion stands in them.

#ifndef CHART2AUTO_CONVERT_CONVERSION_STEP_H_
#define CHART2AUTO_CONVERT_CONVERSION_STEP_H_

#include <cstddef>
#include <cstdint>

namespace chart2auto {

// The steps, in the order in which they run.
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
  kOppositeMidheaven,  // cusp 4 for the house system that derives it
  kLongitudes,         // points 1..13
  kPointValues,        // valuesB and valuesC 1..11
  kChartTypeSlots,     // extraPoints, and valuesB 1 and 11 unless from values
  kLateValuesC,        // valuesC 11 and 2 from points 12 and 13
  kOptionCode,         // valuesC 1 from flag1..flag3
  kVariantFlag,        // the flag bit of chartVariant
  kAuxReal1,           // auxReal1
  kMarkerCode,         // from flag4, flag5 and auxInteger
};

// The step as people read it, e.g. "cusps 1 to 6".
const char* StepName(ConversionStep step);

inline constexpr size_t kNoChartField = SIZE_MAX;

// Where a conversion stands: its step, the offset of the record field that
// it writes next, and the offset of the chart field that this field is made
// from (kNoChartField when it is made from flags or constants alone).
struct ConversionPosition {
  ConversionStep step = ConversionStep::kAuxReals;
  size_t autoOffset = 0;
  size_t chartOffset = kNoChartField;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_CONVERSION_STEP_H_
