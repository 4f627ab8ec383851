/*
 * Converts a prepared chart record into an AUTO.DAT record by running a fixed sequence of steps
 * over chart_ and target_, both inherited from FieldWriter. Enter and At mark where the conversion
 * stands before a field is written, so an optional ConversionPosition names the failing field.
 * Fields are written strictly in Run's order. A throw therefore leaves the earlier fields
 * converted and the later ones as an earlier chart left them.
 */
#include "convert/convert_chart.h"

#include <span>

#include "base/failure.h"
#include "convert/date_text.h"
#include "convert/field_writer.h"
#include "convert/normalize_degrees.h"
#include "convert/slot_sources.h"
#include "records/chart_codes.h"
#include "records/extended80.h"

namespace chart2auto {
namespace {

namespace cf = chart_field;
namespace af = auto_field;

// Fixed six-byte patterns of the coded values.
constexpr Real6 kReal6Of8888 = {0x8E, 0x00, 0x00, 0x00, 0xE0, 0x0A};
constexpr Real6 kReal6Near150_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x16};
constexpr Real6 kReal6Near250_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x7A};

// The addends of the sums as 80-bit images: 180 and 100 exactly, 1000.1 and
// 0.33333 the nearest values with a 64-bit significand.
constexpr Extended80 kHalfTurn = Extended80::FromImage(0x4006, 0xB400000000000000);
constexpr Extended80 kHundred = Extended80::FromImage(0x4005, 0xC800000000000000);
constexpr Extended80 kNear1000_1 = Extended80::FromImage(0x4008, 0xFA06666666666666);
constexpr Extended80 kNear0_33333 = Extended80::FromImage(0x3FFD, 0xAAAA3AD18D25EDD0);

// The conversion of one chart, as steps over the chart and the target.
class ChartConversion : private FieldWriter {
 public:
  using FieldWriter::FieldWriter;

  void Run();

 private:
  void ConvertSlots(std::span<const SlotSource> slots);

  void ConvertTexts();
  void ConvertCuspsAndPoints();
  void ConvertVariantFlag();
  void ConvertOptionCode();
  void ConvertMarkerCode();
};

// The order of the calls also decides which failure is thrown when several fields are bad.
// kOppositeMidheaven and kVariantFlag are entered only when their conditions hold, so a position
// may skip them.
void ChartConversion::Run() {
  Enter(ConversionStep::kAuxReals);
  EncodeFrom(af::kAuxReal2, cf::kAuxReal2);
  EncodeFrom(af::kAuxReal3, cf::kAuxReal3);
  EncodeFrom(af::kAuxReal4, cf::kAuxReal4);
  Enter(ConversionStep::kCodes);
  // The codes are narrowed before julianDay, the texts and the cusps are written. A code outside
  // int16 therefore throws with only the aux reals, and any earlier code, already written.
  Narrow(af::kHouseSystem, cf::kHouseSystem);
  Narrow(af::kChartType, cf::kChartType);
  Narrow(af::kChartVariant, cf::kChartVariant);
  Enter(ConversionStep::kJulianDay);
  EncodeFrom(af::kJulianDay, cf::kJulianDay);
  ConvertTexts();
  ConvertCuspsAndPoints();
  Enter(ConversionStep::kChartTypeSlots);
  // chartType picks the slot table: kExtraPointsFromValues draws the extra points from the chart's
  // values, and any other type draws them from longitudes.
  ConvertSlots(chart_.chartType() == chart_type::kExtraPointsFromValues
                   ? std::span<const SlotSource>(slot_sources::kFromValues)
                   : std::span<const SlotSource>(slot_sources::kFromLongitudes));
  Enter(ConversionStep::kLateValuesC);
  ConvertSlots(slot_sources::kLateValuesC);
  Enter(ConversionStep::kOptionCode);
  ConvertOptionCode();
  // The flag is set after the codes step because it reads back the chartVariant already narrowed
  // into the target and ORs its bit into it.
  ConvertVariantFlag();
  Enter(ConversionStep::kAuxReal1);
  EncodeFrom(af::kAuxReal1, cf::kAuxReal1);
  Enter(ConversionStep::kMarkerCode);
  ConvertMarkerCode();
}

