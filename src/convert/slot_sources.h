// Where the slots that depend on chartType take their values from: one row
// a slot, in the order in which they are written.

#ifndef CHART2AUTO_CONVERT_SLOT_SOURCES_H_
#define CHART2AUTO_CONVERT_SLOT_SOURCES_H_

#include <cstddef>

#include "convert/conversion_step.h"
#include "records/auto_record.h"
#include "records/chart_codes.h"
#include "records/chart_record.h"

namespace chart2auto {

// The slot at autoOffset takes the chart's double at chartOffset, as it is
// or shifted by kExtraPointShift (a sum in extended precision, rounded once
// when stored). kNoChartField: the slot is zeroed.
struct SlotSource {
  size_t autoOffset;
  size_t chartOffset;
  bool shifted;
};

inline constexpr double kExtraPointShift = 400;

namespace slot_sources {

constexpr size_t Extra(size_t k) {
  return SlotOffset(auto_field::kExtraPoints, k);
}

// clang-format off
// chartType kExtraPointsFromValues.
inline constexpr SlotSource kFromValues[] = {
    {Extra(1), PointValueBOffset(16),     false},
    {Extra(2), PointValueBOffset(12),     true},
    {Extra(3), PointValueBOffset(13),     true},
    {Extra(4), kNoChartField,             false},  // nothing of an earlier chart leaks in
    {Extra(5), PointLongitudeOffset(15),  false},
    {Extra(6), PointValueBOffset(15),     true},
};

// Every other chartType.
inline constexpr SlotSource kFromLongitudes[] = {
    {SlotOffset(auto_field::kValuesB, 11), PointValueBOffset(12), false},
    {SlotOffset(auto_field::kValuesB, 1),  PointValueBOffset(13), false},
    {Extra(1), chart_field::kAuxReal5,                             false},
    {Extra(2), PointLongitudeOffset(21),                           true},
    {Extra(3), PointLongitudeOffset(22),                           true},
    {Extra(4), PointLongitudeOffset(16),                           true},
    {Extra(5), chart_field::kAuxReal6,                             false},
    {Extra(6), PointLongitudeOffset(chart_point::kAscendant),      true},
};

// Every chartType, after the branch: valuesC 11 and 2 from points 12 and 13.
inline constexpr SlotSource kLateValuesC[] = {
    {SlotOffset(auto_field::kValuesC, 11), PointValueCOffset(12), false},
    {SlotOffset(auto_field::kValuesC, 2),  PointValueCOffset(13), false},
};
// clang-format on

}  // namespace slot_sources
}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_SLOT_SOURCES_H_
