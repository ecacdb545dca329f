/*
 * Money counts signed 64-bit ticks, kScale to the unit, with text forms of four decimals.
 * ExactAmount holds a value as numerator times 2^exponent over denominator in 128 bits, so
 * products with doubles and integers and divisions stay exact until Round rounds once, ties to
 * even. FromDouble goes through ExactAmount, and every overflow, whether of 128 bits or of the
 * final 64-bit ticks, raises Error.
 */
#include "foundation/money.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "foundation/cp1251.h"
#include "foundation/error.h"

namespace rxf {

namespace {

using Int128 = __int128;

[[noreturn]] void ThrowOverflow() {
  throw Error(std::string("Переполнение денежной суммы"_w));
}

bool FitsInt64(Int128 value) {
  return value >= std::numeric_limits<std::int64_t>::min() &&
         value <= std::numeric_limits<std::int64_t>::max();
}

// magnitude / den and the remainder, by the cheapest exact means: a shift for a power of two,
// 64-bit division when both fit.
std::pair<Int128, Int128> DivideMagnitude(Int128 magnitude, Int128 den) {
  // A power of two divides by a shift: den 8 gives magnitude >> 3 and remainder magnitude & 7.
  if ((den & (den - 1)) == 0) {
    const int shift = den >> 64 == 0 ? std::countr_zero(static_cast<std::uint64_t>(den))
                                     : 64 + std::countr_zero(static_cast<std::uint64_t>(den >> 64));
    return {magnitude >> shift, magnitude & (den - 1)};
  }
  if (magnitude >> 64 == 0 && den >> 64 == 0) {
    const auto m = static_cast<std::uint64_t>(magnitude);
    const auto d = static_cast<std::uint64_t>(den);
    return {m / d, m % d};
  }
  return {magnitude / den, magnitude % den};
}

// num / den rounded to the nearest integer, ties to even; den > 0.
Int128 RoundTiesToEven(Int128 num, Int128 den) {
  const bool negative = num < 0;
  const Int128 magnitude = negative ? -num : num;
  auto [quotient, remainder] = DivideMagnitude(magnitude, den);
  const Int128 twice_remainder = remainder * 2;
  // 5/2 gives quotient 2, remainder 1, twice 2 equal to den with even quotient, so 2 stays; 7/2
  // becomes 4 and -7/2 becomes -4.
  if (twice_remainder > den || (twice_remainder == den && (quotient & 1) != 0))
    ++quotient;
  return negative ? -quotient : quotient;
}

std::int64_t ToTicks(Int128 value) {
  if (value > std::numeric_limits<std::int64_t>::max() ||
      value < std::numeric_limits<std::int64_t>::min())
    ThrowOverflow();
  return static_cast<std::int64_t>(value);
}

// A finite double as mantissa * 2^exponent with an odd (or zero) integer mantissa.
struct BinaryFraction {
  std::int64_t mantissa;
  int exponent;
};

BinaryFraction Decompose(double value) {
  if (!std::isfinite(value))
    ThrowOverflow();
  int exponent = 0;
  // frexp gives a fraction in [0.5, 1), and times 2^53 it is an exact integer. 0.75 gives 3·2^51
  // with exponent -53; stripping 51 zeros leaves 3·2^-2.
  const double fraction = std::frexp(value, &exponent);
  auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  if (mantissa == 0)
    return {0, exponent};
  const int zeros = std::countr_zero(static_cast<std::uint64_t>(mantissa));
  return {mantissa >> zeros, exponent + zeros};
}

Int128 CheckedMultiply(Int128 a, Int128 b) {
  // Two 64-bit factors cannot leave 127 bits.
  if (FitsInt64(a) && FitsInt64(b))
    return a * b;
  Int128 product = 0;
  if (__builtin_mul_overflow(a, b, &product))
    ThrowOverflow();
  return product;
}

// value * 2^shift, raising when it leaves 127 bits.
Int128 CheckedShiftLeft(Int128 value, int shift) {
  // The value must stay strictly below 2^(126-shift) in magnitude so the product fits; min keeps
  // the shift count defined for large shifts.
  const Int128 limit = static_cast<Int128>(1) << (126 - std::min(shift, 126));
  if (shift > 126 || value >= limit || value <= -limit)
    ThrowOverflow();
  return value * (static_cast<Int128>(1) << shift);
}

}  // namespace

Money Money::FromDouble(double value) {
  // Below 2^-60 a value is far less than half a tick; its exact form would not fit 128 bits.
  if (std::isfinite(value) && std::fabs(value) < 0x1p-60)
    return Money();
  // One unit in ticks times the exact binary form of value, rounded once: 1.5 becomes
  // 3·kScale·2^-1, exactly one and a half units.
  return ExactAmount(FromTicks(kScale)).Times(value).Round();
}

std::optional<Money> Money::Parse(std::string_view text) {
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    ++pos;
  std::int64_t units = 0;
  std::size_t digits = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
    if (__builtin_mul_overflow(units, 10, &units) ||
        __builtin_add_overflow(units, text[pos] - '0', &units))
      return std::nullopt;
  }
  std::int64_t fraction = 0;
  std::size_t decimals = 0;
  if (pos < text.size() && text[pos] == '.') {
    // Digits beyond the fourth refuse the text below; they would only overflow the fraction.
    for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++decimals)
      if (decimals < 4)
        fraction = fraction * 10 + (text[pos] - '0');
  }
  if (pos != text.size() || digits + decimals == 0 || decimals > 4)
    return std::nullopt;
  for (std::size_t i = decimals; i < 4; ++i)
    fraction *= 10;
  std::int64_t ticks = 0;
  if (__builtin_mul_overflow(units, kScale, &ticks) ||
      __builtin_add_overflow(ticks, fraction, &ticks))
    return std::nullopt;
  return FromTicks(negative ? -ticks : ticks);
}

