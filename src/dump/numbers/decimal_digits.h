// Decimal digits of whole numbers written in words of eight, without a
// division per digit: the dumps write the digits of millions of reals.

#ifndef CHART2AUTO_DUMP_NUMBERS_DECIMAL_DIGITS_H_
#define CHART2AUTO_DUMP_NUMBERS_DECIMAL_DIGITS_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "records/uint128.h"

namespace chart2auto {

inline constexpr auto kPowersOfTen = [] {
  std::array<uint64_t, 20> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
  return powers;
}();

// 5^0 to 5^27, every power of five below 2^63.
inline constexpr auto kPowersOfFive = [] {
  std::array<uint64_t, 28> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = 5 * powers[i - 1];
  return powers;
}();

// The number of decimal digits of n; 1 for 0.
inline int DigitCount(uint64_t n) {
  const int guess = (64 - std::countl_zero(n | 1)) * 1233 >> 12;  // 1233 / 4096 ~ log10(2)
  return guess + (n >= kPowersOfTen[guess] ? 1 : 0);
}

// The eight decimal digits of n < 10^8, zeros first, as the bytes of a
// little-endian word: all digits at once, by halving the number of digits
// in each lane of the word (4 + 4, then 2 + 2 + 2 + 2, then ones) with
// multiplications that divide exactly in the lanes' ranges. Always inlined:
// each decimal without SSE2 takes it twice, and as a call it would cost
// the dumps several percent of their instructions.
[[gnu::always_inline]] inline uint64_t EightDigits(uint32_t n) {
  uint64_t x = (n / 10000) | (uint64_t{n % 10000} << 32);
  uint64_t tens = ((x * 10486) >> 20) & 0x0000007F0000007F;  // / 100 below 10^4
  x = tens | ((x - tens * 100) << 16);
  tens = ((x * 103) >> 10) & 0x000F000F000F000F;  // / 10 below 100
  x = tens | ((x - tens * 10) << 8);
  return x | 0x3030303030303030;  // '0' in every byte
}

inline constexpr uint64_t kTenToEight = 100000000;

#if defined(__x86_64__)
// The sixteen digits of n < 10^16 in the bytes of an SSE2 register, zeros
// first: all four groups of four digits are halved together, in half the
// instructions of two EightDigits.
[[gnu::always_inline]] inline __m128i SixteenDigitsVector(uint64_t n) {
  // The two halves in 64-bit lanes, the first lowest; then in each lane
  // the half / 10^4 (as EightDigits takes it) and, 32 bits up, the rest.
  const __m128i halves =
      _mm_set_epi64x(static_cast<int64_t>(n % kTenToEight), static_cast<int64_t>(n / kTenToEight));
  const __m128i fours = _mm_srli_epi64(_mm_mul_epu32(halves, _mm_set1_epi64x(0xD1B71759)), 45);
  const __m128i fourRests = _mm_sub_epi32(halves, _mm_mul_epu32(fours, _mm_set1_epi64x(10000)));
  const __m128i groups = _mm_or_si128(fours, _mm_slli_epi64(fourRests, 32));
  // Each group below 10^4, in the low 16 bits of its 32-bit lane: / 100 as
  // (x * 10486) >> 20, the high half of a 16-bit product shifted by 4.
  const __m128i twos = _mm_srli_epi16(_mm_mulhi_epu16(groups, _mm_set1_epi32(10486)), 4);
  // The multipliers 100 and 10 are hidden from the compiler, which would
  // otherwise turn each product into four to six shifts and additions.
  __m128i hundred = _mm_set1_epi16(100);
  __m128i ten = _mm_set1_epi16(10);
  asm("" : "+x"(hundred), "+x"(ten));
  const __m128i twoRests = _mm_sub_epi16(groups, _mm_mullo_epi16(twos, hundred));
  const __m128i pairs = _mm_or_si128(twos, _mm_slli_epi32(twoRests, 16));
  // Each pair below 100, in a 16-bit lane: / 10 as (x * 103) >> 10.
  const __m128i tens = _mm_srli_epi16(_mm_mullo_epi16(pairs, _mm_set1_epi16(103)), 10);
  const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, ten));
  return _mm_or_si128(_mm_or_si128(tens, _mm_slli_epi16(ones, 8)), _mm_set1_epi8('0'));
}

[[gnu::always_inline]] inline Uint128 WordsOf(__m128i digits) {
  return {static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digits, digits))),
          static_cast<uint64_t>(_mm_cvtsi128_si64(digits))};
}
#endif

// The sixteen digits of n < 10^16, zeros first, as two words whose bytes
// are the digits in order, the first in the low byte of the low word: the
// digits of a six-byte real's decimal, and of most doubles'.
[[gnu::always_inline]] inline Uint128 SixteenDigits(uint64_t n) {
#if defined(__x86_64__)
  return WordsOf(SixteenDigitsVector(n));
#else
  return {EightDigits(static_cast<uint32_t>(n % kTenToEight)),
          EightDigits(static_cast<uint32_t>(n / kTenToEight))};  // (high, low)
#endif
}

// The digits of a decimal of up to sixteen, as a writer lays them out.
struct DigitText {
  Uint128 digits;  // the first in the low byte, zeros after the last
  int count;       // up to the last digit that is not a zero
  int size;        // up to the units
};

// The digits of 0 < n < 10^16. Its zeros after the last digit that is not
// a zero are counted from the bytes of its digits, in a few instructions
// whatever their number: a shortest decimal may end in zeros, and a loop
// that divided them off one by one would take a step a digit and
// mispredict its end.
[[gnu::always_inline]] inline DigitText DigitTextOf(uint64_t n) {
  const int size = DigitCount(n);
  const uint64_t padded = n * kPowersOfTen[16 - size];
#if defined(__x86_64__)
  // A bit for each digit that is not a '0', the first digit's among them.
  const __m128i vector = SixteenDigitsVector(padded);
  const Uint128 digits = WordsOf(vector);
  const auto notZeros = static_cast<uint32_t>(
      ~_mm_movemask_epi8(_mm_cmpeq_epi8(vector, _mm_set1_epi8('0'))) & 0xFFFF);
  const int counted = 32 - std::countl_zero(notZeros | 1);
#else
  // A zero byte for each '0'; the first digit is none.
  constexpr uint64_t kZeros = 0x3030303030303030;
  const Uint128 digits = SixteenDigits(padded);
  const uint64_t low = digits.Low() ^ kZeros;
  const uint64_t high = digits.High() ^ kZeros;
  const int counted = 16 - (high != 0 ? std::countl_zero(high) / 8 : 8 + std::countl_zero(low) / 8);
#endif
  // Where a decimal ends, and so where the next one begins, waits on its
  // count: most decimals end in a digit that is not a zero, and then their
  // count is known long before their digits.
  return {digits, n % 10 != 0 ? size : counted, size};
}

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_DECIMAL_DIGITS_H_
