/*
 * Exact decimals built on a natural number held in 32-bit limbs, so no floating-point rounding
 * enters. ParseDecimal and Normalized bring text to a DecimalNumber without leading or trailing
 * zeros, and ExactDecimalOf writes k * 2^p out digit by digit. NeighboursOf cuts the digits to a
 * count and rounds up by carrying, and ReadExtended divides two naturals bit by bit to round a
 * decimal to a 64-bit significand.
 */
#include "slow_decimals.h"

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace chart2auto {
namespace {

// A natural number in 32-bit limbs, least significant first, no zero limb
// at the top.
class Natural {
 public:
  explicit Natural(uint64_t value = 0)
      : limbs_{static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)} {
    Trim();
  }

  // *this = *this * factor + addend.
  void MultiplyAdd(uint32_t factor, uint32_t addend) {
    // The addend enters as the first carry, so on zero it becomes the only limb; limb * factor +
    // carry stays below 2^64, since (2^32-1)^2 + 2^32 - 1 does.
    uint64_t carry = addend;
    for (uint32_t& limb : limbs_) {
      carry += uint64_t{limb} * factor;
      limb = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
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

  Natural ShiftedLeft(int bits) const {
    Natural out;
    // Whole words of the shift become zero limbs, and the remaining bits cross limbs through
    // carry. A shift that is a multiple of 32 is kept apart, because shifting a 32-bit value by 32
    // is undefined.
    out.limbs_.assign(static_cast<size_t>(bits / 32), 0);
    uint32_t carry = 0;
    for (uint32_t limb : limbs_) {
      out.limbs_.push_back(bits % 32 == 0 ? limb : (limb << (bits % 32)) | carry);
      carry = bits % 32 == 0 ? 0 : limb >> (32 - bits % 32);
    }
    out.limbs_.push_back(carry);
    out.Trim();
    return out;
  }

  void Add(const Natural& other) {
    uint64_t carry = 0;
    limbs_.resize(std::max(limbs_.size(), other.limbs_.size()) + 1);
    for (size_t i = 0; i < limbs_.size(); ++i) {
      carry += uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0);
      limbs_[i] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    Trim();
  }

  // REQUIRES: other <= *this.
  void Subtract(const Natural& other) {
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
      int64_t part = int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
      borrow = part < 0 ? 1 : 0;
      limbs_[i] = static_cast<uint32_t>(part + (borrow << 32));
    }
    Trim();
  }

  bool IsZero() const { return limbs_.empty(); }
  int BitLength() const {
    if (IsZero()) return 0;
    int top = 0;
    for (uint32_t limb = limbs_.back(); limb != 0; limb >>= 1) ++top;
    // Counts the bits of the full limbs below the top plus those of the top limb: limbs {0, 5}
    // give 32 + 3 = 35.
    return static_cast<int>(32 * (limbs_.size() - 1)) + top;
  }

  // Comparing limb counts first is right only because Trim leaves no zero top limb, so more limbs
  // always means a larger number.
  friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<uint32_t> limbs_;
};

void DropTrailingZeros(DecimalNumber& number) {
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
    ++number.exponent;
  }
  // Zero keeps exponent 0, so every value has one form and == compares values; 120e0 becomes 12e1.
  if (number.digits.empty()) number.exponent = 0;
}

// digits * 10^exponent with no zero in front of the digits.
DecimalNumber Normalized(bool negative, std::string digits, int exponent) {
  const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  DecimalNumber number{negative, digits.substr(first), exponent};
  DropTrailingZeros(number);
  return number;
}

}  // namespace

DecimalNumber ParseDecimal(std::string_view text) {
  // Each digit after the point lowers the exponent, so "-1.25e2" gives digits 125, exponent -2 + 2
  // = 0, negative.
  const bool negative = text.starts_with('-');
  std::string digits;
  int exponent = 0;
  bool point = false;
  size_t i = negative ? 1 : 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      point = true;
    } else if (text[i] >= '0' && text[i] <= '9') {
      digits += text[i];
      if (point) --exponent;
    } else {
      throw std::invalid_argument("not a decimal: " + std::string(text));
    }
  }
  if (i < text.size()) exponent += std::stoi(std::string(text.substr(i + 1)));
  return Normalized(negative, digits, exponent);
}