void ChartConversion::ConvertTexts() {
  Enter(ConversionStep::kName);
  MoveText(af::kName, af::kNameCapacity, cf::kName, false);
  Enter(ConversionStep::kDateText);
  At(af::kDateText, cf::kDateText);
  // The target's date text is rebuilt from both the chart's date text and its julianDay, not
  // copied.
  RewriteDateText(chart_.Text(cf::kDateText), chart_.Double(cf::kJulianDay),
                  target_.Text(af::kDateText, af::kDateTextCapacity));
  Enter(ConversionStep::kPlainTexts);
  CopyPlainText(af::kTimeText, af::kTimeTextCapacity, cf::kTimeText);
  CopyPlainText(af::kZoneText, af::kZoneTextCapacity, cf::kZoneText);
  CopyPlainText(af::kLongitudeText, af::kLongitudeTextCapacity, cf::kLongitudeText);
  At(af::kLongitudeSide, cf::kLongitudeSide);
  // The side bytes are copied unchanged, with no transcoding.
  target_.bytes[af::kLongitudeSide] = chart_.Byte(cf::kLongitudeSide);
  CopyPlainText(af::kLatitudeText, af::kLatitudeTextCapacity, cf::kLatitudeText);
  At(af::kLatitudeSide, cf::kLatitudeSide);
  target_.bytes[af::kLatitudeSide] = chart_.Byte(cf::kLatitudeSide);
  Enter(ConversionStep::kPlaceText);
  // Place and note pass true where name passed false, matching the steps that are listed as
  // trimmed.
  MoveText(af::kPlaceText, af::kPlaceTextCapacity, cf::kPlaceText, true);
  Enter(ConversionStep::kNoteText);
  MoveText(af::kNoteText, af::kNoteTextCapacity, cf::kNoteText, true);
}

void ChartConversion::ConvertCuspsAndPoints() {
  Enter(ConversionStep::kCusps);
  for (size_t k = 1; k <= af::kCuspSlots; ++k) {
    EncodeFrom(SlotOffset(af::kCusps, k), CuspOffset(k));
  }
  // The loop above has already encoded this cusp from the chart. Only this house system overwrites
  // it afterwards, so here the derived value wins.
  if (chart_.houseSystem() == house_system::kCusp4OppositeMidheaven) {
    Enter(ConversionStep::kOppositeMidheaven);
    const size_t midheaven = PointLongitudeOffset(chart_point::kMidheaven);
    const size_t cusp = SlotOffset(af::kCusps, house_system::kOppositeMidheavenCusp);
    At(cusp, midheaven);
    // The sum is formed in 80-bit precision and then rounded to double; for example, a midheaven
    // of 270 sums to 450 before NormalizeDegrees.
    const double opposite = (Extended80::FromDouble(Load(midheaven)) + kHalfTurn).ToDouble();
    Encode(cusp, NormalizeDegrees(opposite));
  }
  Enter(ConversionStep::kLongitudes);
  for (size_t k = 1; k <= af::kLongitudeSlots; ++k) {
    EncodeFrom(SlotOffset(af::kLongitudes, k), PointLongitudeOffset(k));
  }
  Enter(ConversionStep::kPointValues);
  // valuesB and valuesC are filled interleaved, so a failure on valuesC k leaves valuesB k+1
  // onward unwritten.
  for (size_t k = 1; k <= af::kValuesBSlots; ++k) {
    EncodeFrom(SlotOffset(af::kValuesB, k), PointValueBOffset(k));
    EncodeFrom(SlotOffset(af::kValuesC, k), PointValueCOffset(k));
  }
}

