// The field-level moves that a chart's conversion is made of.

#ifndef CHART2AUTO_CONVERT_FIELD_WRITER_H_
#define CHART2AUTO_CONVERT_FIELD_WRITER_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/failure.h"
#include "convert/conversion_step.h"
#include "records/auto_record.h"
#include "records/chart_record.h"
#include "records/extended80.h"

namespace chart2auto {

inline constexpr Real6 kReal6Zero = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

inline bool IsSignallingNan(uint64_t bits) {
  constexpr uint64_t kExponent = 0x7FF0000000000000;
  constexpr uint64_t kQuietBit = 0x0008000000000000;
  constexpr uint64_t kPayload = 0x000FFFFFFFFFFFFF;
  return (bits & kExponent) == kExponent && (bits & kPayload) != 0 && (bits & kQuietBit) == 0;
}

// The moves of a chart's conversion, field by field. With a position, each
// names the field that it writes, and the chart field it reads, before it
// reads anything, so that a failure leaves the failing field named there.
class FieldWriter {
 public:
  FieldWriter(const ChartRecord& chart, AutoRecord& target, ConversionPosition* position)
      : chart_(chart), target_(target), position_(position) {}

 protected:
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

  const ChartRecord& chart_;
  AutoRecord& target_;
  ConversionPosition* position_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_FIELD_WRITER_H_
