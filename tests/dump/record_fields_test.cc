/*
 * Checks that FieldNameAt, over the field list FieldsOf gives for the auto or chart layout, names
 * the field holding a byte offset. An array slot is written with its index, as in "cusps[1]", and
 * an offset equal to the auto record's size names "?".
 */
#include "dump/fields/record_fields.h"

#include <gtest/gtest.h>

#include "dump/fields/dump_layout.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

TEST(RecordFieldsTest, NamesTheFieldAndSlotOfAnOffset) {
  const struct {
    bool chart;
    size_t offset;
    const char* name;
  } kCases[] = {
      {false, auto_field::kName, "name"},
      {false, auto_field::kName + 20, "name"},  // the last character byte
      {false, auto_field::kLatitudeSide, "latitudeSide"},
      {false, SlotOffset(auto_field::kCusps, 1), "cusps[1]"},
      {false, SlotOffset(auto_field::kCusps, 1) + 5, "cusps[1]"},
      {false, SlotOffset(auto_field::kCusps, 6), "cusps[6]"},
      {false, SlotOffset(auto_field::kValuesC, 11), "valuesC[11]"},
      {false, auto_field::kJulianDay, "julianDay"},
      {false, auto_field::kChartVariant + 1, "chartVariant"},
      {false, kAutoRecordSize - 1, "noteText"},
      {false, kAutoRecordSize, "?"},
      {true, CuspOffset(12), "cusps[12]"},
      {true, PointLongitudeOffset(18), "pointLongitude[18]"},
      {true, PointValueBOffset(1), "pointValueB[1]"},
      {true, PointValueCOffset(30) + 7, "pointValueC[30]"},
      {true, chart_field::kAuxReal2, "auxReal2"},
      {true, chart_field::kFlag6, "flag6"},
      {true, chart_field::kNoteText + 85, "noteText"},
      {true, chart_field::kUnused5 + 121, "unused5"},
  };
  // Offsets inside a field, such as kName + 20 or a slot plus 5, name the field or slot they fall
  // in, and kAutoRecordSize - 1 falls in noteText.
  for (const auto& c : kCases) {
    EXPECT_EQ(FieldNameAt(FieldsOf(c.chart ? RecordLayout::kChart : RecordLayout::kAuto), c.offset),
              c.name)
        << (c.chart ? "chart " : "auto ") << c.offset;
  }
}

}  // namespace
}  // namespace chart2auto
