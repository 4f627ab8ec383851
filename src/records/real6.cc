#include "records/real6.h"

#include <bit>
#include <cstring>

#include "base/failure.h"
#include "records/byte_order.h"

namespace chart2auto {
namespace {

constexpr int32_t kExponentShift = Extended80::kBias - 129;
constexpr uint64_t kKeptCarry = uint64_t{1} << kReal6SignificandBits;
constexpr uint64_t kIntegerBit = uint64_t{1} << (kReal6SignificandBits - 1);
constexpr uint64_t kFractionMask = kIntegerBit - 1;
constexpr uint64_t kDoubleSignBit = uint64_t{1} << 63;

}  // namespace

void ToReal6(Extended80 value, std::span<uint8_t, kReal6Size> dest) {
  const uint64_t significand = value.Significand();
  const bool negative = value.IsNegative();
  int32_t exponent = value.BiasedExponent();

  // Keep bits 63..24 and add bit 23: nearest, ties away from zero.
  uint64_t kept = (significand >> 24) + ((significand >> 23) & 1);
  if (kept == kKeptCarry) {
    kept = kIntegerBit;
    ++exponent;
  }

  const int32_t e = exponent - kExponentShift;
  if (e <= 0) {
    std::memset(dest.data(), 0, kReal6Size);
    return;
  }
  if (e >= 256) RaiseFailure<EOverflow>();

  dest[0] = static_cast<uint8_t>(e);
  dest[1] = static_cast<uint8_t>(kept);
  const uint32_t high =
      static_cast<uint32_t>((kept & kFractionMask) >> 8) | (negative ? 0x80000000u : 0u);
  EncodeFixed32(dest.data() + 2, high);
}

bool TryToReal6(double value, std::span<uint8_t, kReal6Size> dest) {
  // The same rounding on the double's own bits: 1 + 52 fraction bits, of
  // which the top 39 are kept. Adding half of the kept unit to the magnitude
  // rounds ties away from zero, and a carry out of the fraction moves into
  // the exponent by itself. Zeros and denormals end below the range;
  // infinities and NaNs above it.
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const uint64_t magnitude = (bits & ~kDoubleSignBit) + (uint64_t{1} << 12);
  const int32_t e = static_cast<int32_t>(magnitude >> 52) - (1023 - 129);
  if (static_cast<uint32_t>(e - 1) > 254) {  // outside 1..255
    if (e >= 256) return false;
    std::memset(dest.data(), 0, kReal6Size);
    return true;
  }
  const uint64_t fraction = (magnitude >> 13) & kFractionMask;
  dest[0] = static_cast<uint8_t>(e);
  dest[1] = static_cast<uint8_t>(fraction);
  EncodeFixed32(dest.data() + 2, static_cast<uint32_t>(fraction >> 8) |
                                     static_cast<uint32_t>((bits & kDoubleSignBit) >> 32));
  return true;
}

void ToReal6OfSum(double x, double addend, std::span<uint8_t, kReal6Size> dest) {
  // The double sum lies within one unit of its last place (bit 0) of the
  // exact sum, and the six bytes keep its bits 52..12 (bits 63..23 of the
  // extended significand). Unless its bits 11..0 are all zeros or all ones,
  // neither its own rounding nor the exact sum's rounding to 64 bits has
  // carried into those: the double encodes to the same six bytes as the
  // extended sum. (Subnormal sums encode to zero either way; non-finite
  // ones fail either way, the long way.)
  const double sum = x + addend;
  const uint64_t low = std::bit_cast<uint64_t>(sum) & 0xFFF;
  if (low != 0 && low != 0xFFF && TryToReal6(sum, dest)) return;
  ToReal6(Extended80::FromDouble(x) + Extended80::FromDouble(addend), dest);
}

void ToReal6(double value, std::span<uint8_t, kReal6Size> dest) {
  if (!TryToReal6(value, dest)) RaiseFailure<EOverflow>();
}

Extended80 FromReal6(std::span<const uint8_t, kReal6Size> source) {
  if (source[0] == 0) return Extended80();
  const uint64_t word = source[1] | (uint64_t{DecodeFixed32(source.data() + 2)} << 8);
  const uint64_t fraction = word & kFractionMask;
  const bool negative = (word & (uint64_t{1} << 39)) != 0;
  return Extended80::FromImage(
      static_cast<uint16_t>((source[0] + kExponentShift) | (negative ? Extended80::kSignBit : 0)),
      Extended80::kIntegerBit | (fraction << 24));
}

}  // namespace chart2auto
