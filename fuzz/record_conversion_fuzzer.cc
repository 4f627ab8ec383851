// Any bytes as a chart, prepared and converted over a target record that
// holds any bytes from earlier charts. The conversion either completes with a
// well-formed target or fails with one of its own failure classes.
//
// Input: the target's 484 earlier bytes, then the chart's 1304 bytes.

#include <cstddef>
#include <cstdint>

#include "base/failure.h"
#include "convert/convert_chart.h"
#include "convert/prepare_chart.h"
#include "fuzz_check.h"
#include "records/auto_record.h"
#include "records/chart_codes.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

namespace af = auto_field;

struct TextFieldSpan {
  size_t offset;
  size_t capacity;
};

// Every counted text of the target except the date text.
constexpr TextFieldSpan kCarriedTexts[] = {
    {af::kName, af::kNameCapacity},
    {af::kTimeText, af::kTimeTextCapacity},
    {af::kZoneText, af::kZoneTextCapacity},
    {af::kLongitudeText, af::kLongitudeTextCapacity},
    {af::kLatitudeText, af::kLatitudeTextCapacity},
    {af::kPlaceText, af::kPlaceTextCapacity},
    {af::kNoteText, af::kNoteTextCapacity},
};

bool FitsInt16(int32_t value) {
  return value >= INT16_MIN && value <= INT16_MAX;
}

bool CodesFitInt16(const ChartRecord& chart) {
  return FitsInt16(chart.houseSystem()) && FitsInt16(chart.chartType()) &&
         FitsInt16(chart.chartVariant());
}

void CheckDateText(const AutoRecord& target) {
  Require(target.bytes[af::kDateText] == af::kDateTextCapacity, "date text of 8 characters");
  for (size_t i = 1; i <= af::kDateTextCapacity; ++i) {
    const uint8_t c = target.bytes[af::kDateText + i];
    Require(c == '-' || (c >= '0' && c <= '9'), "date text of digits and dashes");
  }
}

// Each text fits its field, and the bytes after it are the earlier chart's.
void CheckCarriedTexts(const AutoRecord& before, const AutoRecord& after) {
  for (const TextFieldSpan& text : kCarriedTexts) {
    const size_t length = after.bytes[text.offset];
    Require(length <= text.capacity, "text within its capacity");
    for (size_t i = text.offset + 1 + length; i <= text.offset + text.capacity; ++i) {
      Require(after.bytes[i] == before.bytes[i], "bytes after a text carry over");
    }
  }
}

void CheckCodes(const ChartRecord& chart, const AutoRecord& target) {
  int32_t variant = chart.chartVariant();
  if (chart.chartType() == chart_type::kVariantFlagged &&
      (variant & 0xFF) == chart_type::kFlaggedVariant) {
    variant |= 1 << chart_type::kVariantFlagBit;
  }
  Require(target.Int16(af::kHouseSystem) == chart.houseSystem(), "houseSystem narrowed");
  Require(target.Int16(af::kChartType) == chart.chartType(), "chartType narrowed");
  Require(target.Int16(af::kChartVariant) == variant, "chartVariant narrowed, bit 9 rule");
}

}  // namespace
}  // namespace chart2auto

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace chart2auto;
  FuzzInput input(data, size);
  AutoRecord target;
  ChartRecord chart;
  input.Fill(target.bytes);
  input.Fill(chart.bytes);
  const AutoRecord before = target;

  PrepareChart(chart);
  try {
    ConvertChart(chart, target);
  } catch (const ERangeError&) {
    Require(!CodesFitInt16(chart), "range error only for a code outside int16");
    return 0;
  } catch (const EOverflow&) {
    return 0;
  } catch (const EInvalidOp&) {
    return 0;
  }
  Require(CodesFitInt16(chart), "a code outside int16 fails the conversion");
  CheckDateText(target);
  CheckCarriedTexts(before, target);
  CheckCodes(chart, target);
  return 0;
}
