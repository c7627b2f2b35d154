#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

enum class Feldtyp { Int16, Int32, Single, Double, Currency, Variant, Text };

// The values a selector member may hold (both ends included): a year code, a month, a
// class, a legal area, a list index or an option. A value read from outside that lies
// beyond them would select a table entry or a control that does not exist.
struct Wertebereich {
  int32_t von;
  int32_t bis;

  bool Enthaelt(double wert) const { return wert >= von && wert <= bis; }
};

// One member of the calculation state, reachable by its name: its type, its element count
// (1, or the length of an array member), the address of element i in a given state, and
// for a selector member its range.
struct Feld {
  std::string_view name;
  Feldtyp typ;
  size_t anzahl;
  void* (*adresse)(Rechenstand&, size_t index);
  std::optional<Wertebereich> bereich{};
};

// Every member of Rechenstand except the per-year tables and the separators, in
// declaration order.
std::span<const Feld> RechenstandFelder();

// The member of that name, or nullptr.
const Feld* FeldSuchen(std::string_view name);

}  // namespace tarvex::core
