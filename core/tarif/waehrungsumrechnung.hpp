#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarvex::core {

// An amount in whole cents (a gross or any other amount a change of currency converts) in the
// other currency at the fixed rate of 1,95583 DM per euro, rounded half up (in magnitude) to
// the cent as the euro's conversion rules round (`zuEuro`: from DM into euros). Computed on
// whole numbers, so a half cent is a half cent: 500,00 € are 977,92 DM. The year choice
// converts the amounts by it, and a profile's amount typed in the other currency is taken only
// where this gives the file's item.
int64_t BruttoCentUmgerechnet(int64_t cent, bool zuEuro);

// An amount in cents in the other currency, converted from its cents in whole numbers
// (BruttoCentUmgerechnet), not from the binary fraction a single holds it as.
double CentgenauUmgerechnet(double betrag, bool zuEuro);

// An amount typed in one currency that a change of currency converted into the other, in whole
// cents: whether it was typed in DM, the amount typed and the amount it became. The typed
// amount is the statement; the converted one only shows it in the other currency.
struct Umrechnung {
  bool bekannt = false;
  bool dm = false;
  int64_t getippt = 0;
  int64_t umgerechnet = 0;
  bool operator==(const Umrechnung&) const = default;
};

// The amount `cent` after a change of currency (`zuEuro`: from DM to euro) that converts it to
// `umgerechnet`: the amount as typed where `cent` still stands at what the last change made of
// it and this change leads back to the currency it was typed in, so that a statement is
// converted once for showing and never converted again; else `umgerechnet`, and `u` records
// `cent` as the amount typed.
int64_t CentNachWaehrungswechsel(Umrechnung& u, int64_t cent, int64_t umgerechnet, bool zuEuro);

// The amounts besides the gross that a change of currency converts, by the names of their
// members (each a single, a double or a currency; see MitgliedDesBetrags for an element of an
// array): each keeps the memory of its last conversion in `Jahresangaben::betraege`, and a
// profile keeps it, so that it comes back as typed.
std::span<const std::string_view> UmgerechneteBetraege();

// Whether an amount of that list is one the recomputation derives from the inputs rather than
// one the clerk states: the month's tax-free sum, the flat-taxed direct-insurance contribution
// and the company pension's tax-free and SV-free parts always; the voluntary or private
// insurance's premiums and subsidies while an automatic mode (`svAutoModus` 1 to 3) computes
// them from the year's ceiling. The crossing converts a derived amount as any other, but it was
// never typed: no amount of it stands as typed in the other currency.
bool BetragAbgeleitet(std::string_view name, int16_t svAutoModus);

// The state member and element an amount of that list is: an element of an array member is
// named by the member and the element's number from 1, as its box is captioned
// ("NettoBeAbzug1" is NettoBeAbzug[0], "Netto-Be-/Abzug 1"); any other name is its member.
struct BetragsMitglied {
  std::string_view mitglied;
  size_t element = 0;
};
BetragsMitglied MitgliedDesBetrags(std::string_view name);

}  // namespace tarvex::core
