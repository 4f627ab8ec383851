/*
 * Gives each ConversionStep a readable name, for naming where a conversion stood when it failed.
 * StepName indexes the table by the step's numeric value, so a compile-time check requires that
 * entry k names step k and that the table runs up to kMarkerCode. A step inserted into the enum
 * without a matching entry, or with its entry out of place, shifts the indices and stops the
 * build. A step appended after kMarkerCode would pass that check and be named "?".
 */
#include "convert/conversion_step.h"

#include <array>
#include <utility>

namespace chart2auto {
namespace {

using Step = ConversionStep;

// clang-format off
constexpr std::pair<Step, const char*> kStepNames[] = {
    {Step::kAuxReals,          "auxReal2, auxReal3 and auxReal4"},
    {Step::kCodes,             "houseSystem, chartType and chartVariant to 16 bits"},
    {Step::kJulianDay,         "julianDay"},
    {Step::kName,              "name"},
    {Step::kDateText,          "date text"},
    {Step::kPlainTexts,        "time, zone, longitude and latitude"},
    {Step::kPlaceText,         "place"},
    {Step::kNoteText,          "note"},
    {Step::kCusps,             "cusps 1 to 6"},
    {Step::kOppositeMidheaven, "cusp 4 opposite the midheaven (houseSystem 4)"},
    {Step::kLongitudes,        "longitudes of points 1 to 13"},
    {Step::kPointValues,       "valuesB and valuesC of points 1 to 11"},
    {Step::kChartTypeSlots,    "extra points chosen by chartType"},
    {Step::kLateValuesC,       "valuesC 11 and 2 from points 12 and 13"},
    {Step::kOptionCode,        "option code from flag1 to flag3"},
    {Step::kVariantFlag,       "chartVariant bit 9 (chartType 15)"},
    {Step::kAuxReal1,          "auxReal1"},
    {Step::kMarkerCode,        "marker code from flag4, flag5 and auxInteger"},
};
// clang-format on

constexpr bool EveryStepInOrder() {
  for (size_t k = 0; k < std::size(kStepNames); ++k) {
    if (static_cast<size_t>(kStepNames[k].first) != k) return false;
  }
  // The index check alone would pass a table cut short before its end, so the last entry must also
  // be kMarkerCode.
  return kStepNames[std::size(kStepNames) - 1].first == Step::kMarkerCode;
}
static_assert(EveryStepInOrder(), "one name for each step, in the order of the steps");

}  // namespace

const char* StepName(ConversionStep step) {
  const auto k = static_cast<size_t>(step);
  // Any value past the end of the table, such as one cast from a byte beyond the last step, yields
  // "?" instead of reading beyond the array.
  return k < std::size(kStepNames) ? kStepNames[k].second : "?";
}

}  // namespace chart2auto
