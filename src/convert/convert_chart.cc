#include "convert/convert_chart.h"

#include <array>
#include <bit>
#include <cstring>

#include "convert/date_text.h"
#include "convert/normalize_degrees.h"
#include "convert/oem_text.h"
#include "driver/failure.h"

namespace chart2auto {
namespace {

namespace cf = chart_field;
namespace af = auto_field;

// Fixed six-byte patterns of the coded values.
constexpr Real6 kReal6Zero = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr Real6 kReal6Of8888 = {0x8E, 0x00, 0x00, 0x00, 0xE0, 0x0A};
constexpr Real6 kReal6Near150_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x16};
constexpr Real6 kReal6Near250_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x7A};

// The offset added to the extra points before they are stored.
constexpr long double kExtraPointOffset = 400.0L;

bool IsSignallingNan(uint64_t bits) {
  constexpr uint64_t kExponent = 0x7FF0000000000000;
  constexpr uint64_t kQuietBit = 0x0008000000000000;
  constexpr uint64_t kPayload = 0x000FFFFFFFFFFFFF;
  return (bits & kExponent) == kExponent && (bits & kPayload) != 0 && (bits & kQuietBit) == 0;
}

// The conversion of one chart, as steps over the chart and the target.
class ChartConversion {
 public:
  ChartConversion(const ChartRecord& chart, AutoRecord& target) : chart_(chart), target_(target) {}

  void Run();

 private:
  // A chart double widened to extended precision; loading a signalling NaN
  // is an invalid operation.
  long double Load(size_t chartOffset) const {
    const uint64_t bits = chart_.DoubleBits(chartOffset);
    if (IsSignallingNan(bits)) RaiseFailure<EInvalidOp>();
    return std::bit_cast<double>(bits);
  }
  void Encode(size_t targetOffset, long double value) {
    ToReal6(value, target_.Real(targetOffset));
  }
  void EncodeFrom(size_t targetOffset, size_t chartOffset) {
    Encode(targetOffset, Load(chartOffset));
  }
  void Set(size_t targetOffset, const Real6& pattern) {
    std::memcpy(target_.Real(targetOffset).data(), pattern.data(), kReal6Size);
  }
  // Decodes the slot, adds addend in extended precision and encodes the sum.
  void AddTo(size_t targetOffset, long double addend) {
    Encode(targetOffset, FromReal6(target_.Real(targetOffset)) + addend);
  }
  void Narrow(size_t targetOffset, size_t chartOffset) {
    target_.SetInt16(targetOffset, CheckedInt16(chart_.Int32(chartOffset)));
  }
  void MoveText(size_t targetOffset, size_t capacity, size_t chartOffset, bool trim);
  void CopyPlainText(size_t targetOffset, size_t capacity, size_t chartOffset) {
    CopyText(target_.Text(targetOffset, capacity), chart_.Text(chartOffset),
             static_cast<uint8_t>(capacity));
  }

  void ConvertTexts();
  void ConvertCuspsAndPoints();
  void ConvertByChartType();
  void ConvertOptionCode();
  void ConvertMarkerCode();

  const ChartRecord& chart_;
  AutoRecord& target_;
};

void ChartConversion::Run() {
  EncodeFrom(af::kAuxReal2, cf::kAuxReal2);
  EncodeFrom(af::kAuxReal3, cf::kAuxReal3);
  EncodeFrom(af::kAuxReal4, cf::kAuxReal4);
  Narrow(af::kHouseSystem, cf::kHouseSystem);
  Narrow(af::kChartType, cf::kChartType);
  Narrow(af::kChartVariant, cf::kChartVariant);
  EncodeFrom(af::kJulianDay, cf::kJulianDay);
  ConvertTexts();
  ConvertCuspsAndPoints();
  ConvertByChartType();
  EncodeFrom(SlotOffset(af::kValuesC, 11), PointValueCOffset(12));
  EncodeFrom(SlotOffset(af::kValuesC, 2), PointValueCOffset(13));
  ConvertOptionCode();
  if (chart_.chartType() == 15 && (chart_.chartVariant() & 0xFF) == 1) {
    int16_t variant = target_.Int16(af::kChartVariant);
    SetFlagBit(variant, 9, true);
    target_.SetInt16(af::kChartVariant, variant);
  }
  EncodeFrom(af::kAuxReal1, cf::kAuxReal1);
  ConvertMarkerCode();
}

// Name, place and note: transcoded to the OEM code page; place and note
// trimmed; then cut to the field's capacity.
void ChartConversion::MoveText(size_t targetOffset, size_t capacity, size_t chartOffset,
                               bool trim) {
  std::array<uint8_t, 255> oem;
  ByteSpan text(oem.data(), ToOemText(CountedToString(chart_.Text(chartOffset)), oem));
  if (trim) text = TrimText(text);
  // Straight into the field: a working text of 255 first would cut nothing
  // more, as no field holds more than 80.
  StringToCounted(target_.Text(targetOffset, capacity), text, static_cast<uint8_t>(capacity));
}

