// The values of the chart record's codes, and the points, that the conversion
// treats in a way of their own. Any other value is carried over as it is.

#ifndef CHART2AUTO_RECORDS_CHART_CODES_H_
#define CHART2AUTO_RECORDS_CHART_CODES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace chart2auto {

// Values of chartType.
namespace chart_type {
// Points 1..kClearedPoints of pointValueB and pointValueC are zeroed before
// the conversion.
inline constexpr int32_t kValuesCleared = 11;
// The extra points come from the value tables, not from the longitudes.
inline constexpr int32_t kExtraPointsFromValues = 12;
// A chartVariant whose low byte is kFlaggedVariant gains bit kVariantFlagBit.
inline constexpr int32_t kVariantFlagged = 15;

inline constexpr size_t kClearedPoints = 13;
// The chart fields (point tables) whose first kClearedPoints points are zeroed.
inline constexpr std::string_view kClearedTables[] = {"pointValueB", "pointValueC"};
inline constexpr int32_t kFlaggedVariant = 1;
inline constexpr uint8_t kVariantFlagBit = 9;
}  // namespace chart_type

// Values of houseSystem.
namespace house_system {
// The house system in which cusp kOppositeMidheavenCusp is taken as the
// point opposite the midheaven.
inline constexpr int32_t kCusp4OppositeMidheaven = 4;
inline constexpr size_t kOppositeMidheavenCusp = 4;
// Cusp 1 is the ascendant in every house system but these three; in them
// the ascendant point keeps what the chart file holds.
constexpr bool Cusp1IsAscendant(int32_t houseSystem) {
  switch (houseSystem) {
    case kCusp4OppositeMidheaven:
    case 10:
    case 13:
      return false;
    default:
      return true;
  }
}
}  // namespace house_system

// Points of the three point tables, numbered from 1.
namespace chart_point {
inline constexpr size_t kAscendant = 17;
inline constexpr size_t kMidheaven = 18;
}  // namespace chart_point

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_CHART_CODES_H_
