/*
 * Tests ConvertChart on charts built field by field, checking several things in turn. The first
 * checks cover which chart value each AUTO.DAT slot takes under each chart type, how house system
 * 4 derives cusp 4, and the bit chart type 15 adds to the variant. Further checks cover the 16-bit
 * range of the codes, the option and marker codes made from flags, the texts, and the failures
 * that non-finite or huge doubles raise, with their order. The fixture keeps one AutoRecord across
 * the conversions of a test, so a test can see what a conversion leaves from an earlier one.
 * SetFlagBit is tested on its own at the end.
 */
#include "convert/convert_chart.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "base/failure.h"
#include "support/chart_builder.h"
#include "support/hex.h"

namespace chart2auto {
namespace {

namespace cf = chart_field;
namespace af = auto_field;

constexpr int32_t kFromValues = chart_type::kExtraPointsFromValues;
constexpr int32_t kVariantFlagged = chart_type::kVariantFlagged;
constexpr int32_t kCusp4OppositeMidheaven = house_system::kCusp4OppositeMidheaven;
constexpr size_t kAscendant = chart_point::kAscendant;
constexpr size_t kMidheaven = chart_point::kMidheaven;

constexpr uint64_t kSignallingNan = 0x7FF0000000000001;
// The quiet bit set and the rest of the fraction zero: a quiet NaN, which the conversion treats
// apart from a signalling one.
constexpr uint64_t kQuietNan = 0x7FF8000000000000;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A stored six-byte real of all zero bytes, as a slot the conversion clears shows it.
constexpr const char* kZeroReal6 = "00 00 00 00 00 00";

// Offsets of a numbered slot in the extra-point, B-value and C-value arrays of the target record.
size_t Extra(size_t slot) {
  return SlotOffset(af::kExtraPoints, slot);
}
size_t ValuesB(size_t slot) {
  return SlotOffset(af::kValuesB, slot);
}
size_t ValuesC(size_t slot) {
  return SlotOffset(af::kValuesC, slot);
}

// A chart with a distinct value, exact as a six-byte real, in every double
// that the conversion may read.
ChartBuilder FullChart(int32_t chartType, int32_t houseSystem = 0) {
  ChartBuilder chart;
  chart.ChartType(chartType).HouseSystem(houseSystem).JulianDay(2451545.5);
  // Sources are told apart by their offsets: cusps n + 0.25, longitudes 100.5 + n, B-values
  // 200.125 + n, C-values 300.0625 + n, aux reals 1000.5 + n. A stored 213.125 can therefore only
  // be B-value 13.
  for (size_t n = 1; n <= 12; ++n) chart.Cusp(n, n + 0.25);
  for (size_t n = 1; n <= 30; ++n) {
    chart.PointLongitude(n, 100.5 + n).PointValueB(n, 200.125 + n).PointValueC(n, 300.0625 + n);
  }
  for (int n = 1; n <= 6; ++n) chart.AuxReal(n, 1000.5 + n);
  return chart;
}

// Converts into one record that is kept across calls; Value reads a stored six-byte real back as a
// double, which is exact for FullChart's values.
class ConvertChartTest : public testing::Test {
 protected:
  void Convert(const ChartBuilder& chart) { ConvertChart(chart.Build(), target); }
  double Value(size_t offset) const { return FromReal6(target.Real(offset)).ToDouble(); }
  std::string RealHex(size_t offset) const { return Hex(target.Real(offset)); }
  std::string Bytes(size_t offset, size_t count) const {
    return Hex(std::span(target.bytes).subspan(offset, count));
  }
  // The text of a field: its length byte, then that many characters.
  std::string Text(size_t offset) const {
    return std::string(target.bytes.begin() + static_cast<long>(offset) + 1,
                       target.bytes.begin() + static_cast<long>(offset) + 1 + target.bytes[offset]);
  }

