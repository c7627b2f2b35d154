#pragma once

#include <cstdint>
#include <string>

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// The second half of the employer side: the overview's one-off column, the levies U1, U2 and
// insolvency, accident insurance and the flat taxes. Arbeitgeberrechnung runs these steps
// right after the contribution shares; each reads what the steps before it wrote.

// Working values of one employer-side call that the levy steps read again.
struct Arbeitgebersaetze {
  float AGSatzRV = 0;  // employer's total pension rate (half the rate plus the miners' extra)
  float AGSatzAV = 0;  // employer's total unemployment rate
};

// One-off column of the contributions overview for employee and employer, with the levies
// and the chamber contribution on the one-off payment.
void EinmalspalteFuellen(Rechenkontext& k);

// The month's levies U1, U2 and U3 on the pay up to the general pension ceiling, a miner's
// too (the reduced base in the transition zone), and the zone's upper limit of the
// calculation period.
void Monatsumlagen(Rechenkontext& k);

// The accident-insurance contribution on the pay up to the annual pay ceiling / 12.
void Unfallversicherung(Rechenkontext& k);

// The flat taxes the employer bears, in the month and on the one-off payment.
void AGPauschalsteuern(Rechenkontext& k);

// The employee's flat taxes in the month or the one-off column of the overview.
void ANPauschalsteuernPlatzieren(Rechenkontext& k);

// An amount rounded to two decimals as its text shows it: written with the digits of its type
// (7 for a single, 15 for a double) and read back, half away from zero.
double ZweiStellen(const Variant& betrag);

// Helpers shared by both halves of the employer side.
namespace arbeitgeber {

// Pay compared with a single-precision limit as the runtime compares them: as currency.
bool Ueber(Currency betrag, float grenze);

// The employer's care rate (both halves): with the Saxony split one point below the rate.
float AGPflegesatz(const Rechenstand& rs);

// A one-off panel's caption without its marks (first and last character: " +" or the
// parentheses of the net one-off mode), or a caption as shown, read as a number in the
// user's locale. A caption that cannot be read counts as 0.
double EinmalfeldOhneZeichen(const std::string& caption, const platform::Separators& trenner);
double EinmalfeldWert(const std::string& caption, const platform::Separators& trenner);

// The one-off payment the employer's flat taxes take apart from the month's pay: the payment
// itself, or in the net one-off mode the gross payment E0 that the month's pay contains
// (shown in Einmal(0)), which the month's part then leaves out.
struct PauschalEinmal {
  double imMonatslohn = 0;  // the part of the month's pay that is the payment
  double zahlung = 0;       // the payment taxed in the one-off column
};
PauschalEinmal PauschalEinmalTeile(const Rechenstand& rs, const LohnBasis& lohn);

// The contribution share on a one-off payment (Einmalbeitrag) with the profile's one-off mode
// and social-insurance days: a double, or the int16 0 when the payment has no room.
Variant Einmal(const Rechenstand& rs, Currency zahlung, Currency entgelt, float satz, float grenze, int16_t monate,
               float bisher);

// A number held in a variant (a text read in the user's locale); 0 when it is none.
Variant AlsZahl(const Variant& wert, const platform::Separators& trenner);

// A variant's number as a single.
float AlsSingle(const Variant& wert);

}  // namespace arbeitgeber

}  // namespace tarvex::core
