#include "convert/convert_chart.h"

#include <array>
#include <bit>
#include <cstring>

#include "base/failure.h"
#include "convert/date_text.h"
#include "convert/normalize_degrees.h"
#include "convert/oem_text.h"
#include "records/extended80.h"

namespace chart2auto {
namespace {

namespace cf = chart_field;
namespace af = auto_field;

// Fixed six-byte patterns of the coded values.
constexpr Real6 kReal6Zero = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr Real6 kReal6Of8888 = {0x8E, 0x00, 0x00, 0x00, 0xE0, 0x0A};
constexpr Real6 kReal6Near150_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x16};
constexpr Real6 kReal6Near250_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x7A};

// The addends of the sums: 400 (a double), then 80-bit images, 180 and 100
// exactly, 1000.1 and 0.33333 the nearest values with a 64-bit significand.
constexpr double kExtraPointOffset = 400;
constexpr Extended80 kHalfTurn = Extended80::FromImage(0x4006, 0xB400000000000000);
constexpr Extended80 kHundred = Extended80::FromImage(0x4005, 0xC800000000000000);
constexpr Extended80 kNear1000_1 = Extended80::FromImage(0x4008, 0xFA06666666666666);
constexpr Extended80 kNear0_33333 = Extended80::FromImage(0x3FFD, 0xAAAA3AD18D25EDD0);

bool IsSignallingNan(uint64_t bits) {
  constexpr uint64_t kExponent = 0x7FF0000000000000;
  constexpr uint64_t kQuietBit = 0x0008000000000000;
  constexpr uint64_t kPayload = 0x000FFFFFFFFFFFFF;
  return (bits & kExponent) == kExponent && (bits & kPayload) != 0 && (bits & kQuietBit) == 0;
}

// The conversion of one chart, as steps over the chart and the target.
class ChartConversion {
 public:
  ChartConversion(const ChartRecord& chart, AutoRecord& target, ConversionPosition* position)
      : chart_(chart), target_(target), position_(position) {}

  void Run();

