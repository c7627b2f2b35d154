#pragma once

// What the tests of the couples' window whose husband is the profile's employee share: the
// comparison on the window's copy of the main window's state, the husband's cells and keys
// typed into a box.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/numeric/number_parse.hpp"
#include "tables/couples/paarvergleich.hpp"

namespace tarvex::tables::testing {

inline platform::DecimalDigits Zahl(const std::string& text) {
  return *platform::ParseStrictAmount(text, platform::GermanSeparators(), false);
}

// The comparison on the window's copy of the state `rs`: the husband (the profile's employee)
// typed with `mann`, the wife with `frau`, the surcharge and church tax off, so each cell is the
// month's wage tax.
inline Paarergebnis Vergleichen(core::Rechenstand rs, const std::string& mann, const std::string& frau) {
  Paareingaben e;
  e.soliEin = 0;
  e.mann.einkommen = Jahreseinkommen_berechnen(rs, Zahl(mann), 0, Zahl("0"), true);
  e.mann.profil = ProfilversicherungAus(rs);
  e.frau.einkommen = Jahreseinkommen_berechnen(rs, Zahl(frau), 0, Zahl("0"));
  return Steuerklassen_vergleichen(rs, e);
}

// The husband's slots in row 1 by class: III 2, IV 3, V 5.
inline size_t SlotDesMannes(int16_t klasse) { return klasse == 3 ? 2 : klasse == 4 ? 3 : 5; }

// Keys typed into a box after it took the focus (which selects its text).
inline void Tippen(platform::TextBox& feld, const std::string& tasten) {
  feld.SetFocus();
  for (const char t : tasten) feld.TypeKey(t);
}

}  // namespace tarvex::tables::testing
