#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// Money text: the amount with thousands separators and two decimals, then the three-character
// suffix of the year (" DM" up to 2001, "EUR" or "  €" from 2002).
std::string Betragstext(const Rechenstand& rs, const Variant& betrag);
// An amount taken off, from its money text: a minus put before it, unless the text shows
// zero (no digit but 0), which never reads as minus zero.
std::string Abzugstext(const std::string& betragstext);
// The currency word of the calculation year, as labels and prompts name it: "DM" up to 2001,
// from 2002 "EUR" or "€" as the user chose (the suffix above without its padding).
std::string Waehrungswort(const Rechenstand& rs);
// The euro's word as the user chose it, "EUR" or "€", for texts in euros whatever the year.
std::string Eurowort(const Rechenstand& rs);
// The main window's caption beside the capital-forming payments for the employer's share:
// the share with two decimals, followed by "+" when it is added to the gross, in parentheses
// when the gross contains it; empty without a share. One form for every writer, so that the
// euro display, which reads the "+", finds it.
std::string VLAnteiltext(const Rechenstand& rs);
// The amount as a whole number without separators, then the suffix.
std::string Betragstext_ganz(const Rechenstand& rs, const Variant& betrag);
// The text without its last `anzahl` characters ("€" counts as one), or nothing when it is
// not that long: a money text without its currency suffix.
std::optional<std::string> OhneLetzteZeichen(const std::string& text, int anzahl);
// The euro money text of a DM money text made by Betragstext.
std::string DMalsEurotext(const Rechenstand& rs, const std::string& betrag);

std::string Linksbuendig32(const Rechenstand& rs, const Variant& text);
std::string Linksbuendig25(const Rechenstand& rs, const Variant& text);
std::string Rechtsbuendig12(const Rechenstand& rs, const Variant& text);
std::string Rechtsbuendig14(const Rechenstand& rs, const Variant& text);
std::string Rechtsbuendig24(const std::string& text);
std::string Rechtsbuendig35(const std::string& text);
std::string Rechtsbuendig48(const std::string& text);

// Fills LandNamen with the 17 state names (0-5 East, 6-16 West).
void Laenderliste(Rechenstand& rs);

// "Januar" .. "Dezember" for 1..12, else empty.
std::string Monatsname(int16_t monat);

}  // namespace tarvex::core
