// The AUTO.DAT record: 484 bytes, packed with no filler, little-endian.
//
// Texts are counted texts (name, place and note in the OEM code page); every
// real is a six-byte real; the three codes are int16. The five groups of
// six-byte reals have slots numbered from 1.

#ifndef CHART2AUTO_RECORDS_AUTO_RECORD_H_
#define CHART2AUTO_RECORDS_AUTO_RECORD_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/byte_order.h"
#include "records/counted_text.h"
#include "records/layout.h"
#include "records/real6.h"

namespace chart2auto {

// clang-format off
namespace auto_field {
// offset                                size       content
inline constexpr size_t kName = 0x000;           // 21   counted text, capacity 20
inline constexpr size_t kDateText = 0x015;       // 9    counted text, capacity 8
inline constexpr size_t kTimeText = 0x01E;       // 7    counted text, capacity 6
inline constexpr size_t kZoneText = 0x025;       // 4    counted text, capacity 3
inline constexpr size_t kLongitudeText = 0x029;  // 8    counted text, capacity 7
inline constexpr size_t kLongitudeSide = 0x031;  // 1    byte
inline constexpr size_t kLatitudeText = 0x032;   // 7    counted text, capacity 6
inline constexpr size_t kLatitudeSide = 0x039;   // 1    byte
inline constexpr size_t kPlaceText = 0x03A;      // 21   counted text, capacity 20
inline constexpr size_t kCusps = 0x04F;          // 36   6 six-byte reals
inline constexpr size_t kExtraPoints = 0x073;    // 36   6 six-byte reals
inline constexpr size_t kLongitudes = 0x097;     // 78   13 six-byte reals
inline constexpr size_t kValuesB = 0x0E5;        // 66   11 six-byte reals
inline constexpr size_t kValuesC = 0x127;        // 66   11 six-byte reals
inline constexpr size_t kJulianDay = 0x169;      // 6    six-byte real
inline constexpr size_t kAuxReal2 = 0x16F;       // 6    six-byte real
inline constexpr size_t kAuxReal1 = 0x175;       // 6    six-byte real
inline constexpr size_t kMarkerCode = 0x17B;     // 6    six-byte real
inline constexpr size_t kAuxReal3 = 0x181;       // 6    six-byte real
inline constexpr size_t kAuxReal4 = 0x187;       // 6    six-byte real
inline constexpr size_t kChartType = 0x18D;      // 2    int16
inline constexpr size_t kChartVariant = 0x18F;   // 2    int16
inline constexpr size_t kHouseSystem = 0x191;    // 2    int16
inline constexpr size_t kNoteText = 0x193;       // 81   counted text, capacity 80

inline constexpr size_t kNameCapacity = 20;
inline constexpr size_t kDateTextCapacity = 8;
inline constexpr size_t kTimeTextCapacity = 6;
inline constexpr size_t kZoneTextCapacity = 3;
inline constexpr size_t kLongitudeTextCapacity = 7;
inline constexpr size_t kLatitudeTextCapacity = 6;
inline constexpr size_t kPlaceTextCapacity = 20;
inline constexpr size_t kNoteTextCapacity = 80;

inline constexpr size_t kCuspSlots = 6;
inline constexpr size_t kExtraPointSlots = 6;
inline constexpr size_t kLongitudeSlots = 13;
inline constexpr size_t kValuesBSlots = 11;
inline constexpr size_t kValuesCSlots = 11;
}  // namespace auto_field
// clang-format on

inline constexpr size_t kAutoRecordSize = 484;

static_assert(FieldsArePacked({{auto_field::kName, 1 + auto_field::kNameCapacity},
                               {auto_field::kDateText, 1 + auto_field::kDateTextCapacity},
                               {auto_field::kTimeText, 1 + auto_field::kTimeTextCapacity},
                               {auto_field::kZoneText, 1 + auto_field::kZoneTextCapacity},
                               {auto_field::kLongitudeText, 1 + auto_field::kLongitudeTextCapacity},
                               {auto_field::kLongitudeSide, 1},
                               {auto_field::kLatitudeText, 1 + auto_field::kLatitudeTextCapacity},
                               {auto_field::kLatitudeSide, 1},
                               {auto_field::kPlaceText, 1 + auto_field::kPlaceTextCapacity},
                               {auto_field::kCusps, auto_field::kCuspSlots* kReal6Size},
                               {auto_field::kExtraPoints, auto_field::kExtraPointSlots* kReal6Size},
                               {auto_field::kLongitudes, auto_field::kLongitudeSlots* kReal6Size},
                               {auto_field::kValuesB, auto_field::kValuesBSlots* kReal6Size},
                               {auto_field::kValuesC, auto_field::kValuesCSlots* kReal6Size},
                               {auto_field::kJulianDay, kReal6Size},
                               {auto_field::kAuxReal2, kReal6Size},
                               {auto_field::kAuxReal1, kReal6Size},
                               {auto_field::kMarkerCode, kReal6Size},
                               {auto_field::kAuxReal3, kReal6Size},
                               {auto_field::kAuxReal4, kReal6Size},
                               {auto_field::kChartType, 2},
                               {auto_field::kChartVariant, 2},
                               {auto_field::kHouseSystem, 2},
                               {auto_field::kNoteText, 1 + auto_field::kNoteTextCapacity}},
                              kAutoRecordSize));

// Slot k (1-based) of the six-byte-real group that starts at groupOffset.
constexpr size_t SlotOffset(size_t groupOffset, size_t k) {
  return groupOffset + (k - 1) * kReal6Size;
}

// One AUTO.DAT record as its byte image.
struct AutoRecord {
  std::array<uint8_t, kAutoRecordSize> bytes{};

  // REQUIRES: offset names a six-byte real of the layout.
  std::span<uint8_t, kReal6Size> Real(size_t offset) {
    return std::span(bytes).subspan(offset).first<kReal6Size>();
  }
  std::span<const uint8_t, kReal6Size> Real(size_t offset) const {
    return std::span(bytes).subspan(offset).first<kReal6Size>();
  }
  // REQUIRES: offset names a text field of the given capacity.
  TextField Text(size_t offset, size_t capacity) {
    return TextField(std::span(bytes).subspan(offset, capacity + 1));
  }
  int16_t Int16(size_t offset) const { return DecodeInt16(&bytes[offset]); }
  void SetInt16(size_t offset, int16_t value) { EncodeInt16(&bytes[offset], value); }
};

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_AUTO_RECORD_H_
