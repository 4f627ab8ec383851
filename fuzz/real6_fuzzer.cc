// The six-byte real against any 80-bit pattern and any six bytes.
//
// ToReal6 either fails with EOverflow, leaving its destination as it was, or
// writes a six-byte real that decodes to the value rounded to 40 significant
// bits with ties away from zero (zero below 2^-128). FromReal6 followed by
// ToReal6 gives back the same six bytes whenever the exponent byte is not 0.
// A double, read from the first 8 bytes, encodes as its widened value.
//
// Input: 10 bytes of an extended image (significand, then sign and
// exponent), 6 bytes of a six-byte real, 6 bytes of earlier destination.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/failure.h"
#include "fuzz_check.h"
#include "records/byte_order.h"
#include "records/real6.h"

namespace chart2auto {
namespace {

constexpr size_t kExtendedBytes = 10;
constexpr Real6 kZeroBytes{};

// Hardware-valid images only: zero, denormals and pseudo-denormals (all far
// below 2^-128), and normals, infinities and NaNs with their integer bit set.
bool IsCanonical(const std::array<uint8_t, kExtendedBytes>& image) {
  const bool integerBit = (image[7] & 0x80) != 0;
  const bool zeroExponent = (DecodeFixed16(&image[8]) & 0x7FFF) == 0;
  return zeroExponent || integerBit;
}

// The six-byte value that the rounding rule gives, worked out with the
// FPU's own arithmetic; nullopt for an overflow.
std::optional<long double> RoundedValue(long double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const long double magnitude = std::fabs(value);
  if (magnitude < 0x1p-16000L) return 0.0L;
  const long double unit = std::ldexp(1.0L, std::ilogb(magnitude) - 39);
  const long double rounded = std::round(magnitude / unit) * unit;  // ties away from zero
  if (rounded >= 0x1p127L) return std::nullopt;
  if (rounded < 0x1p-128L) return 0.0L;
  return std::copysign(rounded, value);
}

// The extended value as a long double: exact where long double has 64
// significant bits or more.
long double AsLongDouble(Extended80 x) {
  if (x.IsNan()) return std::nanl("");
  const long double sign = x.IsNegative() ? -1.0L : 1.0L;
  if (x.IsInfinity()) return sign * HUGE_VALL;
  const int exponent = x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
  return sign * std::ldexp(static_cast<long double>(x.Significand()), exponent - 16383 - 63);
}

// Returns true when ToReal6 wrote dest, false when it raised EOverflow.
bool Encode(Extended80 value, Real6& dest) {
  try {
    ToReal6(value, dest);
    return true;
  } catch (const EOverflow&) {
    return false;
  }
}

void CheckDecodeEncode(const Real6& source) {
  Real6 again;
  Require(Encode(FromReal6(source), again), "every six-byte real encodes");
  Require(again == (source[0] != 0 ? source : kZeroBytes), "six-byte real round trip");
}

void CheckEncode(const std::array<uint8_t, kExtendedBytes>& image, const Real6& earlier) {
  const Extended80 value =
      Extended80::FromImage(DecodeFixed16(&image[8]), DecodeFixed64(image.data()));
  Real6 dest = earlier;
  const bool written = Encode(value, dest);
  if (!written) Require(dest == earlier, "an overflow leaves the destination alone");
  if (written) Require(dest[0] != 0 || dest == kZeroBytes, "zero is six zero bytes");
  if (written) CheckDecodeEncode(dest);
  if (!IsCanonical(image)) return;

  const std::optional<long double> expected = RoundedValue(AsLongDouble(value));
  Require(written == expected.has_value(), "overflow exactly at 2^127, infinities and NaNs");
  if (written) {
    Require(AsLongDouble(FromReal6(dest)) == *expected, "rounded to 40 bits, ties away from zero");
  }
}

// The encoder for doubles writes what widening the double first writes.
void CheckDoubleEncode(const std::array<uint8_t, kExtendedBytes>& image, const Real6& earlier) {
  const double value = std::bit_cast<double>(DecodeFixed64(image.data()));
  Real6 direct = earlier;
  Real6 widened = earlier;
  bool directWritten = true;
  try {
    ToReal6(value, direct);
  } catch (const EOverflow&) {
    directWritten = false;
  }
  const bool widenedWritten = Encode(Extended80::FromDouble(value), widened);
  Require(directWritten == widenedWritten, "a double overflows as its widened value does");
  Require(direct == widened, "a double encodes as its widened value");
}

}  // namespace
}  // namespace chart2auto

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace chart2auto;
  FuzzInput input(data, size);
  std::array<uint8_t, kExtendedBytes> image;
  Real6 source;
  Real6 earlier;
  input.Fill(image);
  input.Fill(source);
  input.Fill(earlier);
  CheckEncode(image, earlier);
  CheckDoubleEncode(image, earlier);
  CheckDecodeEncode(source);
  return 0;
}