std::string ToText(const DecimalNumber& number) {
  return (number.negative ? "-" : "") + (number.digits.empty() ? "0" : number.digits) + "e" +
         std::to_string(number.exponent);
}

DecimalNumber ExactDecimalOf(bool negative, Uint128 k, int p) {
  // k * 2^-n = k * 5^n * 10^-n.
  Natural n = Natural(k.High()).ShiftedLeft(64);
  n.Add(Natural(k.Low()));
  for (int i = 0; i < -p; ++i) n.MultiplyAdd(5, 0);
  if (p > 0) n = n.ShiftedLeft(p);
  std::string reversed;
  while (!n.IsZero()) reversed += static_cast<char>('0' + n.DivideBy(10));
  // A negative p multiplies by 5^-p, as k * 2^p = k * 5^-p * 10^p, while a positive p shifts.
  // Digits come out lowest first and are reversed: k = 3, p = -1 gives 15e-1.
  return Normalized(negative, std::string(reversed.rbegin(), reversed.rend()), std::min(p, 0));
}

Neighbours NeighboursOf(const DecimalNumber& number, size_t count) {
  if (number.digits.size() <= count) return {number, number};
  std::string kept = number.digits.substr(0, count);
  const std::string rest = number.digits.substr(count);
  // Cutting rest.size() digits raises the exponent by as much: 12345e0 cut to 3 digits gives below
  // 123e2.
  const int exponent = number.exponent + static_cast<int>(rest.size());
  Neighbours out;
  out.below = Normalized(number.negative, kept, exponent);
  out.belowEndsEven = (kept.back() - '0') % 2 == 0;
  // One more in the last kept digit, carrying through nines.
  size_t i = kept.size();
  while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
  // All nines carried out: 999 becomes 1000 at the same exponent, which Normalized turns into 1
  // three places higher.
  if (i == 0) {
    kept.insert(kept.begin(), '1');
  } else {
    ++kept[i - 1];
  }
  out.above = Normalized(number.negative, kept, exponent);
  // rest has no trailing zero: "5" is half a unit, and it orders as text.
  const int order = rest.compare("5");
  out.restAgainstHalf = order < 0 ? -1 : order > 0 ? 1 : 0;
  return out;
}

Extended80 ReadExtended(const DecimalNumber& number) {
  const uint16_t sign = number.negative ? Extended80::kSignBit : 0;
  if (number.digits.empty()) return Extended80::FromImage(sign, 0);
  // The value is n / m; found as q * 2^e with 2^63 <= q < 2^64.
  Natural n;
  for (char digit : number.digits) n.MultiplyAdd(10, static_cast<uint32_t>(digit - '0'));
  Natural m(1);
  for (int i = 0; i < std::abs(number.exponent); ++i)
    (number.exponent > 0 ? n : m).MultiplyAdd(10, 0);
  // A first guess from bit lengths, which the loop corrects until 2^63 <= a / b < 2^64.
  int e = n.BitLength() - m.BitLength() - 64;
  Natural a, b;  // a / b = n / (m * 2^e)
  for (;;) {
    a = e < 0 ? n.ShiftedLeft(-e) : n;
    b = e > 0 ? m.ShiftedLeft(e) : m;
    if (a < b.ShiftedLeft(63)) {
      --e;
    } else if (a >= b.ShiftedLeft(64)) {
      ++e;
    } else {
      break;
    }
  }
  uint64_t q = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const Natural step = b.ShiftedLeft(bit);
    if (a >= step) {
      a.Subtract(step);
      q |= uint64_t{1} << bit;
    }
  }
  const auto half = a.ShiftedLeft(1) <=> b;
  // Twice the remainder against b tells whether the rest is below, on or above half a unit, and
  // ties go to an even q. A carry out of all ones means 2^64, so q becomes the integer bit and e
  // rises.
  if (half > 0 || (half == 0 && (q & 1) != 0)) {
    if (++q == 0) {
      q = Extended80::kIntegerBit;
      ++e;
    }
  }
  // The stored exponent puts the integer bit at 2^63, hence + 63; biased values of 0, or of
  // kExponentMask and above, are refused.
  const int biased = e + 63 + Extended80::kBias;
  if (biased <= 0 || biased >= Extended80::kExponentMask) throw std::range_error(ToText(number));
  return Extended80::FromImage(static_cast<uint16_t>(sign | biased), q);
}

}  // namespace chart2auto
