// The six-byte real: a biased exponent byte, 39 stored fraction bits behind a
// hidden leading 1, and a sign bit; no infinities, NaNs or denormals.
//
//   byte 0      exponent e, bias 129; e == 0 means the value is zero
//   bytes 1..5  little-endian 40-bit word: fraction in bits 0..38, sign in bit 39
//
// Value for e in 1..255: (-1)^sign * (1 + fraction / 2^39) * 2^(e - 129).

#ifndef CHART2AUTO_RECORDS_REAL6_H_
#define CHART2AUTO_RECORDS_REAL6_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/extended80.h"

namespace chart2auto {

inline constexpr size_t kReal6Size = 6;
// The hidden leading 1 and the 39 stored fraction bits.
inline constexpr int kReal6SignificandBits = 40;
using Real6 = std::array<uint8_t, kReal6Size>;

// Rounds value to 40 significant bits, ties away from zero, working on the
// bits of its 80-bit image alone. Magnitudes that round below 2^-128 become
// six zero bytes, the sign dropped.
// Throws EOverflow, writing nothing, when the rounded magnitude is 2^127 or
// more, for infinities and for NaNs.
void ToReal6(Extended80 value, std::span<uint8_t, kReal6Size> dest);

// The same for a double, without widening it first: writes exactly what
// ToReal6(Extended80::FromDouble(value)) writes, or throws as it does.
void ToReal6(double value, std::span<uint8_t, kReal6Size> dest);

// As ToReal6 for a double, but returns false instead of throwing, writing
// nothing, when the value overflows.
bool TryToReal6(double value, std::span<uint8_t, kReal6Size> dest);

// The sum of two doubles in extended precision, encoded: writes exactly what
// ToReal6(Extended80::FromDouble(x) + Extended80::FromDouble(addend))
// writes, or throws as it does; most sums take a shorter way.
void ToReal6OfSum(double x, double addend, std::span<uint8_t, kReal6Size> dest);

// The exact value of the six bytes. Never fails.
Extended80 FromReal6(std::span<const uint8_t, kReal6Size> source);

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_REAL6_H_