std::string Money::ToText() const {
  const bool negative = ticks_ < 0;
  // Unsigned negation keeps the most negative tick count representable; fraction 5 is padded to
  // "0005".
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  std::string fraction = std::to_string(magnitude % kScale);
  fraction.insert(0, 4 - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(magnitude / kScale) + "." + fraction;
}

Money& Money::operator+=(Money other) {
  if (__builtin_add_overflow(ticks_, other.ticks_, &ticks_))
    ThrowOverflow();
  return *this;
}

Money& Money::operator-=(Money other) {
  if (__builtin_sub_overflow(ticks_, other.ticks_, &ticks_))
    ThrowOverflow();
  return *this;
}

ExactAmount::ExactAmount(Money amount) : numerator_(amount.Ticks()) {}

ExactAmount& ExactAmount::Times(double factor) {
  const BinaryFraction fraction = Decompose(factor);
  numerator_ = CheckedMultiply(numerator_, fraction.mantissa);
  exponent_ += fraction.exponent;
  // Decompose(0) returns exponent -53, so a zero result resets it; otherwise repeated products
  // could drive the exponent low enough for Round to overflow on a zero.
  if (numerator_ == 0)
    exponent_ = 0;
  return *this;
}

ExactAmount& ExactAmount::Times(std::int64_t factor) {
  numerator_ = CheckedMultiply(numerator_, factor);
  return *this;
}

ExactAmount& ExactAmount::DividedBy(std::int64_t divisor) {
  if (divisor == 0)
    throw Error(std::string("Деление на ноль"_w));
  // The sign moves to the numerator because RoundTiesToEven needs a positive denominator.
  if (divisor < 0) {
    numerator_ = -numerator_;
    divisor = -divisor;
  }
  denominator_ = CheckedMultiply(denominator_, divisor);
  return *this;
}

Money ExactAmount::Round() const {
  // A non-negative exponent scales the numerator, a negative one the denominator, so the single
  // division is exact: 3·2^-2 over 1 becomes 3/4, which rounds to 1.
  if (exponent_ >= 0)
    return Money::FromTicks(
        ToTicks(RoundTiesToEven(CheckedShiftLeft(numerator_, exponent_), denominator_)));
  return Money::FromTicks(
      ToTicks(RoundTiesToEven(numerator_, CheckedShiftLeft(denominator_, -exponent_))));
}

}  // namespace rxf