void ChartConversion::ConvertTexts() {
  MoveText(af::kName, af::kNameCapacity, cf::kName, false);
  RewriteDateText(chart_.Text(cf::kDateText), chart_.Double(cf::kJulianDay),
                  target_.Text(af::kDateText, af::kDateTextCapacity));
  CopyPlainText(af::kTimeText, af::kTimeTextCapacity, cf::kTimeText);
  CopyPlainText(af::kZoneText, af::kZoneTextCapacity, cf::kZoneText);
  CopyPlainText(af::kLongitudeText, af::kLongitudeTextCapacity, cf::kLongitudeText);
  target_.bytes[af::kLongitudeSide] = chart_.Byte(cf::kLongitudeSide);
  CopyPlainText(af::kLatitudeText, af::kLatitudeTextCapacity, cf::kLatitudeText);
  target_.bytes[af::kLatitudeSide] = chart_.Byte(cf::kLatitudeSide);
  MoveText(af::kPlaceText, af::kPlaceTextCapacity, cf::kPlaceText, true);
  MoveText(af::kNoteText, af::kNoteTextCapacity, cf::kNoteText, true);
}

void ChartConversion::ConvertCuspsAndPoints() {
  for (size_t k = 1; k <= af::kCuspSlots; ++k) {
    EncodeFrom(SlotOffset(af::kCusps, k), CuspOffset(k));
  }
  // House system 4 derives cusp 4 as the point opposite the midheaven.
  if (chart_.houseSystem() == 4) {
    const double opposite = static_cast<double>(Load(PointLongitudeOffset(18)) + 180.0L);
    Encode(SlotOffset(af::kCusps, 4), NormalizeDegrees(opposite));
  }
  for (size_t k = 1; k <= af::kLongitudeSlots; ++k) {
    EncodeFrom(SlotOffset(af::kLongitudes, k), PointLongitudeOffset(k));
  }
  for (size_t k = 1; k <= af::kValuesBSlots; ++k) {
    EncodeFrom(SlotOffset(af::kValuesB, k), PointValueBOffset(k));
    EncodeFrom(SlotOffset(af::kValuesC, k), PointValueCOffset(k));
  }
}

void ChartConversion::ConvertByChartType() {
  auto extra = [](size_t k) { return SlotOffset(af::kExtraPoints, k); };
  if (chart_.chartType() == 12) {
    EncodeFrom(extra(1), PointValueBOffset(16));
    Encode(extra(2), Load(PointValueBOffset(12)) + kExtraPointOffset);
    Encode(extra(3), Load(PointValueBOffset(13)) + kExtraPointOffset);
    Set(extra(4), kReal6Zero);  // nothing of an earlier chart may leak in here
    EncodeFrom(extra(5), PointLongitudeOffset(15));
    Encode(extra(6), Load(PointValueBOffset(15)) + kExtraPointOffset);
    return;
  }
  EncodeFrom(SlotOffset(af::kValuesB, 11), PointValueBOffset(12));
  EncodeFrom(SlotOffset(af::kValuesB, 1), PointValueBOffset(13));
  EncodeFrom(extra(1), cf::kAuxReal5);
  Encode(extra(2), Load(PointLongitudeOffset(21)) + kExtraPointOffset);
  Encode(extra(3), Load(PointLongitudeOffset(22)) + kExtraPointOffset);
  Encode(extra(4), Load(PointLongitudeOffset(16)) + kExtraPointOffset);
  EncodeFrom(extra(5), cf::kAuxReal6);
  Encode(extra(6), Load(PointLongitudeOffset(17)) + kExtraPointOffset);
}

// Slot 1 of valuesC: 8888 unless flag1, plus 1000.1 unless flag2, plus
// 0.33333 with flag3, each sum rounded to a six-byte real.
void ChartConversion::ConvertOptionCode() {
  const size_t slot = SlotOffset(af::kValuesC, 1);
  Set(slot, kReal6Zero);
  if (!chart_.Flag(cf::kFlag1)) Set(slot, kReal6Of8888);
  if (!chart_.Flag(cf::kFlag2)) AddTo(slot, 1000.1L);
  if (chart_.Flag(cf::kFlag3)) AddTo(slot, 0.33333L);
}

// 0 without flag4; otherwise about 150.1 (250.1 with flag5) plus auxInteger / 100.
void ChartConversion::ConvertMarkerCode() {
  if (!chart_.Flag(cf::kFlag4)) {
    Set(af::kMarkerCode, kReal6Zero);
    return;
  }
  Set(af::kMarkerCode, chart_.Flag(cf::kFlag5) ? kReal6Near250_1 : kReal6Near150_1);
  AddTo(af::kMarkerCode, static_cast<long double>(chart_.auxInteger()) / 100.0L);
}

}  // namespace

void ConvertChart(const ChartRecord& chart, AutoRecord& target) {
  ChartConversion(chart, target).Run();
}

void SetFlagBit(int16_t& field, uint8_t bit, bool on) {
  const auto mask = static_cast<int32_t>(uint32_t{1} << (bit & 31));
  field = CheckedInt16(int32_t{field} | mask);
  if (!on) field = CheckedInt16(int32_t{field} ^ mask);
}

}  // namespace chart2auto
