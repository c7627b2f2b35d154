#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

struct Lohnsteuer56Ergebnis {
  Variant steuer;     // annual wage tax, a whole amount
  Variant einkommen;  // the income as the call leaves it: +27 in 2001, +18 in 2002-2003
};

// Annual wage tax of classes V and VI for an income rounded to the table step. The
// income's type decides the precision of its products (single or double) before 2006.
Lohnsteuer56Ergebnis Lohnsteuer56(const Rechenstand& rs, const Variant& einkommen, int16_t jahr);

}  // namespace tarvex::core
