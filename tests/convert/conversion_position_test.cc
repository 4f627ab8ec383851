// The conversion's position, as autodump --check reads it: the record is the
// same with or without it, and after a failure it names the failing field.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include "base/failure.h"
#include "convert/convert_chart.h"
#include "convert/prepare_chart.h"
#include "support/chart_builder.h"
#include "support/sample_files.h"

namespace chart2auto {
namespace {

namespace af = auto_field;
namespace cf = chart_field;

// All exponent bits set, the quiet bit clear and a non-zero fraction: a signalling NaN in IEEE 754
// terms, put into a double by its bits.
constexpr uint64_t kSignallingNan = 0x7FF0000000000001;
constexpr double kTooLarge = 1e39;  // beyond the six-byte real's 1.7e38

// Charts 1 to 31 of the sample file are each prepared once and converted twice into separate
// records, once without a position and once with one; the record at offset zero is skipped. Equal
// bytes show that following the position changes nothing the conversion writes.
TEST(ConversionPositionTest, RecordIsTheSameWithOrWithoutIt) {
  const std::vector<uint8_t> sample = ReadFileBytes(kSample);
  AutoRecord plain;
  AutoRecord observed;
  // One position serves every chart, so at the end it holds what chart 31's conversion left in it.
  ConversionPosition position;
  for (size_t k = 1; k <= 31; ++k) {
    ChartRecord chart;
    std::copy_n(sample.begin() + static_cast<long>(k * kChartRecordSize), kChartRecordSize,
                chart.bytes.begin());
    PrepareChart(chart);
    ConvertChart(chart, plain);
    ConvertChart(chart, observed, &position);
    ASSERT_EQ(plain.bytes, observed.bytes) << "chart " << k;
  }
  // After a whole conversion the position stands at its last field.
  EXPECT_EQ(position.step, ConversionStep::kMarkerCode);
  EXPECT_EQ(position.autoOffset, af::kMarkerCode);
}

// Each case builds a chart with a single fault, so the position the throw leaves can only be that
// of the faulty field: the step, and the offsets in both records.
TEST(ConversionPositionTest, NamesTheFieldThatFailed) {
  using Step = ConversionStep;
  const struct {
    const char* fault;
    std::function<void(ChartBuilder&)> make;
    Step step;
    size_t autoOffset;
    size_t chartOffset;
  } kCases[] = {
      {"auxReal2 too large", [](ChartBuilder& c) { c.AuxReal(2, kTooLarge); }, Step::kAuxReals,
       af::kAuxReal2, cf::kAuxReal2},
      {"chartVariant out of int16", [](ChartBuilder& c) { c.ChartVariant(40000); }, Step::kCodes,
       af::kChartVariant, cf::kChartVariant},
      {"julianDay infinite",
       [](ChartBuilder& c) { c.JulianDay(std::numeric_limits<double>::infinity()); },
       Step::kJulianDay, af::kJulianDay, cf::kJulianDay},
      {"cusp 6 too large", [](ChartBuilder& c) { c.Cusp(6, -kTooLarge); }, Step::kCusps,
       SlotOffset(af::kCusps, 6), CuspOffset(6)},
      {"midheaven not a number",
       [](ChartBuilder& c) {
         // The midheaven is read only under this house system, where it takes cusp slot 4's place,
         // so the NaN needs this house system to be reached at all.
         c.HouseSystem(house_system::kCusp4OppositeMidheaven)
             .Midheaven(std::numeric_limits<double>::quiet_NaN());
       },
       Step::kOppositeMidheaven, SlotOffset(af::kCusps, 4),
       PointLongitudeOffset(chart_point::kMidheaven)},
      {"signalling NaN in valueC 7",
       [](ChartBuilder& c) { c.DoubleBits(PointValueCOffset(7), kSignallingNan); },
       Step::kPointValues, SlotOffset(af::kValuesC, 7), PointValueCOffset(7)},
      {"point 22 too large", [](ChartBuilder& c) { c.PointLongitude(22, kTooLarge); },
       Step::kChartTypeSlots, SlotOffset(af::kExtraPoints, 3), PointLongitudeOffset(22)},
      {"extra points from values, valueB 13 signalling",
       [](ChartBuilder& c) {
         // Under this chart type B-value 13 feeds extra slot 3, the slot that longitude 22 feeds
         // under the other types, so both cases share the step and the target offset.
         c.ChartType(chart_type::kExtraPointsFromValues)
             .DoubleBits(PointValueBOffset(13), kSignallingNan);
       },
       Step::kChartTypeSlots, SlotOffset(af::kExtraPoints, 3), PointValueBOffset(13)},
      {"valueC 12 too large", [](ChartBuilder& c) { c.PointValueC(12, kTooLarge); },
       Step::kLateValuesC, SlotOffset(af::kValuesC, 11), PointValueCOffset(12)},
      {"auxReal1 infinite",
       [](ChartBuilder& c) { c.AuxReal(1, -std::numeric_limits<double>::infinity()); },
       Step::kAuxReal1, af::kAuxReal1, cf::kAuxReal1},
  };
  // A fresh builder and position for each case keep one case's state out of the next.
  for (const auto& c : kCases) {
    ChartBuilder builder;
    c.make(builder);
    ChartRecord chart = builder.Build();
    PrepareChart(chart);
    AutoRecord target;
    ConversionPosition position;
    EXPECT_THROW(ConvertChart(chart, target, &position), Exception) << c.fault;
    EXPECT_EQ(position.step, c.step) << c.fault;
    EXPECT_EQ(position.autoOffset, c.autoOffset) << c.fault;
    EXPECT_EQ(position.chartOffset, c.chartOffset) << c.fault;
  }
}

}  // namespace
}  // namespace chart2auto
