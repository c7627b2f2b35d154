#pragma once

#include <compare>
#include <cstdint>

namespace tarvex::platform {

// 64-bit fixed-point amount with four decimals, the type in which sums are accumulated.
// Conversions from binary numbers round half to even at the fourth decimal; sums and
// differences of two currency values are exact.
class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromRaw(int64_t tenThousandths) { return Currency(tenThousandths); }
  static constexpr Currency FromInt(int64_t units) { return Currency(units * kScale); }
  static Currency FromDouble(double value);
  static Currency FromSingle(float value) { return FromDouble(static_cast<double>(value)); }
  // Rounds a long double that already counts ten-thousandths half to even.
  static Currency FromScaled(long double tenThousandths);

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / static_cast<double>(kScale); }
  long double ToLongDouble() const { return static_cast<long double>(raw_) / static_cast<long double>(kScale); }

  Currency operator-() const;
  Currency& operator+=(Currency other);
  Currency& operator-=(Currency other);
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }
  // Product of two currency values: the exact product rounded half to even to four decimals.
  friend Currency operator*(Currency a, Currency b);

  friend constexpr bool operator==(Currency, Currency) = default;
  friend constexpr auto operator<=>(Currency, Currency) = default;
  // Compared with a whole number exactly ("a payment above 0"); a binary fraction is no
  // amount to compare with: convert it first, as its rule says.
  friend constexpr bool operator==(Currency a, int b) { return a.raw_ == int64_t{b} * kScale; }
  friend constexpr auto operator<=>(Currency a, int b) { return a.raw_ <=> int64_t{b} * kScale; }
  friend bool operator==(Currency, double) = delete;
  friend std::strong_ordering operator<=>(Currency, double) = delete;

 private:
  constexpr explicit Currency(int64_t raw) : raw_(raw) {}
  int64_t raw_ = 0;
};

}  // namespace tarvex::platform
