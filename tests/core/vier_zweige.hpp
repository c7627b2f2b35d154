/*
 * Gathers four insurance amounts as integer cents, so one equality check compares them all
 * exactly.
 */
#pragma once

#include <cstdint>
#include <ostream>

#include "tests/support/betraege.hpp"

namespace tarvex::core::testing {

// Health, pension, unemployment and care, in cents.
struct Vier {
  int64_t kv, rv, av, pv;
  bool operator==(const Vier&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Vier.
inline void PrintTo(const Vier& v, std::ostream* os) {
  *os << "health " << v.kv << ", pension " << v.rv << ", unemployment " << v.av << ", care " << v.pv;
}

// All four arguments must share one type, or deduction of T fails.
template <class T>
Vier InCentVier(T kv, T rv, T av, T pv) {
  return {support::InCent(kv), support::InCent(rv), support::InCent(av), support::InCent(pv)};
}

}  // namespace tarvex::core::testing