void ChartConversion::ConvertSlots(std::span<const SlotSource> slots) {
  for (const SlotSource& slot : slots) {
    // A slot with no chart field gets the zero pattern, and its position marks no source. A
    // shifted slot adds kExtraPointShift to the chart value.
    if (slot.chartOffset == kNoChartField) {
      At(slot.autoOffset, kNoChartField);
      Set(slot.autoOffset, kReal6Zero);
    } else if (slot.shifted) {
      EncodeSum(slot.autoOffset, slot.chartOffset, kExtraPointShift);
    } else {
      EncodeFrom(slot.autoOffset, slot.chartOffset);
    }
  }
}

void ChartConversion::ConvertVariantFlag() {
  // The bit is set only for chartType kVariantFlagged whose chartVariant has kFlaggedVariant in
  // its low 8 bits; for example, a variant of 0x1203 is tested as 0x03.
  if (chart_.chartType() != chart_type::kVariantFlagged ||
      (chart_.chartVariant() & 0xFF) != chart_type::kFlaggedVariant) {
    return;
  }
  Enter(ConversionStep::kVariantFlag);
  At(af::kChartVariant, cf::kChartVariant);
  // SetFlagBit throws ERangeError when the result leaves int16, and in that case the target's
  // field is not rewritten.
  int16_t variant = target_.Int16(af::kChartVariant);
  SetFlagBit(variant, chart_type::kVariantFlagBit, true);
  target_.SetInt16(af::kChartVariant, variant);
}

// Slot 1 of valuesC: 8888 unless flag1, plus 1000.1 unless flag2, plus
// 0.33333 with flag3, each sum rounded to a six-byte real.
void ChartConversion::ConvertOptionCode() {
  const size_t slot = SlotOffset(af::kValuesC, 1);
  At(slot, kNoChartField);
  // Starting from zero makes the result depend on the flags alone. With none set the slot holds
  // 8888 plus about 1000.1. With flag1 and flag2 set it holds zero, plus about 0.33333 when flag3
  // is set.
  Set(slot, kReal6Zero);
  if (!chart_.Flag(cf::kFlag1)) Set(slot, kReal6Of8888);
  if (!chart_.Flag(cf::kFlag2)) AddTo(slot, kNear1000_1);
  if (chart_.Flag(cf::kFlag3)) AddTo(slot, kNear0_33333);
}

// 0 without flag4; otherwise about 150.1 (250.1 with flag5) plus auxInteger / 100.
void ChartConversion::ConvertMarkerCode() {
  // The position names auxInteger even when flag4 is clear and only zero is written.
  At(af::kMarkerCode, cf::kAuxInteger);
  if (!chart_.Flag(cf::kFlag4)) {
    Set(af::kMarkerCode, kReal6Zero);
    return;
  }
  Set(af::kMarkerCode, chart_.Flag(cf::kFlag5) ? kReal6Near250_1 : kReal6Near150_1);
  // auxInteger is divided in 80-bit precision before it is added; for example, 250 adds 2.5 to the
  // base.
  AddTo(af::kMarkerCode, Extended80::FromInt32(chart_.auxInteger()) / kHundred);
}

}  // namespace

void ConvertChart(const ChartRecord& chart, AutoRecord& target, ConversionPosition* position) {
  ChartConversion(chart, target, position).Run();
}

void SetFlagBit(int16_t& field, uint8_t bit, bool on) {
  // bit & 31 keeps the shift inside uint32. With bit 15 the mask is 32768, so ORing it into a
  // non-negative field leaves int16 and throws. A negative field already has that bit through sign
  // extension and stays unchanged.
  const auto mask = static_cast<int32_t>(uint32_t{1} << (bit & 31));
  field = CheckedInt16(int32_t{field} | mask);
  // Clearing first sets the bit and then toggles it, so each result passes through the range
  // check. For example, clearing bit 3 of 12 gives 12 | 8 = 12, then 12 ^ 8 = 4.
  if (!on) field = CheckedInt16(int32_t{field} ^ mask);
}

}  // namespace chart2auto
