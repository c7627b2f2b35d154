#pragma once

#include <algorithm>
#include <cstdint>

#include "core/tarif/kalender.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/rounding.hpp"

// Pieces shared by the income-tax tariff, the step-wise tariffs and the class V/VI wage tax.
namespace tarvex::core::tarif {

// The tariffs know the years 1992 to 2023; other year codes take the nearest of them.
inline int16_t BegrenzterJahrCode(int16_t jahr) { return std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode); }

// y of a quadratic zone: the distance from the zone's base in units of 10000.
inline double Zonenabstand(double x, int32_t basis) { return (x - basis) / 10000.0; }

// The stepped quadratic form of the DM and early euro years: every product with the
// coefficient K (1000 x the tariff coefficient) is cut to three decimals before it is used.
inline double Stufenform(double k, double l, double c, double y) {
  const double ky = platform::Int(k * y);
  return platform::Int((ky / 1000 + l) * 1000 * y) / 1000 + c;
}

// The linear top zones: the rate in per mille times the income, cut to three decimals.
inline double Linearform(double promille, double c, double x) { return platform::Int(promille * x) / 1000 - c; }

// An income as the exact decimal of its binary value (whole amounts stay whole), for the
// tariffs from 2006.
inline platform::ExactDecimal Exakt(double einkommen) { return platform::ExactDecimal::FromDouble(einkommen); }

inline platform::ExactDecimal Exakt(const Variant& einkommen) {
  switch (einkommen.kind()) {
    case Variant::Kind::Currency:
      return platform::ExactDecimal::FromCurrency(einkommen.AsCurrency());
    case Variant::Kind::Empty:
      return platform::ExactDecimal::FromInt(0);
    case Variant::Kind::Int16:
      return platform::ExactDecimal::FromInt(einkommen.AsInt16());
    case Variant::Kind::Int32:
      return platform::ExactDecimal::FromInt(einkommen.AsInt32());
    default:
      return Exakt(einkommen.ToDouble());
  }
}

// An income read as a single-precision value, as the tariffs read it.
inline float AlsSingle(const Variant& einkommen) { return static_cast<float>(einkommen.ToDouble()); }

}  // namespace tarvex::core::tarif
