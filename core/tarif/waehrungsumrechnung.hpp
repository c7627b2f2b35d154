#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvex::core {

// A gross in whole cents in the other currency at the fixed rate of 1,95583 DM per euro,
// rounded half up to the cent as the euro's conversion rules round (`zuEuro`: from DM into
// euros). Computed on whole numbers, so a half cent is a half cent: 500,00 € are 977,92 DM.
// The year choice converts the gross by it, and a profile's gross typed in the other
// currency is taken only where this gives the file's gross.
int64_t BruttoCentUmgerechnet(int64_t cent, bool zuEuro);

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

// An amount in the other currency (`zuEuro`: from DM to euro), rounded to cents as the
// two-decimal text shows it.
double BetragUmgerechnet(double betrag, bool zuEuro);

// The amounts besides the gross and the net additions that a change of currency converts, by
// the names of their members (each a single, a double or a currency): each keeps the memory of
// its last conversion in `Jahresangaben::betraege`, and a profile keeps it, so that it comes back as typed.
std::span<const std::string_view> UmgerechneteBetraege();

}  // namespace tarvex::core
