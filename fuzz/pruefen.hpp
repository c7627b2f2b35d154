#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// What every fuzz target checks beyond "no crash": a broken promise of a reader stops the
// run with a finding, as a crash would.
namespace tarvex::fuzz {

inline void Pruefen(bool gilt, const char* was) {
  if (gilt) return;
  std::fprintf(stderr, "Zusage gebrochen: %s\n", was);
  std::abort();
}

inline std::string_view Eingabe(const uint8_t* daten, size_t groesse) {
  return {reinterpret_cast<const char*>(daten), groesse};
}

}  // namespace tarvex::fuzz