 private:
  void Enter(ConversionStep step) {
    if (position_ != nullptr) position_->step = step;
  }
  // Names the field about to be written, before anything of it is loaded.
  void At(size_t targetOffset, size_t chartOffset) {
    if (position_ != nullptr) {
      position_->autoOffset = targetOffset;
      position_->chartOffset = chartOffset;
    }
  }
  // A chart double; loading a signalling NaN is an invalid operation.
  double Load(size_t chartOffset) const {
    const uint64_t bits = chart_.DoubleBits(chartOffset);
    if (IsSignallingNan(bits)) RaiseFailure<EInvalidOp>();
    return std::bit_cast<double>(bits);
  }
  // Chart doubles are encoded as they are; sums in extended precision.
  void Encode(size_t targetOffset, double value) { ToReal6(value, target_.Real(targetOffset)); }
  void Encode(size_t targetOffset, Extended80 value) { ToReal6(value, target_.Real(targetOffset)); }
  // Load and encode in one go: a value that cannot be encoded is looked at
  // again only then, to fail as loading it (a signalling NaN) or as encoding
  // it would. This and EncodeSum run some fifty times per chart: inlined
  // whatever the optimizer's size estimates.
  [[gnu::always_inline]] void EncodeFrom(size_t targetOffset, size_t chartOffset) {
    At(targetOffset, chartOffset);
    const uint64_t bits = chart_.DoubleBits(chartOffset);
    if (!TryToReal6(std::bit_cast<double>(bits), target_.Real(targetOffset))) {
      if (IsSignallingNan(bits)) RaiseFailure<EInvalidOp>();
      RaiseFailure<EOverflow>();
    }
  }
  // The sum is formed in extended precision, then encoded.
  [[gnu::always_inline]] void EncodeSum(size_t targetOffset, size_t chartOffset, double addend) {
    At(targetOffset, chartOffset);
    ToReal6OfSum(Load(chartOffset), addend, target_.Real(targetOffset));
  }
  void Set(size_t targetOffset, const Real6& pattern) {
    std::memcpy(target_.Real(targetOffset).data(), pattern.data(), kReal6Size);
  }
  // Decodes the slot, adds addend in extended precision and encodes the sum.
  void AddTo(size_t targetOffset, Extended80 addend) {
    Encode(targetOffset, FromReal6(target_.Real(targetOffset)) + addend);
  }
  void Narrow(size_t targetOffset, size_t chartOffset) {
    At(targetOffset, chartOffset);
    target_.SetInt16(targetOffset, CheckedInt16(chart_.Int32(chartOffset)));
  }
  void MoveText(size_t targetOffset, size_t capacity, size_t chartOffset, bool trim);
  void CopyPlainText(size_t targetOffset, size_t capacity, size_t chartOffset) {
    At(targetOffset, chartOffset);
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
  ConversionPosition* position_;
};

void ChartConversion::Run() {
  Enter(ConversionStep::kAuxReals);
  EncodeFrom(af::kAuxReal2, cf::kAuxReal2);
  EncodeFrom(af::kAuxReal3, cf::kAuxReal3);
  EncodeFrom(af::kAuxReal4, cf::kAuxReal4);
  Enter(ConversionStep::kCodes);
  Narrow(af::kHouseSystem, cf::kHouseSystem);
  Narrow(af::kChartType, cf::kChartType);
  Narrow(af::kChartVariant, cf::kChartVariant);
  Enter(ConversionStep::kJulianDay);
  EncodeFrom(af::kJulianDay, cf::kJulianDay);
  ConvertTexts();
  ConvertCuspsAndPoints();
  Enter(ConversionStep::kChartTypeSlots);
  ConvertByChartType();
  Enter(ConversionStep::kLateValuesC);
  EncodeFrom(SlotOffset(af::kValuesC, 11), PointValueCOffset(12));
  EncodeFrom(SlotOffset(af::kValuesC, 2), PointValueCOffset(13));
  Enter(ConversionStep::kOptionCode);
  ConvertOptionCode();
  if (chart_.chartType() == 15 && (chart_.chartVariant() & 0xFF) == 1) {
    Enter(ConversionStep::kVariantFlag);
    At(af::kChartVariant, cf::kChartVariant);
    int16_t variant = target_.Int16(af::kChartVariant);
    SetFlagBit(variant, 9, true);
    target_.SetInt16(af::kChartVariant, variant);
  }
  Enter(ConversionStep::kAuxReal1);
  EncodeFrom(af::kAuxReal1, cf::kAuxReal1);
  Enter(ConversionStep::kMarkerCode);
  ConvertMarkerCode();
}

// Name, place and note: transcoded to the OEM code page; place and note
// trimmed; then cut to the field's capacity.
void ChartConversion::MoveText(size_t targetOffset, size_t capacity, size_t chartOffset,
                               bool trim) {
  At(targetOffset, chartOffset);
  std::array<uint8_t, 255> oem;
  ByteSpan text(oem.data(), ToOemText(CountedToString(chart_.Text(chartOffset)), oem));
  if (trim) text = TrimText(text);
  // Straight into the field: a working text of 255 first would cut nothing
  // more, as no field holds more than 80.
  StringToCounted(target_.Text(targetOffset, capacity), text, static_cast<uint8_t>(capacity));
}

void ChartConversion::ConvertTexts() {
  Enter(ConversionStep::kName);
  MoveText(af::kName, af::kNameCapacity, cf::kName, false);
  Enter(ConversionStep::kDateText);
  At(af::kDateText, cf::kDateText);
  RewriteDateText(chart_.Text(cf::kDateText), chart_.Double(cf::kJulianDay),
                  target_.Text(af::kDateText, af::kDateTextCapacity));
  Enter(ConversionStep::kPlainTexts);
  CopyPlainText(af::kTimeText, af::kTimeTextCapacity, cf::kTimeText);
  CopyPlainText(af::kZoneText, af::kZoneTextCapacity, cf::kZoneText);
  CopyPlainText(af::kLongitudeText, af::kLongitudeTextCapacity, cf::kLongitudeText);
  At(af::kLongitudeSide, cf::kLongitudeSide);
  target_.bytes[af::kLongitudeSide] = chart_.Byte(cf::kLongitudeSide);
  CopyPlainText(af::kLatitudeText, af::kLatitudeTextCapacity, cf::kLatitudeText);
  At(af::kLatitudeSide, cf::kLatitudeSide);
  target_.bytes[af::kLatitudeSide] = chart_.Byte(cf::kLatitudeSide);
  Enter(ConversionStep::kPlaceText);
  MoveText(af::kPlaceText, af::kPlaceTextCapacity, cf::kPlaceText, true);
  Enter(ConversionStep::kNoteText);
  MoveText(af::kNoteText, af::kNoteTextCapacity, cf::kNoteText, true);
}

void ChartConversion::ConvertCuspsAndPoints() {
  Enter(ConversionStep::kCusps);
  for (size_t k = 1; k <= af::kCuspSlots; ++k) {
    EncodeFrom(SlotOffset(af::kCusps, k), CuspOffset(k));
  }
  // House system 4 derives cusp 4 as the point opposite the midheaven.
  if (chart_.houseSystem() == 4) {
    Enter(ConversionStep::kOppositeMidheaven);
    At(SlotOffset(af::kCusps, 4), PointLongitudeOffset(18));
    const double opposite =
        (Extended80::FromDouble(Load(PointLongitudeOffset(18))) + kHalfTurn).ToDouble();
    Encode(SlotOffset(af::kCusps, 4), NormalizeDegrees(opposite));
  }
  Enter(ConversionStep::kLongitudes);
  for (size_t k = 1; k <= af::kLongitudeSlots; ++k) {
    EncodeFrom(SlotOffset(af::kLongitudes, k), PointLongitudeOffset(k));
  }
  Enter(ConversionStep::kPointValues);
  for (size_t k = 1; k <= af::kValuesBSlots; ++k) {
    EncodeFrom(SlotOffset(af::kValuesB, k), PointValueBOffset(k));
    EncodeFrom(SlotOffset(af::kValuesC, k), PointValueCOffset(k));
  }
}

void ChartConversion::ConvertByChartType() {
  auto extra = [](size_t k) { return SlotOffset(af::kExtraPoints, k); };
  if (chart_.chartType() == 12) {
    EncodeFrom(extra(1), PointValueBOffset(16));
    EncodeSum(extra(2), PointValueBOffset(12), kExtraPointOffset);
    EncodeSum(extra(3), PointValueBOffset(13), kExtraPointOffset);
    At(extra(4), kNoChartField);
    Set(extra(4), kReal6Zero);  // nothing of an earlier chart may leak in here
    EncodeFrom(extra(5), PointLongitudeOffset(15));
    EncodeSum(extra(6), PointValueBOffset(15), kExtraPointOffset);
    return;
  }
  EncodeFrom(SlotOffset(af::kValuesB, 11), PointValueBOffset(12));
  EncodeFrom(SlotOffset(af::kValuesB, 1), PointValueBOffset(13));
  EncodeFrom(extra(1), cf::kAuxReal5);
  EncodeSum(extra(2), PointLongitudeOffset(21), kExtraPointOffset);
  EncodeSum(extra(3), PointLongitudeOffset(22), kExtraPointOffset);
  EncodeSum(extra(4), PointLongitudeOffset(16), kExtraPointOffset);
  EncodeFrom(extra(5), cf::kAuxReal6);
  EncodeSum(extra(6), PointLongitudeOffset(17), kExtraPointOffset);
}

// Slot 1 of valuesC: 8888 unless flag1, plus 1000.1 unless flag2, plus
// 0.33333 with flag3, each sum rounded to a six-byte real.
void ChartConversion::ConvertOptionCode() {
  const size_t slot = SlotOffset(af::kValuesC, 1);
  At(slot, kNoChartField);
  Set(slot, kReal6Zero);
  if (!chart_.Flag(cf::kFlag1)) Set(slot, kReal6Of8888);
  if (!chart_.Flag(cf::kFlag2)) AddTo(slot, kNear1000_1);
  if (chart_.Flag(cf::kFlag3)) AddTo(slot, kNear0_33333);
}

// 0 without flag4; otherwise about 150.1 (250.1 with flag5) plus auxInteger / 100.
void ChartConversion::ConvertMarkerCode() {
  At(af::kMarkerCode, cf::kAuxInteger);
  if (!chart_.Flag(cf::kFlag4)) {
    Set(af::kMarkerCode, kReal6Zero);
    return;
  }
  Set(af::kMarkerCode, chart_.Flag(cf::kFlag5) ? kReal6Near250_1 : kReal6Near150_1);
  AddTo(af::kMarkerCode, Extended80::FromInt32(chart_.auxInteger()) / kHundred);
}

}  // namespace

void ConvertChart(const ChartRecord& chart, AutoRecord& target, ConversionPosition* position) {
  ChartConversion(chart, target, position).Run();
}

void SetFlagBit(int16_t& field, uint8_t bit, bool on) {
  const auto mask = static_cast<int32_t>(uint32_t{1} << (bit & 31));
  field = CheckedInt16(int32_t{field} | mask);
  if (!on) field = CheckedInt16(int32_t{field} ^ mask);
}

}  // namespace chart2auto
