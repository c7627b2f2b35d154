#include "exact_decimal.hpp"

#include <array>
#include <limits>

#include "decimal_digits.hpp"
#include "number_parse.hpp"
#include "numeric_error.hpp"

namespace tarvex::platform {

namespace {

constexpr std::array<double, 23> kExactPow10 = [] {
  std::array<double, 23> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

constexpr std::array<__int128, 39> kPow10 = [] {
  std::array<__int128, 39> p{};  // 10^38 is the last power that fits
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

__int128 Pow10(int n) {
  if (n >= 0 && n < static_cast<int>(kPow10.size())) return kPow10[static_cast<size_t>(n)];
  __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

__int128 CheckedMul(__int128 a, __int128 b) {
  // Two 64-bit factors cannot overflow 128 bits.
  if (FitsInt64(a) && FitsInt64(b)) return a * b;
  __int128 r;
  if (__builtin_mul_overflow(a, b, &r)) throw NumericOverflow("Decimal overflow");
  return r;
}

__int128 CheckedAdd(__int128 a, __int128 b) {
  __int128 r;
  if (__builtin_add_overflow(a, b, &r)) throw NumericOverflow("Decimal overflow");
  return r;
}

__int128 CheckedSub(__int128 a, __int128 b) {
  __int128 r;
  if (__builtin_sub_overflow(a, b, &r)) throw NumericOverflow("Decimal overflow");
  return r;
}

}  // namespace

ExactDecimal ExactDecimal::FromDigits(const DecimalDigits& d) {
  __int128 mantissa = 0;
  for (char c : d.digits) mantissa = CheckedAdd(CheckedMul(mantissa, 10), c - '0');
  int scale = static_cast<int>(d.digits.size()) - d.pointPos;
  if (scale < 0) {
    mantissa = CheckedMul(mantissa, Pow10(-scale));
    scale = 0;
  }
  return ExactDecimal(d.negative ? -mantissa : mantissa, scale);
}

void ExactDecimal::Trim() {
  // Trailing zeros go. A mantissa ending in a decimal zero is even, and 64 bits divide much
  // faster than 128.
  while (scale_ > 0 && (mantissa_ & 1) == 0 && !FitsInt64(mantissa_) && mantissa_ % 10 == 0) {
    mantissa_ /= 10;
    --scale_;
  }
  if (scale_ > 0 && FitsInt64(mantissa_)) {
    auto small = static_cast<int64_t>(mantissa_);
    while (scale_ > 0 && small % 10 == 0) {
      small /= 10;
      --scale_;
    }
    mantissa_ = small;
  }
  if (scale_ > kMaxScale) throw NumericOverflow("Decimal scale too large");
}

ExactDecimal ExactDecimal::WithScale(int scale) const {
  if (scale == scale_) return *this;
  ExactDecimal r = *this;
  r.mantissa_ = CheckedMul(mantissa_, Pow10(scale - scale_));
  r.scale_ = scale;
  return r;
}

ExactDecimal ExactDecimal::FromSignificant(const SignificantDigits& s) {
  __int128 mantissa = s.negative ? -static_cast<__int128>(s.digits) : static_cast<__int128>(s.digits);
  if (s.exponent > 0) return ExactDecimal(CheckedMul(mantissa, Pow10(s.exponent)), 0);
  return ExactDecimal(mantissa, -s.exponent);
}

ExactDecimal ExactDecimal::FromSingle(float value) { return FromSignificant(SignificantOf(value)); }
ExactDecimal ExactDecimal::FromDouble(double value) { return FromSignificant(SignificantOf(value)); }

ExactDecimal ExactDecimal::Parse(std::string_view text) {
  const auto digits = ParseLocaleNumber(text, Separators{".", ""});
  if (!digits) throw NumericOverflow("Not a decimal constant");
  return FromDigits(*digits);
}

ExactDecimal ExactDecimal::operator-() const { return ExactDecimal(CheckedSub(0, mantissa_), scale_); }

ExactDecimal ExactDecimal::Sum(const ExactDecimal& a, const ExactDecimal& b, bool minus) {
  const int scale = std::max(a.scale_, b.scale_);
  const __int128 x = a.WithScale(scale).mantissa_;
  const __int128 y = b.WithScale(scale).mantissa_;
  return ExactDecimal(minus ? CheckedSub(x, y) : CheckedAdd(x, y), scale);
}

ExactDecimal ExactDecimal::WideProduct(const ExactDecimal& a, const ExactDecimal& b) {
  return ExactDecimal(CheckedMul(a.mantissa_, b.mantissa_), a.scale_ + b.scale_);
}

std::strong_ordering ExactDecimal::Compare(const ExactDecimal& a, const ExactDecimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  return a.WithScale(scale).mantissa_ <=> b.WithScale(scale).mantissa_;
}

// mode: 0 floor, 1 ceiling, 2 half away from zero.
ExactDecimal ExactDecimal::Rounded(int decimals, int mode) const {
  if (scale_ <= decimals) return *this;
  if (scale_ - decimals <= 18 && FitsInt64(mantissa_)) {
    // 64 bits divide much faster than 128.
    const auto divisor = static_cast<int64_t>(kPow10[static_cast<size_t>(scale_ - decimals)]);
    const auto m = static_cast<int64_t>(mantissa_);
    int64_t q = m / divisor;
    const int64_t r = m % divisor;
    if (r != 0) {
      if (mode == 0 && r < 0) q -= 1;
      if (mode == 1 && r > 0) q += 1;
      if (mode == 2 && (r < 0 ? -r : r) >= divisor - (r < 0 ? -r : r)) q += r < 0 ? -1 : 1;
    }
    return ExactDecimal(q, decimals);
  }
  const __int128 divisor = Pow10(scale_ - decimals);
  __int128 q = mantissa_ / divisor;
  const __int128 r = mantissa_ % divisor;
  if (r != 0) {
    if (mode == 0 && r < 0) q -= 1;
    if (mode == 1 && r > 0) q += 1;
    if (mode == 2) {
      const __int128 twice = 2 * (r < 0 ? -r : r);
      if (twice >= divisor) q += r < 0 ? -1 : 1;
    }
  }
  return ExactDecimal(q, decimals);
}

ExactDecimal ExactDecimal::Floor(int decimals) const { return Rounded(decimals, 0); }
ExactDecimal ExactDecimal::Ceil(int decimals) const { return Rounded(decimals, 1); }
ExactDecimal ExactDecimal::RoundHalfUp(int decimals) const { return Rounded(decimals, 2); }

int64_t ExactDecimal::ToInt64() const {
  if (scale_ != 0 || mantissa_ > std::numeric_limits<int64_t>::max() ||
      mantissa_ < std::numeric_limits<int64_t>::min()) {
    throw NumericOverflow("Not a whole 64-bit value");
  }
  return static_cast<int64_t>(mantissa_);
}

Currency ExactDecimal::ToCurrency() const {
  if (scale_ <= 4) {
    const __int128 raw = WithScale(4).mantissa_;
    if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min()) {
      throw NumericOverflow("Currency overflow");
    }
    return Currency::FromRaw(static_cast<int64_t>(raw));
  }
  return ::tarvex::platform::ToCurrency(DigitsOfScaled(mantissa_, scale_));
}

double ExactDecimal::ToDouble() const {
  // A mantissa of at most 53 bits and a power of ten up to 10^22 are both exact doubles, so
  // one division rounds correctly.
  constexpr __int128 kExact = __int128{1} << 53;
  if (scale_ <= 22 && mantissa_ <= kExact && mantissa_ >= -kExact) {
    return static_cast<double>(mantissa_) / kExactPow10[static_cast<size_t>(scale_)];
  }
  return ::tarvex::platform::ToDouble(DigitsOfScaled(mantissa_, scale_));
}

}  // namespace tarvex::platform
