#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tarif/rechenstand.hpp"

// What the user stated on the one-off tab, as a profile keeps it beside the boxes' values, in
// two of its reserved items, so that older programs carry them unread: a code of flags (line 1,
// item 8, `ProfilReserve8`) and the typed values of the year the boxes do not show (line 1, item
// 24, `ProfilReserve24`: this year's under the clause, else the previous year's) as the text
// "KV;AV;RV;Tage" in the file's invariant number form.
namespace tarvex::core {

// Code bits: 0 the untick of the clause; 1 to 5 the boxes' values typed, in the tab's order
// (taxable pay, health, unemployment, pension, days); 6 to 9 the other year's values typed
// (health, unemployment, pension, days); 11 the typed marks hold (set whenever the precise
// method is chosen). A code without bit 11, as files of other origin have, takes every value of
// the boxes as typed; the text is read only when bits 6 to 9 name a value.
inline constexpr int kEinmalAbwahlBit = 0;
inline constexpr int kEinmalGetipptAb = 1;
inline constexpr int kEinmalAndereAb = 5;  // the bit of place 0, which the other year never has
inline constexpr int kEinmalMarkenBit = 11;
inline constexpr int16_t kEinmalangabenHoechst = 4095;

// Whether a code names values of the other year, whose text must then be read.
bool EinmalangabenMitAnderemJahr(int16_t kennung);

// The other year's values of the text (the taxable pay 0), or nothing when it is not four
// numbers: three amounts of at most the largest year's amount, then whole days up to 360.
std::optional<Einmalfelder> AndereJahreswerteLesen(std::string_view text);

// The text of the other year's values.
std::string AndereJahreswerteText(const Einmalfelder& werte);

}  // namespace tarvex::core