  // The class of the failure that converting chart raises, or "none".
  std::string FailureOf(const ChartBuilder& chart) {
    // Only Exception is caught; its class name lets one table of cases tell EInvalidOp from
    // EOverflow from ERangeError.
    try {
      Convert(chart);
    } catch (const Exception& failure) {
      return failure.ClassName();
    }
    return "none";
  }

  AutoRecord target;
};

// Compares texts as hex, so a mismatch prints the differing bytes rather than raw characters.
std::string HexOf(const std::string& text) {
  return Hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Only chart type 12 takes the other branch: its negation and 12 + 256 behave like 0, 11, 13 and
// 15. This shows the whole value is compared, not its low byte or its magnitude.
TEST_F(ConvertChartTest, SlotSourcesForEveryChartType) {
  for (int32_t chartType : {kFromValues, 0, 11, 13, 15, -kFromValues, kFromValues + 256}) {
    SCOPED_TRACE("chartType " + std::to_string(chartType));
    // Filling with 0x77 first means every checked slot, the zeroed extra slot 4 included, must
    // have been written by this conversion.
    target.bytes.fill(0x77);
    Convert(FullChart(chartType));
    const bool type12 = chartType == kFromValues;

    for (size_t k = 1; k <= 6; ++k) EXPECT_EQ(Value(SlotOffset(af::kCusps, k)), k + 0.25) << k;
    for (size_t k = 1; k <= 13; ++k) EXPECT_EQ(Value(SlotOffset(af::kLongitudes, k)), 100.5 + k);
    // B slot 1 takes B-value 1 under type 12 and B-value 13 otherwise; B slot 11 takes B-value 11
    // or 12 in the same way.
    EXPECT_EQ(Value(ValuesB(1)), 200.125 + (type12 ? 1 : 13));
    for (size_t k = 2; k <= 10; ++k) EXPECT_EQ(Value(ValuesB(k)), 200.125 + k) << k;
    EXPECT_EQ(Value(ValuesB(11)), 200.125 + (type12 ? 11 : 12));
    // C slot 1 holds the option code tested below; C slot 2 takes C-value 13 and C slot 11 C-value
    // 12 whatever the type.
    EXPECT_EQ(Value(ValuesC(2)), 300.0625 + 13);
    for (size_t k = 3; k <= 10; ++k) EXPECT_EQ(Value(ValuesC(k)), 300.0625 + k) << k;
    EXPECT_EQ(Value(ValuesC(11)), 300.0625 + 12);
    if (type12) {
      // Under type 12 the extra slots take B-values 16, 12, 13 and 15 and longitude 15, with 400
      // added to three of them, and slot 4 is zeroed. For example Extra(2) is 200.125 + 12 + 400 =
      // 612.125.
      EXPECT_EQ(Value(Extra(1)), 200.125 + 16);
      EXPECT_EQ(Value(Extra(2)), 200.125 + 12 + 400);
      EXPECT_EQ(Value(Extra(3)), 200.125 + 13 + 400);
      EXPECT_EQ(RealHex(Extra(4)), kZeroReal6);
      EXPECT_EQ(Value(Extra(5)), 100.5 + 15);
      EXPECT_EQ(Value(Extra(6)), 200.125 + 15 + 400);
    } else {
      // Under any other type they take aux reals 5 and 6 as they stand, and longitudes 21, 22, 16
      // and the ascendant, each plus 400.
      EXPECT_EQ(Value(Extra(1)), 1000.5 + 5);
      EXPECT_EQ(Value(Extra(2)), 100.5 + 21 + 400);
      EXPECT_EQ(Value(Extra(3)), 100.5 + 22 + 400);
      EXPECT_EQ(Value(Extra(4)), 100.5 + 16 + 400);
      EXPECT_EQ(Value(Extra(5)), 1000.5 + 6);
      EXPECT_EQ(Value(Extra(6)), 100.5 + kAscendant + 400);
    }
    // The Julian day and aux reals 1 to 4 are copied under every type; the chart type is stored as
    // 16 bits, which -12 and 268 fit.
    EXPECT_EQ(Value(af::kJulianDay), 2451545.5);
    EXPECT_EQ(Value(af::kAuxReal1), 1001.5);
    EXPECT_EQ(Value(af::kAuxReal2), 1002.5);
    EXPECT_EQ(Value(af::kAuxReal3), 1003.5);
    EXPECT_EQ(Value(af::kAuxReal4), 1004.5);
    EXPECT_EQ(target.Int16(af::kChartType), chartType);
  }
}

// A type 0 chart puts 100 + 400 = 500 in extra slot 4 of the kept record; type 12 must then
// overwrite it with zero rather than leave it.
TEST_F(ConvertChartTest, ChartType12LeavesNothingOfAnEarlierChartInExtraPoint4) {
  Convert(FullChart(0).PointLongitude(16, 100.0));
  EXPECT_EQ(Value(Extra(4)), 500.0);
  Convert(FullChart(12));
  EXPECT_EQ(RealHex(Extra(4)), kZeroReal6);
}

TEST_F(ConvertChartTest, SumsWith400AreRoundedOnlyWhenStored) {
  // 400 + 2^-32 - 2^-50 lies just below a rounding tie of the six-byte real;
  // rounded to a double first, it would land on the tie and round up.
  const double kAddend = 0x1p-32 - 0x1p-50;
  // The addend reaches extra slot 2 as longitude 21 plus 400 under type 0, and as B-value 12 plus
  // 400 under type 12. Both must give the same bytes, so both paths round the exact sum only once.
  Convert(FullChart(0).PointLongitude(21, kAddend));
  EXPECT_EQ(RealHex(Extra(2)), "89 00 00 00 00 48");
  Convert(FullChart(kFromValues).PointValueB(12, kAddend));
  EXPECT_EQ(RealHex(Extra(2)), "89 00 00 00 00 48");
}

// House system 4 replaces cusp slot 4 with point 18 plus 180, reduced to one turn: 200 gives 20,
// 90 gives 270, 180 and -180 give 0, and 539.5 gives 359.5. Every other code tried keeps cusp 4 at
// 4.25.
TEST_F(ConvertChartTest, HouseSystem4DerivesCusp4FromPoint18) {
  const struct {
    int32_t houseSystem;
    double point18;
    double slot4;
  } kCases[] = {
      {4, 200.0, 20.0}, {4, 90.0, 270.0}, {4, 180.0, 0.0},   {4, -180.0, 0.0},  {4, 539.5, 359.5},
      {0, 200.0, 4.25}, {1, 90.0, 4.25},  {10, 200.0, 4.25}, {13, 200.0, 4.25}, {-4, 200.0, 4.25},
  };
  for (const auto& c : kCases) {
    Convert(FullChart(0, c.houseSystem).Midheaven(c.point18));
    EXPECT_EQ(Value(SlotOffset(af::kCusps, 4)), c.slot4)
        << "houseSystem " << c.houseSystem << ", point 18 " << c.point18;
    for (size_t k : {1, 2, 3, 5, 6}) EXPECT_EQ(Value(SlotOffset(af::kCusps, k)), k + 0.25);
  }
}

// Point 18 is read only under house system 4, where any non-finite value raises EInvalidOp, even a
// quiet NaN or an infinity that raise EOverflow elsewhere. Under house system 1 the same bits pass
// unread.
TEST_F(ConvertChartTest, Point18IsReadOnlyForHouseSystem4) {
  for (uint64_t bits : {kSignallingNan, kQuietNan, std::bit_cast<uint64_t>(kInfinity)}) {
    const size_t midheaven = PointLongitudeOffset(kMidheaven);
    EXPECT_THROW(Convert(FullChart(0, kCusp4OppositeMidheaven).DoubleBits(midheaven, bits)),
                 EInvalidOp)
        << std::hex << bits;
    EXPECT_NO_THROW(Convert(FullChart(0, 1).DoubleBits(midheaven, bits))) << std::hex << bits;
  }
}

// Under chart type 15 a variant whose low byte is 1 gets bit 9 (512): 1 gives 513, 257 gives 769,
// 0x501 gives 0x701, and -32767 gives -32255. Where the bit is already set (513, -255) nothing
// changes; other types and low bytes leave the variant as it is.
TEST_F(ConvertChartTest, ChartVariantGetsBit9ForChartType15WithLowByte1) {
  const struct {
    int32_t chartType;
    int32_t chartVariant;
    int16_t stored;
  } kCases[] = {
      {15, 1, 513}, {15, 257, 769},       {15, 2, 2},     {14, 1, 1},       {12, 1, 1},
      {15, 0, 0},   {15, -32767, -32255}, {15, 513, 513}, {15, -255, -255}, {15, 0x501, 0x701},
  };
  for (const auto& c : kCases) {
    Convert(FullChart(c.chartType).ChartVariant(c.chartVariant));
    EXPECT_EQ(target.Int16(af::kChartVariant), c.stored)
        << "chartType " << c.chartType << ", chartVariant " << c.chartVariant;
  }
}

// Each of the three 32-bit codes must fit an int16. 32767 and -32768 are stored little-endian as
// FF 7F and 00 80; anything beyond either end raises ERangeError.
TEST_F(ConvertChartTest, CodesMustFitIn16Bits) {
  const size_t kFields[][2] = {{cf::kHouseSystem, af::kHouseSystem},
                               {cf::kChartType, af::kChartType},
                               {cf::kChartVariant, af::kChartVariant}};
  for (const auto& field : kFields) {
    Convert(FullChart(0).Int32(field[0], 32767));
    EXPECT_EQ(Bytes(field[1], 2), "FF 7F");
    Convert(FullChart(0).Int32(field[0], -32768));
    EXPECT_EQ(Bytes(field[1], 2), "00 80");
    for (int32_t outside : {32768, -32769, 40000, INT32_MAX, INT32_MIN}) {
      EXPECT_THROW(Convert(FullChart(0).Int32(field[0], outside)), ERangeError)
          << "offset " << field[0] << ", value " << outside;
    }
  }
}

// All eight combinations of flags 1 to 3 give distinct option codes in C slot 1, with flags 1 and
// 2 alone giving the all-zero real. Each combination is run with flag bytes 1 and 0xFF, which must
// agree.
TEST_F(ConvertChartTest, OptionCodeFromFlags1To3) {
  const struct {
    bool flag1, flag2, flag3;
    const char* bytes;
  } kCases[] = {
      {false, false, false, "8E 66 66 66 80 1A"}, {false, false, true, "8E DC BA BB 81 1A"},
      {false, true, false, "8E 00 00 00 E0 0A"},  {false, true, true, "8E 76 54 55 E1 0A"},
      {true, false, false, "8A 66 66 66 06 7A"},  {true, false, true, "8A C0 AD BB 1B 7A"},
      {true, true, false, "00 00 00 00 00 00"},   {true, true, true, "7F 8D D1 3A AA 2A"},
  };
  for (uint8_t on : {0x01, 0xFF}) {
    for (const auto& c : kCases) {
      Convert(FullChart(0)
                  .Flag(1, c.flag1 ? on : 0)
                  .Flag(2, c.flag2 ? on : 0)
                  .Flag(3, c.flag3 ? on : 0));
      EXPECT_EQ(RealHex(ValuesC(1)), c.bytes)
          << "flags " << c.flag1 << c.flag2 << c.flag3 << " as " << int{on};
    }
  }
}

// The marker code depends on flag 4 and the aux integer; while flag 4 is off it is the zero real
// whatever flag 5 and the aux integer hold.
TEST_F(ConvertChartTest, MarkerCodeFromFlags4And5AndAuxInteger) {
  const struct {
    bool flag4, flag5;
    int32_t auxInteger;
    const char* bytes;
  } kCases[] = {
      {true, false, 0, "88 9A 99 99 19 16"},   {false, false, 0, kZeroReal6},
      {true, false, 25, "88 9A 99 99 59 16"},  {false, true, 12345, kZeroReal6},
      {true, false, -25, "88 9A 99 99 D9 15"}, {false, true, -25, kZeroReal6},
      {true, false, 100, "88 9A 99 99 19 17"}, {true, true, 0, "88 9A 99 99 19 7A"},
  };
  for (uint8_t on : {0x01, 0xFF}) {
    for (const auto& c : kCases) {
      Convert(FullChart(0)
                  .Flag(4, c.flag4 ? on : 0)
                  .Flag(5, c.flag5 ? on : 0)
                  .AuxInteger(c.auxInteger));
      EXPECT_EQ(RealHex(af::kMarkerCode), c.bytes)
          << "flags " << c.flag4 << c.flag5 << " as " << int{on} << ", auxInteger " << c.auxInteger;
    }
  }
}

// All five flags set to 1, 0xFF and 0x80, in a chart that also reaches the variant bit and the
// marker code, must give identical records. The target is reset each time so nothing carries over.
TEST_F(ConvertChartTest, AnyNonZeroFlagByteIsOn) {
  std::vector<AutoRecord> records;
  for (uint8_t on : {0x01, 0xFF, 0x80}) {
    ChartBuilder chart = FullChart(kVariantFlagged).ChartVariant(1).AuxInteger(37);
    for (int n = 1; n <= 5; ++n) chart.Flag(n, on);
    target = AutoRecord();
    Convert(chart);
    records.push_back(target);
  }
  EXPECT_TRUE(SameBytes(records[1].bytes, records[0].bytes));
  EXPECT_TRUE(SameBytes(records[2].bytes, records[0].bytes));
}

TEST_F(ConvertChartTest, TextsAreTranscodedTrimmedAndCut) {
  const struct {
    size_t chartField;
    std::string text;
    size_t autoField;
    std::string expected;
  } kCases[] = {
      // The name is transcoded but not trimmed; a zero byte ends it.
      {cf::kName, " Jos\xE9 \x95", af::kName, " Jos\x82 \x07"},
      {cf::kName, std::string("AB\0CD", 5), af::kName, "AB"},
      {cf::kName, std::string(25, 'A'), af::kName, std::string(20, 'A')},
      // Place and note are trimmed after transcoding: the bullet becomes 07.
      {cf::kPlaceText, "  M\xFCnchen\x95 ", af::kPlaceText, "M\x81nchen"},
      {cf::kPlaceText, " \xA0X\xA0 ", af::kPlaceText, "\xFFX\xFF"},
      {cf::kPlaceText, "\t" + std::string(22, 'P'), af::kPlaceText, std::string(20, 'P')},
      {cf::kNoteText, std::string(85, 'N'), af::kNoteText, std::string(80, 'N')},
      {cf::kNoteText, "\r\n note \x01", af::kNoteText, "note"},
      // The other texts are copied byte for byte and cut to the field.
      {cf::kTimeText, "10:30:45", af::kTimeText, "10:30:"},
      {cf::kTimeText, " \xE9t\xE9 ", af::kTimeText, " \xE9t\xE9 "},
      {cf::kZoneText, "+0100", af::kZoneText, "+01"},
      {cf::kLongitudeText, "013E2430", af::kLongitudeText, "013E243"},
      {cf::kLatitudeText, "52N31\xB0", af::kLatitudeText, "52N31\xB0"},
      {cf::kLatitudeText, "1234567", af::kLatitudeText, "123456"},
  };
  // Each case changes one text of a fresh FullChart; Text follows the stored length byte, so a
  // wrong length or cut shows as a hex difference. The cuts seen are name 20, place 20, note 80,
  // time 6, zone 3, longitude 7 and latitude 6 characters.
  for (const auto& c : kCases) {
    Convert(FullChart(0).Text(c.chartField, c.text));
    EXPECT_EQ(HexOf(Text(c.autoField)), HexOf(c.expected))
        << "chart text at offset " << c.chartField;
  }
  // The side letters given with the longitude and latitude texts are copied into their own bytes.
  Convert(FullChart(0).LongitudeText("13E", 'W').LatitudeText("52N", 'S'));
  EXPECT_EQ(target.bytes[af::kLongitudeSide], 'W');
  EXPECT_EQ(target.bytes[af::kLatitudeSide], 'S');
}

// Only the length byte and the new characters are written: after ABCDEFGH, XY leaves length 2,
// then X and Y, then CDEFGH from the earlier name in the 21-byte field.
TEST_F(ConvertChartTest, BytesAfterAShorterTextCarryOver) {
  Convert(FullChart(0).Name("ABCDEFGH"));
  Convert(FullChart(0).Name("XY"));
  EXPECT_EQ(Bytes(af::kName, 21),
            Hex(std::vector<uint8_t>{2, 'X', 'Y', 'C', 'D', 'E', 'F', 'G', 'H', 0, 0,
                                     0, 0,   0,   0,   0,   0,   0,   0,   0,   0}));
}

// Signalling NaNs raise EInvalidOp. Quiet NaNs of either sign, infinities and magnitudes beyond
// the six-byte real's range raise EOverflow. This holds for every kind of source tried: aux reals,
// the Julian day, cusps, longitudes, B-values and C-values.
TEST_F(ConvertChartTest, NonFiniteAndHugeValues) {
  const struct {
    size_t offset;
    uint64_t bits;
    const char* failure;
  } kCases[] = {
      {cf::kAuxReal2, kSignallingNan, "EInvalidOp"},
      {cf::kAuxReal2, kQuietNan, "EOverflow"},
      {cf::kAuxReal2, std::bit_cast<uint64_t>(kInfinity), "EOverflow"},
      {cf::kAuxReal2, std::bit_cast<uint64_t>(-kInfinity), "EOverflow"},
      {cf::kAuxReal2, std::bit_cast<uint64_t>(1e39), "EOverflow"},
      {cf::kAuxReal2, std::bit_cast<uint64_t>(-1.8e38), "EOverflow"},
      {cf::kJulianDay, kSignallingNan, "EInvalidOp"},
      {cf::kJulianDay, kQuietNan | (uint64_t{1} << 63), "EOverflow"},
      {CuspOffset(4), std::bit_cast<uint64_t>(kInfinity), "EOverflow"},
      {PointValueBOffset(5), kSignallingNan, "EInvalidOp"},
      {PointValueCOffset(13), kQuietNan, "EOverflow"},
      {PointLongitudeOffset(21), kSignallingNan, "EInvalidOp"},
      {PointLongitudeOffset(21), std::bit_cast<uint64_t>(1.8e38), "EOverflow"},
      {cf::kAuxReal1, 0x7FF4000000000000, "EInvalidOp"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FailureOf(FullChart(0).DoubleBits(c.offset, c.bits)), c.failure)
        << "offset " << c.offset << ", bits " << std::hex << c.bits;
  }
}

// Each case pairs two faults of different classes, so the class reported shows which one came
// first. Together they give the order: aux reals 2 and 4, the codes, the Julian day, the cusps,
// the longitudes, each point's B-value before its C-value, the chart-type slots, then C-values 12
// and 13.
TEST_F(ConvertChartTest, FirstFaultInStepOrderIsReported) {
  const struct {
    const char* what;
    ChartBuilder chart;
    const char* failure;
  } kCases[] = {
      {"auxReal2 before chartType", FullChart(40000).AuxReal(2, 1e39), "EOverflow"},
      {"chartType before julianDay", FullChart(40000).DoubleBits(cf::kJulianDay, kQuietNan),
       "ERangeError"},
      {"auxReal4 before julianDay",
       FullChart(0).DoubleBits(cf::kAuxReal4, kQuietNan).DoubleBits(cf::kJulianDay, kSignallingNan),
       "EOverflow"},
      {"julianDay before the cusps",
       FullChart(0).DoubleBits(cf::kJulianDay, kSignallingNan).Cusp(1, kInfinity), "EInvalidOp"},
      {"cusps before the longitudes",
       FullChart(0).Cusp(6, kInfinity).DoubleBits(PointLongitudeOffset(1), kSignallingNan),
       "EOverflow"},
      {"valuesC point 2 before valuesB point 3",
       FullChart(0)
           .DoubleBits(PointValueBOffset(3), kQuietNan)
           .DoubleBits(PointValueCOffset(2), kSignallingNan),
       "EInvalidOp"},
      {"valuesB point 2 before valuesC point 2",
       FullChart(0)
           .DoubleBits(PointValueBOffset(2), kQuietNan)
           .DoubleBits(PointValueCOffset(2), kSignallingNan),
       "EOverflow"},
      {"the chartType branch before valuesC points 12 and 13",
       FullChart(0)
           .DoubleBits(PointLongitudeOffset(21), kSignallingNan)
           .DoubleBits(PointValueCOffset(12), kQuietNan),
       "EInvalidOp"},
      {"valuesC point 12 before point 13",
       FullChart(0)
           .DoubleBits(PointValueCOffset(12), kQuietNan)
           .DoubleBits(PointValueCOffset(13), kSignallingNan),
       "EOverflow"},
  };
  for (const auto& c : kCases) EXPECT_EQ(FailureOf(c.chart), c.failure) << c.what;
}

TEST_F(ConvertChartTest, HouseSystemThenChartTypeThenChartVariantAreChecked) {
  // What the failed chart left in the record shows which check failed.
  const struct {
    int32_t houseSystem, chartType, chartVariant;
    const char* stored;  // houseSystem, chartType, chartVariant fields
  } kCases[] = {
      {40000, 40000, 40000, "EE EE EE EE EE EE"},
      {7, 40000, 40000, "07 00 EE EE EE EE"},
      {7, 9, 40000, "07 00 09 00 EE EE"},
  };
  // Fields written before the failing check hold their new values and later ones keep 0xEE. So the
  // house system is checked and stored first, then the chart type, then the variant, while aux
  // real 4 is written before all three and the Julian day after.
  for (const auto& c : kCases) {
    target.bytes.fill(0xEE);
    EXPECT_THROW(Convert(FullChart(c.chartType, c.houseSystem).ChartVariant(c.chartVariant)),
                 ERangeError);
    EXPECT_EQ(Bytes(af::kHouseSystem, 2) + " " + Bytes(af::kChartType, 2) + " " +
                  Bytes(af::kChartVariant, 2),
              c.stored);
    EXPECT_EQ(Value(af::kAuxReal4), 1004.5) << "written before the checks";
    EXPECT_EQ(RealHex(af::kJulianDay), "EE EE EE EE EE EE") << "written after the checks";
  }
}

TEST_F(ConvertChartTest, UnusedBytesDoNotChangeTheRecord) {
  // Sources that only some charts read are unused in the others.
  for (int32_t chartType : {0, kFromValues}) {
    for (int32_t houseSystem : {0, kCusp4OppositeMidheaven}) {
      SCOPED_TRACE("chartType " + std::to_string(chartType) + ", houseSystem " +
                   std::to_string(houseSystem));
      // Besides 0xFF in every unused range, noisy puts signalling NaNs in each double this type
      // and house system never read: cusps 7 to 12, the listed longitudes and B-values, and
      // C-values 14 to 30. Any read of them would throw or change the record.
      const ChartBuilder plain = FullChart(chartType, houseSystem);
      ChartBuilder noisy = plain;
      noisy.Fill(cf::kUnused1, cf::kAuxReal1 - cf::kUnused1, 0xFF)
          .Fill(cf::kUnused2, cf::kJulianDay - cf::kUnused2, 0xFF)
          .Fill(cf::kUnused3, cf::kAuxReal3 - cf::kUnused3, 0xFF)
          .Fill(cf::kUnused4, cf::kAuxReal6 - cf::kUnused4, 0xFF)
          .Fill(cf::kUnused5, kChartRecordSize - cf::kUnused5, 0xFF)
          .Flag(6, 0xFF)
          .Flag(5, 0xFF)  // read only when flag4 is on
          .AuxInteger(-777);
      for (size_t n = 7; n <= 12; ++n) noisy.DoubleBits(CuspOffset(n), kSignallingNan);
      std::vector<size_t> longitudes = {14, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30};
      std::vector<size_t> valuesB = {14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
      // Point 18 is unread unless house system 4 derives cusp 4 from it.
      if (houseSystem != kCusp4OppositeMidheaven) longitudes.push_back(kMidheaven);
      // Type 12 leaves the longitudes that other types use for extra slots, and aux reals 5 and 6,
      // unread; other types leave longitude 15 and B-values 15 and 16 unread.
      if (chartType == kFromValues) {
        longitudes.insert(longitudes.end(), {16, kAscendant, 21, 22});
        noisy.DoubleBits(cf::kAuxReal5, kSignallingNan).DoubleBits(cf::kAuxReal6, kSignallingNan);
      } else {
        longitudes.push_back(15);
        valuesB.insert(valuesB.end(), {15, 16});
      }
      for (size_t n : longitudes) noisy.DoubleBits(PointLongitudeOffset(n), kSignallingNan);
      for (size_t n : valuesB) noisy.DoubleBits(PointValueBOffset(n), kSignallingNan);
      for (size_t n = 14; n <= 30; ++n) noisy.DoubleBits(PointValueCOffset(n), kSignallingNan);
      AutoRecord expected;
      // Expected is converted from the plain chart into a fresh record and target is reset, so
      // both conversions start from the same bytes.
      ConvertChart(plain.Build(), expected);
      target = AutoRecord();
      ASSERT_NO_THROW(Convert(noisy));
      EXPECT_TRUE(SameBytes(target.bytes, expected.bytes));
    }
  }
}

// SetFlagBit sets or clears one bit of an int16: bit 9 on 1 gives 513, clearing bit 9 in -1 gives
// -513, and setting bit 15 of -5 keeps -5, since a negative value already has it.
TEST(SetFlagBitTest, SetsOrClearsOneBitWithinInt16) {
  const struct {
    int16_t field;
    uint8_t bit;
    bool on;
    int16_t result;
  } kCases[] = {
      {0, 9, true, 512},  {1, 9, true, 513},          {512, 9, true, 512}, {512, 9, false, 0},
      {1, 9, false, 1},   {-1, 9, false, -513},       {0, 0, true, 1},     {0, 14, true, 16384},
      {-5, 15, true, -5}, {-32768, 15, true, -32768},
  };
  for (const auto& c : kCases) {
    int16_t field = c.field;
    SetFlagBit(field, c.bit, c.on);
    EXPECT_EQ(field, c.result) << c.field << " bit " << int{c.bit} << " " << c.on;
  }
}

// The result is taken on the value widened with its sign: bit 15 set in 0 gives 32768, cleared in
// -1 gives -32769, and bit 16 gives 65537 or -65537. Any of these raises ERangeError.
TEST(SetFlagBitTest, ResultOutsideInt16IsARangeErrorAndKeepsTheField) {
  const struct {
    int16_t field;
    uint8_t bit;
    bool on;
  } kCases[] = {
      {0, 15, true},   {1, 16, true},   {0, 31, true},   {100, 20, true},
      {-1, 15, false}, {-1, 16, false}, {-1, 31, false},
  };
  for (const auto& c : kCases) {
    int16_t field = c.field;
    EXPECT_THROW(SetFlagBit(field, c.bit, c.on), ERangeError)
        << c.field << " bit " << int{c.bit} << " " << c.on;
    // The throw leaves the field holding its old value.
    EXPECT_EQ(field, c.field);
  }
}

}  // namespace
}  // namespace chart2auto
