// The chart record: 1304 bytes, little-endian, read whole from the chart file.
//
// Texts are counted texts in the ANSI code page; angles are doubles in
// degrees; flags are bytes, 0 off and anything else on. Cusps and points are
// numbered from 1. Ranges marked unused are never read by the converter.

#ifndef CHART2AUTO_RECORDS_CHART_RECORD_H_
#define CHART2AUTO_RECORDS_CHART_RECORD_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/byte_order.h"
#include "records/counted_text.h"
#include "records/layout.h"

namespace chart2auto {

// clang-format off
namespace chart_field {
// offset                                size       content
inline constexpr size_t kName = 0x000;           // 21   counted text, capacity 20
inline constexpr size_t kDateText = 0x015;       // 10   counted text, capacity 9
inline constexpr size_t kTimeText = 0x01F;       // 7    counted text, capacity 6
inline constexpr size_t kZoneText = 0x026;       // 4    counted text, capacity 3
inline constexpr size_t kLongitudeText = 0x02A;  // 9    counted text, capacity 8
inline constexpr size_t kLongitudeSide = 0x033;  // 1    byte
inline constexpr size_t kLatitudeText = 0x034;   // 8    counted text, capacity 7
inline constexpr size_t kLatitudeSide = 0x03C;   // 1    byte
inline constexpr size_t kPlaceText = 0x03D;      // 21   counted text, capacity 20
inline constexpr size_t kNoteText = 0x052;       // 86   counted text, up to 85
inline constexpr size_t kCusps = 0x0A8;          // 96   12 doubles
inline constexpr size_t kPointLongitude = 0x108; // 240  30 doubles
inline constexpr size_t kPointValueB = 0x1F8;    // 240  30 doubles
inline constexpr size_t kPointValueC = 0x2E8;    // 240  30 doubles
inline constexpr size_t kUnused1 = 0x3D8;        // 88
inline constexpr size_t kAuxReal1 = 0x430;       // 8    double
inline constexpr size_t kUnused2 = 0x438;        // 8
inline constexpr size_t kJulianDay = 0x440;      // 8    double
inline constexpr size_t kAuxReal2 = 0x448;       // 8    double
inline constexpr size_t kUnused3 = 0x450;        // 16
inline constexpr size_t kAuxReal3 = 0x460;       // 8    double
inline constexpr size_t kAuxReal4 = 0x468;       // 8    double
inline constexpr size_t kAuxReal5 = 0x470;       // 8    double
inline constexpr size_t kUnused4 = 0x478;        // 8
inline constexpr size_t kAuxReal6 = 0x480;       // 8    double
inline constexpr size_t kChartType = 0x488;      // 4    int32
inline constexpr size_t kChartVariant = 0x48C;   // 4    int32
inline constexpr size_t kHouseSystem = 0x490;    // 4    int32
inline constexpr size_t kAuxInteger = 0x494;     // 4    int32
inline constexpr size_t kFlag1 = 0x498;          // 1    flag
inline constexpr size_t kFlag2 = 0x499;          // 1    flag
inline constexpr size_t kFlag3 = 0x49A;          // 1    flag
inline constexpr size_t kFlag4 = 0x49B;          // 1    flag
inline constexpr size_t kFlag5 = 0x49C;          // 1    flag
inline constexpr size_t kFlag6 = 0x49D;          // 1    flag
inline constexpr size_t kUnused5 = 0x49E;        // 122  to the end of the record

inline constexpr size_t kCuspCount = 12;
inline constexpr size_t kPointCount = 30;
}  // namespace chart_field
// clang-format on

inline constexpr size_t kChartRecordSize = 1304;

static_assert(FieldsArePacked({{chart_field::kName, 21},
                               {chart_field::kDateText, 10},
                               {chart_field::kTimeText, 7},
                               {chart_field::kZoneText, 4},
                               {chart_field::kLongitudeText, 9},
                               {chart_field::kLongitudeSide, 1},
                               {chart_field::kLatitudeText, 8},
                               {chart_field::kLatitudeSide, 1},
                               {chart_field::kPlaceText, 21},
                               {chart_field::kNoteText, 86},
                               {chart_field::kCusps, 12 * 8},
                               {chart_field::kPointLongitude, 30 * 8},
                               {chart_field::kPointValueB, 30 * 8},
                               {chart_field::kPointValueC, 30 * 8},
                               {chart_field::kUnused1, 88},
                               {chart_field::kAuxReal1, 8},
                               {chart_field::kUnused2, 8},
                               {chart_field::kJulianDay, 8},
                               {chart_field::kAuxReal2, 8},
                               {chart_field::kUnused3, 16},
                               {chart_field::kAuxReal3, 8},
                               {chart_field::kAuxReal4, 8},
                               {chart_field::kAuxReal5, 8},
                               {chart_field::kUnused4, 8},
                               {chart_field::kAuxReal6, 8},
                               {chart_field::kChartType, 4},
                               {chart_field::kChartVariant, 4},
                               {chart_field::kHouseSystem, 4},
                               {chart_field::kAuxInteger, 4},
                               {chart_field::kFlag1, 1},
                               {chart_field::kFlag2, 1},
                               {chart_field::kFlag3, 1},
                               {chart_field::kFlag4, 1},
                               {chart_field::kFlag5, 1},
                               {chart_field::kFlag6, 1},
                               {chart_field::kUnused5, 122}},
                              kChartRecordSize));

// REQUIRES: 1 <= n <= 12.
constexpr size_t CuspOffset(size_t n) {
  return chart_field::kCusps + (n - 1) * 8;
}
// REQUIRES: 1 <= n <= 30.
constexpr size_t PointLongitudeOffset(size_t n) {
  return chart_field::kPointLongitude + (n - 1) * 8;
}
constexpr size_t PointValueBOffset(size_t n) {
  return chart_field::kPointValueB + (n - 1) * 8;
}
constexpr size_t PointValueCOffset(size_t n) {
  return chart_field::kPointValueC + (n - 1) * 8;
}

// One chart record as its byte image.
struct ChartRecord {
  std::array<uint8_t, kChartRecordSize> bytes{};

  int32_t chartType() const { return Int32(chart_field::kChartType); }
  int32_t chartVariant() const { return Int32(chart_field::kChartVariant); }
  int32_t houseSystem() const { return Int32(chart_field::kHouseSystem); }
  int32_t auxInteger() const { return Int32(chart_field::kAuxInteger); }

  // REQUIRES: the field lies inside the record (every named offset does).
  int32_t Int32(size_t offset) const { return DecodeInt32(&bytes[offset]); }
  uint64_t DoubleBits(size_t offset) const { return DecodeFixed64(&bytes[offset]); }
  double Double(size_t offset) const { return DecodeDouble(&bytes[offset]); }
  uint8_t Byte(size_t offset) const { return bytes[offset]; }
  bool Flag(size_t offset) const { return bytes[offset] != 0; }
  // The text whose length byte lies at offset, bounded by the record's end.
  TextSource Text(size_t offset) const { return TextSource(ByteSpan(bytes).subspan(offset)); }

  void SetInt32(size_t offset, int32_t value) { EncodeInt32(&bytes[offset], value); }
  void SetDouble(size_t offset, double value) { EncodeDouble(&bytes[offset], value); }
  void SetDoubleBits(size_t offset, uint64_t bits) { EncodeFixed64(&bytes[offset], bits); }
};

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_CHART_RECORD_H_
