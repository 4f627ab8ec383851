#include "dump/exact_decimal.h"

#include <algorithm>
#include <vector>

namespace chart2auto {
namespace {

// An unsigned integer of any size in 32-bit limbs, least significant first:
// just what writing a binary fraction in decimal needs.
class BigNumber {
 public:
  explicit BigNumber(Uint128 value) {
    for (uint64_t word : {value.Low(), value.High()}) {
      limbs_.push_back(static_cast<uint32_t>(word));
      limbs_.push_back(static_cast<uint32_t>(word >> 32));
    }
    Trim();
  }

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      carry += uint64_t{limb} * factor;
      limb = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
  }

  // Multiplies by base^power, in steps whose factor fits a limb.
  void MultiplyByPower(uint32_t base, uint32_t largestStep, int stepPower, int power) {
    for (; power >= stepPower; power -= stepPower) MultiplyBy(largestStep);
    for (; power > 0; --power) MultiplyBy(base);
  }

  // Divides in place; returns the remainder.
  uint32_t DivideBy(uint32_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
      const uint64_t part = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    Trim();
    return static_cast<uint32_t>(remainder);
  }

  bool IsZero() const { return limbs_.empty(); }

  // The decimal digits, most significant first; empty for zero.
  std::string Digits() {
    std::string reversed;
    while (!IsZero()) {
      uint32_t chunk = DivideBy(1000000000);
      for (int i = 0; i < 9; ++i, chunk /= 10) reversed += static_cast<char>('0' + chunk % 10);
    }
    while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
    return std::string(reversed.rbegin(), reversed.rend());
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<uint32_t> limbs_;
};

void DropTrailingZeros(ExactDecimal& number) {
  const size_t last = number.digits.find_last_not_of('0');
  number.digits.resize(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

ExactDecimal ExactDecimalOf(Uint128 mantissa, int exponent) {
  BigNumber number(mantissa);
  // m * 2^-k = m * 5^k / 10^k.
  if (exponent >= 0) {
    number.MultiplyByPower(2, uint32_t{1} << 31, 31, exponent);
  } else {
    number.MultiplyByPower(5, 1220703125, 13, -exponent);  // 5^13 fits a limb
  }
  ExactDecimal result;
  result.digits = number.Digits();
  result.point = static_cast<int>(result.digits.size()) + std::min(exponent, 0);
  DropTrailingZeros(result);
  return result;
}

ExactDecimal RoundedToDigits(const ExactDecimal& number, size_t count) {
  if (number.digits.size() <= count) return number;
  ExactDecimal result{number.digits.substr(0, count), number.point};
  const char next = number.digits[count];
  const bool beyondHalf = next > '5' || (next == '5' && number.digits.size() > count + 1);
  const bool tieToOdd =
      next == '5' && number.digits.size() == count + 1 && (result.digits.back() - '0') % 2 == 1;
  if (beyondHalf || tieToOdd) {
    size_t i = count;
    while (i > 0 && result.digits[i - 1] == '9') result.digits[--i] = '0';
    if (i == 0) {
      result.digits.insert(0, 1, '1');  // 99.9 rounds up to 100
      ++result.point;
    } else {
      ++result.digits[i - 1];
    }
  }
  DropTrailingZeros(result);
  return result;
}

std::strong_ordering Compare(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.digits.empty() || b.digits.empty()) return !a.digits.empty() <=> !b.digits.empty();
  if (a.point != b.point) return a.point <=> b.point;
  // Without trailing zeros, a shorter string that is a prefix is the smaller.
  return a.digits.compare(b.digits) <=> 0;
}

}  // namespace chart2auto
