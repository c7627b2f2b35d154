#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "currency.hpp"

namespace tarvex::platform {

struct DecimalDigits;
struct SignificantDigits;

// Whether a 128-bit integer has a 64-bit value, whose arithmetic is fast.
constexpr bool FitsInt64(__int128 a) { return a == static_cast<int64_t>(a); }

// An exact decimal number (a 128-bit integer scaled by a power of ten) for the wage-tax
// arithmetic from 2006, which the official program computes in exact decimals: products
// and sums are exact, and only the explicit Floor/Ceil/Round steps round. A result that
// would not fit throws NumericOverflow.
class ExactDecimal {
 public:
  ExactDecimal() = default;
  static ExactDecimal FromInt(int64_t value) { return ExactDecimal(value, 0); }
  static ExactDecimal FromCurrency(Currency value) { return ExactDecimal(value.Raw(), 4); }
  // The decimal a single shows with 7 significant digits (15.9f is 15.9, not 15.9000006).
  static ExactDecimal FromSingle(float value);
  // The decimal a double shows with 15 significant digits.
  static ExactDecimal FromDouble(double value);
  // A constant written with "." as decimal point, e.g. "974.58"; malformed text throws.
  static ExactDecimal Parse(std::string_view text);

  // The operations take the money of a recomputation in 64-bit mantissas, whose sums,
  // differences and products 128 bits always hold; only wider mantissas go the checked way.
  ExactDecimal operator-() const;
  friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.scale_ == b.scale_ && FitsInt64(a.mantissa_) && FitsInt64(b.mantissa_)) {
      return ExactDecimal(a.mantissa_ + b.mantissa_, a.scale_);
    }
    return Sum(a, b, false);
  }
  friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.scale_ == b.scale_ && FitsInt64(a.mantissa_) && FitsInt64(b.mantissa_)) {
      return ExactDecimal(a.mantissa_ - b.mantissa_, a.scale_);
    }
    return Sum(a, b, true);
  }
  friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
    if (FitsInt64(a.mantissa_) && FitsInt64(b.mantissa_)) {
      return ExactDecimal(a.mantissa_ * b.mantissa_, a.scale_ + b.scale_);
    }
    return WideProduct(a, b);
  }
  friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.scale_ == b.scale_) return a.mantissa_ <=> b.mantissa_;
    return Compare(a, b);
  }
  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) { return (a <=> b) == 0; }

  // Exact division by 10^n (a shift of the point).
  ExactDecimal DivPow10(int n) const { return ExactDecimal(mantissa_, scale_ + n); }
  // Rounding to `decimals` places: down, up, and half away from zero.
  ExactDecimal Floor(int decimals = 0) const;
  ExactDecimal Ceil(int decimals = 0) const;
  ExactDecimal RoundHalfUp(int decimals) const;

  int64_t ToInt64() const;      // the whole value; throws unless it is whole and fits
  Currency ToCurrency() const;  // half to even at the fourth decimal
  double ToDouble() const;      // correctly rounded

  int scale() const { return scale_; }

 private:
  static ExactDecimal FromDigits(const DecimalDigits& digits);
  static ExactDecimal FromSignificant(const SignificantDigits& digits);
  // Trailing zeros of the decimals go, so each value has one form. A mantissa ending in a
  // decimal zero is even: an odd one is final without a division, unless its scale is
  // beyond what the type allows.
  ExactDecimal(__int128 mantissa, int scale) : mantissa_(mantissa), scale_(scale) {
    if (scale_ > 0 && ((static_cast<uint64_t>(mantissa_) & 1) == 0 || scale_ > kMaxScale)) Trim();
  }
  static constexpr int kMaxScale = 36;
  void Trim();
  ExactDecimal WithScale(int scale) const;  // exact; scale >= scale_
  ExactDecimal Rounded(int decimals, int mode) const;
  // The checked ways for any mantissas and scales.
  static ExactDecimal Sum(const ExactDecimal& a, const ExactDecimal& b, bool minus);
  static ExactDecimal WideProduct(const ExactDecimal& a, const ExactDecimal& b);
  static std::strong_ordering Compare(const ExactDecimal& a, const ExactDecimal& b);

  __int128 mantissa_ = 0;  // value = mantissa_ / 10^scale_
  int scale_ = 0;
};

}  // namespace tarvex::platform
