// The two record layouts against their documented byte offsets: a chart is
// built byte by byte at those offsets and read through the named fields, and
// an AUTO.DAT record is written through the named fields and read byte by
// byte, so that a misplaced field fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

#include "records/auto_record.h"
#include "records/chart_record.h"
#include "support/hex.h"

namespace chart2auto {
namespace {

namespace cf = chart_field;
namespace af = auto_field;

// Writes the low `width` bytes of value, least significant first: 0x01020304 with width 4 lands as
// 04 03 02 01. Higher bits are dropped.
void PutLittleEndian(ChartRecord& chart, size_t offset, uint64_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) {
    chart.bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

// Stores the double's IEEE bit pattern as eight little-endian bytes, so the image does not depend
// on the host's byte order.
void PutDouble(ChartRecord& chart, size_t offset, double value) {
  PutLittleEndian(chart, offset, std::bit_cast<uint64_t>(value), 8);
}

// Lays out a counted text: a length byte at offset, then the characters from offset + 1, with no
// terminator.
void PutText(ChartRecord& chart, size_t offset, std::string_view text) {
  chart.bytes[offset] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), chart.bytes.begin() + offset + 1);
}

// Reads back through the record's own Text accessor and CountedToString, so the check covers the
// code under test rather than PutText.
std::string TextAt(const ChartRecord& chart, size_t offset) {
  const ByteSpan chars = CountedToString(chart.Text(offset));
  return std::string(chars.begin(), chars.end());
}

TEST(ChartRecordLayoutTest, TextsAndSidesAtTheirOffsets) {
  const struct {
    size_t documented;
    size_t named;
    const char* text;
  } kTexts[] = {
      {0x000, cf::kName, "Name of the chart"}, {0x015, cf::kDateText, "12/05/90"},
      {0x01F, cf::kTimeText, "10:30"},         {0x026, cf::kZoneText, "CET"},
      {0x02A, cf::kLongitudeText, "13E24"},    {0x034, cf::kLatitudeText, "52N31"},
      {0x03D, cf::kPlaceText, "Berlin"},       {0x052, cf::kNoteText, "A note on the chart"},
  };
  ChartRecord chart;
  for (const auto& t : kTexts) PutText(chart, t.documented, t.text);
  // Each side letter sits in the byte just before the next text: 0x033 precedes the latitude text
  // at 0x034, and 0x03C precedes the place text at 0x03D.
  chart.bytes[0x033] = 'E';
  chart.bytes[0x03C] = 'N';
  // A named constant one byte off would read a neighbouring byte as the length and fail here.
  for (const auto& t : kTexts) EXPECT_EQ(TextAt(chart, t.named), t.text);
  EXPECT_EQ(chart.Byte(cf::kLongitudeSide), 'E');
  EXPECT_EQ(chart.Byte(cf::kLatitudeSide), 'N');
}

TEST(ChartRecordLayoutTest, CuspsAndPointTablesAtTheirOffsets) {
  ChartRecord chart;
  // Cusps are 12 doubles from 0x0A8, and each point table is 30 doubles, so they abut: 0x0A8 + 12
  // * 8 = 0x108, 0x108 + 30 * 8 = 0x1F8, and 0x1F8 + 240 = 0x2E8. Values like n + 0.25 are exact
  // in binary, so exact equality is fair.
  for (size_t n = 1; n <= 12; ++n) PutDouble(chart, 0x0A8 + 8 * (n - 1), n + 0.25);
  for (size_t n = 1; n <= 30; ++n) {
    PutDouble(chart, 0x108 + 8 * (n - 1), 100.5 + n);
    PutDouble(chart, 0x1F8 + 8 * (n - 1), 200.0 + n);
    PutDouble(chart, 0x2E8 + 8 * (n - 1), -300.0 - n);
  }
  for (size_t n = 1; n <= 12; ++n) EXPECT_EQ(chart.Double(CuspOffset(n)), n + 0.25) << n;
  for (size_t n = 1; n <= 30; ++n) {
    EXPECT_EQ(chart.Double(PointLongitudeOffset(n)), 100.5 + n) << n;
    EXPECT_EQ(chart.Double(PointValueBOffset(n)), 200.0 + n) << n;
    EXPECT_EQ(chart.Double(PointValueCOffset(n)), -300.0 - n) << n;
  }
  // Spot checks of the 1-based numbering: cusp 12 is at 0x0A8 + 11 * 8 = 0x100, point 17 at 0x108
  // + 16 * 8 = 0x188, and the last value C ends at 0x2E8 + 30 * 8 = 0x3D8.
  EXPECT_EQ(CuspOffset(12), 0x100u);
  EXPECT_EQ(PointLongitudeOffset(17), 0x188u);
  EXPECT_EQ(PointValueCOffset(30) + 8, 0x3D8u);
}

TEST(ChartRecordLayoutTest, ScalarsAndFlagsAtTheirOffsets) {
  const struct {
    size_t documented;
    size_t named;
    double value;
  } kDoubles[] = {
      {0x430, cf::kAuxReal1, 1.5},    {0x440, cf::kJulianDay, 2451545.0},
      {0x448, cf::kAuxReal2, -2.25},  {0x460, cf::kAuxReal3, 3.125},
      {0x468, cf::kAuxReal4, 4.0e10}, {0x470, cf::kAuxReal5, 5.0e-5},
      {0x480, cf::kAuxReal6, -6.5},
  };
  const uint8_t kFlags[] = {0x00, 0x01, 0xFF, 0x80, 0x00, 0x07};
  ChartRecord chart;
  for (const auto& d : kDoubles) PutDouble(chart, d.documented, d.value);
  // Distinct values catch byte-order and width errors: 0x01020304 has four different bytes, 70000
  // needs more than 16 bits (a 16-bit read would give 0x1170), and 0xFFFE1DC0 is -123456 in two's
  // complement.
  PutLittleEndian(chart, 0x488, 0xFFFFFFFE, 4);  // -2
  PutLittleEndian(chart, 0x48C, 0x01020304, 4);
  PutLittleEndian(chart, 0x490, 70000, 4);
  PutLittleEndian(chart, 0x494, 0xFFFE1DC0, 4);  // -123456
  for (size_t i = 0; i < 6; ++i) chart.bytes[0x498 + i] = kFlags[i];

  for (const auto& d : kDoubles) EXPECT_EQ(chart.Double(d.named), d.value) << d.documented;
  EXPECT_EQ(chart.chartType(), -2);
  EXPECT_EQ(chart.chartVariant(), 0x01020304);
  EXPECT_EQ(chart.houseSystem(), 70000);
  EXPECT_EQ(chart.auxInteger(), -123456);
  const size_t kNamedFlags[] = {cf::kFlag1, cf::kFlag2, cf::kFlag3,
                                cf::kFlag4, cf::kFlag5, cf::kFlag6};
  // A flag counts as set for any non-zero byte, so 0x80, whose low bit is clear, must read true as
  // well.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(chart.Flag(kNamedFlags[i]), kFlags[i] != 0) << i;
}

TEST(AutoRecordLayoutTest, EveryFieldAtItsDocumentedOffset) {
  enum class Kind { kText, kByte, kReals, kInt16 };
  const struct {
    size_t documented;
    size_t named;
    Kind kind;
    size_t size;  // capacity of a text, slots of a group of reals
  } kFields[] = {
      {0x000, af::kName, Kind::kText, af::kNameCapacity},
      {0x015, af::kDateText, Kind::kText, af::kDateTextCapacity},
      {0x01E, af::kTimeText, Kind::kText, af::kTimeTextCapacity},
      {0x025, af::kZoneText, Kind::kText, af::kZoneTextCapacity},
      {0x029, af::kLongitudeText, Kind::kText, af::kLongitudeTextCapacity},
      {0x031, af::kLongitudeSide, Kind::kByte, 1},
      {0x032, af::kLatitudeText, Kind::kText, af::kLatitudeTextCapacity},
      {0x039, af::kLatitudeSide, Kind::kByte, 1},
      {0x03A, af::kPlaceText, Kind::kText, af::kPlaceTextCapacity},
      {0x04F, af::kCusps, Kind::kReals, af::kCuspSlots},
      {0x073, af::kExtraPoints, Kind::kReals, af::kExtraPointSlots},
      {0x097, af::kLongitudes, Kind::kReals, af::kLongitudeSlots},
      {0x0E5, af::kValuesB, Kind::kReals, af::kValuesBSlots},
      {0x127, af::kValuesC, Kind::kReals, af::kValuesCSlots},
      {0x169, af::kJulianDay, Kind::kReals, 1},
      {0x16F, af::kAuxReal2, Kind::kReals, 1},
      {0x175, af::kAuxReal1, Kind::kReals, 1},
      {0x17B, af::kMarkerCode, Kind::kReals, 1},
      {0x181, af::kAuxReal3, Kind::kReals, 1},
      {0x187, af::kAuxReal4, Kind::kReals, 1},
      {0x18D, af::kChartType, Kind::kInt16, 1},
      {0x18F, af::kChartVariant, Kind::kInt16, 1},
      {0x191, af::kHouseSystem, Kind::kInt16, 1},
      {0x193, af::kNoteText, Kind::kText, af::kNoteTextCapacity},
  };
  // Each field, and each slot of a group, gets its own marker byte.
  AutoRecord target;
  // The expected image starts zeroed, so any byte no field covers must also be zero in a new
  // AutoRecord. SameBytes fails unless the record holds exactly 484 bytes.
  std::array<uint8_t, 484> expected{};
  auto expect = [&](size_t offset, uint8_t byte) { expected[offset] = byte; };
  // One marker goes to each text, byte or slot, and it is incremented every time, so a wrong byte
  // in the diff points to the field that wrote it.
  uint8_t marker = 0x10;
  for (const auto& f : kFields) {
    switch (f.kind) {
      case Kind::kText: {
        const std::string chars(f.size, static_cast<char>(marker));
        StringToCounted(target.Text(f.named, f.size),
                        ByteSpan(reinterpret_cast<const uint8_t*>(chars.data()), chars.size()),
                        255);
        // A text filled to its full capacity must get a length byte equal to that capacity, so a
        // capacity constant that does not match the documented room shows up here.
        expect(f.documented, static_cast<uint8_t>(f.size));
        for (size_t i = 1; i <= f.size; ++i) expect(f.documented + i, marker);
        ++marker;
        break;
      }
      case Kind::kByte:
        target.bytes[f.named] = marker;
        expect(f.documented, marker++);
        break;
      case Kind::kReals:
        for (size_t k = 1; k <= f.size; ++k, ++marker) {
          std::ranges::fill(target.Real(SlotOffset(f.named, k)), marker);
          // Reals take six bytes each, and slot k of a group starts at documented + 6 * (k - 1);
          // for example, cusp slot 2 covers 0x055 to 0x05A.
          for (size_t i = 0; i < 6; ++i) expect(f.documented + 6 * (k - 1) + i, marker);
        }
        break;
      case Kind::kInt16:
        // OR-ing in 0x7000 gives a positive value with a fixed high byte: marker 0x3A becomes
        // 0x703A, written low byte first as 3A 70.
        target.SetInt16(f.named, static_cast<int16_t>(marker | 0x7000));
        expect(f.documented, marker++);
        expect(f.documented + 1, 0x70);
        break;
    }
  }
  EXPECT_TRUE(SameBytes(target.bytes, expected));
}

TEST(AutoRecordLayoutTest, Int16IsLittleEndianTwosComplement) {
  const struct {
    int16_t value;
    const char* bytes;
  } kCases[] = {{-1, "FF FF"}, {513, "01 02"}, {32767, "FF 7F"}, {-32768, "00 80"}, {0, "00 00"}};
  for (const auto& c : kCases) {
    AutoRecord target;
    // 0x18F is kChartVariant's documented offset. 513 = 0x0201 checks the byte order, while 32767
    // and -32768 check the sign bit in the high byte.
    target.SetInt16(af::kChartVariant, c.value);
    EXPECT_EQ(Hex(std::span(target.bytes).subspan(0x18F, 2)), c.bytes) << c.value;
    EXPECT_EQ(target.Int16(af::kChartVariant), c.value);
  }
}

}  // namespace
}  // namespace chart2auto
