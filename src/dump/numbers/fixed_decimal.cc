#include "dump/numbers/fixed_decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "dump/numbers/decimal_digits.h"
#include "dump/numbers/fixed_point_text.h"
#include "records/uint128.h"

namespace chart2auto {
namespace {

constexpr uint64_t kFractionMask = 0x000FFFFFFFFFFFFF;
constexpr uint64_t kHiddenBit = uint64_t{1} << 52;
constexpr int kExponentBias = 1075;  // value = significand / 2^(1075 - biased exponent)
// The fraction bits of the values handled: 1e-5 needs 69, 1e15 needs 3.
constexpr int kMostFractionBits = 69;

// The fewest decimal places that tell apart values with s fraction bits:
// the least f with 10^f > 2^s, so that an interval one unit in the last
// place wide spans at least one and fewer than ten steps of 10^-f.
constexpr int DecimalPlaces(int s) {
  int f = 0;
  // 10^f > 2^s, as 5^f > 2^(s - f) while f < s.
  while (f < s &&
         (s - f >= 64 || kPowersOfFive[static_cast<size_t>(f)] <= (uint64_t{1} << (s - f))))
    ++f;
  return f;
}

constexpr auto kDecimalPlaces = [] {
  std::array<int, kMostFractionBits + 1> places{};
  for (int s = 0; s <= kMostFractionBits; ++s) places[s] = DecimalPlaces(s);
  return places;
}();
static_assert(kDecimalPlaces[3] == 1 && kDecimalPlaces[4] == 2 && kDecimalPlaces[69] == 21);

// The digits of the chosen decimal, an integer n standing for n * 10^-places;
// n may end in zeros.
struct Digits {
  uint64_t n;
  int places;
};

// The decimals that read back as m / 2^s lie within half a unit of it.
// Scaled by 10^f * 2^2 / 2^s = 5^f / 2^(s + 2 - f), with f =
// DecimalPlaces(s), that interval spans from one to ten integers; a
// multiple of ten among them has the fewest digits, else the one nearest
// the value does, ties to even. The ends never fall on an integer (scaled,
// they are twice an odd number over at least 2^2), so whether reading takes
// them does not matter.
Digits ShortestDigits(uint64_t m, int s) {
  const int f = kDecimalPlaces[s];
  const int shift = s + 2 - f;
  const uint64_t five = kPowersOfFive[f];
  const Uint128 low = Uint128::Product(4 * m - 2, five);
  const Uint128 high = low + Uint128::FromLow(4 * five);
  const uint64_t first = (low >> shift).Low() + 1;
  const uint64_t last = (high >> shift).Low();
  const uint64_t tens = last / 10 * 10;
  if (tens >= first) return {tens / 10, f - 1};
  const Uint128 scaled = low + Uint128::FromLow(2 * five);
  Digits digits{(scaled >> shift).Low(), f};
  const uint64_t rest = (scaled - (Uint128::FromLow(digits.n) << shift)).Low();
  const uint64_t half = uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (digits.n & 1) != 0)) ++digits.n;
  return digits;
}

// The decimal n * 10^-places, "[d...]d.ddd", laid out in registers.
// REQUIRES: places >= 1, and n * 10^-places from 1e-5 up to before 1e15
// with at most seventeen digits, as a double's shortest are.
char* WriteFixed(Digits digits, char* at) {
  if (digits.n >= kPowersOfTen[16]) {
    return WriteFixedPointSeventeen(digits.n, 16 - digits.places, at);
  }
  const DigitText text = DigitTextOf(digits.n);
  return WriteFixedPointSixteen(text.digits, text.count, text.size - 1 - digits.places, at);
}
static_assert(kFixedPointRoom <= kFixedDecimalRoom - 1);  // after a sign

}  // namespace

char* WriteFixedDecimal(uint64_t bits, char* at) {
  const double magnitude = std::abs(std::bit_cast<double>(bits));
  // Zero or from 1e-5 up to before 1e15 (no infinity, no NaN). The inner
  // binades (those of most charts' values) lie within by their exponent
  // alone; the others are compared, in one test for both ends, which random
  // doubles pass or fail at random.
  const auto biased = static_cast<uint32_t>(bits >> 52 & 0x7FF);
  if (biased - kFirstInnerBinade >= kInnerBinades) {
    const bool inRange = (magnitude < 1e15) & ((magnitude >= 1e-5) | (magnitude == 0));
    if (!inRange) return nullptr;
  }
  char* const end = at + kFixedDecimalRoom;
  const bool negative = (bits >> 63) != 0;
  if (static_cast<double>(static_cast<int64_t>(magnitude)) == magnitude) {
    // A whole number: its digits are the shortest, as every integer below
    // 2^53 is a double of its own. Zeros are the most common; the sign bit
    // gives "-0".
    if (negative) *at++ = '-';
    return std::to_chars(at, end, static_cast<int64_t>(magnitude)).ptr;
  }
  const uint64_t m = (bits & kFractionMask) | kHiddenBit;
  // A power of two has a narrower gap below it: left to the general search.
  if (m == kHiddenBit) return nullptr;
  const Digits digits = ShortestDigits(m, kExponentBias - static_cast<int>((bits >> 52) & 0x7FF));
  if (negative) *at++ = '-';
  return WriteFixed(digits, at);
}

}  // namespace chart2auto
